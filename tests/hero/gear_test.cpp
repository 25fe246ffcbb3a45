/*
 * Checks what worn gear gives the hero, from plain stats to special attacks. Wear puts items into
 * the profile's Equipment and then enters the arena, where the hero's CharacterSuit turns them
 * into gear; what is worn must therefore be settled before entering. Some tests add gear to the
 * suit of a hero already in the arena, or fill a suit of their own, and then call Intialize
 * themselves. Damage is mostly read as the hit points that a dummy has lost, with its defence set
 * to 0 where the exact amount matters.
 */
#include "battle_screens/perks/gacha_controller.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/bullets/ground_hazards.h"
#include "engine/anim/animator.h"
#include "engine/io/content.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/blasts.h"
#include "hero/bullets/bombs.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/bullets/lightning_bullets.h"
#include "hero/bullets/ultimate_bullets.h"
#include "hero/character/character_gun_auto.h"
#include "hero/weapons/base_weapon.h"
#include "profile/gear/equipment.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

using Kind = TypeGearAccessory;
using enum TypeRarity;

// Keeps the items that Wear has added in worn, in the order of the kinds given, so that a test can
// ask for their values.
class Gear : public ArenaTest {
protected:
    // Enters the arena as the Fighter (30 attack, 10 defence, 500 hit points), wearing only these.
    void Wear(const List<Kind>& kinds, TypeRarity rarity) {
        // The profile is reached from the home screen, so this comes first. Its items are then
        // cleared, so that nothing but the given kinds can count.
        StartAtHome();
        Equipment& equipment = *User::Instance()->mEquipment;
        equipment.mLsItem.clear();
        for (Kind kind : kinds) {
            // Picks the first star count of the rarity's band, so the item has exactly that
            // rarity.
            worn.push_back(equipment.AddMaterial(ToInt(kind), kFirstStarOfBand[ToInt(rarity)]));
            worn.back()->mUsing = 1;
        }
        // Comes last, because the suit is put together from the items in use on entering.
        EnterArenaFromHome();
    }

    // Frames with so many kills in each.
    static void Kill(int kills, int frames = 1) {
        // Reports kills through the game's own hook, one call for each frame. Gear that climbs one
        // step a call needs many calls to reach its cap.
        for (int i = 0; i < frames; ++i) {
            CoreGame::doUpgradePerSkill(kills);
        }
    }

    GearList worn;
};

TEST(GearTable, ADashSeparatesNumbersAndAShortEntryIsPassedOver) {
    // The dash is purely a separator, so "-5--1.5" gives 5 and 1.5 and no negative numbers. The
    // first entry for id 7 has a list of one, enough for Common but too short for UnCommon, which
    // is therefore taken from the second. Neither reaches Rare, and the result is empty.
    const DataGear table(Data::FromJson(R"({"gear": [
        {"id": 7, "list": [{"skill1": "1"}]},
        {"id": 7, "list": [{"skill1": "2"}, {"skill1": "-5--1.5", "skill2": ""}]}]})",
                                        "table"));
    EXPECT_EQ(table.GetGear(7, Common)->skill_1, (List<float>{1}));
    EXPECT_EQ(table.GetGear(7, UnCommon)->skill_1, (List<float>{5, 1.5}));
    EXPECT_TRUE(table.GetGear(7, UnCommon)->skill_2.empty());
    EXPECT_FALSE(table.GetGear(7, Rare));
    EXPECT_FALSE(DataGear::GetGear(static_cast<Kind>(8), Common));
}

TEST_F(Gear, EveryKindAtEveryRarityGivesThePercentageThatTheScreensShow) {
    Wear({}, Common);
    const DataGear table(Content::Json("GearInGame"));
    int kinds = 0;
    for (int id = 1; id < ToInt(Kind::NoneWeapon); ++id) {
        // Not every number below NoneWeapon has a gear; the gaps are skipped, and the count of 23
        // after the loop shows that no kind has dropped out unnoticed.
        if (!DataGear::GetGear(static_cast<Kind>(id), Common)) continue;
        ++kinds;
        for (int band = 0; band < kRarityBands; ++band) {
            SCOPED_TRACE(fmt::format("gear {}, band {}", id, band));
            const EquipItem item(id, kFirstStarOfBand[band]);
            const int percent = item.GetMoreValue().percent;
            const auto gear = DataGear::GetGear(static_cast<Kind>(id), static_cast<TypeRarity>(band));
            // An arbitrary value, easy to recognise in the sums. They start empty for each item,
            // so they hold the share of this one alone.
            gear->currentValue = 7;
            BonusGear sums;
            gear->Intialize(table, sums);

            const int stat = static_cast<int>(item.GetTypeParam());
            // The item's type of stat serves as an index, so the lists must keep the order attack,
            // defence, hit points.
            EXPECT_EQ((List<float>{sums.atk, sums.def, sums.hp}[stat]), 7);
            EXPECT_FLOAT_EQ((List<float>{sums.bonusAtk, sums.bonusDef, sums.bonusHp}[stat]), percent / 100.f);
            if (const auto* weapon = dynamic_cast<GearWeapon*>(gear.get())) {
                EXPECT_EQ(ToInt(weapon->typeWeapon), item.GetIdCardPerk());
            }
        }
    }
    EXPECT_EQ(kinds, 23);
}

