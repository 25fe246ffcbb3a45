#pragma once

#include "battle/core/base_item.h"
#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "hero/character/base_character.h"

namespace game {

class EffEnemyShield;
class PlayerCharacter;

// Every enemy, mini-boss and boss: the chase, contact damage, the pipeline that all damage passes through,
// slows, stuns and knock-backs, and the death with its drop. Thousands are updated in a frame, so an update
// allocates nothing and looks nothing up.
class BaseEnemy : public BaseCharacter, public ContactListener {
public:
    // Gear makes the dead explode, so they show no puff. Each battle's set-up clears it.
    static inline bool isExplosion = false;

    // The look, which is squashed and pulsed; the root is mirrored, and its depth sorts the drawing.
    Ref<Node> transLayer;
    // Optional, with the bool "Atk".
    Ref<Animator> anim;
    // The look's scale in the template.
    Vec2 initSize{1, 1};

    // The spawner writes these three, and the stats, after the set-up.
    TypeItem typeItem = TypeItem::None;
    float bonusSpeed = 0;
    // Units a second.
    float speedSpecialMove = 0;

    // Hits that its shield will still swallow.
    int countIgnoreDamage = 0;
    // Seconds since the spawn.
    float timeLife = 0;
    float disWithCharacter = 0;
    // The heading of the last step, and the axis of a knock-back.
    Vec2 direct{0, 0};
    // False for a while after each contact hit.
    bool canAtk = true;
    // Whether weapons and skills may pick it.
    bool canTarget = true;
    // At the end of every update.
    Callbacks<> actionExtraUpdate;

    void Describe(Fields& fields) override;
    void OnUnActive() override;

    // An enemy without hit points, as every one from the pool is, takes its asset's stats. May be repeated.
    void Initialze() override;
    // Subclasses restart their timers here.
    void ReLoadData() override {}
    // Takes the stats of its asset at `levelCurr`.
    void ReloadData2() { LoadLevelStats(); }
    void DoUpdateCharacter() override;
    // Refreshes `disWithCharacter` and the root's depth.
    void DoUpdateLayer();
    float GetHpMax() const override { return hpInit; }
    float GetSpeed() const override;
    virtual bool IsBoss() const { return false; }

    // One step of the chase.
    void Move() override;
    // Faces along `direct`; `DoFlip` first points that at the hero.
    void Flip();
    void DoFlip();
    // Gives up the chase for a straight run that shoves others aside, and ends after ten seconds.
    void DoActiveSpecialMove(Vec2 direction);
    PlayerCharacter& Hero() const;
    Vec2 DirectionToHero() const;

    // The contact hit.
    virtual void DoEngagePlayer(BaseCharacter& target);
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;

    void DoGetHit(float damage, const Action& reaction = {}, bool ignoreArmor = false) override;
    void DoGetHitSlow(float seconds, float percentSlow, float damage) override;
    void DoGetHitStun(float seconds, float damage) override;
    void DoGetHitKnockBack(float seconds, float force, float damage) override;
    // Pushes by exactly `force` units against `axis` (default: its heading), within the map.
    // It moves bosses too.
    void DoGetHitKnockBackNoMass(float seconds, float force, float damage);
    void DoGetHitKnockBackNoMass(float seconds, float force, float damage, Vec2 axis);

    void DoDead(float timeWaitTodead) override;
    // Leaves without a death: no hook, no puff, no drop.
    void Kill() { isDestroy = true; }
    // One that has fallen far behind is brought back to the hero instead of being removed.
    virtual bool IsWorthFetching() const { return false; }
    BaseEnemy* AsEnemy() override { return this; }
    void PrefetchTarget() const override {
        __builtin_prefetch(&isDead);
        __builtin_prefetch(&canTarget);
        __builtin_prefetch(&disWithCharacter);
    }

    void AnimAtk() override { DoWaitAtk(); }
    // Strikes the attack pose for a moment, then walks on.
    void DoWaitAtk();
    void AnimHit() override;
    void AnimTrampLing() override;

protected:
    void FaceTowards(float x);
    // A daily modifier makes slows, stuns and knock-backs mere hits.
    bool IsImmuneToControl() const;

private:
    void RunStraight();
    float ModeSpeedFactor() const;
    bool MayStrike(const Collider& other) const;
    void PushTo(Vec2 target, float seconds);
    void Squash(float height) const;
    void ShowStatus(Color tint, float animSpeed) const;
    void SetAnimSpeed(float animSpeed) const;

    Ref<PlayerCharacter> hero_;
    UseRef<EffEnemyShield> shield_;
    Tween push_;
    // The root's scale in the template; unset until the first set-up.
    std::optional<float> mLocalScale_;
    // Seconds left of the straight run.
    std::optional<float> specialMove_;
};

}  // namespace game
