#pragma once

#include "battle_screens/perks/perk_id.h"
#include "framework/game.h"

// The widgets that show what the hero owns.
namespace game {

// A perk's level, as lit stars over a row of dark ones.
class PerkStars : public Component {
public:
    void ShowLevel(int level);
    // The stars that the perk has, and a blinking one for the level on offer.
    void ShowNextLevel(int level);

    void Describe(Fields& fields) override;

private:
    List<Ref<Image>> lightingStars_;
};

// One owned perk in a frame. A template with a node `stars` shows its level too.
class PerkSlot : public Component {
public:
    // From `topLevel` on, the perk has the ultimate frame in place of its stars.
    explicit PerkSlot(int topLevel) : topLevel_(topLevel) {}

    void LoadData(Sprite icon, int level);
    void RemoveSlot();

    void Describe(Fields& fields) override;

private:
    const int topLevel_;
    Ref<Image> bg_;
    Ref<Image> icon_;
    Ref<PerkStars> stars_;
    // The frames.
    Sprite empty_;
    Sprite normal_;
    Sprite ultimate_;
};

class ActiveSlotUi : public PerkSlot {
public:
    ActiveSlotUi() : PerkSlot(Perk::kEvolved) {}
};

class PassiveSlotUi : public PerkSlot {
public:
    PassiveSlotUi() : PerkSlot(Perk::kFullStars) {}
};

// In the pause popup a passive keeps its five stars.
class PauseSlotPassive : public PerkSlot {
public:
    PauseSlotPassive() : PerkSlot(Perk::kEvolved) {}
};

// A row of slots for the actives and one for the passives.
class PerkRows : public Component {
public:
    // Shows the owned perks in the order they were taken, as many as there are slots.
    void Rebuild();

    void Describe(Fields& fields) override;

private:
    List<Ref<PerkSlot>> activeSlots_;
    List<Ref<PerkSlot>> passiveSlots_;
};

}  // namespace game
