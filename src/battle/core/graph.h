#pragma once

#include "framework/core/singleton.h"

namespace game {

// The curves that the battle's small animations share, each over a time of 0..1.
class Graph : public SingletonX<Graph> {
public:
    // An enemy's height when it is hit, and when it is trampled.
    Curve animMove;
    Curve animTrampling;
    // The height of a hop; 0 at both ends.
    Curve animMoveHeight;
    // The size of the shadow under a hop.
    Curve animMoveShadown;
    // A pop from nothing to full size.
    Curve animStartItem;
    // From 0 to 1 and back.
    Curve animPingPong;

    void Describe(Fields& fields) override;
};

}  // namespace game
