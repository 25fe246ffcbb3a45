// Much of a weapon's behaviour lies in its template, so each is proved in a real battle with real physics.

#include <set>
#include <variant>

#include <fmt/ranges.h>
#include "enemies/actors/plain_enemies.h"
#include "engine/render/effects.h"
#include "engine/render/graphic.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/weapons/base_weapon.h"
#include "support/arena_test.h"

namespace game {
namespace {

// Whether a player sees the bullet: a picture, a rig, a trail or a beam of it is shown.
bool IsSeen(const BaseBullet& bullet) {
    for (const auto& graphic : bullet.node->GetAllInChildren<Graphic>()) {
        // Particles do not count, so a bullet that shows nothing but particles is unseen. A
        // SpriteRenderer counts if it has a sprite; another kind of Graphic counts as soon as it
        // is active in the hierarchy.
        if (!graphic->node->IsActiveInHierarchy() || dynamic_cast<const Particles*>(graphic.Get())) continue;
        const auto* picture = dynamic_cast<const SpriteRenderer*>(graphic.Get());
        if (!picture || picture->sprite) return true;
    }
    return false;
}

// One row of the table below: what attacks, which running total it must raise and between which
// levels it exists.
struct Attack {
    // A hero stands for its ultimate.
    std::variant<TypeWeapon, TypeSkill, TypeCharacter> source;
    // The total that its hits feed, if any.
    DamageTotal total = nullptr;
    // AllTrials tries the two ends of this range and none of the levels between.
    int firstLevel = 0;
    int topLevel = 5;
};

using Totals = PerkDamakgeInfo;
// The heroes' rows name no total, so their ultimates are judged by the hit points lost alone.
// SkillRefelctSlow shares the total of SkillSlow.
const Attack kAttacks[] = {
    {TypeWeapon::Ninja, &Totals::mainWeapon},
    {TypeWeapon::Gun, &Totals::mainWeapon},
    {TypeWeapon::LazeSword, &Totals::mainWeapon},
    {TypeWeapon::MagicStick, &Totals::mainWeapon},
    {TypeWeapon::Sword, &Totals::mainWeapon},
    {TypeWeapon::Boxing, &Totals::mainWeapon},
    {TypeWeapon::ThorHammer, &Totals::mainWeapon},
    {TypeWeapon::Summoner, &Totals::mainWeapon},

    {TypeSkill::SkillThrowWeapon, &Totals::SkillThrowWeapon},
    {TypeSkill::SkillThrowCard, &Totals::SkillThrowCard},
    {TypeSkill::SkillBombExplosion, &Totals::SkillBombExplosion},
    {TypeSkill::SkillStoneFromSky, &Totals::SkillStoneFromSky},
    {TypeSkill::SkillSoundWave, &Totals::SkillSoundWave},
    {TypeSkill::SkillBomb, &Totals::SkillBomb, 0, 4},
    {TypeSkill::SkillBombStun, &Totals::SkillBombStun, 5},
    {TypeSkill::SkillNuclear, &Totals::SkillNuclear, 5},
    {TypeSkill::SkillChemicalBucket, &Totals::SkillChemicalBucket},
    {TypeSkill::SkillSlow, &Totals::SkillSlow},
    {TypeSkill::SkillDeathSaw, &Totals::SkillDeathSaw},
    {TypeSkill::SkillElectric, &Totals::SkillElectric},
    {TypeSkill::SkillReflectScreen, &Totals::SkillReflectScreen, 0, 4},
    {TypeSkill::SkillRefelctSlow, &Totals::SkillSlow, 5},
    {TypeSkill::SkillReflectLimit, &Totals::SkillReflectLimit},
    {TypeSkill::SkillCatapul, &Totals::SkillCatapul},
    {TypeSkill::SkillLineWeapon, &Totals::SkillLineWeapon},

    // Their cards stop at level 4, but the Destroyer's random perk grants level 5.
    {TypeSkill::SkillRobotAutoAmin01, &Totals::SkillRobotAutoAmin01},
    {TypeSkill::SkillRobotAutoAmin02, &Totals::SkillRobotAutoAmin02},
    {TypeSkill::SkillRobotAutoAmin03, &Totals::SkillRobotAutoAmin03, 5, 5},

    {TypeCharacter::CharacterFighter},
    {TypeCharacter::CharacterSwordMaster},
    {TypeCharacter::CharacterWarrior},
    {TypeCharacter::CharacterWizard},
    {TypeCharacter::CharacterSummoner},
    {TypeCharacter::CharacterAssassin},
    {TypeCharacter::CharacterSniper},
};

struct Trial {
    Attack attack;
    int level;

