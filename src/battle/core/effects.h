#pragma once

#include "battle/core/base_eff.h"

namespace game {

class BaseCharacter;
class PlayerCharacter;

// Stays on a character, when it was given one, until that leaves the battle.
class EffMove : public BaseEff {
public:
    void SetUp(BaseCharacter& character);

    void DoUpdate() override;
    void OnUnActive() override;

private:
    UseRef<BaseCharacter> character_;
};

// Ends after two seconds. Its kinds differ only in their templates.
class EffAutoDestroy : public EffMove {
public:
    static constexpr float kLifetime = 2;
    // Seconds left.
    float time = kLifetime;

    void DoUpdate() override;
    void OnUnActive() override;
};

class EffBoss : public EffAutoDestroy {};
class EffBoss1 : public EffAutoDestroy {};
class EffBossAtk : public EffAutoDestroy {};
class EffBossDead : public EffAutoDestroy {};
class EffCharacterDead : public EffAutoDestroy {};
class EffCharacterStart : public EffAutoDestroy {};
class EffCrack : public EffAutoDestroy {};
class EffExplosion : public EffAutoDestroy {};
class EffLevelUp : public EffAutoDestroy {};
class EffReborn : public EffAutoDestroy {};
class EffStepGround : public EffAutoDestroy {};
class EffUnltimate : public EffAutoDestroy {};

// The dust behind a charging boss. It lingers for a while after `DestroySmoke`.
class EffSmoke : public EffMove {
public:
    void DestroySmoke() { unActive_ = true; }

    void DoUpdate() override;
    void OnUnActive() override;

private:
    float time_ = 1;
    bool unActive_ = false;
};

// The puff of a dying enemy, in one of several looks.
class EffDead : public BaseEff {
public:
    void Describe(Fields& fields) override;
    void Intialize() override;
    void DoUpdate() override;
    void OnUnActive() override;

private:
    List<Ref<Node>> deads_;
    float timeLife_ = 0.6f;
    float time_ = 0;
};

// A shadow on the ground that lasts as long as the node that casts it is active.
class EffShadown : public BaseEff {
public:
    void SetUp(Vec2 offset, Node& follow, Vec2 size);

    void DoUpdate() override;

private:
    Ref<Node> follow_;
};

// A mark that stays on the hero.
class EffShield : public BaseEff {
public:
    void DoUpdate() override;
};

// An arrow at the screen's edge that points the way to something off screen. It lives on the screen layer.
class EffDirectBox : public BaseEff {
public:
    // What it points at.
    UseRef<EntityGame> target;
    // The arrow, which turns and hides; the effect's own node carries it to the edge.
    Ref<Node> img;

    void Describe(Fields& fields) override;
    void Intialize() override;
    void DoUpdate() override;
    void OnUnActive() override;

private:
    Ref<PlayerCharacter> player_;
};

}  // namespace game
