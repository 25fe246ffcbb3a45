#pragma once

#include "battle/core/entity_game.h"

namespace game {

class PlayerCharacter;

// What an enemy or a crate drops.
NAMED_ENUM(TypeItem, None, CrystalsSmall, CrystalsNormal, CrystalsLarget, CrystalsHuge, ItemBox, ItemHealth,
           ItemMaget, ItemMiniBoss, ItemExp1Level, ItemBoxRandom, ItemGold);

// `AnimMove` flies to the hero from within its collect radius; `Collider` waits to be stepped on.
NAMED_ENUM(TypeMoveItem, AnimMove, Collider);

// Something on the ground for the hero to collect. Pickups go by distance and have no body. Place one before
// `Initlize`: most begin with a hop from where they then are.
class BaseItem : public EntityGame {
public:
    TypeMoveItem typeMoveItem = TypeMoveItem::AnimMove;
    // The flight to the hero takes 1 / speed seconds.
    float speed = 3;
    // It is on its way to the hero.
    bool isCollect = false;

    virtual void Initlize();
    virtual void DoUpdate();
    // The collection: ends the pickup and applies it.
    virtual void DoActive();
    virtual bool IsPulledByMagnet() const { return true; }

    // A hop from `position`, during which it cannot be collected.
    void StartAnim(Vec2 position);
    // Starts the flight to the hero.
    void Collect();
    // A magnet's pull: straight to the hero at a steady speed.
    void DoMoveDirect();

    void Describe(Fields& fields) override;
    void OnUnActive() override;

protected:
    virtual void PlaySound() {}
    float DistanceToHero() const;

    Ref<PlayerCharacter> hero_;

private:
    struct Hop {
        Vec2 from;
        // Chosen in the first update.
        std::optional<Vec2> to;
        float progress = 0;
    };
    struct Flight {
        Vec2 from;
        float seconds = 0;
    };

    void UpdateHop();
    void UpdateFlight();
    void UpdatePull();

    std::optional<Hop> hop_;
    std::optional<Flight> flight_;
    bool isPulled_ = false;
};

}  // namespace game
