/*
 * Puts a hero into a running arena and checks the numbers that come out of its stats, damage,
 * healing, passives and cards. Some tests write the bonus fields directly and then call
 * AdapterPasstive or Apply, so that derived values such as speed or reload follow. Others go
 * through the text commands given to Do, which also lets game time pass. Expected figures build on
 * the Fighter's 500 hit points, 30 attack, 10 defence and 75 speed. The last test needs no arena
 * and asks the component registry what a class name creates.
 */
#include "battle_screens/hud/screen_gameplay.h"
#include "battle_screens/perks/gacha_controller.h"
#include "enemies/actors/mini_bosses.h"
#include "enemies/actors/plain_enemies.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/bullets/base_bullet.h"
#include "hero/character/hero_classes.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/base_weapon.h"
#include "support/arena_test.h"

namespace game {
namespace {

class Hero : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    // In one second with the stick held to the right.
    float Walked() {
        // Exactly one second passes, so the distance equals the speed in units a second. That
        // second also runs down whatever effects and cool-downs are active, which matters when a
        // test calls this several times.
        const float from = hero->Position().x;
        hero->OnStickDrag({40, 0});
        Do("wait 1");
        hero->OnStickRelease();
        return hero->Position().x - from;
    }
};

// Flat sources are summed with the base, then the shares are summed and applied once. Attack is
// (30 + 10 + 20) x (1 + 0.3 + 0.1 + 0.1) = 90; the last 0.1 is the growth bonus, which counts for
// hit points and defence too.
TEST_F(Hero, StatsAddFlatSourcesFirstAndFixedStatsReplaceThemAll) {
    hero->BonusSkillPoint = {.bonusAtk = 10, .bonusHP = 100, .bonusDef = 2};
    hero->characterSuit.bonusGear = {
        .atk = 20, .hp = 400, .def = 8, .bonusAtk = 0.3f, .bonusHp = 0.1f, .bonusDef = 0.5f};
    hero->BonusPasstive = {.mBonusAtk = 0.1f, .mBonusHp = 0.2f, .mBonusSpeedGrowUp = 0.1f};
    EXPECT_FLOAT_EQ(hero->GetAtk(), 90);
    EXPECT_FLOAT_EQ(hero->GetHp(), 1400);
    EXPECT_FLOAT_EQ(hero->GetDef(), 30);

    // With config set, the three values stand in for everything above, though gear, tree and
    // passive bonuses are still filled in.
    hero->BonusConfigCharacter = {.config = true, .atk = 1, .hp = 2, .def = 3};
    EXPECT_EQ(std::tuple(hero->GetAtk(), hero->GetHp(), hero->GetDef()), std::tuple(1.f, 2.f, 3.f));
    // What a daily modifier adds to the fixed attack still counts.
    hero->BonusConfigCharacter.bonusAtk = 0.3f;
    EXPECT_FLOAT_EQ(hero->GetAtk(), 1.3f);
}

// The shares of mode, tree and passive are added up, then the mode's share multiplies once more
// and growth slows the result. The last row gives 3 x (1 + 0.5 + 0.2 + 0.5) x 1.5 x 0.75 = 7.425.
// Tree values are whole percentages, the others fractions.
TEST_F(Hero, WalksAndReachesByEverySourceAndTheModesSpeedCountsTwice) {
    // The Fighter's 75 make three units a second.
    const struct {
        float mode, tree, passive, growUp, walked;
    } cases[] = {
        {0, 0, 0, 0, 3},         {0.5f, 0, 0, 0, 3 * 1.5f * 1.5f},
        {0, 20, 0, 0, 3.6f},     {0, 0, 0.5f, 0, 4.5f},
        {0, 0, 0, 0.25f, 2.25f}, {0.5f, 20, 0.5f, 0.25f, 3 * 2.2f * 1.5f * 0.75f},
    };
    for (const auto& c : cases) {
        hero->BonusConfigCharacter.bonusSpeed = c.mode;
        hero->BonusSkillPoint.bonusSpeed = c.tree;
        hero->BonusPasstive.mBonusSpeedMove = c.passive;
        hero->BonusPasstive.mBonusSpeedGrowUp = c.growUp;
        // The fields were written directly, so the speed the hero walks with has to be derived
        // again before it is measured.
        hero->AdapterPasstive();
        EXPECT_NEAR(Walked(), c.walked, 0.02f)
            << c.mode << " " << c.tree << " " << c.passive << " " << c.growUp;
    }

    hero->BonusPasstive.mBonusRangeCollected = 1.5f;
    hero->BonusConfigCharacter.bonusRadiusItem = 0.2f;
    hero->AdapterPasstive();
    // The two shares add up, 1 + 1.5 + 0.2 = 2.7; multiplying them would give 2.5 x 1.2 = 3.
    EXPECT_FLOAT_EQ(hero->raidusCollect, 2.7f);
}

// Both shares are set together and differ, so a hit that took the wrong one, or both, would show:
// 100 becomes 120 on the creep and 150 on the boss.
TEST_F(Hero, TheTreeRaisesDamageToCreepsAndToBossesByTheirOwnShares) {
    hero->BonusSkillPoint.increDamamgeCreep = 20;
    hero->BonusSkillPoint.increDamamgeBoss = 50;
    const auto creep = PlaceDummy<EnemySnake>({3, 0});
    const auto boss = PlaceDummy<EnemyMiniBossSnake>({-3, 0});
    creep->DoGetHit(100, {}, true);
    boss->DoGetHit(100, {}, true);
    EXPECT_EQ(kDummyHp - creep->hpCurr, 120);
    EXPECT_EQ(kDummyHp - boss->hpCurr, 150);
}

TEST_F(Hero, TheUltimateWaitsTwoMinutesAndCountsThemDownWithoutPadding) {
    // Refreshes the HUD before reading it, since the label holds the text of the last update. A
    // hidden label reads as empty, which is how a ready ultimate looks.
    const auto showing = [] {
        ScreenGameplay::actionUpdateUI();
        const ScreenGameplay& hud = *ScreenGameplay::uiGamePlay;
        return hud.txtCoolDownTime->IsActive() ? hud.txtCoolDownTime->text : "";
    };
    EXPECT_EQ(showing(), "");
    hero->ActivePower();
    EXPECT_FLOAT_EQ(hero->timeUntimate, 120);
    EXPECT_EQ(showing(), "2:0");
    EXPECT_FLOAT_EQ(ScreenGameplay::uiGamePlay->imgFillUnltimate->fillAmount, 1);

    Do("wait 1.5");
    const float left = hero->timeUntimate;
    hero->ActivePower();
    EXPECT_FLOAT_EQ(hero->timeUntimate, left) << "the button does nothing while it cools down";
    // Seconds are cut off, not rounded: 118.5 left shows as 1:58, and 65.5 below as 1:5.
    EXPECT_EQ(showing(), "1:58");
    hero->timeUntimate = 65.5f;
    EXPECT_EQ(showing(), "1:5");
    hero->timeUntimate = 0;
    EXPECT_EQ(showing(), "");
}

// Each level above the first adds a twentieth of the base hit points, 3% of the base attack and 10
// defence. Level 3 therefore has 500 + 2 x 25 = 550 and 30 + 2 x 0.9 = 31.8. Levels below 1 are
// raised to 1, and speed stays at 75 / 100.
TEST_F(Hero, ACharactersLevelGrowsItsAssetsStatsAndCountsFromOne) {
    // The base rule, on the Fighter's 500 hit points, 30 attack, 10 defence and 75 speed. The hero's own
    // rule leaves its level alone.
    BaseCharacter& character = *hero;
    const struct {
        int level, reloadedAs;
        float hp, atk, def;
    } cases[] = {
        {-3, 1, 500, 30, 10},   {0, 1, 500, 30, 10},     {1, 1, 500, 30, 10},
        {3, 3, 550, 31.8f, 30}, {21, 21, 1000, 48, 210},
    };
    for (const auto& c : cases) {
        character.levelCurr = c.level;
        // The qualified name runs the base class's version although the object is a hero.
        character.BaseCharacter::ReLoadData();
        EXPECT_EQ(character.levelCurr, c.reloadedAs);
        EXPECT_FLOAT_EQ(character.hpCurr, c.hp) << c.level;
        EXPECT_FLOAT_EQ(character.atkCurr, c.atk) << c.level;
        EXPECT_FLOAT_EQ(character.defCurr, c.def) << c.level;
        EXPECT_FLOAT_EQ(character.speed, 0.75f) << c.level;
    }
}

// Defence is subtracted first, then the tree's and the passive's shares are added and taken off:
// (110 - 10) x (1 - 0.1 - 0.15) = 75. The loss is at least 1, even where the shares reach 100%.
// Ignoring armour skips the percentages as well as the defence, so 110 stays 110.
TEST_F(Hero, DefenceComesOffBeforeThePercentages) {
    const struct {
        float damage, treePercent, passive;
        bool ignoreArmor;
        float loss;
    } cases[] = {
        {5, 0, 0, false, 1},         {10, 0, 0, false, 1},      {12, 0, 0, false, 2},
        {110, 10, 0.15f, false, 75}, {110, 50, 0.5f, false, 1}, {110, 50, 0.5f, true, 110},
    };
    for (const auto& c : cases) {
        // Hit points start over in every row, so the loss is that of one hit.
        hero->hpCurr = 500;
        hero->BonusSkillPoint.decrePercentDamage = c.treePercent;
        hero->BonusPasstive.mBounsDecreDamge = c.passive;
        hero->DoGetHit(c.damage, {}, c.ignoreArmor);
        EXPECT_FLOAT_EQ(500 - hero->hpCurr, c.loss) << c.damage;
    }
}

TEST_F(Hero, ACriticalHitMultipliesByGearAndThenByTreeAndMode) {
    const auto enemy = PlaceDummy<EnemySnake>({3, 0});
    enemy->DoGetHit(10);
    EXPECT_EQ(enemy->hpCurr, kDummyHp - 10);

    // The chances of tree and mode add up to 100%, which makes the critical hit certain and the
    // test repeatable. The damage is 10 x 2.5 x (1 + 0.5 + 0.5) = 50, on top of the 10 already
    // lost.
    hero->BonusSkillPoint = {.bonusCrit = 90, .bonusDamageCrit = 50};
    hero->BonusConfigCharacter.bonusCrit = 10;
    hero->BonusConfigCharacter.bonusDamageCrit = 0.5f;
    hero->bonusDamageCrit = 2.5f;
    enemy->DoGetHit(10);
    EXPECT_EQ(enemy->hpCurr, kDummyHp - 60);
}

// The tree gives 60 in the first 5.5 seconds, yet the 3.1 seconds after that bring only 15 in all.
// The tree's healing is therefore no steady 12 a second, and changing either wait changes which
// heals fall into it.
TEST_F(Hero, RegeneratesFromTreeAndPassiveUnlessTheModeForbidsIt) {
    hero->hpCurr = 100;
    hero->BonusSkillPoint.autoHealHp = 10;
    hero->BonusSkillPoint.bonusStealHealth = 20;
    Do("wait 5.5");
    EXPECT_FLOAT_EQ(hero->hpCurr, 160);

    hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillPassivebattery, 4);
    Do("wait 3.1");
    EXPECT_FLOAT_EQ(hero->hpCurr, 175);

