/*
 * Empties all the battle's static hooks; one added to the struct must be cleared here too.
 * `DoCampPos` holds a single function, so null empties it.
 */
#include "battle/core/battle_hooks.h"

namespace game {

void BattleHooks::ClearHooks() {
    SkillPointdoSomethingWhenDamageEnemy.Clear();
    doCritDamage.Clear();
    doSomethingCritDamageWhenLowHp.Clear();
    doSomethingWithHPEnemy.Clear();
    doSomethingStealHealth.Clear();
    doSomethingWithDeadEnemy.Clear();
    doSomethingUpdatePlayer.Clear();
    doUpgradePerSkill.Clear();
    doCheckImmuneWithBullet.Clear();
    DoCampMap.Clear();
    DoCampPos = nullptr;
}

}  // namespace game
