/*
 * Fires bullets and weapons in the arena and checks the damage totals, the bullets in flight and
 * the timing. Lay puts down a resting bullet by hand, while the weapon tests arm the hero with
 * TakeUpWeapon and use pauseWeapon to start and stop the fire. Gear and passives are set before
 * the weapon is taken up, and levels are applied afterwards. The totals in
 * CoreGame::PerkDamakgeInfo are shared, so a test with several cases clears them in between.
 */
#include "enemies/actors/plain_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "hero/bullets/bullet_auto_aim.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/character_gun_auto.h"
#include "hero/character/player_character.h"
#include "hero/gear/weapon_gear.h"
#include "hero/weapons/base_weapon.h"
#include "support/arena_test.h"

namespace game {
namespace {

// Each test starts in a freshly entered arena with the default hero.
class Bullets : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    // A bullet of damage 50 that lies still for a second.
    template <class Bullet>
    Ref<Bullet> Lay(Vec2 offset) {
        // The values are set between Spawn and Initlize, so that the bullet starts its life with
        // them and not with those of its template.
        const auto bullet = core->Spawn<Bullet>(hero->Position() + offset);
        bullet->damage = 50;
        bullet->speed = 0;
        bullet->timeLife = 1;
        bullet->Initlize();
        return bullet;
    }
};

TEST_F(Bullets, TwoFlagsDecideHowManyOfThreeTouchedEnemiesAreHit) {
    // The three stand 0.3 from the point {0, 3}, 120 degrees apart, so a bullet laid there touches
    // them together.
    for (int i = 0; i < 3; ++i) {
        PlaceDummy<EnemySnake>(Vec2{0, 3} + CoreGame::DirFromAngle(120 * i) * 0.3f);
    }
    const struct {
        bool oneTime, persistent;
        float total;
    } cases[] = {{true, false, 50}, {false, false, 150}, {true, true, 150}};
    // At damage 50 a one-time bullet hits one enemy, 50 in total, unless it is persistent; the
    // other two cases hit all three, 150. The persistent one hits each enemy once although it lies
    // there for a second. It is still active at 0.5 s and ends with its timeLife of 1 s, before
    // the check at 1.2 s.
    for (const auto& c : cases) {
        // Without this the damage of the case before would be added to the total.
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
    // One percent of the dummy's 100000 hit points is 1000, so with the damage of 50 it loses
    // 1050. The total takes in the 50 alone.
    Lay<BulletCard>({0, 3})->hitPercentMaxHp = 0.01f;
    Do("wait 0.2");
    EXPECT_FLOAT_EQ(enemy->hpCurr, kDummyHp - 1050);
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillThrowCard, 50);
}

TEST_F(Bullets, ARingSpreadsItsSawsAndTakesThemAwayWithIt) {
    // The dummy stands on the circle of radius 1.5 along which the saws are set, so a saw can
    // reach it. The total of 50 below is a single hit.
    PlaceDummy<EnemySnake>({0, 1.5f});
    const auto ring = Lay<BulletSaw>({0, 0});
    ring->countBullet = 3;
    ring->radiusSaw = 1.5f;
    // SpawnSaw uses the count and the radius, so both have to be set before it.
    ring->SpawnSaw();
    Do("wait 0.5");
    const auto saws = FindAll<BulletKnockBack>();
    ASSERT_EQ(saws.Count(), 3);
    for (const auto& saw : saws) {
        EXPECT_NEAR(Distance(saw->Position(), ring->Position()), 1.5f, 0.001f);
    }
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillDeathSaw, 50);

    // This makes 1.2 s, past the ring's timeLife of 1 s. The saws must then be destroyed, not
    // merely hidden.
    Do("wait 0.7");
    EXPECT_TRUE(std::ranges::all_of(saws, [](const auto& saw) { return saw->IsDestroy(); }));
}

TEST_F(Bullets, AShurikenThatLosesItsTargetStandsAFrameThenEndsInTheFrameItArrivesWhereThatWas) {
    const auto enemy = PlaceDummy<EnemySnake>({0, 3});
    Do("wait 0.1");
    // It starts 0.1 below the enemy, which is one frame's flight at the speed set below.
    const auto shuriken = core->Spawn<BulletAutoAim>(enemy->Position() - Vec2{0, 0.1f});
    // A tenth of a unit a frame.
    shuriken->speed = 6;
    shuriken->Seek(*enemy);
    // The target is lost before the first update. That update leaves the shuriken where it is, 0.1
    // away; the second covers the 0.1 and ends it. DoUpdate is called directly, so that no other
    // frame comes between.
    enemy->canTarget = false;
    shuriken->DoUpdate();
    EXPECT_FALSE(shuriken->isDestroy);
    EXPECT_NEAR(Distance(shuriken->Position(), enemy->Position()), 0.1f, 1e-4f);
    shuriken->DoUpdate();
    EXPECT_TRUE(shuriken->isDestroy);
}

