#pragma once

#include "battle/core/config_game.h"
#include "battle/core/entity_game.h"
#include "engine/physics/physics.h"

namespace game {

class BaseCharacter;

// Any projectile, area or blast, the hero's or an enemy's. It moves once a frame, lives a set time and hits
// the characters of one layer that its trigger touches. The pool resets little: a shooter sets what it needs.
class BaseBullet : public EntityGame, public ContactListener {
public:
    // The one layer that it hits: a number, not a mask.
    int layerMask = ConfigGame::LayerEnemy;
    // Once spent it takes no further contacts, not even those of the same physics step.
    bool activeOneTime = false;
    // A hit does not spend it, and it hears of contacts that last.
    bool activeAllways = false;
    bool ignoreArmor = false;
    // Seconds; 0 is endless.
    float timeLife = 0;
    float timeLifeCurr = 0;
    float damage = 0;
    // Units a frame.
    float speed = 0;
    // Degrees a frame, from `DoMove` and about as much again from `DoUpdate`.
    float speedRotation = 0;
    // Of any length.
    Vec2 direct{0, 0};
    // Every frame, before the move.
    Callbacks<> actionWaitBullet;
    // Unset for a bullet whose template has none.
    Ref<Body> body;

    void Describe(Fields& fields) override;
    void OnUnActive() override;

    // Shows it and aims it at the enemies' layer.
    virtual void Initlize(Vec2 direction = {0, 0});
    // Turns the bullet's up axis along `direction`.
    void Face(Vec2 direction) const;

    // One frame: called by the battle, or by the owner of a child bullet.
    void DoUpdate();
    virtual void DoMove();
    // Spends it, by a hit or by age. Bombs explode here.
    virtual void DoDestroy() { isDestroy = true; }

    // A target's contact begins, lasts (persistent bullets only) and ends.
    virtual void DoActiveBullet(BaseCharacter& target);
    virtual void DoActiveBulletStay(BaseCharacter& /*target*/) {}
    virtual void DoActiveBulletExit(BaseCharacter& /*target*/) {}
    // At every contact that begins.
    virtual void PlaySound();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    // The usual hit, with another amount.
    void Strike(BaseCharacter& target, float amount, bool pierceArmor);
    // Whether the hero's gear makes it immune to this bullet's lasting contact.
    bool IsVetoed();

private:
    // Null when the collider has no character, or this bullet takes no more contacts.
    BaseCharacter* TargetOf(const Collider& other) const;
};

}  // namespace game