TEST_F(Gear, TheWornWeaponIsHeldAndItsValueCounts) {
    Wear({Kind::LazerSword}, UnCommon);
    EXPECT_EQ(hero->mainWeapon->typeWeapon, TypeWeapon::LazeSword);
    // The item's value is added to the Fighter's 30 first, and the 10 % of this rarity are then
    // taken of the sum.
    EXPECT_FLOAT_EQ(hero->GetAtk(), (30 + worn[0]->GetValue()) * 1.1f);
}

// The perk model's weapon card is the weapon held, so that its cards raise what they show.
TEST_F(Gear, WithoutAProfileTheRareHammerIsHeldAndItsCardComesFirst) {
    Wear({}, Common);
    User::Instance()->node->Destroy();
    // The profile is gone after a frame, and the assertion makes sure of it before the suit looks
    // for one.
    driver.Frame();
    ASSERT_FALSE(User::Instance());
    CharacterSuit suit;
    suit.Intialize();
    EXPECT_EQ(suit.weapon()->typeWeapon, TypeWeapon::ThorHammer);
    EXPECT_EQ(suit.weapon()->typeRarity, Rare);
    EXPECT_EQ(GachaController::Instance()->idDefault, ToInt(TypeWeapon::ThorHammer));
}

TEST_F(Gear, TheSurvivalChallengeIsFoughtWithEmptyHands) {
    StartAtHome();
    User::Instance()->mEquipment->AddMaterial(ToInt(Kind::SSNecklet), 11)->mUsing = 1;
    CharacterSuit suit;
    // The challenge must be set before Intialize, which then leaves out the necklace too although
    // it is marked as in use.
    CoreGame::typeChallenge = TypeChallenge::Survior;
    suit.Intialize();
    EXPECT_EQ(suit.weapon()->typeWeapon, TypeWeapon::NoneWeapon);
    EXPECT_EQ(suit.bonusGear.atk, 0);
}

TEST_F(Gear, BerserkerKillsRaiseStatsStepByStepUpToTheirCaps) {
    // Put on afterwards, because clearing the arena counts as kills.
    Wear({}, Common);
    CharacterSuit& suit = hero->characterSuit;
    for (Kind kind : {Kind::BerserkerArmor, Kind::BerserkerGloves, Kind::BerserkerNecklet}) {
        suit.allGear.push_back(DataGear::GetGear(kind, God));
        suit.allGear.back()->Intialize(DataGear(Content::Json("GearInGame")), suit.bonusGear);
    }

    // Taken before the first kill, so the differences further down hold just what the kills have
    // earned.
    const float defence = hero->defCurr;
    const float attack = hero->atkCurr;
    Kill(10);
    EXPECT_EQ(hero->earnedDef, 0) << "the armour needs an 11th kill";
    // These 50 kills would pay for several steps of the armour, but one call grants one step of
    // 0.01. The gloves take their first step here as well, while the necklace waits for the 51st
    // kill.
    Kill(40);
    EXPECT_FLOAT_EQ(hero->earnedDef, 0.01f) << "one step a frame";
    EXPECT_FLOAT_EQ(hero->mainWeapon->bonusAtkSpeedIncome, 0.01f);
    EXPECT_EQ(hero->earnedAtk, 0);
    Kill(1);
    EXPECT_NEAR(hero->mainWeapon->atk, 30.3f * 1.25f, 0.001f);

    // One step a frame needs about 200 frames for the defence, 201 * 0.01 = 2.01, so 300 reach
    // every cap. The attack stops after 41 steps of 0.3, at 12.3, and the gloves at 40 % off the
    // reload.
    Kill(50, 300);
    EXPECT_NEAR(hero->earnedDef, 2.01f, 0.001f);
    EXPECT_NEAR(hero->earnedAtk, 12.3f, 0.001f);
    EXPECT_NEAR(hero->defCurr - defence, 2.01f, 0.001f);
    EXPECT_NEAR(hero->atkCurr - attack, 12.3f, 0.001f);
    EXPECT_NEAR(hero->mainWeapon->fireReload, 0.75f * 0.6f, 0.001f);
}

