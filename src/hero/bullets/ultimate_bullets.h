#pragma once

#include "hero/bullets/base_bullet.h"

// What the heroes' ultimates fire, and the shield that stays on the hero. None feeds a damage total.
namespace game {

// The Fighter's ring: `Initlize` strikes every enemy near the hero, so `damage` must be set before.
class BulletGod : public BaseBullet {
public:
    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    // Its reach from the hero.
    float maxSize_ = 0;
};

// A bullet whose look is a skeleton with the clip "animation".
class SkeletonBullet : public BaseBullet {
public:
    void Describe(Fields& fields) override;

protected:
    Ref<Skeleton> animationSword_;
};

// The Assassin's blade, which rises over the screen from below.
class BulletNinjaGod : public SkeletonBullet {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
};

// The Summoner's beam. Its template's spin sweeps it round.
class BulletLazeGod : public BaseBullet {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

// The Sword Master's slash, which lands on everything in view after a moment.
class BulletSwordGod : public SkeletonBullet {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    // Seconds until it lands; unset once it has.
    std::optional<float> timeActive_;
};

// One of the Warrior's fists: it knocks back and flies on.
class BulletBoxingGod : public BaseBullet {
public:
    void DoActiveBullet(BaseCharacter& target) override;
};

// One of the Wizard's bolts: it falls, and leaves a blast however it ends.
class BulletWizardMagicGod : public BaseBullet {
public:
    void DoMove() override;
    void DoDestroy() override;
};
class BulletExplosionMagicGod : public BaseBullet {};

// One of the Sniper's shells: harmless while its mark closes in, then a blast.
class BulletSuperGun : public SkeletonBullet {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

// Waits on the hero until an enemy touches it, then refuses every hit until it ends.
class BulletShield : public BaseBullet {
public:
    // Seconds from that touch.
    float timeLifeActiveShield = 0;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter& target) override;

private:
    // With the bool "active".
    Ref<Animator> look_;
    bool active_ = false;
};

}  // namespace game
