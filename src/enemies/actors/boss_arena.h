#pragma once

#include "battle/core/base_eff.h"

namespace game {

// The fence that keeps the hero near a boss on the open maps. It stands until no enemy is left, and there is
// one at a time. Place it, then call `Intialize`.
class EffBoxClampBoss : public BaseEff {
public:
    // The arena's width on the strip; its width on the endless map, and its height on both.
    static constexpr float sizeMapVertical = 7.31f;
    static constexpr float sizeMapIntifite = 14.6f;
    // The centre of this battle's latest arena; the origin before the first.
    static inline Vec2 posClampBoss{0, 0};

    // Where this map's bosses fight: the whole of the square map, or else the box round `posClampBoss`.
    static Rect FightingGround();

    // The nearest spot on which the hero may stand.
    Vec2 ClampPos(Vec2 position) const;
    // The nearest point that is at most an arena's width from the origin on each axis.
    static Vec2 ClampBox(Vec2 point);
    // A random spot within `radius` of the centre.
    Vec2 GetPosRandomBoss() const;

    void Describe(Fields& fields) override;
    void Intialize() override;
    void DoUpdate() override;
    void OnUnActive() override;
    void OnDestroy() override { posClampBoss = {0, 0}; }

private:
    // Half of the box that holds the hero.
    Vec2 sizeBox_{0, 0};
    float radius_ = 0;
    // The walls. The top and the bottom one are a unit wide at scale 1.
    Ref<Node> T_, D_, R_, L_;
    bool isUp_ = false;
};

}  // namespace game
