#pragma once

#include "battle/core/entity_game.h"

namespace game {

class BaseEnemy;

NAMED_ENUM(TypeAnim, Idle, Atk, Move, Dead, TrampLing, Hit, Skill1, Skill2, Skill3, Skill4);
NAMED_ENUM(TypeEffect, Slow, Stun, KnockBack, Hit, WaitAtk, Trampling);

// The stat asset of a hero or an enemy, at level 1.
struct StatusHero {
    float atk = 0;
    float hp = 0;
    float def = 0;
    // An enemy with 100 walks one unit a second, a hero four.
    float moveSpeed = 0;
    // Seconds between an enemy's shots, their reach in units, and their speed in hundredths of a unit a
    // frame.
    float atkSpeed = 0;
    float atkrange = 0;
    float bulletSpeed = 0;
    // The share of a knock-back's force that moves it: 0.1 to 1.
    float weight = 1;

    void Describe(Fields& fields);
};

// A status effect: it lasts some seconds of its owner's updates.
struct EffCharacter {
    TypeEffect typeEff = TypeEffect::Hit;
    float seconds = 0;
    // While it runs, the owner neither moves nor attacks.
    bool holds = false;
    // Every update, with the progress from 0 to 1.
    std::function<void(float)> onStep = {};
    // Undoes the effect, however it ends. Neither callback may add or remove effects.
    Action onEnd = {};
    float elapsed = 0;
};

// Any fighting body: the hero, a turret, an enemy. It holds the stats, the animation state, the status
// effects and the death countdown. Its owner calls `DoUpdateCharacter` once a frame.
class BaseCharacter : public EntityGame {
public:
    // Without one, the stats stay as their owner wrote them.
    Asset<StatusHero> dataCharacter;
    Ref<Body> body;
    // Optional: the picture that status effects tint and death hides.
    Ref<Graphic> sprite;
    // Of the damage numbers over this character.
    Color colorText = colors::kGreen;

    int levelCurr = 1;
    float hpCurr = 0;
    // The hit points right after the set-up.
    float hpInit = 0;
    float atkCurr = 0;
    float defCurr = 0;
    float atkSpeed = 0.5f;
    float atkRange = 0;
    float speed = 0;
    // Scales the speed; slows lower it.
    float mPercentSpeed = 1;
    TypeAnim animCurr = TypeAnim::Idle;
    bool isDead = false;

    // When the death countdown ends.
    Callbacks<> actionDeadDone;
    // Every update that no effect holds, before the skills.
    Callbacks<> actionWaitAnimAtk;

    void Describe(Fields& fields) override;
    void OnUnActive() override;

    virtual void Initialze();
    virtual void ReLoadData() { LoadLevelStats(); }
    virtual void DoUpdateCharacter();
    virtual void DoUpdateSkill() {}
    virtual void Move() {}
    // Around the battle's pauses.
    virtual void Stop();
    virtual void Resume() {}
    // Null for a hero or a turret. The frame loop asks every character, so this stands in for a cast.
    virtual BaseEnemy* AsEnemy() { return nullptr; }
    // Asks the memory for what choosing targets reads of it, reading nothing: a walk over a crowd calls it
    // some characters ahead.
    virtual void PrefetchTarget() const { __builtin_prefetch(&isDead); }

    virtual float GetAtk() const { return atkCurr; }
    virtual float GetHpMax() const;
    virtual float GetSpeed() const;

    // `reaction` plays in place of `AnimHit`, and only when the hit lands.
    virtual void DoGetHit(float damage, const Action& reaction = {}, bool ignoreArmor = false);
    // A character that does not override one of these three ignores that hit altogether.
    virtual void DoGetHitKnockBack(float /*seconds*/, float /*force*/, float /*damage*/) {}
    virtual void DoGetHitStun(float /*seconds*/, float /*damage*/) {}
    virtual void DoGetHitSlow(float /*seconds*/, float /*percentSlow*/, float /*damage*/) {}
    void DoGetHitTrampling(float damage);
    // Takes the damage off the hit points and answers the loss.
    virtual int HitHp(float damage, bool ignoreArmor);
    virtual void AddHealth(float health) { hpCurr += health; }

    // After the wait `OnDeadComplete` runs and the character ends.
    virtual void DoDead(float timeWaitTodead);
    virtual void OnDeadComplete() { actionDeadDone(); }

    // Does nothing for the state it is in, unless forced. `Hit` is a reaction and leaves the state alone.
    void PlayAnim(TypeAnim anim, bool force = false);
    virtual void AnimIdle() {}
    virtual void AnimAtk() {}
    virtual void AnimMove() {}
    virtual void AnimDead() {}
    virtual void AnimTrampLing() {}
    virtual void AnimHit() {}
    virtual void AnimSkill1() {}
    virtual void AnimSkill2() {}
    virtual void AnimSkill3() {}
    virtual void AnimSkill4() {}

    void AddEff(EffCharacter effect) { effHits_.push_back(std::move(effect)); }
    // Ends every effect of that kind now.
    void RemoveEff(TypeEffect type);
    bool IsContainEffHit(TypeEffect type) const;
    // Stunned or being knocked back.
    bool IsCrowdControl() const;

protected:
    // Turns a stat asset's `moveSpeed` into units a second.
    static constexpr float kSpeedUnit = 0.01f;
    // Turns a height on the map into the z that draws lower characters in front.
    static constexpr float kDepthPerUnit = 0.01f;

    // The asset's stats, grown to `levelCurr`.
    void LoadLevelStats();
    // The part of a death that all share: the body leaves the physics and the countdown starts.
    void StartDying(float seconds);
    void TintSprite(Color color) const;

    // The steps of an update, for classes that order them differently. True when dying or dead.
    bool UpdateDeath();
    // True when an effect holds the character.
    bool UpdateEffects();

private:
    template <class Test>
    void EndEffects(Test test);

    std::vector<EffCharacter> effHits_;
    std::optional<float> deathWait_;
};

}  // namespace game