TEST_F(Bullets, TheRevolverFiresItsLoadOnceEveryReload) {
    PlaceDummy<EnemySnake>({0, 2});
    hero->TakeUpWeapon(TypeWeapon::Gun);
    hero->pauseWeapon = false;
    // Three hits of 30 are one load. By 2.8 s two more loads have landed, which makes nine hits.
    Do("wait 1.1");
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, 3 * 30);
    Do("wait 1.7");
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, 9 * 30);
}

TEST_F(Bullets, TheLaserFansOutAroundTheAimAndItsGearDoublesTheMiddle) {
    auto gear = std::make_unique<GearWeaponLaze>();
    gear->bonusWaveBullet = 4;
    gear->bonusx2Damage = true;
    // The gear has to be in the suit before TakeUpWeapon, so that the laser comes with its
    // bonuses.
    hero->characterSuit.allGear[0] = std::move(gear);
    hero->TakeUpWeapon(TypeWeapon::LazeSword);
    // The stick is put to the right of the hero, so the aim is at 0 degrees.
    hero->OnStickDown(hero->Position() + Vec2{2, 0});
    hero->mainWeapon->Fire();

    // The gear's 4 bring the volley to five beams, 22.5 degrees apart, in the order in which they
    // are spawned. The two at 0 and -22.5 carry double damage, 2 * 54 = 108.
    const std::pair<float, float> beams[] = {{45, 54}, {22.5f, 54}, {0, 108}, {-22.5f, 108}, {-45, 54}};
    ASSERT_EQ(core->allBullet.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(AngleOf(core->allBullet[i]->direct), beams[i].first, 0.01f);
        EXPECT_FLOAT_EQ(core->allBullet[i]->damage, beams[i].second);
    }
}

TEST_F(Bullets, AReloadsShotsComeAFireRateApartOrAllInOne) {
    const struct {
        float fireRate;
        // Seconds from each shot to the next. Each countdown ends a frame or two late.
        List<float> gaps;
    } cases[] = {
        {0.2f, {0.2f, 0.2f, 1.8f, 0.2f, 0.2f}},
        {0, {2, 2}},
    };
    // With a fire rate of 0.2, shots fall near 0.3, 0.5, 0.7, 2.5, 2.7 and 2.9 s; the next, near
    // 4.7, lies outside the 4.5 s watched. With 0 the three bullets leave together, near 0.3, 2.3
    // and 4.3 s.
    for (const auto& c : cases) {
        // Taking the weapon up anew brings back the template's values, so the first shot of either
        // case comes after the same delay.
        hero->TakeUpWeapon(TypeWeapon::Gun);
        BaseWeapon& gun = *hero->mainWeapon;
        gun.countBullet = 3;
        gun.fireRate = c.fireRate;
        gun.fireReload = 2;
        hero->pauseWeapon = false;
        List<float> shots;
        int flying = 0;
        for (float clock = 0; clock < 4.5f; clock += Time::Delta()) {
            driver.Frame();
            const int now = FindAll<BulletGun>().Count();
            // A rise in the number of bullets marks a shot. Bullets that leave in the same frame
            // count as one, which is what the case without a fire rate needs.
            if (now > flying) shots.push_back(clock);
            flying = now;
        }
        // The last bullets must be gone before the next case, or its first frame would take them
        // for a shot.
        hero->pauseWeapon = true;
        Do("wait 1");

        ASSERT_EQ(shots.Count(), c.gaps.Count() + 1) << c.fireRate;
        EXPECT_NEAR(shots[0], 0.3f, 0.07f) << "the template's reload delays the first";
        for (int i = 0; i < c.gaps.Count(); ++i) {
            EXPECT_NEAR(shots[i + 1] - shots[i], c.gaps[i], 0.07f) << c.fireRate << " gap " << i;
        }
    }
}

