/*
 * Holds the perks owned in a battle, those banned and the merged cards on offer. `TakeCard`
 * applies a chosen card: payouts act on the battle directly, other ids pass through
 * `TryUnlockingPerk`, which updates `unlockedPerks` and then the hero. `FetchingReceivedData`
 * turns this state into lists of owned perks that can still rise, plus the merged cards.
 * `InitDefaultData` sets the starting weapon, on which `TakeCard` and `EvoForIds` rely. The
 * getters combine owned levels with `DATA_CARD_PERK` for the card's looks.
 */
#include "battle_screens/perks/gacha_controller.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/perk_slots.h"
#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "hero/character/player_character.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

// What the HP card heals, as a share of the maximum, and what the gold card pays before the hero's bonuses.
constexpr float kHealShare = 0.25f;
constexpr float kCardGold = 100;

std::string TextOf(const std::string& key) {
    return TextUtils::getText(TextUtils::Named(key));
}

// The amount shown on the card. Bonuses are fractions that add up: 0.2 in all gives 0.2 * 100 +
// 100 = 120.
float GoldOfCard() {
    const PlayerCharacter& hero = CoreGame::Hero();
    const float bonus = hero.BonusPasstive.mBonusGoldCollect + hero.characterSuit.bonusGear.bonusGold;
    return bonus * kCardGold + kCardGold;
}

void HealHero() {
    const float amount = kHealShare * CoreGame::Hero().GetHp();
    CoreGame::Hero().AddHealth(amount);
    CoreGame::Instance()->ShowText(fmt::format("+{} Hp", ToText(amount)), colors::kRed);
}

}  // namespace

REGISTER_COMPONENT(GachaController);

void GachaController::Describe(Fields& fields) {
    REQUIRED(DATA_CARD_PERK);
}

void GachaController::InitDefaultData(int idWeapon) {
    idDefault = idWeapon;
    EvoPerk(idWeapon, 1);
}

// Withdrawals come first, since they change both `idBanned`, which `CanRise` reads, and
// `SpecialId`, which is appended at the end.
void GachaController::FetchingReceivedData() {
    for (const SpecialCard& special : DATA_CARD_PERK->specialCards) {
        RemoveSpecialCase(special.idWithdrawnBy, special.id);
    }
    activeReceiveds.clear();
    passiveReceiveds.clear();
    for (const UnlockedPerk& perk : unlockedPerks) {
        if (CanRise(perk.id)) (IsActivePerk(perk.id) ? activeReceiveds : passiveReceiveds).push_back(perk.id);
    }
    activeReceiveds.insert(activeReceiveds.end(), SpecialId.begin(), SpecialId.end());
}

void GachaController::TakeCard(int id) {
    if (id == Perk::kGold) {
        CoreGame::Instance()->AddGold(kCardGold);
    } else if (id == Perk::kHp) {
        HealHero();
    } else {
        if (id == idDefault) ++levelDefault;
        TryUnlockingPerk(id);
    }
}

// Works out the next level, so a perk not yet owned gets level 1. Payouts and perks already at
// their top are refused before anything changes.
void GachaController::TryUnlockingPerk(int id) {
    const int level = GetLevelOfPerk(id) + 1;
    if (Perk::IsPayout(id) || level > MaxLevel(id)) return;
    if (Perk::IsSpecial(id)) return TakeSpecialCard(id);

    EvoPerk(id, level);
    LevelUpHero(id, level);
    if (level > 1) OfferSpecialCards();
}

// Sets the level outright instead of raising it, and touches the model alone; levelling the hero
// is up to the caller. Reaching the top level bans the perk from further offers.
void GachaController::EvoPerk(int id, int level) {
    const auto owned = std::ranges::find(unlockedPerks, id, &UnlockedPerk::id);
    if (owned == unlockedPerks.end()) {
        unlockedPerks.push_back({id, level});
    } else {
        owned->level = level;
    }
    if (level == MaxLevel(id)) AddBannedId(id);
}

// Records the skills and passives that the hero already carries at their top levels, without
// levelling the hero here.
void GachaController::OpenModeTanPha() {
    const PlayerCharacter& hero = CoreGame::Hero();
    EvoPerk(idDefault, Perk::kEvolved);
    for (const auto& skill : hero.allSkillsCurr) {
        EvoPerk(ToInt(skill->typeSkill), Perk::kEvolved);
    }
    for (const auto& passive : hero.allSkillsPassiveGameCurr) {
        EvoPerk(ToInt(passive->type), Perk::kFullStars);
    }
}

