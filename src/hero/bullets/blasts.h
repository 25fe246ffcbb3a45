#pragma once

#include "hero/bullets/hero_bullet.h"

// What a bomb leaves. A blast has radius 1 at scale 1, and hits once each enemy that it touches.
namespace game {

// Its bomb makes the noise.
class SilentBlast : public HeroBullet {
public:
    using HeroBullet::HeroBullet;

    void PlaySound() override {}
};

class BulletExplosion : public SilentBlast {
public:
    BulletExplosion() : SilentBlast(&PerkDamakgeInfo::SkillBomb) {}
};

class BulletExplosionGrenade : public SilentBlast {
public:
    BulletExplosionGrenade() : SilentBlast(&PerkDamakgeInfo::SkillBombExplosion) {}
};

class BulletExplosionStoneFromSky : public SilentBlast {
public:
    BulletExplosionStoneFromSky() : SilentBlast(&PerkDamakgeInfo::SkillStoneFromSky) {}
};

class BulletExplosionStun : public SilentBlast {
public:
    // Seconds.
    float timeStun = 0;

    BulletExplosionStun() : SilentBlast(&PerkDamakgeInfo::SkillBombStun) {}

    void DoActiveBullet(BaseCharacter& target) override;
};

class BulletExplosionMagic : public HeroBullet {
public:
    BulletExplosionMagic() : HeroBullet(&PerkDamakgeInfo::mainWeapon) {}
};

// Gear makes a dead enemy or a turret burst with this.
class BulletExplosionEnemy : public BaseBullet {};

}  // namespace game