TEST_F(Bullets, AnimatedRhythmsComeFromTheRowTheGearAndThePassives) {
    using enum TypeWeapon;
    const struct {
        TypeWeapon weapon;
        int level;
        float income, passive, reload, animSpeed;
    } cases[] = {
        // The slash speed is 2 - s (1 - income); the passive shortens only the reload.
        {Sword, 0, 0, 0, 1, 1},
        {Sword, 0, 0.2f, 0, 1.2f, 1.2f},
        {Sword, 2, 0, 0, 1.15f, 1.15f},
        {Sword, 0, 0, 0.5f, 0.5f, 1},
        // The punches come at 2 minus the reload, s (1 - income) (1 - passive).
        {Boxing, 0, 0, 0, 1, 1},
        {Boxing, 2, 0, 0, 0.85f, 1.15f},
        {Boxing, 4, 0.2f, 0, 0.56f, 1.44f},
        {Boxing, 0, 0, 0.5f, 0.5f, 1.5f},
        // The staff casts likewise.
        {MagicStick, 0, 0, 0, 1.25f, 0.75f},
        {MagicStick, 4, 0.2f, 0, 0.8f, 1.2f},
        {MagicStick, 0, 0, 0.4f, 0.75f, 1.25f},
    };
    // Boxing at level 4 has an s of 0.7. An income of 0.2 makes the reload 0.7 * 0.8 = 0.56 and
    // the speed 2 - 0.56 = 1.44. The staff at level 0 with a passive of 0.4 gives 1.25 * 0.6 =
    // 0.75 and 2 - 0.75 = 1.25.
    for (const auto& c : cases) {
        // Assigned in each case, zero included, so that a passive does not carry over to the next.
        hero->BonusPasstive.mBonusSpeedAtk = c.passive;
        hero->TakeUpWeapon(c.weapon);
        BaseWeapon& weapon = *hero->mainWeapon;
        weapon.LevelUp(c.level);
        if (c.income != 0) weapon.AddAtkSpeed(c.income);
        SCOPED_TRACE(testing::Message()
                     << EnumName(c.weapon) << " " << c.level << " " << c.income << " " << c.passive);
        EXPECT_FLOAT_EQ(weapon.fireReload, c.reload);
        EXPECT_FLOAT_EQ(weapon.node->GetInChildren<Animator>()->speed, c.animSpeed);
        // The slash is also played by the hero's own rig, which has to keep the same pace as the
        // weapon.
        if (c.weapon == Sword) {
            EXPECT_FLOAT_EQ(hero->animHero->timeScale, c.animSpeed);
        }
    }
}

TEST_F(Bullets, TheFanRingsItsTurretsEvenlyAndGivesThemShareOfTheHerosStats) {
    auto gear = std::make_unique<GearSummoner>();
    // Raises the single turret of level 0 to three and the ring of level 5 to seven.
    gear->bonusSummon = 2;
    hero->characterSuit.allGear[0] = std::move(gear);
    hero->TakeUpWeapon(TypeWeapon::Summoner);
    EXPECT_EQ(FindAll<CharacterGunAuto>().Count(), 3);
    hero->mainWeapon->LevelUp(5);

    List<float> angles;
    for (const auto& turret : FindAll<CharacterGunAuto>()) {
        // Turrets of the former ring may still be found while they die, and they would spoil the
        // count and the angles.
        if (turret->isDead) continue;
        const Vec2 offset = turret->Position() - hero->mainWeapon->Position();
        EXPECT_NEAR(Length(offset), 2, 0.001f);
        // Brings the angle into the range from 0 to 360, so that sorting follows the circle.
        angles.push_back(std::fmod(AngleOf(offset) + 360, 360.f));
        EXPECT_FLOAT_EQ(turret->atkCurr, hero->GetAtk() * 2.5f);
        EXPECT_FLOAT_EQ(turret->defCurr, hero->GetDef());
        EXPECT_FLOAT_EQ(turret->hpCurr, hero->GetHp());
        EXPECT_FLOAT_EQ(turret->radius, 5);
        EXPECT_FLOAT_EQ(turret->countBullet, 2);
        EXPECT_FLOAT_EQ(turret->timeReload, 0.8f);
        EXPECT_FLOAT_EQ(turret->node->Scale().x, 1.15f);
    }
    // Seven turrets: 360 / 7 is 51 whole degrees, so the ring leaves a gap of 54.
    ASSERT_EQ(angles.Count(), 7);
    std::ranges::sort(angles);
    List<float> gaps;
    for (int i = 0; i < 7; ++i) {
        // The last gap runs from the largest angle round to the smallest. Adding 360 before the
        // remainder keeps it positive. Six gaps of 51 make 306, and 360 - 306 = 54.
        gaps.push_back(std::round(std::fmod(angles[(i + 1) % 7] - angles[i] + 360, 360.f)));
    }
    std::ranges::sort(gaps);
    EXPECT_EQ(gaps, (List<float>{51, 51, 51, 51, 51, 51, 54}));

    hero->pauseWeapon = false;
    Do("wait 2");
    EXPECT_EQ(FindAll<CharacterGunAuto>().Count(), 7) << "the old ring is gone";
    EXPECT_NEAR(hero->mainWeapon->GetNormalTimeReload(), 0.5f, 0.02f);
}

