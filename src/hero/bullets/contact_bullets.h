#pragma once

#include "hero/bullets/hero_bullet.h"

// The hero's projectiles that hurt what they touch.
namespace game {

class MainWeaponBullet : public HeroBullet {
public:
    MainWeaponBullet() : HeroBullet(&PerkDamakgeInfo::mainWeapon) {}
};

// These differ only by template.
class BulletGun : public MainWeaponBullet {};
class BulletGunAuto : public MainWeaponBullet {};
class BulletFollowDirect : public MainWeaponBullet {};
class BulletFanHand : public MainWeaponBullet {};
class BulletSuperThunder : public MainWeaponBullet {};

// The sword's slash. With a force it knocks back, and is never spent.
class BulletSword : public MainWeaponBullet {
public:
    // Units, and the seconds that the push takes.
    float force = 0;
    float timeForce = 0;

    void Describe(Fields& fields) override;
    void DoActiveBullet(BaseCharacter& target) override;
};

// A hurled console.
class BulletThrowDirect : public HeroBullet {
public:
    BulletThrowDirect() : HeroBullet(&PerkDamakgeInfo::SkillThrowWeapon) {}

    void OnUnActive() override;
};

// The tire, which its skill moves and bounces.
class BulletAllwaysActive : public HeroBullet {
public:
    BulletAllwaysActive() : HeroBullet(&PerkDamakgeInfo::SkillReflectScreen) {}
};
class BulletBallReflect : public BulletAllwaysActive {};

// A thrown thing's scene object; it is no bullet and does nothing by itself.
class BulletThrow : public Component {};

// A card, which also takes a share of its target's maximum hit points.
class BulletCard : public HeroBullet {
public:
    float hitPercentMaxHp = 0;

    BulletCard() : HeroBullet(&PerkDamakgeInfo::SkillThrowCard) {}

    void Describe(Fields& fields) override;
    // Shows the last face when awakened, else any other.
    void OpenUpdate(bool isAwake) override;
    void DoActiveBullet(BaseCharacter& target) override;

private:
    List<Ref<Node>> cards_;
};

// A blade that knocks back and is never spent: a saw or, on a node named "eff", a main weapon's hitbox.
class BulletKnockBack : public HeroBullet {
public:
    // The seconds that the push takes, and its units.
    float delayKnockBack = 0;
    float force = 0;

    BulletKnockBack() : HeroBullet(&PerkDamakgeInfo::SkillDeathSaw) {}

    void Describe(Fields& fields) override;
    void Awake() override;
    void DoActiveBullet(BaseCharacter& target) override;
};

// A spinning ring that carries saws outwards from its middle. It updates them, and they leave with it.
class BulletSaw : public BaseBullet {
public:
    int countBullet = 0;
    float radiusSaw = 0;
    // Units a second, outwards.
    float speedMove = 0;
    float sizeBullet = 1;
    bool isAwake = false;

    void Describe(Fields& fields) override;
    // A ring that its skill replaces is still in the battle's list, so the pool must not hand it out again.
    bool IsDestroy() const override { return isDestroy; }
    void OnUnActive() override;
    void DoMove() override;

    // Builds the saws anew from the fields above and `damage`.
    void SpawnSaw();

private:
    void ClearRing();

    List<Ref<BulletKnockBack>> skillSaws_;
    float radius_ = 0;
};

// The counter-attack's shock wave, which stays on the hero.
class BulletTakeHit : public BaseBullet {
public:
    void DoMove() override;
};

}  // namespace game
