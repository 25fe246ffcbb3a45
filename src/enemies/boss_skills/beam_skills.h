#pragma once

#include "enemies/boss_skills/shooting_skill.h"

// Beams and flames that burn for as long as the boss holds them, and end with its run.
namespace game {

// A cross of lines marks the ground for a second; then a turning laser burns there for ten.
class CrossLaserSkill : public ShootingSkill {
public:
    // The laser of a dying boss burns on for `afterDeath` seconds.
    explicit CrossLaserSkill(float afterDeath) : afterDeath_(afterDeath) {}

private:
    virtual float Damage() const = 0;
    Routine Run() final;

    const float afterDeath_;
};

class SkillBossLaze : public CrossLaserSkill {
public:
    SkillBossLaze() : CrossLaserSkill(0) {}

private:
    float Damage() const override { return Attack() * 1.5f; }
};

class SkillBossShootLazeLava : public CrossLaserSkill {
public:
    SkillBossShootLazeLava() : CrossLaserSkill(0.5f) {}

private:
    float Damage() const override { return HeroHp() * 0.1f; }
};

// A beam sweeps out to the marked spot where the hero stood, and melts it into a pool of poison.
class SkillBossShootLaze : public ShootingSkill {
    Routine Run() override;
};

// The lizard walks up for a second, then stands and keeps its flame on the hero.
class SkillBossFreeFire : public ShootingSkill {
    Routine Run() override;
};

}  // namespace game