TEST_F(Gear, TheBerserkerShieldWaitsForATouchAndComesBackAMinuteAfterItsEnd) {
    Wear({Kind::BerserkerBoosts}, Epic);
    // Five seconds without a touch must not bring up the shield.
    Do("wait 5");
    EXPECT_FALSE(hero->immuneDamge);

    const auto enemy = PlaceDummy<EnemySnake>({0.6f, 0});
    // The enemy at 0.6 touches the hero and the shield is still up after 2.9 s. The enemy is then
    // killed, so no further touch can interfere when the shield ends shortly after.
    Do("wait 2.9");
    EXPECT_TRUE(hero->immuneDamge);
    enemy->Kill();
    Do("wait 0.3");
    EXPECT_FALSE(hero->immuneDamge);

    // No enemy is left to touch the hero, so the second shield has to come by the clock alone, a
    // minute after the first one ended.
    Do("wait 59");
    EXPECT_TRUE(FindAll<BulletShield>().empty());
    Do("wait 1.5");
    EXPECT_EQ(FindAll<BulletShield>().Count(), 1);
}

TEST_F(Gear, TheBerserkerHatBlowsUpTheDead) {
    Wear({Kind::BerserkerHat}, Epic);
    const auto bystander = PlaceDummy<EnemySnake>({3.5f, 0});
    bystander->defCurr = 0;
    // With negative hit points it dies in its own update, half a unit from the bystander. The
    // bystander has no defence, so its loss is the blast's full damage.
    Place<EnemySnake>({3, 0})->hpCurr = -1;
    Do("wait 1");
    EXPECT_FLOAT_EQ(kDummyHp - bystander->hpCurr, 3);
}

TEST_F(Gear, TheHunterSetGivesWhatItsTextsPromise) {
    Wear({Kind::HunterHat, Kind::HunterArmor, Kind::HunterBoosts, Kind::HunterGloves, Kind::HunterNecklet},
         God);
    // The bonuses end up in two places: some in fields of the hero, those for experience and gold
    // in the suit's sums.
    EXPECT_FLOAT_EQ(hero->bonusHealth, 0.3f);
    EXPECT_FLOAT_EQ(hero->characterSuit.bonusGear.bonusExp, 0.25f);
    EXPECT_FLOAT_EQ(hero->characterSuit.bonusGear.bonusGold, 0.4f);
    EXPECT_FLOAT_EQ(hero->changeDropEquipment, 0.2f);
    EXPECT_FLOAT_EQ(hero->changeDropMaterial, 0.2f);
}

TEST_F(Gear, TheSuperSetGivesWhatItsTextsPromise) {
    Wear({Kind::SSBoosts, Kind::SSHat, Kind::SSArmor, Kind::SSGloves, Kind::SSNecklet}, God);
    EXPECT_EQ(hero->countRevival, (List<int>{100, 100}));
    EXPECT_EQ(hero->GetCrit(), 10);
    EXPECT_EQ(hero->bonusDamageCrit, 2.5f);

    // The two stand on either side of the fire's reach, so one is slowed and the other is not.
    const auto near = PlaceDummy<EnemySnake>({1.8f, 0});
    const auto far = PlaceDummy<EnemySnake>({3, 0});
    Do("wait 0.5");
    EXPECT_TRUE(near->IsContainEffHit(TypeEffect::Slow));
    EXPECT_FALSE(far->IsContainEffHit(TypeEffect::Slow));
    EXPECT_FLOAT_EQ(FindAll<BulletFire>()[0]->damage, hero->GetAtk() / 2) << "with the necklace, worn after";

    // The hook answers through this reference. It still holds true from the first bullet when the
    // second is asked about, so the answer has to be written even when it is false.
    bool immune = false;
    CoreGame::doCheckImmuneWithBullet(immune, *core->Take<BulletEnemyChemical>());
    EXPECT_TRUE(immune);
    CoreGame::doCheckImmuneWithBullet(immune, *FindAll<BulletFire>()[0]);
    EXPECT_FALSE(immune);
}

