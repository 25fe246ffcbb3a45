#pragma once

#include "enemies/boss_skills/shooting_skill.h"

// Shots, fans and bursts that are aimed at the hero and timed by the clock.
namespace game {

// The snake's one large, fast shot.
class SkillBossFire : public VolleySkill {
public:
    SkillBossFire() : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.5f}) {}

private:
    void Fire() override;
};

// The same, from a boss that swells all through the wind-up; a blocker stops it. No boss has this skill.
class SkillBossLizard : public ShootingSkill {
    Routine Run() override;
};

// The snake lobs a flask of poison onto the hero's spot.
class SkillBossFire1 : public VolleySkill {
public:
    SkillBossFire1() : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.5f}) {}

private:
    void Fire() override;
};

// The small bee's one large shot, without a wind-up.
class SkillEnemyBeeShoot : public VolleySkill {
public:
    SkillEnemyBeeShoot() : VolleySkill({}) {}

private:
    void Fire() override;
};

// The goblin's one arrow, and its fan of ten.
class SkillFireBullet : public VolleySkill {
public:
    SkillFireBullet() : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.6f + kFrame}) {}

private:
    void Begin() override;
    void Fire() override;
};

class SkillFireBullet2 : public VolleySkill {
public:
    SkillFireBullet2() : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.7f + kFrame}) {}

private:
    void Begin() override;
    void Fire() override;
};

// Fans in a steady beat, each aimed anew.
class WaveSkill : public VolleySkill {
public:
    explicit WaveSkill(int waves, std::optional<TypeAnim> anim = {})
        : VolleySkill({.anim = anim, .windUp = 2 * kFrame, .volleys = waves, .gap = 0.7f + kFrame}) {}
};

// The bee's slow fans of eight, with a gap in the middle.
class SkillBossBee1 : public WaveSkill {
public:
    SkillBossBee1() : WaveSkill(3) {}

private:
    void Fire() override;
};

// The same fans, of bullets as they come out of the pool.
class SkillBossFireBullet : public WaveSkill {
public:
    SkillBossFireBullet() : WaveSkill(3) {}

private:
    void Fire() override;
};

// The robot's fans of six bolts, and of three that bounce.
class SkillRobotFire1 : public WaveSkill {
public:
    SkillRobotFire1() : WaveSkill(5, TypeAnim::Skill1) {}

private:
    void Fire() override;
};

class SkillRobotFire2 : public WaveSkill {
public:
    SkillRobotFire2() : WaveSkill(5, TypeAnim::Skill1) {}

private:
    void Fire() override;
};

// The spider's fans of five or, when it begins below half of its health, of eight.
class SkillSpriderShoot : public WaveSkill {
public:
    SkillSpriderShoot() : WaveSkill(5) {}

private:
    void Begin() override;
    void Fire() override;

    std::span<const float> offsets_;
};

// Fifteen missiles, each to a marked spot beside the hero.
class SKillOpOp1 : public VolleySkill {
public:
    SKillOpOp1()
        : VolleySkill({.anim = TypeAnim::Skill2,
                       .windUp = 2 * kFrame,
                       .volleys = 15,
                       .gap = 0.1f + kFrame,
                       .rest = kFrame}) {}

private:
    void Fire() override;
};

// A burst of seven, along the line that was chosen before the wind-up.
template <class Bullet>
class SkillEnemyBossFire1 : public VolleySkill {
public:
    SkillEnemyBossFire1()
        : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.5f, .volleys = 7, .gap = 0.05f}) {}

private:
    void Begin() override {
        shot_.posStart = Muzzle();
        shot_.direct = GetDirectWithPlayer();
    }
    void Fire() override {
        shot_.damage = Attack() * 0.9f;
        InforSkillEnemy::ShootBullet<Bullet>(shot_);
    }

    ParamBullet shot_{.speed = 0.15f, .timeLife = 10};
};

// A burst of five preset shots that follows the hero. No boss has this skill.
template <class Bullet>
class SkillEnemyBossFire : public VolleySkill {
public:
    SkillEnemyBossFire()
        : VolleySkill({.anim = TypeAnim::Skill1, .windUp = 0.5f, .volleys = 5, .gap = 0.2f}) {}

    void AddParam(const ParamBullet& param) { shot_ = param; }

private:
    void Fire() override {
        shot_.direct = GetDirectWithPlayer();
        InforSkillEnemy::ShootBullet<Bullet>(shot_);
    }

    ParamBullet shot_;
};

}  // namespace game
