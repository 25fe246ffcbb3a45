#pragma once

#include "battle_screens/perks/data_card_perk.h"
#include "framework/core/singleton.h"

namespace game {

class PerkSlot;

struct UnlockedPerk {
    int id = Perk::kNone;
    int level = 0;

    bool operator==(const UnlockedPerk&) const = default;
};

// The perks of one battle: what the hero owns, what may still be offered, and how each is shown. Every card
// taken, in whatever popup, reaches the hero through here.
class GachaController : public SingletonX<GachaController> {
public:
    Asset<DataCardPerk> DATA_CARD_PERK;

    // In the order first taken, beginning with the weapon.
    List<UnlockedPerk> unlockedPerks;
    // The hero's weapon, and how many of its cards the player has picked.
    int idDefault = Perk::kNone;
    int levelDefault = 0;
    // The special cards on offer, oldest first.
    List<int> SpecialId;
    // Never to be offered again.
    List<int> idBanned;
    // As of the last `FetchingReceivedData`: the owned perks that can rise. The special cards follow the
    // actives.
    List<int> activeReceiveds;
    List<int> passiveReceiveds;
    // Not used.
    List<int> tempNeedMove;
    // The owned-perk rows of the level-up popup, from its first showing on: a special card clears its pair
    // there.
    List<Ref<PerkSlot>> activeSlots;
    List<Ref<PerkSlot>> passiveSlots;

    // At the battle's set-up: the hero owns its weapon at level 1.
    void InitDefaultData(int idWeapon);
    // Call it before every draw.
    void FetchingReceivedData();

    // What a tap on any card does: pays the HP or the gold, or gives the perk.
    void TakeCard(int id);
    // Gives the perk, or its next level, to the hero.
    void TryUnlockingPerk(int id);
    // Records a perk that the hero was given without a card, so that no card offers a lower level of it.
    void EvoPerk(int id, int level);
    // The same for all that the hero holds, at the top level: the `Destroyer` challenge opens so.
    void OpenModeTanPha();
    // A test hand, called by nothing in the game: one random active and one random passive more, both at 6.
    void LockPerkMode();
    void AddBannedId(int id);

    // Offers the special card that merges these two actives once both have full stars.
    void TryAddSpecialEvolve(int id1, int id2);
    // Takes the special card `rev` off the offer for good once `idCheckLv6` has evolved on its own.
    void RemoveSpecialCase(int idCheckLv6, int rev);
    // Uses up the two actives of the special card being taken, and withdraws the cards that needed them.
    void TryRemoveSomeIdWhenSelected(int idSelected);
    // Takes the two actives out of the owned perks and clears their slots.
    void TryRemoveActiveSlot(int id1, int id2);

    // Hooks for the scene's events, empty: the weapon comes with `InitDefaultData`, nothing of a battle is
    // saved, and the popups open from the battle's queue.
    void SetWeapon() {}
    void LoadData() {}
    void SaveData() {}
    void OpenPopupGacha() {}
    void OpenPopupLuckySpin() {}

    // 0 when not owned.
    int GetLevelOfPerk(int id) const;
    // True for all but the passives.
    bool IsActivePerk(int id) const;
    // Whether the hero owns the passive that lets this perk evolve.
    bool IsActiveContainPassiveEvo(int id) const;
    // Whether a card may give its next level; for a perk not yet owned, its first.
    bool CanRise(int id) const;
    // The level beyond which no perk of its kind goes.
    int MaxLevel(int id) const { return IsActivePerk(id) ? Perk::kEvolved : Perk::kFullStars; }
    // What this passive lets evolve, among the actives and the hero's own weapon.
    List<int> EvoForIds(int passive) const;

    // With full stars a perk goes by its evolved name, which is what its next card offers.
    std::string GetPerkName(int id) const;
    std::string GetPerkInfo(int id, int level) const;
    // No sprite for an unknown id.
    Sprite GetPerkIconWithLevel(int id, int level) const;
    Sprite GetPerkIconCur(int id) const { return GetPerkIconWithLevel(id, GetLevelOfPerk(id)); }
    Sprite GetPerkIconNext(int id) const { return GetPerkIconWithLevel(id, GetLevelOfPerk(id) + 1); }

    void Describe(Fields& fields) override;

private:
    void LevelUpHero(int id, int level) const;
    void OfferSpecialCards();
    void TakeSpecialCard(int id);
    // The actives that have no evolution of their own and end in a special card.
    bool EndsInSpecial(int id) const;
};

}  // namespace game
