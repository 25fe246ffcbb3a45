#pragma once

#include "framework/battle_support/pool.h"

namespace game {

// Anything that lives and dies in a battle: a character, a bullet, a pickup, an effect, a main weapon. It is
// handed out by its pool, joins through a wait list, is updated by the frame loop, sets `isDestroy`, and is
// taken back. It has no per-frame hook of its own.
class EntityGame : public Pooled {
public:
    std::string nameEntity;
    // It has ended; the frame loop returns it to its pool. Only then does `IsDestroy()` answer true.
    bool isDestroy = false;

    void Destroy() { isDestroy = true; }

    // A subclass resets its own fields here, and calls its base.
    void OnUnActive() override {
        isDestroy = false;
        Pooled::OnUnActive();
    }

private:
    friend class CoreGame;
    // Whether it has joined one of the controller's live lists, and whether it is being taken out.
    bool isListed_ = false;
    bool isLeaving_ = false;
};

}  // namespace game
