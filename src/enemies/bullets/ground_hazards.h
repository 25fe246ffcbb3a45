#pragma once

#include "enemies/bullets/bullet_enemy.h"

// What the enemies leave lying on the ground.
namespace game {

// Poison that hurts the hero twice a second while it stands inside. No blocker removes it and no guard
// against bullets softens it, but gear can make the hero immune.
class BulletEnemyChemical : public BaseBullet {
public:
    // How far it reaches: its collider's radius times the scale it had before `Initlize`.
    float sizeExplosion = 0;

    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter& /*target*/) override {}

private:
    float delayTimeActiveBullet_ = 0;
};

class BulletEnemyChemical2 : public BulletEnemyChemical {};

// A puddle that counts as a bullet: it hits whoever touches it, and then needs a while to rearm.
class BulletEnemyChemical3 : public BulletEnemy {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter& /*target*/) override {}
    void OnTriggerStay(Collider& other) override;

private:
    float delayTimeActiveBullet_ = 0;
    bool active_ = false;
};

// Quicksand: it hurts the hero on entering, and slows it while inside.
class BulletEnemySand : public BaseBullet {
public:
    // Whether it bursts out and swirls, or just lies there.
    void SetShowWithAnim(bool isAnim);

    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoActiveBulletStay(BaseCharacter& target) override;
    void DoDestroy() override;

private:
    Ref<Node> mSandAnim_;
    Ref<Node> mSandStatic_;
    Ref<Node> mSandExp_;
};

}  // namespace game
