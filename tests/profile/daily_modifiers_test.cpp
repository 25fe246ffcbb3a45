/*
 * Starts real daily battles under a chosen pair of modifiers, one for the hero and one for the
 * enemies, and measures what each changes in health, attack, speed, spawning or experience.
 * StartDay writes the choice into the user's DailyChallenge, launches the battle and then fills
 * core and hero, so it has to run before anything else in a test. StartOnAnEmptyField goes through
 * it and then clears the field, which leaves the enemies a test places itself or those a modifier
 * brings. AddType puts further modifiers into a battle that is already running.
 */
#include "battle/core/ctrl_level_up.h"
#include "battle/core/followers.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/bullets/bullet_enemy.h"
#include "hero/weapons/base_weapon.h"
#include "profile/challenges/config_game_daily_challenge.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

using ConfigGameDailyChallenge::AddType;
using Modifier = TypeDailyChallenge;

// A real daily battle, in which the hero has 1000 hit points and the attack 60.
class DailyModifiers : public ArenaTest {
protected:
    // May be called several times in one test. Each call begins a new battle and points core and
    // hero at it, so values from the earlier battle must be copied out beforehand.
    void StartDay(Modifier forHero = Modifier::BonusExp, Modifier forEnemies = Modifier::MoreExpToLevelUp,
                  int file = 0) {
        if (!driver.IsStarted()) StartAtHome();
        DailyChallenge& day = *User::Instance()->mDailyChalenge;
        // InitData goes first, so that whatever it fills in is replaced by the values set below.
        day.InitData();
        day.mIdBuffHero = forHero;
        day.mIdBuffEnemy = forEnemies;
        day.mFile = file;
        day.mPowerHero = day.mPowerEne = 100;
        Do("battle DailyChallenage 1 1 CharacterFighter");
        core = CoreGame::Instance();
        hero = core->PlayerCharacter;
        hero->pauseWeapon = true;
    }

    void StartOnAnEmptyField(Modifier forHero, Modifier forEnemies = Modifier::MoreExpToLevelUp) {
        StartDay(forHero, forEnemies);
        // Spawning stops before the field is cleared, or new monsters would replace the destroyed
        // ones. Mini bosses brought by a modifier still come while this is set.
        core->levelSpawnMng->pause = true;
        for (const auto& character : core->allCharacter)
            character->Destroy();
        // Gives the destroyed characters time to leave. The battle clock is therefore already past
        // one second when a test body starts.
        driver.Wait(1.2f);
    }

    static int MiniBosses() {
        return static_cast<int>(std::ranges::count_if(
            CoreGame::Instance()->allCharacter,
            [](const auto& one) { return dynamic_cast<const EnemyMiniBoss*>(one.Get()) != nullptr; }));
    }

    // Reads health straight after the hit without running a frame, so nothing else in the battle
    // can mix into the result. Damage comes out positive.
    float LossFrom(const Action& hit) {
        const float before = hero->hpCurr;
        hit();
        return before - hero->hpCurr;
    }

    // Health is written directly, so a frame has to pass before the weapon's attack reflects it.
    float WeaponAttackAt(float hp) {
        hero->hpCurr = hp;
        driver.Frame();
        return hero->mainWeapon->atk;
    }
};

// At 590 of 1000 hit points the attack of 60 rises by a fifth to 72. Going back to full health
// must bring back 60, which shows that the bonus follows the current health and does not pile up.
TEST_F(DailyModifiers, WoundsRaiseTheAttack) {
    StartOnAnEmptyField(Modifier::Olaf);
    EXPECT_FLOAT_EQ(WeaponAttackAt(590), 72);
    EXPECT_FLOAT_EQ(hero->GetAtk(), 72);
    EXPECT_FLOAT_EQ(WeaponAttackAt(1000), 60);
}

// Exactly half belongs to the speed side: at 501 the attack is 60 * 1.3 = 78 with no speed bonus,
// at 500 it is 60 again and the speed bonus is 0.3.
TEST_F(DailyModifiers, HalfHealthTradesAttackForSpeed) {
    StartOnAnEmptyField(Modifier::FixStatusCharacter);
    EXPECT_FLOAT_EQ(WeaponAttackAt(501), 78);
    EXPECT_FLOAT_EQ(hero->BonusConfigCharacter.bonusSpeed, 0);
    EXPECT_FLOAT_EQ(WeaponAttackAt(500), 60);
    EXPECT_FLOAT_EQ(hero->BonusConfigCharacter.bonusSpeed, 0.3f);
}

