#pragma once

#include "battle/core/base_eff.h"

// The marks that tell where a boss is about to strike.
namespace game {

// A circle on the ground.
class EffWaring : public BaseEff {
public:
    // Seconds left. A copy that the pool had to make on demand stays longer on its first showing.
    float delay = 3;

    // Places the mark and lets it join the battle.
    void DoWaring(Vec2 position);

    void DoUpdate() override;
    void OnUnActive() override;
};

// Two lines that show for a second.
class EffWaringLine : public BaseEff {
public:
    void DrawLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

    void DoUpdate() override;
    void OnUnActive() override;

private:
    float time_ = 1;
};

// An arrow that runs ahead of a charge, and rests a moment at its end.
class EffWaringMoveToWard : public BaseEff {
public:
    // Places the arrow and lets it join the battle.
    void DoWaring(Vec2 start, Vec2 target);

    void DoUpdate() override;

private:
    Vec2 target_{0, 0};
    float restLeft_ = 0;
};

}  // namespace game