    // Setting this flag to true is what turns regeneration off; the wait after it is longer than
    // the one that brought the first 60.
    hero->BonusConfigCharacter.canAutoHealthHp = true;
    Do("wait 6");
    EXPECT_FLOAT_EQ(hero->hpCurr, 175);
}

TEST_F(Hero, ASlowEndsCleanlyEvenWhenItsSuccessorIsRefused) {
    EXPECT_NEAR(Walked(), 3, 0.01f);
    hero->DoGetHitSlow(5, 0.95f, 0);
    // A slow of 0.95 would leave 0.15 of the 3 units; the result of 0.3 shows that a tenth of the
    // speed is kept.
    EXPECT_NEAR(Walked(), 0.3f, 0.01f);
    // Sand slows in every physics step without damage, so that costs no hit point; a hit costs at least one.
    EXPECT_EQ(hero->hpCurr, 500);
    hero->DoGetHitSlow(5, 0.5f, 4);
    EXPECT_EQ(hero->hpCurr, 499);
    // The weaker slow takes the place of the stronger one instead of adding to it or being
    // ignored.
    EXPECT_NEAR(Walked(), 1.5f, 0.01f);
    hero->DoGetHitSlow(5, 1, 14);
    EXPECT_EQ(hero->hpCurr, 495) << "a slow of 1 or more only hurts";
    // The refused slow has still ended the one before it, so full speed is back at once.
    EXPECT_NEAR(Walked(), 3, 0.01f);

    hero->immuneDamge = true;
    hero->DoGetHitSlow(5, 0.5f, 0);
    EXPECT_NEAR(Walked(), 3, 0.01f);
    // A slow refused by immunity must not leave its looks behind either: neither a tint nor a
    // slower animation.
    EXPECT_EQ(hero->animHero->Tint(), colors::kWhite);
    EXPECT_EQ(hero->animHero->timeScale, 1);
}