TEST_F(DailyModifiers, OneHitInTenIsCriticalAndHalfAgainAsHard) {
    StartOnAnEmptyField(Modifier::IncreDamagExtra);
    int crits = 0;
    for (int hit = 0; hit < 2000; ++hit) {
        // DoCritDamage changes both arguments in place, so they start afresh for each hit;
        // otherwise one critical hit would carry over into the next.
        float damage = 10;
        std::string note;
        hero->DoCritDamage(damage, note);
        crits += note == kCritNote;
        ASSERT_FLOAT_EQ(damage, note == kCritNote ? 30 : 10);
    }
    // One in ten of 2000 hits is 200, with a standard deviation of about 13, so a margin of 50
    // rarely fails by chance.
    EXPECT_NEAR(crits, 200, 50);
}

TEST_F(DailyModifiers, EnemiesGetFasterUnstoppableAndShielded) {
    StartOnAnEmptyField(Modifier::BonusExp);
    const auto plain = Place<EnemySnake>({8, 0});
    // The usual speed is taken before the modifiers are added, as the measure for the second
    // snake.
    const float speed = plain->GetSpeed();
    for (const Modifier modifier :
         {Modifier::PerkX2SpeedMonster, Modifier::ImmuneEnemyCC, Modifier::ShieldBlockDamage}) {
        AddType(modifier);
    }
    const auto enemy = Place<EnemySnake>({-8, 0});
    enemy->hpCurr = 100;
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 2 * speed);

    // The shield swallows this first hit whole. It has to be a plain one: were the stun first, the
    // shield could hide it and the immunity would go untested.
    enemy->DoGetHit(10);
    EXPECT_EQ(enemy->hpCurr, 100);
    enemy->DoGetHitStun(5, 10);
    enemy->DoGetHitKnockBack(1, 3, 10);
    enemy->DoGetHitSlow(5, 0.5f, 10);
    // Lost health proves that the later hits got through, so the missing stun and slow are due to
    // the immunity.
    EXPECT_LT(enemy->hpCurr, 100);
    EXPECT_FALSE(enemy->IsCrowdControl());
    EXPECT_FALSE(enemy->IsContainEffHit(TypeEffect::Slow));
}

TEST_F(DailyModifiers, OnlyStandingStillHurts) {
    StartOnAnEmptyField(Modifier::BonusExp, Modifier::NotIdle);
    // The hero has been standing still since the battle began, so his health is filled up again
    // before measuring.
    hero->hpCurr = 1000;
    driver.Wait(2.4f);
    EXPECT_NEAR(hero->hpCurr, 990, 1);

    hero->OnStickDrag({100, 0});
    // Lets the walk get under way before the reference value is read; from then on a full second
    // must cost nothing.
    driver.Wait(0.3f);
    const float hp = hero->hpCurr;
    driver.Wait(1);
    EXPECT_EQ(hero->hpCurr, hp);
}

TEST_F(DailyModifiers, ExperienceComesFasterAndLevelsTakeMore) {
    StartOnAnEmptyField(Modifier::BonusExp, Modifier::MoreExpToLevelUp);
    core->AddExp(5);
    EXPECT_FLOAT_EQ(core->levelUpMng->expCurr, 6);
    // Copied now, because the next StartDay replaces the battle and with it the table.
    const int harder = core->levelUpMng->UpGradeExp[5];
    StartDay(Modifier::BonusExp, Modifier::Dark);
    // The harder table is a quarter above the plain one in whole numbers, multiplied before
    // dividing: a plain 10 would become 50 / 4 = 12.
    EXPECT_EQ(harder, core->levelUpMng->UpGradeExp[5] * 5 / 4);
    EXPECT_TRUE(FindFirst<Dark>()->node->Child(0).IsActive());
}

TEST_F(DailyModifiers, TheHeroStartsWithASkillOrASecondLife) {
    StartDay(Modifier::PerRandom);
    EXPECT_EQ(hero->allSkillsCurr.Count(), 1);

    StartOnAnEmptyField(Modifier::Revival);
    // Five times the full health, so the blow is surely deadly. The hero must then come back with
    // all 1000 hit points, and his only revival must be used up.
    hero->DoGetHit(5000);
    ASSERT_TRUE(driver.WaitUntil(5, [this] { return hero->hpCurr == 1000; }));
    EXPECT_TRUE(hero->countRevival.empty());
}

TEST_F(DailyModifiers, TheFirstLevelGivesTwoPicksAndTheReachGrowsOnce) {
    StartOnAnEmptyField(Modifier::PerkLevelUp2Perk);
    const float reach = hero->raidusCollect;
    AddType(Modifier::BonusRadius);
    core->levelUpMng->expCurr = static_cast<float>(core->levelUpMng->UpGradeExp[2]);
    int picks = 0;
    // Each pick pauses the battle, and resuming lets the next one come. The loop ends when a
    // second passes without a pause. Counted from level 1, reaching level 4 is three level-ups,
    // and with the first counting twice that makes four picks.
    for (; driver.WaitUntil(1, [this] { return core->statusGame == TypeStatusGame::Pause; }); ++picks)
        core->ResumeGame();
    EXPECT_EQ(core->levelUpMng->level, 4);
    EXPECT_EQ(picks, 4);
    EXPECT_FLOAT_EQ(hero->raidusCollect, reach + 0.2f);
}

