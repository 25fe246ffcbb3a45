#include "battle_screens/perks/gacha_controller.h"

#include "battle/core/core_game.h"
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

void GachaController::FetchingReceivedData() {
    for (const SpecialCard& special : DATA_CARD_PERK->specialCards) {
        if (GetLevelOfPerk(special.idWithdrawnBy) != Perk::kEvolved) continue;
        AddBannedId(special.id);
        SpecialId.Remove(special.id);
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

void GachaController::TryUnlockingPerk(int id) {
    const int level = GetLevelOfPerk(id) + 1;
    if (Perk::IsPayout(id) || level > MaxLevel(id)) return;
    if (Perk::IsSpecial(id)) return TakeSpecialCard(id);

    EvoPerk(id, level);
    LevelUpHero(id, level);
    if (level > 1) OfferSpecialCards();
}

void GachaController::EvoPerk(int id, int level) {
    const auto owned = std::ranges::find(unlockedPerks, id, &UnlockedPerk::id);
    if (owned == unlockedPerks.end()) {
        unlockedPerks.push_back({id, level});
    } else {
        owned->level = level;
    }
    if (level == MaxLevel(id)) AddBannedId(id);
}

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

void GachaController::LevelUpHero(int id, int level) const {
    PlayerCharacter& hero = CoreGame::Hero();
    // The hero counts levels from 0.
    if (Perk::IsWeapon(id)) {
        hero.mainWeapon->LevelUp(level - 1);
    } else if (IsActivePerk(id)) {
        hero.LevelUpActiveSkill(static_cast<TypeSkill>(id), level - 1);
    } else {
        hero.LevelUpPasstiveSkill(static_cast<TypePassiveSkill>(id), level - 1);
    }
}

void GachaController::OfferSpecialCards() {
    const auto hasFullStars = [this](int id) { return GetLevelOfPerk(id) >= Perk::kFullStars; };
    for (const SpecialCard& special : DATA_CARD_PERK->specialCards) {
        if (std::ranges::all_of(special.idsNeedRemove, hasFullStars) && !SpecialId.Contains(special.id)) {
            SpecialId.push_back(special.id);
        }
    }
}

void GachaController::TakeSpecialCard(int id) {
    if (const SpecialCard* special = DATA_CARD_PERK->FindSpecial(id)) {
        for (int part : special->idsNeedRemove) {
            unlockedPerks.RemoveIf([part](const UnlockedPerk& perk) { return perk.id == part; });
            // This card goes, and so does any other that needs the same active.
            SpecialId.RemoveIf([this, part](int offered) {
                return DATA_CARD_PERK->FindSpecial(offered)->idsNeedRemove.Contains(part);
            });
        }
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

int GachaController::GetLevelOfPerk(int id) const {
    const auto owned = std::ranges::find(unlockedPerks, id, &UnlockedPerk::id);
    return owned == unlockedPerks.end() ? 0 : owned->level;
}

bool GachaController::IsActivePerk(int id) const {
    if (Perk::IsSpecial(id) || Perk::IsWeapon(id) || Perk::IsPayout(id)) return true;
    const Card* card = DATA_CARD_PERK->FindCard(id);
    return card && card->slotType == PerkSlotType::Active;
}

bool GachaController::IsActiveContainPassiveEvo(int id) const {
    const Card* card = DATA_CARD_PERK->FindCard(id);
    return card && GetLevelOfPerk(card->idEvoRequirement) > 0;
}

bool GachaController::CanRise(int id) const {
    if (idBanned.Contains(id)) return false;
    const int level = GetLevelOfPerk(id);
    return level < Perk::kFullStars || (level == Perk::kFullStars && IsActiveContainPassiveEvo(id));
}

List<int> GachaController::EvoForIds(int passive) const {
    List<int> ids;
    for (const Card& card : DATA_CARD_PERK->cards) {
        if (card.idEvoRequirement == passive) ids.push_back(card.id);
    }
    const Card* weapon = DATA_CARD_PERK->FindCard(idDefault);
    if (weapon && weapon->idEvoRequirement == passive) ids.push_back(idDefault);
    return ids;
}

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
    return level >= Perk::kEvolved && card->iconUltimate ? card->iconUltimate : card->icon;
}

}  // namespace game