// Each charge is a percentage of the maximum and is taken from the end of the list, so 100
// restores 500 first and 60 restores 300 next. The wait covers the time the hero lies dead.
TEST_F(Hero, RevivalChargesAreUsedLastFirstAndLeaveItSolid) {
    hero->countRevival = {60, 100};
    for (float restored : {500, 300}) {
        hero->DoGetHit(10000);
        Do("wait 2.5");
        EXPECT_EQ(hero->hpCurr, restored);
    }
    // An enemy in contact must be able to hurt the revived hero again, which fails if its
    // collision stays off.
    Place<EnemySnake>({0.6f, 0});
    Do("wait 0.4");
    EXPECT_LT(hero->hpCurr, 300);
}

// Taken of the maximum and then divided: a third of 600 turned into a fraction first came out a shade above
// 198, which the bar rounds up to 199.
TEST_F(Hero, ARevivalChargeRestoresItsExactShareOfTheMaximum) {
    const struct {
        float bonusHp;
        int charge;
        const char* shown;
    } cases[] = {
        {100, 33, "198/600"}, {100, 66, "396/600"}, {200, 33, "231/700"},
        {200, 66, "462/700"}, {150, 33, "215/650"}, {100, 100, "600/600"},
    };
    for (const auto& c : cases) {
        hero->BonusSkillPoint.bonusHP = c.bonusHp;
        hero->countRevival = {c.charge};
        hero->DoGetHit(10000);
        Do("wait 2.5");
        // Of these rows only 33% of 650 is no whole number; the bar shows its 214.5 as 215.
        EXPECT_EQ(ScreenGameplay::uiGamePlay->txtHealth->text, c.shown);
    }
}

