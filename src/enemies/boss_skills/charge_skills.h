#pragma once

#include "enemies/boss_skills/moving_skill.h"

// The slow charges of the desert bosses, which end early when they reach the hero.
namespace game {

class ChargeSkill : public MovingSkill {
protected:
    // From now on, touching the hero ends the run. Its end settles the dust.
    void BeginCharge();
    // True, and `last` moves to the boss, when that is far enough from it for the trail's next mark.
    bool IsTrailDue(Vec2& last) const;
};

// Drips poison on its way.
class SkillScorpionBs1 : public ChargeSkill {
    Routine Run() override;
};

// Three charges, each aimed only when it starts.
class SkillCentipedeBs1 : public ChargeSkill {
    Routine Run() override;
};

class SkillSpiderBs1 : public ChargeSkill {
    Routine Run() override;
};

// Strews sand on its way, dives at its end, and comes up where the hero stood a moment before.
class SkillSandBs1 : public ChargeSkill {
    Routine Run() override;
    void GenBulletSand() const;
    void PlayClip(std::string_view name) const;
};

}  // namespace game
