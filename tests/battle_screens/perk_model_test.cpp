/*
 * Checks the record of owned perks and its agreement with the hero's skills. Cards are given or
 * taken through the model, after which the tests read the owned list, the perks that may still
 * rise and the special cards on hand. Card levels start at one and skill levels at zero, so the
 * two always differ by one. The lists of perks on offer are refreshed by a fetch, which has to
 * come before they are read.
 */
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/base_weapon.h"
#include "perk_test.h"

namespace game {
namespace {

class PerkModel : public PerkTest {
protected:
    List<int> ActivesOnOffer() {
        model->FetchingReceivedData();
        return model->activeReceiveds;
    }
};

TEST_F(PerkModel, CardsLevelTheHeroWhoCountsFromZero) {
    Give({{kCards, 3}, {kBattery, 5}, {kShuriken, 2}});

    // The weapon stays first although its card was given last.
    EXPECT_EQ(model->unlockedPerks, (List<UnlockedPerk>{{kShuriken, 2}, {kCards, 3}, {kBattery, 5}}));
    EXPECT_EQ(hero->GetSkillActive(TypeSkill::SkillThrowCard)->level, 2);
    EXPECT_EQ(hero->GetSkillPassive(TypePassiveSkill::SkillPassivebattery)->level, 4);
    EXPECT_EQ(hero->mainWeapon->level, 1);
    EXPECT_EQ(ActivesOnOffer(), (List<int>{kShuriken, kCards}));
    // Relies on the fetch in the line above. The battery is at 5, the top for a passive, so
    // nothing remains to offer.
    EXPECT_TRUE(model->passiveReceiveds.empty());
}

TEST_F(PerkModel, AnActiveEvolvesOnlyWithItsPassive) {
    Give({{kCards, 5}});
    EXPECT_FALSE(ActivesOnOffer().Contains(kCards));

    Give({{kTelescope, 1}});
    EXPECT_TRUE(ActivesOnOffer().Contains(kCards));
    // The name changes twice: to this one when the evolution becomes possible at level 5, and to
    // the evolved perk's own at level 6.
    EXPECT_EQ(model->GetPerkName(kCards), "MONEY POWER");
    EXPECT_EQ(model->GetPerkIconCur(kCards).Path(), "Art/Perks/SkillThrowCard");
    EXPECT_EQ(model->GetPerkIconNext(kCards).Path(), "Art/Perks/SkillThrowCardUltimate");

    Give({{kCards, 6}});
    EXPECT_FALSE(ActivesOnOffer().Contains(kCards));
    EXPECT_EQ(model->GetPerkName(kCards), "Scam Expert");
}

TEST_F(PerkModel, APerkWithoutAnEvolvedNameKeepsItsOwnAtFullStars) {
    Give({{kBomb, 5}, {kDevil, 5}, {kPearl, 5}, {kTelescope, 1}, {kCards, 5}});
    // Covers perks at full stars, specials that are not owned, the payouts, and an unknown id,
    // which gives "Null".
    const std::pair<int, std::string> names[] = {
        {kBomb, "Anti-Tank Dynamite"},
        {kDevil, "Dark Devil"},
        {kPearl, "Blood Pearl"},
        {kCards, "MONEY POWER"},
        {kShuriken, "Ninjusu"},
        {kNuclear, "Nuclear Bomb"},
        {Perk::kHp, "HP"},
        {Perk::kGold, "GOLD"},
        {99, "Null"},
    };
    for (const auto& [id, name] : names) {
        EXPECT_EQ(model->GetPerkName(id), name) << id;
    }
    EXPECT_EQ(model->GetPerkInfo(kDevil, 6), "HP OR GOLD");
    EXPECT_EQ(model->GetPerkInfo(kAngelAndDevil, 3), model->GetPerkInfo(kAngelAndDevil, 1));
}

TEST_F(PerkModel, ASpecialCardUsesUpItsPair) {
    const struct {
        int special;
        int first, second;
        // The parts that can be collected again after the special has consumed them; the bomb
        // never can, whichever partner it was spent with.
        List<int> collectable;
    } cases[] = {
        {kStunBomb, kBomb, kLightning, {kLightning}},
        {kNuclear, kBomb, kChemical, {kChemical}},
        {kAngelAndDevil, kDevil, kAngel, {}},
        {kIceWheel, kWheel, kSnowball, {}},
    };
    for (const auto& [special, first, second, collectable] : cases) {
        SCOPED_TRACE(special);
        EmptyHand();
        Give({{first, 5}, {second, 4}});
        // One part at 5 and the other at 4 is not enough; the next card completes the pair.
        EXPECT_TRUE(model->SpecialId.empty());
        Give({{second, 5}});
        EXPECT_EQ(ActivesOnOffer(), (List<int>{kShuriken, special}));

        model->TryUnlockingPerk(special);
        EXPECT_EQ(model->unlockedPerks, (List<UnlockedPerk>{{kShuriken, 1}, {special, 6}}));
        // Only perks in the hand are listed, so a lightning that may be collected again is missing
        // here even though CanRise accepts it.
        EXPECT_EQ(ActivesOnOffer(), List<int>{kShuriken});
        for (int part : {first, second}) {
            EXPECT_EQ(model->CanRise(part), collectable.Contains(part));
        }
    }
}

TEST_F(PerkModel, ABombCardIsWithdrawnByItsRivalOrByItsPartnersEvolution) {
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // second can then use plain braces.
    for (const auto& [taken, left] : {std::pair{kNuclear, List<int>{}}, {kLightning, {kNuclear}}}) {
        EmptyHand();
        Give({{kBattery, 1}, {kLightning, 5}, {kChemical, 5}, {kBomb, 5}});
        EXPECT_EQ(model->SpecialId, (List<int>{kNuclear, kStunBomb}));

        // The nuclear bomb spends the shared bomb, which leaves no special. The lightning instead
        // rises to 6 with the battery's help, which withdraws only the stun bomb.
        model->TryUnlockingPerk(taken);
        model->FetchingReceivedData();
        EXPECT_EQ(model->SpecialId, left);
    }
}

TEST_F(PerkModel, SkillsGrantedWithoutACardAreRecordedOnceAndNeverOffered) {
    hero->LevelUpRandomPerk(5);
    ASSERT_EQ(model->unlockedPerks.Count(), 2);
    // A skill granted at level 5, counted from zero, is recorded as card level 6, the top, so it
    // can never be offered.
    EXPECT_EQ(model->unlockedPerks[1].level, 6);
    EXPECT_FALSE(model->CanRise(model->unlockedPerks[1].id));

    hero->allSkillsCurr.clear();
    EmptyHand();
    hero->LevelUpActiveSkill(TypeSkill::SkillThrowCard, 5);
    hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillHeartStone, 4);
    model->OpenModeTanPha();
    // The second call must find the skills already recorded and add no duplicates.
    model->OpenModeTanPha();
    EXPECT_EQ(model->unlockedPerks, (List<UnlockedPerk>{{kShuriken, 6}, {kCards, 6}, {kPearl, 5}}));
}

TEST_F(PerkModel, TheTestHandAddsOneActiveAndOnePassiveAtSix) {
    const List<int> actives{1, 2, 3, 5, 9, 11, 13}, passives{19, 20, 24, 26};
    for (int hand = 0; hand < 20; ++hand) {
        EmptyHand();
        model->LockPerkMode();
        // The pick is random, so 20 hands are tried; each holds the weapon, one active and one
        // passive, in that order.
        ASSERT_EQ(model->unlockedPerks.Count(), 3);
        EXPECT_TRUE(actives.Contains(model->unlockedPerks[1].id)) << model->unlockedPerks[1].id;
        EXPECT_TRUE(passives.Contains(model->unlockedPerks[2].id)) << model->unlockedPerks[2].id;
        EXPECT_EQ(model->unlockedPerks[1].level, 6);
        // This hand puts even the passive at 6, one above the 5 at which passive cards stop.
        EXPECT_EQ(model->unlockedPerks[2].level, 6);
    }
}

TEST_F(PerkModel, HpAndGoldCardsPayWhatTheySayAndAreNotOwned) {
    // The gold bonus must not touch the card: it pays the 150 it announces, not 150 x 1.5 = 225.
    hero->BonusPasstive.mBonusGoldCollect = 0.5f;
    hero->hpCurr = 100;
    EXPECT_EQ(model->GetPerkInfo(Perk::kGold, 1), "+150 GOLD");

    model->TakeCard(Perk::kGold);
    model->TakeCard(Perk::kHp);
    EXPECT_EQ(core->resourceGame.gold, 150);
    EXPECT_EQ(hero->hpCurr, 225);
    // Only the weapon is owned, so the payouts have left no entry behind.
    EXPECT_EQ(model->unlockedPerks.Count(), 1);

    // The weapon's card also moves the count of the weapon's own cards on.
    const int before = model->levelDefault;
    model->TakeCard(kShuriken);
    EXPECT_EQ(model->levelDefault, before + 1);
    EXPECT_EQ(model->unlockedPerks, (List<UnlockedPerk>{{kShuriken, 2}}));
    EXPECT_EQ(hero->mainWeapon->level, 1);
}

}  // namespace
}  // namespace game
