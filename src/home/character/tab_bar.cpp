/*
 * Marks the selected tab and writes the hero's stat totals into labels. Enabling the bar selects
 * the gear tab and refreshes the totals; the character screen asks for them again when the hero or
 * gear may have changed.
 */
#include "home/character/tab_bar.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

void ShowStats(const List<Ref<Label>>& labels, const std::array<std::string, 3>& stats) {
    for (int i = 0; i < labels.Count(); ++i) {
        // A fourth label would make at() throw; fewer than three show just the leading stats.
        labels[i]->text = stats.at(i);
    }
}

REGISTER_COMPONENT(BagVisualController);

void BagVisualController::Describe(Fields& fields) {
    ScalingTabBar::Describe(fields);
    REQUIRED(tabs_, chiSoHero_);
}

void BagVisualController::OnEnable() {
    UpdateTabVisual(BagType::equip);
    UpdateTongChiSo();
}

void BagVisualController::UpdateTabVisual(BagType bagType) {
    Select(tabs_, ToInt(bagType));
    // The first selection is not the player's.
    if (std::exchange(firstTimeSound_, true))
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void BagVisualController::UpdateTongChiSo() {
    ShowStats(chiSoHero_, User::Instance()->mHeroes->GetParams());
}

REGISTER_COMPONENT(BagVisualElement);

}  // namespace game
