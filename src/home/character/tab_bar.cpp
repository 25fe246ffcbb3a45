#include "home/character/tab_bar.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "home/blacksmith/screen_blacksmith.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

void ShowStats(const List<Ref<Label>>& labels, const std::array<std::string, 3>& stats) {
    for (int i = 0; i < labels.Count(); ++i) {
        labels[i]->text = stats.at(i);
    }
}

REGISTER_COMPONENT(BagVisualController);

void BagVisualController::Describe(Fields& fields) {
    ScalingTabBar::Describe(fields);
    REQUIRED(tabs_, chiSoHero_);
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

template <class Bar, class Self>
void TabOf<Bar, Self>::Describe(Fields& fields) {
    REQUIRED(label, bagtype_);
    HANDLER(TabSelected);
}

template <class Bar, class Self>
void TabOf<Bar, Self>::TabSelected() {
    node->GetInParent<Bar>()->UpdateTabVisual(static_cast<const Self&>(*this), bagtype_);
}

template class TabOf<BagVisualController, BagVisualElement>;
template class TabOf<BlacksmithTabController, BlacksmithTabElement>;

}  // namespace game
