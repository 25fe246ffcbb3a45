#pragma once

#include "framework/game.h"

namespace game {

class BaseBullet;
class BaseCharacter;
class EntityGame;
class PlayerCharacter;

// With the target, the damage and a note; a handler may change the last two.
using DoSomethingIncreDamage = Callbacks<BaseCharacter&, float&, std::string&>;
// The note that marks a critical hit.
inline constexpr std::string_view kCritNote = "1";
// A handler sets the flag to let the hero ignore the bullet.
using DoCheckImmuneWithBulletEnenmy = Callbacks<bool&, BaseBullet&>;

// Where rules that cut across the battle meet: gear, perks, the skill tree and the daily modifiers add
// handlers, and the code where a rule applies fires the hook. Reached as `CoreGame::doCritDamage`.
struct BattleHooks {
    // A hit on an enemy fires these five in order. The third is skipped by a critical hit, the fourth sees
    // the reduced HP, and the fifth needs a damage above 0.
    static inline DoSomethingIncreDamage SkillPointdoSomethingWhenDamageEnemy;
    static inline DoSomethingIncreDamage doCritDamage;
    static inline DoSomethingIncreDamage doSomethingCritDamageWhenLowHp;
    static inline Callbacks<BaseCharacter&> doSomethingWithHPEnemy;
    static inline DoSomethingIncreDamage doSomethingStealHealth;

    static inline Callbacks<BaseCharacter&> doSomethingWithDeadEnemy;
    // At the end of every update of the hero.
    static inline Callbacks<PlayerCharacter&> doSomethingUpdatePlayer;
    // In every frame of play, with the number of characters that left in it.
    static inline Callbacks<int> doUpgradePerSkill;
    static inline DoCheckImmuneWithBulletEnenmy doCheckImmuneWithBullet;

    // Moves the hero, and a pickup that joins, into the map.
    static inline Callbacks<EntityGame&> DoCampMap;
    // May be empty: ask `CoreGame::ClampPos`.
    static inline std::function<Vec2(Vec2)> DoCampPos;

    // So that no handler of one battle runs in the next.
    static void ClearHooks();
};

}  // namespace game
