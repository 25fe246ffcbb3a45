/*
 * Gives every boss its full-health mark, its hit scaling and its end. The first update or hit
 * records the maximum, which LostHealthShare then divides by. Hits pass through DamageFactor
 * before the base handles them, and death shakes the screen. In the super-big challenge a
 * completed death also grants three level-ups, and the loot is limited to hearts.
 */
#include "enemies/bosses/enemy_boss.h"

#include "battle/core/game_eff.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr int kPicksPerSuperBigBoss = 3;

}  // namespace

REGISTER_COMPONENT(EnemyBoss);

void EnemyBoss::Describe(Fields& fields) {
    EnemyMiniBoss::Describe(fields);
    OPTIONAL(posFire);
}

void EnemyBoss::Initialze() {
    // Cleared so that a boss set up again records its new maximum.
    start1_ = false;
    EnemyMiniBoss::Initialze();
}

// The spawner writes the stats after the set-up, so this waits for the first update or the first hit.
void EnemyBoss::NoteFullHealth() {
    if (!std::exchange(start1_, true) && hpCurr > 0) hpInit = hpCurr;
}

void EnemyBoss::DoUpdateCharacter() {
    NoteFullHealth();
    EnemyMiniBoss::DoUpdateCharacter();
}

void EnemyBoss::DoGetHit(float damage, const Action& reaction, bool ignoreArmor) {
    // Must come before the damage: a boss of 1000 first hit for 100 would otherwise record 900.
    NoteFullHealth();
    EnemyMiniBoss::DoGetHit(damage * DamageFactor(), reaction, ignoreArmor);
}

void EnemyBoss::DoDead(float timeWaitTodead) {
    EnemyMiniBoss::DoDead(timeWaitTodead);
    GameEff::ShakeScreen();
}

void EnemyBoss::OnDeadComplete() {
    EnemyMiniBoss::OnDeadComplete();
    if (CoreGame::typeChallenge != TypeChallenge::SuperBig) return;
    for (int i = 0; i < kPicksPerSuperBigBoss; ++i) {
        CoreGame::Instance()->LevelUp();
    }
}

void EnemyBoss::SpawnItem() {
    DropBossLoot(/*onlyHeart=*/CoreGame::typeChallenge == TypeChallenge::SuperBig);
}

}  // namespace game