TEST_F(DailyModifiers, TheHeroWalksFaster) {
    // Each walk has a battle of its own, so both start under the same conditions, and the ratio of
    // the distances cancels out the hero's base speed.
    const auto walk = [this](Modifier modifier) {
        StartOnAnEmptyField(modifier);
        const Vec2 start = hero->Position();
        hero->OnStickDrag({100, 0});
        driver.Wait(0.5f);
        return Distance(start, hero->Position());
    };
    const float usual = walk(Modifier::BonusExp);
    EXPECT_NEAR(walk(Modifier::BonusSpeed) / usual, 1.3f, 0.01f);
}

TEST_F(DailyModifiers, BulletsHurtLessByThreeTenthsAndTouchesByHalf) {
    StartOnAnEmptyField(Modifier::DecreAllDamageBullet);
    AddType(Modifier::DecreDamageEngage);
    // Plain hits of 70 and 100 serve as the measure, so anything the hero takes off every hit
    // cancels out. A bullet of 100 must cost as much as the 70, a touch of 200 as much as the 100.
    const float seventy = LossFrom([this] { hero->DoGetHit(70); });
    const float hundred = LossFrom([this] { hero->DoGetHit(100); });

    core->myPool->CreatePool<BulletEnemy1>(1);
    const auto bullet = core->Spawn<BulletEnemy1>(Vec2{5, 5});
    bullet->damage = 100;
    EXPECT_NEAR(LossFrom([&] { bullet->DoActiveBullet(*hero); }), seventy, 0.01f);
    const auto enemy = Place<EnemySnake>({5, 0});
    enemy->atkCurr = 200;
    EXPECT_EQ(LossFrom([&] { enemy->DoEngagePlayer(*hero); }), hundred);
}

TEST_F(DailyModifiers, AStunLastsTwiceAsLong) {
    StartOnAnEmptyField(Modifier::BonusCCEff);
    const auto enemy = Place<EnemySnake>({6, 0});
    enemy->DoGetHitStun(1, 1);
    // An ordinary stun of one second would be over by now; the doubled one ends at two seconds,
    // between this check and the one at 2.2.
    driver.Wait(1.8f);
    EXPECT_TRUE(enemy->IsCrowdControl());
    driver.Wait(0.4f);
    EXPECT_FALSE(enemy->IsContainEffHit(TypeEffect::Stun));
}

TEST_F(DailyModifiers, TheStreamOfMonstersIsTwiceAsToughOrTwiceAsQuickToCome) {
    // Needs the spawner running, hence StartDay and not the empty field. At least one monster must
    // have come within the three seconds, since max requires a non-empty range.
    const auto toughest = [this](Modifier modifier) {
        StartDay(Modifier::BonusExp, modifier);
        driver.Wait(3);
        return std::ranges::max(core->allCharacter, {}, &BaseCharacter::hpCurr)->hpCurr;
    };
    const float usual = toughest(Modifier::Dark);
    EXPECT_FLOAT_EQ(toughest(Modifier::PerkX2HpMonster), 2 * usual);

    StartDay(Modifier::BonusExp, Modifier::FastTime);
    const float clock = core->levelSpawnMng->timeUpdate;
    driver.Wait(2);
    EXPECT_NEAR(core->levelSpawnMng->timeUpdate - clock, 4, 0.1f);
}

TEST_F(DailyModifiers, AMiniBossComesEveryHalfMinute) {
    StartOnAnEmptyField(Modifier::BonusExp, Modifier::SpawnMiniBoss);
    // The field took 1.2 seconds to clear, so the checks fall at about 27, 31 and 61 seconds,
    // around the arrivals at 30 and 60. The hero is made immortal to last that long.
    Do("immortal on\nwait 26");
    EXPECT_EQ(MiniBosses(), 0);
    driver.Wait(4);
    EXPECT_EQ(MiniBosses(), 1);
    driver.Wait(30);
    EXPECT_EQ(MiniBosses(), 2);
}

TEST_F(DailyModifiers, MiniBossesComeInPairsThreeTimesOnEveryMap) {
    for (const int file : {0, 1, 2}) {
        StartDay(Modifier::BonusExp, Modifier::SpawnMiniBoss124, file);
        core->levelSpawnMng->pause = true;
        // The clock is set just before and just after minutes one, two and four, each of which
        // adds a pair. The jump to 480 shows that no fourth pair follows.
        const std::pair<float, int> steps[] = {{59, 0}, {61, 2}, {119, 2}, {121, 4}, {241, 6}, {480, 6}};
        for (const auto& [clock, expected] : steps) {
            core->levelSpawnMng->timeUpdate = clock;
            driver.Wait(0.3f);
            EXPECT_EQ(MiniBosses(), expected) << "file " << file << " at " << clock;
        }
    }
}

}  // namespace
}  // namespace game