TEST_F(Gear, TheBestGlovesFinishOffAnEnemyAtATenthOfItsHitPoints) {
    Wear({Kind::BoxingGloves}, God);
    const auto enemy = PlaceDummy<EnemySnake>({5, 0});
    // Leaves 100000 - 89999 = 10001, one point above a tenth. The hit of 1 brings it to exactly
    // 10000, and the rest is then taken at once.
    enemy->DoGetHit(89999, {}, true);
    EXPECT_EQ(enemy->hpCurr, 10001);
    enemy->DoGetHit(1, {}, true);
    EXPECT_EQ(enemy->hpCurr, 0);

    hero->mainWeapon->AddAtkSpeed(0.2f);
    // The punches run at 2 minus the reload: 2 - 1 * (1 - 0.2) = 1.2.
    EXPECT_FLOAT_EQ(hero->mainWeapon->node->Get<Animator>()->speed, 1.2f);
}

TEST_F(Gear, TheBestShurikenDoublesAboutHalfOfTheHitsOnTheWounded) {
    Wear({Kind::Shuriken}, God);
    const auto enemy = PlaceDummy<EnemySnake>({5, 0});
    // Deals 400 hits of one point from the given hit points, so a loss above 400 is the number of
    // doubled hits.
    const auto lossFrom = [&](float hp) {
        enemy->hpCurr = hp;
        for (int i = 0; i < 400; ++i) {
            enemy->DoGetHit(1, {}, true);
        }
        return hp - enemy->hpCurr;
    };
    // Ends at 30600, above 30 % of the dummy's 100000, so no hit is doubled. Starting at 30000,
    // about half are: 400 + 200 = 600. Chance spreads that by about 10, so a margin of 40 leaves
    // ample room.
    EXPECT_EQ(lossFrom(31000), 400);
    EXPECT_NEAR(lossFrom(30000), 600, 40);
}

TEST_F(Gear, TheBestStaffAlsoCastsBackwardsEveryThirdTime) {
    Wear({Kind::MagicScepter}, God);
    // The bullets in flight after each cast, added up. The first two casts send one orb each, the
    // third sends two, and these fly in opposite directions.
    for (int orbs : {1, 2, 4}) {
        hero->mainWeapon->Fire();
        ASSERT_EQ(core->allBullet.Count(), orbs);
    }
    EXPECT_EQ(core->allBullet[3]->direct, -core->allBullet[2]->direct);
    EXPECT_FLOAT_EQ(FindAll<BulletMagic>()[0]->raidusExplosion, 0.8f);
}

TEST_F(Gear, TheBestRevolverReloadsFasterAndItsLargerLoadPierces) {
    Wear({Kind::DoubleRevolver}, God);
    EXPECT_FLOAT_EQ(hero->mainWeapon->fireReload, 0.85f * 0.8f);
    // Stands in the line of fire, so the enemy behind it is hurt only by bullets that pass
    // through. Its loss of five times the attack stands for a load of five that all pierce.
    PlaceDummy<EnemySnake>({0, 1.5f});
    const auto behind = PlaceDummy<EnemySnake>({0, 3});
    behind->defCurr = 0;
    hero->pauseWeapon = false;
    Do("wait 0.95");
    EXPECT_NEAR(kDummyHp - behind->hpCurr, hero->GetAtk() * 5, 0.1f);
}

// Its 20 % are taken of the reload and then divided, beside what the Berserker gloves' kills have added.
TEST_F(Gear, TheRevolversShareOfItsReloadIsTakenBeforeItIsDivided) {
    Wear({Kind::DoubleRevolver}, God);
    CharacterSuit& suit = hero->characterSuit;
    suit.allGear.push_back(DataGear::GetGear(Kind::BerserkerGloves, God));
    suit.allGear.back()->Intialize(DataGear(Content::Json("GearInGame")), suit.bonusGear);
    // Two frames of 50 kills give the gloves two steps of 0.01.
    Kill(50, 2);
    ASSERT_EQ(hero->mainWeapon->bonusAtkSpeedIncome, 0.02f);
    // Both shares are taken of the full 0.85 and not one after the other: 0.85 - 0.17 - 0.017 =
    // 0.663, where compounding would give 0.6664. The comparison is exact, so the expression keeps
    // the order of the float operations.
    EXPECT_EQ(hero->mainWeapon->fireReload, 0.85f + 0.85f * 20 / -100 - 0.85f * 0.02f);
}

