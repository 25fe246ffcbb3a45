#include "home/character/tab_bar.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kSwitchSeconds = 0.25f;

}  // namespace

void ShowStats(const List<Ref<Label>>& labels, const std::array<std::string, 3>& stats) {
    for (int i = 0; i < labels.Count(); ++i) {
        labels[i]->text = stats.at(i);
    }
}

REGISTER_COMPONENT(BagVisualController);

void BagVisualController::Describe(Fields& fields) {
    REQUIRED(tabs_, tabScaleMultipe_, tabIconAddPos_, tabNormalSpr_, tabHighlightSpr_, chiSoHero_);
}

void BagVisualController::OnEnable() {
    UpdateTabVisual(*tabs_.front(), BagType::equip);
    UpdateTongChiSo();
}

void BagVisualController::UpdateTabVisual(const BagVisualElement& tabCurrent, BagType bagType) {
    for (const auto& tab : tabs_) {
        Animate(*tab->node, tab == &tabCurrent);
    }
    OpenScreenType(bagType);
}

void BagVisualController::Animate(Node& tab, bool selected) const {
    Node& icon = tab.Child(0);
    Node& trim = tab.Child(1);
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
    Tween::Scale(trim, scale, kSwitchSeconds).OnComplete([&trim, selected] { trim.SetActive(selected); });
}

void BagVisualController::OpenScreenType(BagType bagType) {
    for (int i = 0; i < tabs_.Count(); ++i) {
        tabs_[i]->label->color = i == ToInt(bagType) ? colors::kWhite : colors::kBlack;
    }
    // The first selection is not the player's.
    if (std::exchange(firstTimeSound_, true))
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void BagVisualController::UpdateTongChiSo() {
    ShowStats(chiSoHero_, User::Instance()->mHeroes->GetParams());
}

REGISTER_COMPONENT(BagVisualElement);

void BagVisualElement::Describe(Fields& fields) {
    REQUIRED(label, bagtype_);
    HANDLER(TabSelected);
}

void BagVisualElement::TabSelected() {
    node->GetInParent<BagVisualController>()->UpdateTabVisual(*this, bagtype_);
}

}  // namespace game
