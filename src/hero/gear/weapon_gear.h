#pragma once

#include "hero/gear/base_gear.h"

// What each weapon's rarity adds to it. The weapons read these fields; the defaults are a common item's.
namespace game {

class BaseCharacter;

class GearWeaponLaze : public GearWeapon {
public:
    // More beams in a fan, and more fans in a reload.
    int bonusWaveBullet = 0;
    int bonusBullet = 0;
    // The middle beams deal double damage.
    bool bonusx2Damage = false;

    GearWeaponLaze() : GearWeapon(TypeWeapon::LazeSword) {}

private:
    void ReloadData(const Row& row) override;
};

class GearWeaponSword : public GearWeapon {
public:
    float forceKnockBack = 2;
    // The slash's arc in degrees.
    float mBonusSlash = 90;

    GearWeaponSword() : GearWeapon(TypeWeapon::Sword) {}

private:
    void ReloadData(const Row& row) override;
};

// The best also finish off enemies that are nearly dead.
class GearWeaponBoxing : public GearWeapon {
public:
    float BonusAtkBoxing = 0;
    float forceKnockBack = 0.7f;

    GearWeaponBoxing() : GearWeapon(TypeWeapon::Boxing) {}

private:
    void ReloadData(const Row& row) override;
};

class GearMagicWand : public GearWeapon {
public:
    float atkBonusMagic = 0;
    float sizeBonusMagic = 0;
    // Every so many shots also go backwards; 0 is never.
    int magicActive = 0;

    GearMagicWand() : GearWeapon(TypeWeapon::MagicStick) {}

private:
    void ReloadData(const Row& row) override;
};

class GearSummoner : public GearWeapon {
public:
    // More turrets.
    int bonusSummon = 0;
    // Each ends in an `Explosion`.
    bool activeExplosion = false;

    GearSummoner() : GearWeapon(TypeWeapon::Summoner) {}

    static void Explosion(const BaseCharacter& turret);

private:
    void ReloadData(const Row& row) override;
};

// The best also gives a second chance of a critical hit on wounded enemies.
class GearShuriken : public GearWeapon {
public:
    int bonusBullet = 0;
    float bonusAtkShuriken = 0;

    GearShuriken() : GearWeapon(TypeWeapon::Ninja) {}

private:
    void ReloadData(const Row& row) override;
};

class GearGun : public GearWeapon {
public:
    // A whole percentage off the reload.
    float bonusSpeedAtk = 0;
    // The bullets pierce.
    bool ingnoreBlock = false;
    int bonusBulletWave = 0;

    GearGun() : GearWeapon(TypeWeapon::Gun) {}

private:
    void ReloadData(const Row& row) override;
};

class GearThorHammer : public GearWeapon {
public:
    bool flyBack = false;
    // More jumps for each chain bolt.
    int bonusThunder = 0;
    // The super thunder lasts longer.
    bool specialSkill = false;

    GearThorHammer() : GearWeapon(TypeWeapon::ThorHammer) {}

private:
    void ReloadData(const Row& row) override;
};

// Empty hands: it has no row and adds nothing.
class GearNoneWeapon : public GearWeapon {
public:
    GearNoneWeapon() : GearWeapon(TypeWeapon::NoneWeapon) {}

    void Intialize(const DataGear&, BonusGear&) override {}
};

}  // namespace game