// The tree's shares of a hit, of a critical hit and of the walk, each taken of its base and then divided.
TEST_F(Hero, TheTreesPercentagesAreTakenOfTheirBaseBeforeTheyAreDivided) {
    const auto creep = PlaceDummy<EnemySnake>({3, 0});
    std::string note;
    hero->BonusSkillPoint.increDamamgeCreep = 40;
    float hit = 21;
    CoreGame::SkillPointdoSomethingWhenDamageEnemy(*creep, hit, note);
    // Compared for exact equality on purpose: EXPECT_FLOAT_EQ tolerates a few units in the last
    // place and would hide a changed order of operations.
    EXPECT_EQ(hit, 21 + 21 * 40 / 100.f);

    hero->BonusSkillPoint.bonusCrit = 100;
    hero->BonusSkillPoint.bonusDamageCrit = 42;
    float crit = 7;
    CoreGame::doCritDamage(*creep, crit, note);
    // The critical hit doubles 7 to 14 first, and the tree's 42% is taken of the 14.
    EXPECT_EQ(crit, 14 + 14 * 42 / 100.f);

    hero->BonusSkillPoint.bonusSpeed = 12;
    hero->AdapterPasstive();
    const float walk = hero->GetSpeed();
    EXPECT_EQ(hero->speed, walk + walk * 12 / 100);
}

// The main weapon turns the tree's shares of its reload and of its bullets' speed into fractions first, and
// adds what they take: scaling by one less or one more than the fraction comes out a shade off.
TEST_F(Hero, TheTreesSharesOfTheWeaponsReloadAndBulletsAreAddedToThem) {
    hero->TakeUpWeapon(TypeWeapon::Gun);
    hero->BonusSkillPoint.bonusAtkSpeed = 10;
    hero->BonusSkillPoint.bonusSpeedBullet = 5;
    // Applies the weapon's values again, because the tree's bonuses were set after it was taken
    // up. The reload falls from 0.85 to 0.765 and the bullet speed rises from 0.2 to 0.21.
    hero->mainWeapon->Apply();
    EXPECT_EQ(hero->mainWeapon->fireReload, 0.85f + 10 / -100.f * 0.85f);
    EXPECT_EQ(hero->mainWeapon->speedBulletActive, 0.2f + 5 / 100.f * 0.2f);
}

