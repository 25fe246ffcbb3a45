#pragma once

#include "enemies/boss_skills/shooting_skill.h"
#include "enemies/bullets/bouncing_bullets.h"

// Throws that leave on the events of the boss's animation.
namespace game {

// One shot from the muzzle at the hero on each cue. The preset gives its size, speed and life.
template <class Bullet>
class CuedThrow : public CuedVolleySkill {
public:
    explicit CuedThrow(Cue cue, const ParamBullet& preset = {}) : CuedVolleySkill(cue), shot_(preset) {}

    void AddParam(const ParamBullet& preset) { shot_ = preset; }

private:
    void Fire() override {
        shot_.posStart = Muzzle();
        shot_.direct = GetDirectWithPlayer();
        shot_.damage = Attack();
        InforSkillEnemy::ShootBullet<Bullet>(shot_);
    }

    ParamBullet shot_;
};

// The bear's three boulders.
class SkillEnemyAtk : public CuedThrow<BulletBossBear> {
public:
    SkillEnemyAtk()
        : CuedThrow({.anim = TypeAnim::Skill2, .volleys = 3, .event = "atk1"}, {.speed = 8, .timeLife = 10}) {
    }
};

// Four fast throws, which only their bounces end.
template <class Bullet>
class SkillEnemyRockLavaFire : public CuedThrow<Bullet> {
public:
    SkillEnemyRockLavaFire() : CuedThrow<Bullet>({.anim = TypeAnim::Skill3, .volleys = 4}, {.speed = 10}) {}
};

// Six throws by a boss that keeps turning to the hero. The boss gives the preset.
template <class Bullet>
class SkillEnemyBossFire2 : public CuedThrow<Bullet> {
public:
    SkillEnemyBossFire2()
        : CuedThrow<Bullet>(
              {.anim = TypeAnim::Skill1, .volleys = 6, .stance = CuedVolleySkill::Stance::Facing}) {}
};

// The monkey runs at three times its speed and scatters banana skins, five at a time.
class SkillBossMonkey : public CuedVolleySkill {
public:
    SkillBossMonkey()
        : CuedVolleySkill(
              {.anim = TypeAnim::Skill2, .volleys = 6, .stance = Stance::Walking, .speedBonus = 2}) {}

private:
    void Fire() override;
};

// It pelts the hero with bananas as it walks.
class SkillBossMonkeyFire : public CuedVolleySkill {
public:
    SkillBossMonkeyFire()
        : CuedVolleySkill({.anim = TypeAnim::Skill1, .volleys = 15, .stance = Stance::Walking}) {}

private:
    void Fire() override;
};

}  // namespace game
