#pragma once

#include <map>

#include "framework/game.h"

namespace drive {

using namespace game;

// Decides where a careful player would walk. It knows only what is on screen, and judges speeds from one look
// to the next.
class Steering {
public:
    // Of unit length, or zero to stand still. `seconds` have passed since the last look.
    Vec2 Choose(float seconds);
    // How many enemies stood close to the hero at the last look; a boss counts as a crowd.
    int Pressure() const { return pressure_; }

private:
    // A capsule: all within `radius` of the segment from `center - half` to `center + half`.
    struct Threat {
        Vec2 center;
        Vec2 half;
        float radius = 0;
        Vec2 velocity;
        float weight = 1;
    };
    struct Prize {
        Vec2 position;
        float worth = 0;
    };

    void LookForThreats(float seconds);
    void LookForPrizes();
    void LookForTarget();
    float DangerAt(Vec2 place, float seconds) const;
    float Score(Vec2 direction) const;

    List<Threat> threats_;
    List<Prize> prizes_;
    // By the serial of the collider.
    std::map<uint64_t, Vec2> lastSeen_;
    // Zero when there is nothing to aim at, or the weapon aims itself.
    Vec2 toTarget_{0, 0};
    Vec2 heading_{0, 0};
    Vec2 facing_{0, 0};
    int pressure_ = 0;
};

}  // namespace drive