// Only the top level of each passive may remain. Growth shows it best: the top gives 0.25, while
// the five levels added up would give 0.05 + 0.1 + 0.15 + 0.2 + 0.25 = 0.75 and a scale of 1.75.
TEST_F(Hero, EachPassiveLevelReplacesTheOneBefore) {
    using enum TypePassiveSkill;
    for (TypePassiveSkill type : EnumValues<TypePassiveSkill>()) {
        for (int level = 0; level < 5; ++level) {
            hero->LevelUpPasstiveSkill(type, level);
        }
    }
    EXPECT_FLOAT_EQ(hero->GetHp(), 1125);
    EXPECT_FLOAT_EQ(hero->hpCurr, 1125);
    EXPECT_FLOAT_EQ(hero->GetAtk(), 52.5f);
    EXPECT_FLOAT_EQ(hero->raidusCollect, 4);
    EXPECT_FLOAT_EQ(hero->node->Scale().x, 1.25f);
    EXPECT_NEAR(Walked(), 3 * 1.5f * 0.75f, 0.01f);
}

// A card heals the share it grows by, taken of the new maximum. Level 0 makes the maximum 525 and
// heals 26.25; level 1 makes it 550 and heals 55, giving 181.25.
TEST_F(Hero, EachGrowUpCardGrowsAndHealsByItsOwnLevelOnce) {
    hero->hpCurr = 100;
    const struct {
        int level;
        float scale, hp;
    } takes[] = {{0, 1.05f, 100 + 525 * 0.05f}, {1, 1.1f, 126.25f + 550 * 0.1f}};
    for (const auto& take : takes) {
        hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillSuperGrow, take.level);
        EXPECT_FLOAT_EQ(hero->node->Scale().x, take.scale);
        EXPECT_FLOAT_EQ(hero->hpCurr, take.hp);
    }
}

TEST_F(Hero, PassivesScaleWeaponAndSkillOnceHoweverOftenTheyAreApplied) {
    hero->TakeUpWeapon(TypeWeapon::Gun);
    hero->LevelUpActiveSkill(TypeSkill::SkillThrowCard, 0);
    hero->BonusSkillPoint.bonusAtkSpeed = 10;
    for (int repeat = 0; repeat < 3; ++repeat) {
        hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillPassiveCompoundV, 1);
        hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillPassiveArmMetal, 4);
    }
    // The passives raise the attack of 30 by 20% to 36, once, however often they are taken.
    EXPECT_FLOAT_EQ(hero->mainWeapon->GetAtk(), 36 * 1.4f);
    // The tree's tenth comes off first and the passive's 40% off the rest: 0.85 x 0.9 x 0.6 =
    // 0.459. Three rounds piled up would leave about 0.165.
    EXPECT_FLOAT_EQ(hero->mainWeapon->fireReload, 0.459f);
    const auto cards = hero->GetSkillActive(TypeSkill::SkillThrowCard);
    EXPECT_FLOAT_EQ(cards->GetAtk(), 36 * 1.2f);
    EXPECT_FLOAT_EQ(cards->timeDelaySkill, 1.44f);
}

// The nine hits during the cool-down are not saved up, or one of the next four would already set
// off the attack. The pause inside takeHits gives the answering blow time to land.
TEST_F(Hero, TheCounterAttackAnswersTheFifthHitAfterItsCoolDown) {
    const auto enemy = PlaceDummy<EnemySnake>({1.5f, 0});
    const auto takeHits = [&](int count) {
        for (int i = 0; i < count; ++i) {
            hero->DoGetHit(1);
        }
        Do("wait 0.6");
        return kDummyHp - enemy->hpCurr;
    };
    hero->LevelUpPasstiveSkill(TypePassiveSkill::SkillTakeHit, 0);
    EXPECT_EQ(takeHits(9), 0);
    Do("wait 3");
    EXPECT_EQ(takeHits(4), 0);
    EXPECT_EQ(takeHits(1), 60);
}

