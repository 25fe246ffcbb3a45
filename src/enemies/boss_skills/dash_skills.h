#pragma once

#include "enemies/boss_skills/moving_skill.h"
#include "hero/character/base_character.h"

// The commonest boss attack: the boss freezes while an arrow shows where it will go, and then slides there.
namespace game {

// One dash or several, each aimed when the last has arrived.
class DashSkill : public MovingSkill {
protected:
    // In place of a reach: the very spot on which the hero stands.
    static constexpr std::optional<float> kOntoHero = std::nullopt;

    // The moments at which the screen can shake.
    enum Shake : unsigned { kNever = 0, kFirstAim = 1, kLaterAims = 2, kFirstLaunch = 4, kLaterLaunches = 8 };

    struct Dash {
        std::optional<TypeAnim> anim = TypeAnim::Skill1;
        int count = 1;
        // Units towards the hero.
        std::optional<float> reach = 7;
        std::optional<float> laterReach = reach;
        // Seconds between aiming and moving.
        float windUp = 1;
        float laterWindUp = 1;
        // Units a second.
        float speed = 10;
        unsigned shakes = kFirstLaunch | kLaterAims;
        // Otherwise it keeps the facing that it had.
        bool facesHero = false;
        bool arrow = true;
        bool smoke = true;
    };

    explicit DashSkill(Dash dash) : dash_(dash) {}

    Routine Run() override;
    // Before each dash but the first: replays the animation.
    virtual void OnReaim();
    // When a dash begins to move, and after each of its steps.
    virtual void OnLaunch() {}
    virtual void OnStep() {}

private:
    void ShakeAt(Shake moment) const;

    const Dash dash_;
};

class SkillEnemyFastMove : public DashSkill {
public:
    SkillEnemyFastMove()
        : DashSkill({.reach = kOntoHero, .shakes = kNever, .arrow = false, .smoke = false}) {}
};

class SkillEnemyFastMove1 : public DashSkill {
public:
    SkillEnemyFastMove1() : DashSkill({.count = 3, .facesHero = true}) {}
};

// Leaves a trail of poison.
class SkillEnemyFastMove2 : public DashSkill {
public:
    SkillEnemyFastMove2() : DashSkill({.count = 4, .shakes = kFirstAim | kLaterAims, .facesHero = true}) {}

private:
    static constexpr float kPuddleInterval = 0.1f;

    Routine Run() override;
    void OnStep() override { SpawChemical(); }
    void SpawChemical();

    // Seconds of moving until the next puddle. It carries over from run to run.
    float delay_ = kPuddleInterval;
};

// Winds up with one animation and dashes with another.
class SkillEnemyFastMove3 : public DashSkill {
public:
    SkillEnemyFastMove3()
        : DashSkill({.anim = TypeAnim::Skill2,
                     .count = 2,
                     .windUp = 0.5f,
                     .speed = 15,
                     .shakes = kFirstAim | kFirstLaunch | kLaterLaunches,
                     .facesHero = true}) {}

private:
    void OnReaim() override {}
    void OnLaunch() override;
};

// After its dashes it digs in, and tunnels to a new spot.
class SkillEnemyFastMove4 : public DashSkill {
public:
    SkillEnemyFastMove4()
        : DashSkill({.anim = std::nullopt, .count = 3, .laterReach = kOntoHero, .smoke = false}) {}

private:
    Routine Run() override;
};

class SkillEnemyFastMove5 : public DashSkill {
public:
    SkillEnemyFastMove5() : DashSkill({.anim = TypeAnim::Skill2, .reach = kOntoHero}) {}
};

class SkillEnemyFastMove6 : public DashSkill {
public:
    SkillEnemyFastMove6() : DashSkill({.windUp = 0.5f}) {}
};

class SkillEnemyElephan1 : public DashSkill {
public:
    SkillEnemyElephan1() : DashSkill({.count = 2, .reach = 5, .speed = 20}) {}

private:
    void OnReaim() override;
};

// Chases the hero at a run, and then dashes once. The boss never slows down to its old pace.
class SkillFastMoveMadMan : public DashSkill {
public:
    SkillFastMoveMadMan()
        : DashSkill({.anim = TypeAnim::Skill2, .reach = 5, .windUp = 0.5f, .speed = 12, .shakes = kNever}) {}

private:
    Routine Run() override;
};

// Four quick dashes with a walk between them. That walk's length becomes the skill's cooldown.
class SkillEnemyBearMoveFast : public DashSkill {
public:
    SkillEnemyBearMoveFast() : DashSkill({.windUp = 0.3f - Time::kStep, .speed = 15, .shakes = kNever}) {}

private:
    Routine Run() override;
};

}  // namespace game
