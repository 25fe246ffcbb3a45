/*
 * Gives each hero its ultimate as a set of bullets whose damage is a multiple of the hero's
 * attack. The first four heroes spawn a single bullet at once through Unleash. The burst heroes
 * only load ammo_ when the ultimate starts; BurstHero's update then spends it, calling the
 * subclass's Shoot once per interval.
 */
#include "hero/character/hero_classes.h"

#include "battle/core/game_eff.h"
#include "engine/scene/fields.h"
#include "hero/bullets/ultimate_bullets.h"

namespace game {

namespace {

struct Ultimate {
    // Of the hero's attack, for each bullet.
    float damage;
    // 0 leaves the lifetime to the bullet.
    float seconds = 0;
    // Read only by the burst heroes, as their ammo; Unleash spawns one bullet whatever it says.
    int shots = 1;
};
constexpr Ultimate kRing{.damage = 40};
constexpr Ultimate kSlash{.damage = 40, .seconds = 1};
constexpr Ultimate kBeam{.damage = 35, .seconds = 4};
constexpr Ultimate kBlade{.damage = 32, .seconds = 5};
constexpr Ultimate kFists{.damage = 10, .shots = 20};
constexpr Ultimate kBolts{.damage = 12, .shots = 30};
constexpr Ultimate kShells{.damage = 12, .shots = 20};

// Degrees from one shot to the next.
constexpr float kFistTurn = 45;
constexpr float kShellTurn = 30;
constexpr float kShellDistance = 3;

// Damage and lifetime are written before Initlize runs. The bullet is returned so that the caller
// can still adjust it.
template <class Bullet>
Ref<Bullet> Unleash(const Ultimate& ultimate, Vec2 offset = {0, 0}, Vec2 direction = {0, 0}) {
    const PlayerCharacter& hero = CoreGame::Hero();
    const Ref<Bullet> bullet = CoreGame::Instance()->Spawn<Bullet>(hero.Position() + offset);
    // With an attack of 50, kRing gives 50 * 40 = 2000.
    bullet->damage = hero.GetAtk() * ultimate.damage;
    if (ultimate.seconds > 0) bullet->timeLife = ultimate.seconds;
    bullet->Initlize(direction);
    return bullet;
}

void Quake() {
    GameEff::ShakeScreen(/*seconds=*/1.2f, /*strength=*/0.5f);
}

}  // namespace

REGISTER_COMPONENT(CharacterFighter);
REGISTER_COMPONENT(CharacterSwordMaster);
REGISTER_COMPONENT(CharacterSummoner);
REGISTER_COMPONENT(CharacterAssassin);
REGISTER_COMPONENT(CharacterWarrior);
REGISTER_COMPONENT(CharacterWizard);
REGISTER_COMPONENT(CharacterSniper);
REGISTER_COMPONENT(CharacterSummonerRange);
REGISTER_COMPONENT(PlayerMaskMan);

void CharacterFighter::DoActiveSuperPower() {
    PlayerCharacter::DoActiveSuperPower();
    Quake();
    Unleash<BulletGod>(kRing);
}

void CharacterSwordMaster::DoActiveSuperPower() {
    PlayerCharacter::DoActiveSuperPower();
    Quake();
    Unleash<BulletSwordGod>(kSlash);
}

void CharacterSummoner::DoActiveSuperPower() {
    PlayerCharacter::DoActiveSuperPower();
    Quake();
    Unleash<BulletLazeGod>(kBeam);
}

void CharacterAssassin::DoActiveSuperPower() {
    PlayerCharacter::DoActiveSuperPower();
    Quake();
    Unleash<BulletNinjaGod>(kBlade);
}

void BurstHero::Describe(Fields& fields) {
    PlayerCharacter::Describe(fields);
    REQUIRED(fireRate_);
}

// The timer starts at 0, so the first volley opens in the first update after loading. An update
// fires at most one shot, and the timer stands still while ammo_ is 0.
void BurstHero::DoUpdateCharacter() {
    PlayerCharacter::DoUpdateCharacter();
    if (isDead || ammo_ <= 0) return;
    timeFireRate_ -= Time::Delta();
    if (timeFireRate_ >= 0) return;
    timeFireRate_ = fireRate_;
    --ammo_;
    Shoot();
}

void CharacterWarrior::DoActiveSuperPower() {
    Quake();
    ammo_ = kFists.shots;
}

void CharacterWarrior::Shoot() {
    // Turned before the shot, so the first fist flies at 45 degrees. Twenty shots make 900
    // degrees, two and a half turns, and the next ultimate goes on from the angle reached.
    dircetAngle_ += kFistTurn;
    const Vec2 direction = CoreGame::DirFromAngle(dircetAngle_);
    Unleash<BulletBoxingGod>(kFists, {0, 0}, direction)->Face(direction);
}

void CharacterWizard::DoActiveSuperPower() {
    Quake();
    ammo_ = kBolts.shots;
}

void CharacterWizard::Shoot() {
    const float halfWidth = CoreGame::GetBoderSize(false).x;
    const float x = Random::Float(-halfWidth, halfWidth);
    const int height = Random::Int(4, 8);
    const float fallSeconds = Random::Float(0.1f, 0.2f);
    // kBolts has no seconds, so Unleash leaves the lifetime alone and the random one is set here,
    // after Initlize.
    Unleash<BulletWizardMagicGod>(kBolts, {x, height})->timeLife = fallSeconds;
}

void CharacterSniper::DoActiveSuperPower() {
    ammo_ = kShells.shots;
}

void CharacterSniper::Shoot() {
    PlayerCharacter::DoActiveSuperPower();
    // Twelve shells close the circle (12 * 30 = 360) and the other eight begin a second one. As
    // index_ is not reset, the next ultimate starts at 20 * 30 = 600, which is 240 degrees.
    Unleash<BulletSuperGun>(kShells, CoreGame::DirFromAngle(kShellTurn * index_++) * kShellDistance);
}

}  // namespace game
