#include "enemies/actors/plain_enemies.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/gear/weapon_gear.h"
#include "hero/weapons/base_weapon.h"
#include "support/arena_test.h"

namespace game {
namespace {

class Bullets : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    // A bullet of damage 50 that lies still for a second.
    template <class Bullet>
    Ref<Bullet> Lay(Vec2 offset) {
        const auto bullet = core->Spawn<Bullet>(hero->Position() + offset);
        bullet->damage = 50;
        bullet->speed = 0;
        bullet->timeLife = 1;
        bullet->Initlize();
        return bullet;
    }
};

TEST_F(Bullets, TwoFlagsDecideHowManyOfThreeTouchedEnemiesAreHit) {
    for (int i = 0; i < 3; ++i) {
        PlaceDummy<EnemySnake>(Vec2{0, 3} + CoreGame::DirFromAngle(120 * i) * 0.3f);
    }
    const struct {
        bool oneTime, persistent;
        float total;
    } cases[] = {{true, false, 50}, {false, false, 150}, {true, true, 150}};
    for (const auto& c : cases) {
        CoreGame::PerkDamakgeInfo = {};
        const auto bullet = Lay<BulletGun>({0, 3});
        bullet->activeOneTime = c.oneTime;
        bullet->activeAllways = c.persistent;
        Do("wait 0.5");
        EXPECT_EQ(bullet->IsActive(), c.persistent);
        Do("wait 0.7");
        EXPECT_FALSE(bullet->IsActive());
        EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, c.total);
    }
}

TEST_F(Bullets, ACardTakesAShareOfTheMaximumButCountsOnlyItsDamage) {
    const auto enemy = PlaceDummy<EnemySnake>({0, 3});
    Lay<BulletCard>({0, 3})->hitPercentMaxHp = 0.01f;
    Do("wait 0.2");
    EXPECT_FLOAT_EQ(enemy->hpCurr, kDummyHp - 1050);
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillThrowCard, 50);
}

TEST_F(Bullets, ARingSpreadsItsSawsAndTakesThemAwayWithIt) {
    PlaceDummy<EnemySnake>({0, 1.5f});
    const auto ring = Lay<BulletSaw>({0, 0});
    ring->countBullet = 3;
    ring->radiusSaw = 1.5f;
    ring->SpawnSaw();
    Do("wait 0.5");
    const auto saws = FindAll<BulletKnockBack>();
    ASSERT_EQ(saws.Count(), 3);
    for (const auto& saw : saws) {
        EXPECT_NEAR(Distance(saw->Position(), ring->Position()), 1.5f, 0.001f);
    }
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillDeathSaw, 50);

    Do("wait 0.7");
    EXPECT_TRUE(std::ranges::all_of(saws, [](const auto& saw) { return saw->IsDestroy(); }));
}

TEST_F(Bullets, TheRevolverFiresItsLoadOnceEveryReload) {
    PlaceDummy<EnemySnake>({0, 2});
    hero->TakeUpWeapon(TypeWeapon::Gun);
    hero->pauseWeapon = false;
    Do("wait 1.1");
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, 3 * 30);
    Do("wait 1.7");
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, 9 * 30);
}

TEST_F(Bullets, TheLaserFansOutAroundTheAimAndItsGearDoublesTheMiddle) {
    auto gear = std::make_unique<GearWeaponLaze>();
    gear->bonusWaveBullet = 4;
    gear->bonusx2Damage = true;
    hero->characterSuit.allGear[0] = std::move(gear);
    hero->TakeUpWeapon(TypeWeapon::LazeSword);
    hero->OnStickDown(hero->Position() + Vec2{2, 0});
    hero->mainWeapon->Fire();

    const std::pair<float, float> beams[] = {{45, 54}, {22.5f, 54}, {0, 108}, {-22.5f, 108}, {-45, 54}};
    ASSERT_EQ(core->allBullet.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(AngleOf(core->allBullet[i]->direct), beams[i].first, 0.01f);
        EXPECT_FLOAT_EQ(core->allBullet[i]->damage, beams[i].second);
    }
}

}  // namespace
}  // namespace game
