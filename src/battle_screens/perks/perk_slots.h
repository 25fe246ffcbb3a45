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

// One owned perk in a frame. A template with a node `stars` shows its level too. Whoever fills a slot takes
// the first one that is not `filled`, sets `filled`, `id` and the icon, then calls `LoadData` or `SetLevel`;
// the slot itself only ever clears them.
class PerkSlot : public Component {
public:
    // From `topLevel` on, the perk has the ultimate frame in place of its stars.
    explicit PerkSlot(int topLevel) : topLevel_(topLevel) {}

    // The perk shown, 0 in an empty slot.
    int id = 0;
    int level = 0;
    bool filled = false;
    // Not read.
    bool isEvo = false;
    // Only an active slot locks; it then shows nothing new.
    bool IsLock = false;

    void SetIcon(Sprite icon);
    void LoadData(int id, int level);
    // One level more, with no top: a perk stops rising before its slot would. A special card shows its
    // ultimate frame at once.
    virtual void SetLevel(int id);
    void RemoveSlot();

    void Describe(Fields& fields) override;

protected:
    void ShowLevel(int shown);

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

    // Taken out of use, blank.
    void LockSlot();
};

class PassiveSlotUi : public PerkSlot {
public:
    PassiveSlotUi() : PerkSlot(Perk::kFullStars) {}

    void SetLevel(int) override { SetLevel(); }
    // Stops at full stars.
    void SetLevel();
};

// A slot of the pause popup, where a passive keeps its five stars too.
class PauseSlot : public PerkSlot {
public:
    PauseSlot() : PerkSlot(Perk::kEvolved) {}

    void UpdateSlotVisual(int lv, Sprite icon);
    void ClearSlotData() { RemoveSlot(); }
    // Called by nothing in the game: the slot is taken, and shows a padlock.
    void LockSlot();

    void Describe(Fields& fields) override;

private:
    Sprite lockSpr_;
};

class PauseSlotActive : public PauseSlot {};
class PauseSlotPassive : public PauseSlot {};

// Stands for one loot slot of the pause popup; it does nothing.
class PauseSlotReward : public Component {};

// A row of slots for the actives and one for the passives.
class PerkRows : public Component {
public:
    // Shows the owned perks in the order they were taken, as many as there are slots.
    void Rebuild();
    // A newly taken perk in the first free slot of a row, and a level more for one that it shows.
    void Add(int id, bool actives);
    void Raise(int id, bool actives);

    const List<Ref<PerkSlot>>& ActiveSlots() const { return activeSlots_; }
    const List<Ref<PerkSlot>>& PassiveSlots() const { return passiveSlots_; }

    void Describe(Fields& fields) override;

private:
    const List<Ref<PerkSlot>>& Row(bool actives) const { return actives ? activeSlots_ : passiveSlots_; }

    List<Ref<PerkSlot>> activeSlots_;
    List<Ref<PerkSlot>> passiveSlots_;
};

}  // namespace game
