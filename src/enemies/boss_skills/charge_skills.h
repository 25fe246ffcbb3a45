#pragma once

#include "enemies/boss_skills/moving_skill.h"

// The slow charges of the desert bosses, which end early when they reach the hero.
namespace game {

class ChargeSkill : public MovingSkill {
protected:
    // From now on, touching the hero ends the run. Its end settles the dust.
    void BeginCharge();
};

// Drips poison on its way.
class SkillScorpionBs1 : public ChargeSkill {
    Routine Run() override;
    void GenChemical() const;
};

// Three charges, each aimed only when it starts.
class SkillCentipedeBs1 : public ChargeSkill {
    Routine Run() override;
};

// Straight onto the spot where the hero stood. No boss has this skill.
class SkillSpiderBs1 : public ChargeSkill {
    Routine Run() override;
};

// Strews sand on its way, dives at its end, and comes up where the hero stood a moment before.
class SkillSandBs1 : public MovingSkill {
    Routine Run() override;
    // The charge, the dive, and the time underground.
    Routine UpdateStep1(Vec2 target) const;
    void CallStep2();
    Routine UpdateStep2();
    void GenBulletSand() const;
    void PlayClip(std::string_view name) const;
};

}  // namespace game
