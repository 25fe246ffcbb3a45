/*
 * Measures what hero attacks do by putting dummy enemies without defence around the hero, setting
 * off an ultimate or spawning a projectile, and reading the health the dummies lost. That loss is
 * divided by the hero's attack, so one expected figure serves whatever the attack is. One
 * parameterised test runs over a table of characters, while the plain tests cover the wizard, the
 * hammer, the chain bolt and the missile.
 */
#include "enemies/actors/plain_enemies.h"
#include "hero/bullets/homing_missile.h"
#include "hero/bullets/lightning_bullets.h"
#include "hero/bullets/ultimate_bullets.h"
#include "hero/weapons/weapon_hammer.h"
#include "support/arena_test.h"

namespace game {
namespace {

using enum TypeCharacter;

class Strikes : public ArenaTest {
protected:
    Ref<BaseEnemy> Unarmoured(Vec2 offset) {
        // The offset is counted from the hero. Defence goes to zero so that it plays no part in
        // what LossOf reads.
        const auto enemy = PlaceDummy<EnemySnake>(offset);
        enemy->defCurr = 0;
        return enemy;
    }
    // In multiples of the hero's attack.
    float LossOf(const BaseEnemy& enemy) const { return (kDummyHp - enemy.hpCurr) / hero->GetAtk(); }
};

struct Ultimate {
    TypeCharacter who;
    // Attack, defence and health, in that order.
    List<float> stats;
    Vec2 struck;
    float loss;
    Vec2 spared;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ultimate. Without it a failing case would be printed as raw bytes.
void PrintTo(const Ultimate& ultimate, std::ostream* out) {
    *out << EnumName(ultimate.who);
}

class Ultimates : public Strikes, public testing::WithParamInterface<Ultimate> {};

TEST_P(Ultimates, StrikeTheirAreaAsOftenAsTheyShould) {
    const Ultimate& ultimate = GetParam();
    EnterArena(ultimate.who);
    const StatusHero& stats = *hero->dataCharacter;
    EXPECT_EQ((List<float>{stats.atk, stats.def, stats.hp}), ultimate.stats);

    const auto struck = Unarmoured(ultimate.struck);
    const auto spared = Unarmoured(ultimate.spared);
    Do("wait 0.1");
    hero->ActivePower();
    Do("wait 5.5");
    // A loss of 40 at an attack of 30 means 1200 health.
    EXPECT_NEAR(LossOf(*struck), ultimate.loss, 0.01f);
    EXPECT_EQ(LossOf(*spared), 0);
}

INSTANTIATE_TEST_SUITE_P(, Ultimates,
                         testing::Values(Ultimate{CharacterFighter, {30, 10, 500}, {0, 4.9f}, 40, {0, -5.1f}},
                                         Ultimate{
                                             CharacterSwordMaster, {45, 14, 600}, {2.5f, 5}, 40, {4.5f, 0}},
                                         Ultimate{CharacterWarrior, {40, 15, 650}, {0, -4}, 30, {2, 4.8f}},
                                         Ultimate{CharacterSummoner, {45, 10, 700}, {2, -4}, 35, {0, -10}},
                                         Ultimate{CharacterAssassin, {50, 11, 650}, {3, 5}, 32, {4.5f, 0}},
                                         Ultimate{CharacterSniper, {50, 10, 600}, {0, 4.2f}, 24, {0.8f, 0}}));

TEST_F(Strikes, TheWizardsBoltsFallInViewFarFromTheOrigin) {
    EnterArena(CharacterWizard);
    const StatusHero& stats = *hero->dataCharacter;
    EXPECT_EQ((List<float>{stats.atk, stats.def, stats.hp}), (List<float>{50, 10, 600}));
    // Away from the origin, bolts placed around the origin instead of around the hero would fail
    // the screen check below.
    hero->SetPosition({60, 0});
    Do("wait 2");
    hero->ActivePower();
    Do("wait 1.9");
    const auto blasts = FindAll<BulletExplosionMagicGod>();
    // Without this count the loop would pass on an empty list.
    EXPECT_GT(blasts.Count(), 15);
    for (const auto& blast : blasts) {
        EXPECT_TRUE(CoreGame::IsInsideScreen(blast->Position()));
        EXPECT_FLOAT_EQ(blast->damage, hero->GetAtk() * 12);
    }
}

TEST_F(Strikes, TheSuperThunderDoesNotGrowWithEachLevelApplication) {
    EnterArena();
    hero->TakeUpWeapon(TypeWeapon::ThorHammer);
    hero->BonusPasstive.mBonusAtk = 0.5f;
    // The levels are applied in turn to the same weapon. Were each one to build on the last
    // result, the total would end above 17.5 times the attack.
    for (int level = 0; level <= 5; ++level) {
        hero->mainWeapon->LevelUp(level);
    }
    EXPECT_FLOAT_EQ(hero->mainWeapon->node->Get<WeaponHammer>()->GetAtkSuperLighting(),
                    hero->GetAtk() * 17.5f);
}

TEST_F(Strikes, AChainBoltJumpsFourTimesWithinOneUnitAndIsSpent) {
    EnterArena();
    const struct { float gap, firstLoss, secondLoss; } cases[] = {{0.9f, 2, 2}, {1.1f, 1, 0}};
    for (int row = 0; row < 2; ++row) {
        // The first row's dummies stay in the arena, so the second row is set four units lower, at
        // y -2 instead of 2, out of the way.
        const Vec2 start{1, 2.f - 4 * row};
        const auto first = Unarmoured(start + Vec2{0.5f, 0});
        const auto second = Unarmoured(start + Vec2{0.5f + cases[row].gap, 0});
        Do("wait 0.1");
        const auto bolt = core->Spawn<BulletElectricThor>(hero->Position() + start);
        bolt->damage = hero->GetAtk();
        // A maxThunder of 3 comes to four hits: two on each dummy at a gap of 0.9. At 1.1 the
        // second is out of reach, and the bolt ends after one hit.
        bolt->maxThunder = 3;
        bolt->Initlize();
        Do("wait 1");
        EXPECT_FALSE(bolt->IsActive());
        EXPECT_NEAR(LossOf(*first), cases[row].firstLoss, 0.01f) << cases[row].gap << " apart";
        EXPECT_NEAR(LossOf(*second), cases[row].secondLoss, 0.01f) << cases[row].gap << " apart";
    }
}

TEST_F(Strikes, AMissileThatFliesItsWholeWayLeavesTwoBlasts) {
    EnterArena();
    const auto missile = core->Spawn<BulletMissibleHoming>(hero->Position());
    missile->posTarget = {2, 2};
    missile->speed = 1;
    missile->Initlize();
    Do("wait 1.15");
    const auto blasts = FindAll<BulletExplosionHommingMissible>();
    // An assertion rather than an expectation, since blasts[0] is read next.
    ASSERT_EQ(blasts.Count(), 2);
    EXPECT_EQ(blasts[0]->Position(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace game
