/*
 * Aims a boss's shots and runs the two volley loops. One waits on the clock and calls Fire after
 * each wait. The other fires from an animation callback while its coroutine steps frame by frame
 * until the count runs out. What a volley consists of is left to the subclass's Fire.
 */
#include "enemies/boss_skills/shooting_skill.h"

#include "enemies/bosses/enemy_boss.h"
#include "hero/character/player_character.h"

namespace game {

Vec2 ShootingSkill::Muzzle() const {
    return Boss<EnemyBoss>().posFire->Position();
}

Vec2 ShootingSkill::Aim(float offset) const {
    return CoreGame::DirFromAngle(AngleOf(GetDirectWithPlayer()) - 90 + offset);
}

void ShootingSkill::Pulse() const {
    InforSkillEnemy::EffScaleInOut(*enemy);
}

Routine VolleySkill::Run() {
    if (timing_.anim) enemy->PlayAnim(*timing_.anim);
    Begin();
    for (int volley = 0; volley < timing_.volleys; ++volley) {
        // With a wind-up of 1.5, a gap of 0.5 and three volleys, the shots leave at 1.5, 2 and 2.5
        // seconds.
        co_await Seconds(volley == 0 ? timing_.windUp : timing_.gap);
        Fire();
    }
    if (timing_.rest > 0) co_await Seconds(timing_.rest);
}

Routine CuedVolleySkill::Run() {
    enemy->PlayAnim(cue_.anim);
    enemy->speedIncre += cue_.speedBonus;
    // Subtracts the bonus instead of restoring an old value, so other changes made to the speed
    // meanwhile survive.
    AtEnd([this] { enemy->speedIncre -= cue_.speedBonus; });

    int volleysLeft = cue_.volleys;
    OnAnimEvent([this, &volleysLeft](const std::string& event) {
        // The loop below notices a zero count only when it next wakes, so an event before that
        // must not fire an extra volley.
        if (volleysLeft == 0 || (!cue_.event.empty() && event != cue_.event)) return;
        // The battle stands still over a fallen hero, but the animation does not: the shots would pile up.
        if (mainPlayer().isDestroy) return;
        --volleysLeft;
        Fire();
    });
    while (volleysLeft > 0) {
        co_await NextFrame();
        if (cue_.stance == Stance::Facing) enemy->DoFlip();
        if (cue_.stance == Stance::Walking) enemy->DoUpdateCharacterManually();
    }
}

}  // namespace game