    // Gives names such as Ninja_0 and Ninja_5. GoogleTest uses them as test names, so they must be
    // unique and made of letters, digits and underscores; the level keeps two trials of one source
    // apart.
    std::string Name() const {
        return fmt::format("{}_{}", std::visit([](auto kind) { return EnumName(kind); }, attack.source),
                           level);
    }
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the Trial.
void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.Name();
}

// A Ninja row gives trials at 0 and 5, SkillBomb at 0 and 4. SkillNuclear starts at its top level
// of 5 and gives one. A hero gives one as well, since Begin takes no account of the level there.
std::vector<Trial> AllTrials() {
    std::vector<Trial> trials;
    for (const Attack& attack : kAttacks) {
        trials.push_back({attack, attack.firstLevel});
        const bool hasLevels = !std::holds_alternative<TypeCharacter>(attack.source);
        if (hasLevels && attack.topLevel != attack.firstLevel) trials.push_back({attack, attack.topLevel});
    }
    return trials;
}

// The three overloads of Begin start a weapon, a skill or an ultimate, and std::visit picks among
// them by the kind that the trial holds.
class Arsenal : public ArenaTest, public testing::WithParamInterface<Trial> {
protected:
    // The level is applied to the weapon just taken up, so TakeUpWeapon has to come first. The
    // weapon may fire once pauseWeapon is cleared, by which time it has its level.
    void Begin(TypeWeapon weapon) {
        hero->TakeUpWeapon(weapon);
        hero->mainWeapon->LevelUp(GetParam().level);
        hero->pauseWeapon = false;
    }
    void Begin(TypeSkill skill) { hero->LevelUpActiveSkill(skill, GetParam().level); }
    void Begin(TypeCharacter) { hero->ActivePower(); }

    // Three rings, close enough together for nothing to slip through.
    List<Ref<BaseEnemy>> SurroundHero() {
        List<Ref<BaseEnemy>> crowd;
        // Rings of 10, 20 and 30 dummies at 1, 2 and 3 units, 60 in all. Since the count grows
        // with the radius, neighbours stand about 0.6 apart in each ring.
        for (int ring = 1; ring <= 3; ++ring) {
            const int count = 10 * ring;
            for (int i = 0; i < count; ++i) {
                crowd.push_back(
                    PlaceDummy<EnemySnake>(CoreGame::DirFromAngle(360.f / count * i) * float(ring)));
            }
        }
        driver.Frame();
        return crowd;
    }
};

TEST_P(Arsenal, IsSeenHurtsEnemiesAndItsBulletsGoBackToTheirPools) {
    const Attack& attack = GetParam().attack;
    const auto* owner = std::get_if<TypeCharacter>(&attack.source);
    // An ultimate needs its own hero in the arena; weapons and skills are tried with the Fighter.
    EnterArena(owner ? *owner : TypeCharacter::CharacterFighter);
    Do("immortal on");
    const auto crowd = SurroundHero();

    std::visit([this](auto kind) { Begin(kind); }, attack.source);
    std::set<std::string> unseen;
    // Six seconds of battle, looked at every quarter of a second so that short-lived bullets are
    // caught too. The set keeps a class name once, however often it turns up unseen.
    for (int step = 0; step < 24; ++step) {
        Do("wait 0.25");
        for (const auto& bullet : core->allBullet) {
            if (bullet->IsActive() && !IsSeen(*bullet)) unseen.insert(bullet->ClassName());
        }
    }
    EXPECT_TRUE(unseen.empty()) << fmt::format("{} show nothing", fmt::join(unseen, ", "));
    // Summed over the whole crowd, because an attack may hit just some of it.
    float lost = 0;
    for (const auto& enemy : crowd) {
        lost += kDummyHp - enemy->hpCurr;
    }
    EXPECT_GE(lost, hero->GetAtk()) << "a bullet without damage still takes one point a hit";
    if (attack.total) {
        // The member access binds tighter than the pointer-to-member operator, so this reads the
        // field of the global totals that attack.total points to.
        EXPECT_GT(CoreGame::PerkDamakgeInfo.*attack.total, 0);
    }

    // The sources are stopped first. A weapon or skill still at work would add new bullets, and
    // allBullet might not empty.
    hero->pauseWeapon = true;
    hero->allSkillsCurr.clear();
    for (const auto& ring : FindAll<BulletSaw>()) {
        // A ring with a timeLife of 0 has no end of its own, so it is removed by hand; otherwise
        // the wait below would run into its limit of 20 s.
        if (ring->timeLife == 0) ring->Destroy();
    }
    EXPECT_TRUE(driver.WaitUntil(20, [this] { return core->allBullet.empty(); }));
    // allBullet is empty by now, so a bullet that is still found under a pool's node has left the
    // list without being returned.
    for (const auto& bullet : FindAll<BaseBullet>()) {
        EXPECT_FALSE(bullet->node->Parent() && bullet->node->Parent()->name.starts_with("Pool - "))
            << bullet->ClassName() << " was taken from its pool and never given back";
    }
}

// The empty first argument leaves the test names without a prefix, and the last one labels each
// trial by Trial::Name.
INSTANTIATE_TEST_SUITE_P(, Arsenal, testing::ValuesIn(AllTrials()),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace game