TEST_F(Hero, EveryCardCanBeRaisedToItsTopAndAllFightTogether) {
    const GachaController& perks = *GachaController::Instance();
    Do("immortal on");
    Do("spawn Snake 10");
    hero->pauseWeapon = false;
    for (const auto& card : perks.DATA_CARD_PERK->cards) {
        // Names the card in any failure below, as the loop's checks look alike for every card.
        SCOPED_TRACE(card.stem);
        // Six takes are more than a passive's five levels; the surplus must change nothing, which
        // the count of 75 entries after the loop confirms.
        Do(fmt::format("perk {} 6\nwait 0.1", card.id));
        EXPECT_EQ(perks.GetLevelOfPerk(card.id), card.TopLevel());
        if (Perk::IsWeapon(card.id)) {
            EXPECT_EQ(ToInt(hero->mainWeapon->typeWeapon), card.id);
            EXPECT_EQ(hero->mainWeapon->level, 5);
        }
    }
    EXPECT_EQ(hero->allSkillsCurr.Count(), 16);
    EXPECT_EQ(hero->allSkillsPassiveGameCurr.Count(), 15 * 5) << "once for each card taken";
    for (const auto& special : perks.DATA_CARD_PERK->specialCards) {
        Do(fmt::format("perk {} 6\nwait 0.1", special.id));
    }
    EXPECT_EQ(hero->allSkillsCurr.Count(), 13) << "six skills are used up and three are new";
}

// Levels count from zero, so five takes bring the weapon to 4, its last ordinary level, and four
// takes leave skill and passive at 3. Level 5 is the awakened one.
TEST_F(Hero, AwakeningNeedsBothTheAttackAndItsPairedPassiveAtTheirTop) {
    Do("perk 100 5\nperk 6 4\nperk 22 4");
    const auto lightning = hero->GetSkillActive(TypeSkill::SkillElectric);
    const auto battery = hero->GetSkillPassive(TypePassiveSkill::SkillPassivebattery);
    const auto levelsAfterAwakening = [&] {
        hero->mainWeapon->DoAwakePower(*hero);
        // The weapon awakens itself, while the lightning is awakened by way of its passive. The
        // battery is the partner of both, and both need it at level 4.
        battery->DoAwakePower(*hero);
        return List<int>{hero->mainWeapon->level, lightning->level};
    };
    EXPECT_EQ(levelsAfterAwakening(), (List<int>{4, 3}));
    battery->LevelUpSkill();
    EXPECT_EQ(levelsAfterAwakening(), (List<int>{5, 3}));
    lightning->LevelUpSkill();
    EXPECT_EQ(levelsAfterAwakening(), (List<int>{5, 5}));
}

TEST_F(Hero, TheDebugKeysGiveNothingToAPlayerAndStopAtTheTopLevels) {
    Do("perk 1 1");
    hero->pauseWeapon = false;
    Do("key Space\nkey Q\nkey F\nkey M\nwait 1\nexpect no-panel PopupPerkGacha");
    EXPECT_EQ(hero->mainWeapon->level, 0);
    EXPECT_EQ(hero->allSkillsCurr[0]->level, 0);
    EXPECT_TRUE(hero->allSkillsPassiveGameCurr.empty());

    // The driver has no switch for them.
    const_cast<Host&>(Engine::GetHost()).debugKeys = true;
    // Seven presses are more than it takes to climb from level 0 to the top, so the surplus ones
    // test the limit.
    for (int press = 0; press < 7; ++press) {
        Do("key Space\nkey Q\nkey F\nwait 0.1");
    }
    EXPECT_EQ(hero->mainWeapon->level, 5);
    EXPECT_EQ(hero->allSkillsCurr[0]->level, 5);
    EXPECT_EQ(hero->GetSkillPassive(TypePassiveSkill::SkillSuperGrow)->level, 4);
}

// Whether templates can name the class, and what it is then.
template <class Family>
bool MadeAs(std::string_view name) {
    const ComponentClass* named = FindComponentClass(name);
    // An unknown name gives false rather than a crash. The created object lives only until the end
    // of this statement, so just the outcome of the cast leaves the function.
    return named && dynamic_cast<Family*>(named->create().get());
}

TEST(HeroClasses, ThoseWithNothingOfTheirOwnCanStillBeNamedByTemplates) {
    EXPECT_TRUE(MadeAs<BaseWeapon>("WeaponGun"));
    EXPECT_TRUE(MadeAs<CharacterSummoner>("CharacterSummonerRange"));
    EXPECT_TRUE(MadeAs<PlayerCharacter>("PlayerMaskMan"));
    for (const char* name : {"SkillSawWave", "BulletThrow"}) {
        EXPECT_TRUE(MadeAs<Component>(name)) << name;
    }
    // These names yield a plain component only, so code that looks for a skill or a bullet on the
    // node will not find one.
    EXPECT_FALSE(MadeAs<BaseSkill>("SkillSawWave"));
    EXPECT_FALSE(MadeAs<BaseBullet>("BulletThrow"));
}

}  // namespace
}  // namespace game