void GachaController::LockPerkMode() {
    static const List<int> kActives{1, 2, 3, 5, 9, 11, 13};
    static const List<int> kPassives{19, 20, 24, 26};
    // Appended without the look-up of `EvoPerk`, so neither perk should be owned yet:
    // `GetLevelOfPerk` reads just the first entry of an id.
    unlockedPerks.push_back({Random::Pick(kActives), Perk::kEvolved});
    unlockedPerks.push_back({Random::Pick(kPassives), Perk::kEvolved});
}

// Both actives must have full stars. A merged card already on offer is not added twice, so this
// can be called again after each level-up.
void GachaController::TryAddSpecialEvolve(int id1, int id2) {
    if (GetLevelOfPerk(id1) < Perk::kFullStars || GetLevelOfPerk(id2) < Perk::kFullStars) return;
    for (const SpecialCard& special : DATA_CARD_PERK->specialCards) {
        if (special.idsNeedRemove.Contains(id1) && special.idsNeedRemove.Contains(id2) &&
            !SpecialId.Contains(special.id)) {
            SpecialId.push_back(special.id);
            return;
        }
    }
}

void GachaController::RemoveSpecialCase(int idCheckLv6, int rev) {
    if (GetLevelOfPerk(idCheckLv6) != Perk::kEvolved) return;
    AddBannedId(rev);
    SpecialId.Remove(rev);
}

// Must run while the parts are still known from the merged card. If one card needs perks 1 and 2
// and another needs 2 and 3, taking the first withdraws both, because perk 2 is used up.
void GachaController::TryRemoveSomeIdWhenSelected(int idSelected) {
    const SpecialCard* special = DATA_CARD_PERK->FindSpecial(idSelected);
    if (!special) return;
    const int first = special->idsNeedRemove[0], second = special->idsNeedRemove[1];
    TryRemoveActiveSlot(first, second);
    // This card goes, and so does any other that needs one of the same actives.
    SpecialId.RemoveIf([this, idSelected, first, second](int offered) {
        const List<int>& parts = DATA_CARD_PERK->FindSpecial(offered)->idsNeedRemove;
        return offered == idSelected || parts.Contains(first) || parts.Contains(second);
    });
}

void GachaController::TryRemoveActiveSlot(int id1, int id2) {
    for (const Ref<PerkSlot>& slot : activeSlots) {
        for (int part : {id1, id2}) {
            if (slot->id != part) continue;
            // This ban depends on the part sitting in a registered slot; `TakeSpecialCard` bans
            // those in `idsBanned` regardless.
            if (EndsInSpecial(part)) AddBannedId(part);
            slot->RemoveSlot();
        }
    }
    // The rows and the model are cleared separately. From here on a part has level 0, so without a
    // ban it could be collected anew.
    for (int part : {id1, id2}) {
        unlockedPerks.RemoveIf([part](const UnlockedPerk& perk) { return perk.id == part; });
    }
}

// True for an active without an evolution of its own, whose level therefore ends at full stars.
bool GachaController::EndsInSpecial(int id) const {
    const Card* card = DATA_CARD_PERK->FindCard(id);
    return card && card->slotType == PerkSlotType::Active && card->idEvoRequirement == Perk::kNone;
}

void GachaController::LevelUpHero(int id, int level) const {
    PlayerCharacter& hero = CoreGame::Hero();
    // The hero counts levels from 0.
    if (Perk::IsWeapon(id)) {
        hero.mainWeapon->LevelUp(level - 1);
    } else if (IsActivePerk(id)) {
        // A merged perk is active too, so its id must also be a valid `TypeSkill`.
        hero.LevelUpActiveSkill(static_cast<TypeSkill>(id), level - 1);
    } else {
        hero.LevelUpPasstiveSkill(static_cast<TypePassiveSkill>(id), level - 1);
    }
}

void GachaController::OfferSpecialCards() {
    for (const SpecialCard& special : DATA_CARD_PERK->specialCards) {
        TryAddSpecialEvolve(special.idsNeedRemove[0], special.idsNeedRemove[1]);
    }
}

// The parts leave before the merged perk enters, and it enters at the evolved level directly, with
// no levels in between.
void GachaController::TakeSpecialCard(int id) {
    TryRemoveSomeIdWhenSelected(id);
    if (const SpecialCard* special = DATA_CARD_PERK->FindSpecial(id)) {
        for (int part : special->idsBanned) {
            AddBannedId(part);
        }
    }
    EvoPerk(id, Perk::kEvolved);
    LevelUpHero(id, Perk::kEvolved);
}