TEST_F(Gear, TheBestLaserFiresTwoWiderVolleysWithADoubledBeam) {
    Wear({Kind::LazerSword}, God);
    hero->pauseWeapon = false;
    Do("wait 0.7");
    const auto beams = FindAll<BulletFollowDirect>();
    // Two volleys of two beams, and one beam in each volley is doubled.
    ASSERT_EQ(beams.Count(), 4);
    const float doubled = 2 * hero->mainWeapon->GetAtk();
    EXPECT_EQ(std::ranges::count_if(beams, [&](const auto& beam) { return beam->damage == doubled; }), 2);

    hero->mainWeapon->LevelUp(5);
    // Beams of earlier volleys may still be in flight, so the new volley is measured as a
    // difference.
    const int flying = FindAll<BulletFollowDirect>().Count();
    hero->mainWeapon->Fire();
    EXPECT_EQ(FindAll<BulletFollowDirect>().Count() - flying, 5) << "the top level's four and the gear's one";
}

TEST_F(Gear, TheBestHammerChainsFurtherAndItsSuperThunderLastsLonger) {
    Wear({Kind::MjolnirHammer}, God);
    PlaceDummy<EnemySnake>({2, 0});
    hero->mainWeapon->LevelUp(5);
    hero->pauseWeapon = false;
    // Waits for the chain lightning alone, so the super thunder read below must be there in the
    // same frame.
    ASSERT_TRUE(driver.WaitUntil(2, [] { return !FindAll<BulletElectricThor>().empty(); }));
    EXPECT_EQ(FindAll<BulletElectricThor>()[0]->maxThunder, 4);
    EXPECT_FLOAT_EQ(FindAll<BulletSuperThunder>()[0]->timeLife, 2.2f);
}

TEST_F(Gear, TheBestSwordSweepsAllRoundAlsoAfterItWasHidden) {
    Wear({Kind::IronSword}, God);
    // Hiding and showing the weapon must not cost it the sweep that its gear has chosen.
    hero->mainWeapon->SetActive(false);
    hero->mainWeapon->SetActive(true);
    Do("wait 0.1");
    EXPECT_EQ(hero->mainWeapon->node->Get<Animator>()->State(), "sword360");
}

TEST_F(Gear, TheBestFanKeepsThreeTurretsThatExplodeOnceAndAreNoKills) {
    Wear({Kind::SensuFan}, God);
    hero->pauseWeapon = false;
    // Follows three rings in a row. Each ends in one blast per turret, and the 2 s let the blasts
    // fade, so the next wait meets new ones and not the old. By then the next three turrets stand.
    for (int ring = 0; ring < 3; ++ring) {
        ASSERT_TRUE(driver.WaitUntil(5, [] { return !FindAll<BulletExplosionEnemy>().empty(); }));
        EXPECT_EQ(FindAll<BulletExplosionEnemy>().Count(), 3);
        Do("wait 2");
        EXPECT_EQ(FindAll<CharacterGunAuto>().Count(), 3);
    }
    // The turrets' ends must not be counted among the dead enemies.
    EXPECT_EQ(core->countEmenyDead, 0);
}

TEST_F(Gear, ARareHammerFliesBackAndIsThrownAgain) {
    Wear({Kind::MjolnirHammer}, Rare);
    const auto enemy = PlaceDummy<EnemySnake>({2, 0});
    enemy->defCurr = 0;
    hero->pauseWeapon = false;
    for (int throws = 1; throws <= 2; ++throws) {
        ASSERT_TRUE(driver.WaitUntil(1, [] { return !FindAll<BulletThor>().empty(); }));
        const auto hammer = FindAll<BulletThor>()[0];
        // The bar fills to half on the way out and the rest on the way back.
        ASSERT_TRUE(driver.WaitUntil(1, [&] { return hammer->speed == 0; }));
        EXPECT_NEAR(hero->mainWeapon->GetNormalTimeReload(), 0.5f, 0.02f);
        // The hammer has to be gone before the second pass, or the search at its start would find
        // the old throw.
        ASSERT_TRUE(driver.WaitUntil(2, [&] { return !hammer->IsActive(); }));
        EXPECT_FLOAT_EQ(hero->mainWeapon->GetNormalTimeReload(), 1);
        EXPECT_LT(Distance(hammer->Position(), hero->Position()), 0.1f);
        // Out and back, each with its lightning.
        EXPECT_NEAR(kDummyHp - enemy->hpCurr, hero->GetAtk() * (2 + 0.3f) * 2 * throws, 0.1f);
        EXPECT_NEAR(CoreGame::PerkDamakgeInfo.mainWeapon, kDummyHp - enemy->hpCurr, 0.1f);
    }
}

}  // namespace
}  // namespace game
