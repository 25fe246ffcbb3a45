#include "battle/core/ctrl_level_up.h"
#include "battle/core/followers.h"
#include "enemies/actors/plain_enemies.h"
#include "hero/weapons/base_weapon.h"
#include "profile/challenges/config_game_daily_challenge.h"
#include "support/arena_test.h"

namespace game {
namespace {

using ConfigGameDailyChallenge::AddType;
using Modifier = TypeDailyChallenge;

// The hero's stats are fixed, as in the daily challenge.
class DailyModifiers : public ArenaTest {
protected:
    void SetUp() override {
        EnterArena();
        hero->BonusConfigCharacter = {.config = true, .atk = 100, .hp = 1000};
        hero->ReLoadData();
    }

    float WeaponAttackAt(float hp) {
        hero->hpCurr = hp;
        driver.Frame();
        return hero->mainWeapon->atk;
    }
};

TEST_F(DailyModifiers, WoundsRaiseTheAttack) {
    AddType(Modifier::Olaf);
    EXPECT_FLOAT_EQ(WeaponAttackAt(590), 120);
    EXPECT_FLOAT_EQ(hero->GetAtk(), 120);
    EXPECT_FLOAT_EQ(WeaponAttackAt(1000), 100);
}

TEST_F(DailyModifiers, HalfHealthTradesAttackForSpeed) {
    AddType(Modifier::FixStatusCharacter);
    EXPECT_FLOAT_EQ(WeaponAttackAt(501), 130);
    EXPECT_FLOAT_EQ(hero->BonusConfigCharacter.bonusSpeed, 0);
    EXPECT_FLOAT_EQ(WeaponAttackAt(500), 100);
    EXPECT_FLOAT_EQ(hero->BonusConfigCharacter.bonusSpeed, 0.3f);
}

TEST_F(DailyModifiers, OneHitInTenIsCriticalAndHalfAgainAsHard) {
    AddType(Modifier::IncreDamagExtra);
    int crits = 0;
    for (int hit = 0; hit < 2000; ++hit) {
        float damage = 10;
        std::string note;
        hero->DoCritDamage(damage, note);
        crits += note == kCritNote;
        ASSERT_FLOAT_EQ(damage, note == kCritNote ? 30 : 10);
    }
    EXPECT_NEAR(crits, 200, 50);
}

TEST_F(DailyModifiers, EnemiesGetFasterUnstoppableAndShielded) {
    const auto plain = Place<EnemySnake>({8, 0});
    const float speed = plain->GetSpeed();
    for (const Modifier modifier :
         {Modifier::PerkX2SpeedMonster, Modifier::ImmuneEnemyCC, Modifier::ShieldBlockDamage}) {
        AddType(modifier);
    }
    const auto enemy = Place<EnemySnake>({-8, 0});
    enemy->hpCurr = 100;
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 2 * speed);

    enemy->DoGetHit(10);
    EXPECT_EQ(enemy->hpCurr, 100);
    enemy->DoGetHitStun(5, 10);
    enemy->DoGetHitKnockBack(1, 3, 10);
    enemy->DoGetHitSlow(5, 0.5f, 10);
    EXPECT_LT(enemy->hpCurr, 100);
    EXPECT_FALSE(enemy->IsCrowdControl());
    EXPECT_FALSE(enemy->IsContainEffHit(TypeEffect::Slow));
}

TEST_F(DailyModifiers, OnlyStandingStillHurts) {
    AddType(Modifier::NotIdle);
    driver.Wait(2.4f);
    EXPECT_NEAR(hero->hpCurr, 990, 1);

    hero->OnStickDrag({100, 0});
    driver.Wait(0.3f);
    const float hp = hero->hpCurr;
    driver.Wait(1);
    EXPECT_EQ(hero->hpCurr, hp);
}

TEST_F(DailyModifiers, TheOneOffChangesShowAtOnce) {
    const float radius = hero->raidusCollect;
    const int threshold = core->levelUpMng->UpGradeExp[5];
    for (const Modifier modifier :
         {Modifier::BonusRadius, Modifier::MoreExpToLevelUp, Modifier::Dark, Modifier::Revival}) {
        AddType(modifier);
    }
    EXPECT_FLOAT_EQ(hero->raidusCollect, radius + 0.2f);
    EXPECT_EQ(core->levelUpMng->UpGradeExp[5], threshold * 5 / 4);
    EXPECT_TRUE(FindFirst<Dark>()->node->Child(0).IsActive());

    hero->DoGetHit(5000);
    ASSERT_TRUE(driver.WaitUntil(5, [this] { return hero->hpCurr == 1000; }));
    EXPECT_TRUE(hero->countRevival.empty());
}

}  // namespace
}  // namespace game