void GachaController::AddBannedId(int id) {
    if (!idBanned.Contains(id)) idBanned.push_back(id);
}

// An id that is not owned has level 0, which lets callers add 1 for the next level.
int GachaController::GetLevelOfPerk(int id) const {
    const auto owned = std::ranges::find(unlockedPerks, id, &UnlockedPerk::id);
    return owned == unlockedPerks.end() ? 0 : owned->level;
}

// An id without a card gives false, and callers then treat it as a passive.
bool GachaController::IsActivePerk(int id) const {
    if (Perk::IsSpecial(id) || Perk::IsWeapon(id) || Perk::IsPayout(id)) return true;
    const Card* card = DATA_CARD_PERK->FindCard(id);
    return card && card->slotType == PerkSlotType::Active;
}

// The required passive counts from its first level on; it needs no full stars.
bool GachaController::IsActiveContainPassiveEvo(int id) const {
    const Card* card = DATA_CARD_PERK->FindCard(id);
    return card && GetLevelOfPerk(card->idEvoRequirement) > 0;
}

// Below full stars a perk can rise freely. At full stars it needs its passive, and once evolved it
// meets neither condition.
bool GachaController::CanRise(int id) const {
    if (idBanned.Contains(id)) return false;
    const int level = GetLevelOfPerk(id);
    return level < Perk::kFullStars || (level == Perk::kFullStars && IsActiveContainPassiveEvo(id));
}

// Of the weapons, just the starting one is considered, so a passive's card does not hint at
// weapons the hero lacks.
List<int> GachaController::EvoForIds(int passive) const {
    List<int> ids;
    for (const Card& card : DATA_CARD_PERK->cards) {
        if (card.idEvoRequirement == passive) ids.push_back(card.id);
    }
    const Card* weapon = DATA_CARD_PERK->FindCard(idDefault);
    if (weapon && weapon->idEvoRequirement == passive) ids.push_back(idDefault);
    return ids;
}

// Goes by the owned level, not the next one: a perk at full stars is named after the form it is
// about to take.
std::string GachaController::GetPerkName(int id) const {
    if (id == Perk::kHp) return "HP";
    if (id == Perk::kGold) return "GOLD";
    if (const SpecialCard* special = DATA_CARD_PERK->FindSpecial(id)) return TextOf(special->name);
    const Card* card = DATA_CARD_PERK->FindCard(id);
    if (!card) return "Null";
    // An evolved name that is absent, or empty in this language, leaves the perk its own.
    const bool evolving = GetLevelOfPerk(id) == Perk::kFullStars && !card->nameUltimate.empty();
    const std::string evolved = evolving ? TextOf(card->nameUltimate) : "";
    return evolved.empty() ? TextOf("PERK_" + card->stem) : evolved;
}

// Here `level` is the one to describe, counted from 1. Level 3 of a stem `X` reads the key
// PERK_X_INFO_3, and a level above the card's top gets the fallback text.
std::string GachaController::GetPerkInfo(int id, int level) const {
    if (id == Perk::kHp) return fmt::format("+{}% HP", ToText(kHealShare * 100));
    if (id == Perk::kGold) return fmt::format("+{} GOLD", ToText(GoldOfCard()));
    if (const SpecialCard* special = DATA_CARD_PERK->FindSpecial(id)) return TextOf(special->info);
    const Card* card = DATA_CARD_PERK->FindCard(id);
    if (!card || level < 1 || level > card->TopLevel()) return "HP OR GOLD";
    return TextOf(fmt::format("PERK_{}_INFO_{}", card->stem, level));
}

Sprite GachaController::GetPerkIconWithLevel(int id, int level) const {
    if (id == Perk::kHp) return DATA_CARD_PERK->duiga;
    if (id == Perk::kGold) return DATA_CARD_PERK->gold;
    if (const SpecialCard* special = DATA_CARD_PERK->FindSpecial(id)) return special->icon;
    const Card* card = DATA_CARD_PERK->FindCard(id);
    if (!card) return {};
    // An evolved perk without a picture of its own keeps the plain icon.
    return level >= Perk::kEvolved && card->iconUltimate ? card->iconUltimate : card->icon;
}

}  // namespace game
