#pragma once

#include "battle/core/entity_game.h"

namespace game {

// A pooled visual that the frame loop updates. `GameEff` shows the common ones.
class BaseEff : public EntityGame {
public:
    virtual void Intialize() {}
    virtual void DoUpdate() {}
    virtual void DoDestroy() { isDestroy = true; }
};

}  // namespace game
