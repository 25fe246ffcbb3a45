#pragma once

#include "framework/ui/panel.h"

namespace game {

class LootList;
class PauseSlotReward;
class PerkRows;

// Stands over a paused battle: the hero's perks, the loot so far, the two sound switches, and the ways on.
class PopupPause : public Panel {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    // Resumes the battle.
    void OnCloseClick() override;

private:
    void ShowLoot();
    // Makes the switches show the settings.
    void Apply();

    void OnHome();
    void OpenTotalDamage();
    void ToggleMusic();
    void ToggleEffects();

    Ref<PerkRows> rows_;
    Ref<LootList> lootList_;
    Ref<Node> noLoot_;
    // Not read: the loot list builds its own slots.
    List<Ref<PauseSlotReward>> rewardSlts_;
    // The first switches the music, the second the effects.
    Ref<Node> btnSound_;
    Ref<Node> btnMusic_;
};

}  // namespace game
