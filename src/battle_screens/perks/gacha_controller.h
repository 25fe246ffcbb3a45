#pragma once

#include "battle_screens/perks/data_card_perk.h"
#include "framework/core/singleton.h"

namespace game {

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
    void AddBannedId(int id);
};

}  // namespace game
