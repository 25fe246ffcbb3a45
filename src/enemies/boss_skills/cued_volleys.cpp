/*
 * Fills in what the monkey throws on each cue, with damage taken from the hero's health and not
 * from the boss's attack.
 */
#include "enemies/boss_skills/cued_volleys.h"

namespace game {

using namespace InforSkillEnemy;

namespace {

constexpr int kSkinsAVolley = 5;
constexpr float kSkinRange = 2;

}  // namespace

void SkillBossMonkey::Fire() {
    ParamBullet skin{.posStart = Origin(), .timeLife = 5, .damage = HeroHp() * 0.1f};
    for (int i = 0; i < kSkinsAVolley; ++i) {
        // Each skin lands 2 units from the boss in a random direction, or nearer where ClampPos
        // pulls the spot back.
        skin.posTarget = CoreGame::ClampPos(Origin() + CoreGame::RandomDirection() * kSkinRange);
        ShootBulletMoveToPosition<BulletBananaTrap>(skin)->immumne = true;
    }
}

void SkillBossMonkeyFire::Fire() {
    Pulse();
    // Aimed afresh on each cue. Fifteen hits at a twentieth each would add up to 75% of HeroHp().
    const auto banana = ShootBullet<BulletEnemyBanana>({.posStart = Muzzle(),
                                                        .direct = Normalized(HeroSpot() - Muzzle()),
                                                        .speed = 0.2f,
                                                        .timeLife = 3,
                                                        .damage = HeroHp() * 0.05f});
    banana->ignoreArmor = true;
    banana->immumne = true;
}

}  // namespace game