TEST_F(Bullets, EveryWeaponAtEveryLevelKeepsToWhatItsShotCanServe) {
    using enum TypeWeapon;
    const struct {
        TypeWeapon weapon;
        // Whether its shots are spaced out. A staff or a hammer that spaced them would fire a fan, or a
        // throw, for every one.
        bool spaced;
        // The largest countBullet allowed over levels 0 to 5; the smallest is 1 for every weapon.
        int most;
    } weapons[] = {
        {Gun, true, 16},        {LazeSword, true, 3}, {Ninja, true, 5},  {MagicStick, false, 5},
        {ThorHammer, false, 1}, {Summoner, false, 1}, {Sword, false, 1}, {Boxing, false, 1},
    };
    // With the fastest passive, the melee rhythms must still run forwards.
    hero->BonusPasstive.mBonusSpeedAtk = 0.4f;
    for (const auto& w : weapons) {
        hero->TakeUpWeapon(w.weapon);
        BaseWeapon& weapon = *hero->mainWeapon;
        // The levels are climbed on one and the same weapon, so a value that piled up from level
        // to level would show here.
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << EnumName(w.weapon) << " " << level);
            weapon.LevelUp(level);
            EXPECT_EQ(weapon.fireRate > 0, w.spaced);
            EXPECT_GE(weapon.countBullet, 1);
            EXPECT_LE(weapon.countBullet, w.most);
            for (const auto& animator : weapon.node->GetAllInChildren<Animator>()) {
                EXPECT_GT(animator->speed, 0);
            }
        }
    }
}

TEST_F(Bullets, AnIdleTurretKeepsOneLoadAndItsBulletsGiveUpAVanishedTarget) {
    hero->TakeUpWeapon(TypeWeapon::Summoner);
    hero->mainWeapon->LevelUp(2);
    hero->pauseWeapon = false;
    // Two shots a reload; a reload every 0.8 s, and nothing in reach for three of them.
    Do("wait 2.5");
    const auto turrets = FindAll<CharacterGunAuto>();
    ASSERT_EQ(turrets.Count(), 2);
    EXPECT_TRUE(FindAll<BulletGunAuto>().empty());

    // Within reach of both, which stand 2 from the hero, and behind the fan's aim.
    const auto target = PlaceDummy<EnemySnake>({0, -0.8f});
    // Without defence each hit takes the turret's full attack, so the loss divided by atkCurr is
    // the number of hits: two turrets with two shots each make 4.
    target->defCurr = 0;
    // Shorter than the reload of 0.8 s, so a second load cannot blur the count.
    Do("wait 0.45");
    EXPECT_NEAR((kDummyHp - target->hpCurr) / turrets[0]->atkCurr, 4, 0.01f)
        << "a full load of two from each turret, not one for every reload it waited";

    // The target has to die while a bullet is on its way to it, so the test waits for the next
    // load to be fired. The bullet then has 0.05 s, about three frames, to give up.
    ASSERT_TRUE(driver.WaitUntil(1, [] { return !FindAll<BulletGunAuto>().empty(); }));
    const auto bullet = FindAll<BulletGunAuto>()[0];
    target->Kill();
    Do("wait 0.05");
    EXPECT_FALSE(bullet->IsActive());
}

TEST_F(Bullets, AFallenTurretDiesInItsNextUpdateAndEndsAfterTheDeathWait) {
    hero->TakeUpWeapon(TypeWeapon::Summoner);
    hero->pauseWeapon = false;
    const auto turret = FindAll<CharacterGunAuto>()[0];
    Do("wait 0.5");
    // Set directly and not through a hit, so the turret finds out in its own update, which the
    // next frame runs.
    turret->hpCurr = 0;
    driver.Frame();
    EXPECT_TRUE(turret->isDead);
    Do("wait 0.05");
    EXPECT_EQ(turret->node->GetInChildren<Animator>()->State(), "Dead");
    EXPECT_TRUE(turret->IsActive()) << "it waits 0.08 s";
    // Altogether 0.15 s and a frame since the fall, well past the wait of 0.08 s.
    Do("wait 0.1");
    EXPECT_FALSE(turret->IsActive()) << "and the fan has put it back in its pool";
}

}  // namespace
}  // namespace game
