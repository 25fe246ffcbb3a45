/*
 * Animates the tabs of a bar between their normal and selected looks. The header's Select calls
 * Animate for each tab, which swaps the sprite at once and tweens the scales and the icon's
 * height. Tabs carry an enumerator, loaded by name, that a tap passes to the bar.
 */
#include "framework/ui/scaling_tab_bar.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kSwitchSeconds = 0.25f;

}  // namespace

// Needs kind.names to be set already, which ScalingTab's constructor does.
void LoadValue(ScalingTab::Kind& kind, const Data& data, const LoadContext&) {
    kind.value = LoadEnumerator(*kind.names, data);
}

void ScalingTabBar::Describe(Fields& fields) {
    REQUIRED(tabScaleMultipe_, tabIconAddPos_, tabNormalSpr_, tabHighlightSpr_);
}

void ScalingTabBar::Animate(Node& tab, bool selected) const {
    Node& icon = tab.Child(0);
    Node& trim = tab.Child(1);
    // Tweens of an earlier selection would otherwise pull the same nodes towards the old state.
    for (const Node* part : {&tab, &icon, &trim}) {
        Tween::KillAll(*part);
    }

    const float scale = selected ? tabScaleMultipe_ : 1;
    tab.Get<Image>()->sprite = selected ? tabHighlightSpr_ : tabNormalSpr_;
    if (selected) {
        icon.SetScale(1);
        trim.SetActive(true);
    }
    Tween::Scale(tab, scale, kSwitchSeconds);
    Tween::Scale(icon, scale, kSwitchSeconds);
    Tween::AnchoredMove(icon, {0, selected ? tabIconAddPos_ : 0}, kSwitchSeconds);
    // The trim is switched on before it grows but off only after it has shrunk, so both ways stay
    // visible.
    Tween::Scale(trim, scale, kSwitchSeconds).OnComplete([&trim, selected] { trim.SetActive(selected); });
}

void ScalingTab::Describe(Fields& fields) {
    REQUIRED(label, bagtype_);
    HANDLER(TabSelected);
}

}  // namespace game
