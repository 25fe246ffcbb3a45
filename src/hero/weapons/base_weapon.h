#pragma once

#include "battle/core/config_game.h"
#include "battle/core/entity_game.h"
#include "framework/core/game_types.h"

namespace game {

class GearWeapon;
class HeroBullet;
class PlayerCharacter;

// A weapon that attacks by itself: every `fireReload` seconds it loads `countBullet` shots and fires them
// `fireRate` apart. A subclass says what its level's numbers are and what one shot is.
class BaseWeapon : public EntityGame {
public:
    TypeWeapon typeWeapon = TypeWeapon::NoneWeapon;
    // 0 to 5; 5 is awakened.
    int level = 0;
    // The hero's attack, and the factor that makes a shot's damage of it.
    float atk = 0;
    float atkBounus = 1;
    int countBullet = 1;
    // Seconds. A `fireRate` of 0 makes the whole reload one shot.
    float fireReload = 1;
    float fireRate = 0;
    float timeLifeActiveBullet = 0;
    // In the unit of the bullet's class.
    float speedBulletActive = 0;
    float sizeSkillActive = 1;
    // The fraction that gear has added to the attack speed.
    float bonusAtkSpeedIncome = 0;

    void Describe(Fields& fields) override;

    virtual void Initilize();
    virtual void DoUpdateWeapon();
    virtual void LevelUp(int newLevel);
    // Applies the level: reads its row of the config, adds the gear, calls `AddPassivePlayer`, sets the look.
    virtual void AdapterPassivePlayer() {}
    void Apply() { AdapterPassivePlayer(); }
    // Awakens it when both it and its paired passive have their last ordinary level.
    void DoAwakePower(const PlayerCharacter& hero);
    // Makes the hero play its attack clip, from now on.
    virtual void AddAttack();
    // One shot.
    virtual void Fire() { DoActiveWeapon(); }
    virtual void DoActiveWeapon() {}
    // At every reload.
    virtual void PlaySound() {}
    // For the reload bar: 1 right after a reload, 0 at the next.
    virtual float GetNormalTimeReload() const;

    void AddAtkSpeed(float amount);
    // The damage of one shot.
    float GetAtk() const { return atk * atkBounus; }
    bool IsLevelMax() const { return level >= ConfigGame::LevelAwakePower - 1; }
    bool IsAwakeSkill() const { return level >= ConfigGame::LevelAwakePower; }

protected:
    // Scales the numbers just read by the hero's passives and, for the main weapon, by the skill tree.
    void AddPassivePlayer();
    // The hero's aim, turned clockwise.
    static Vec2 AimDirection(float fanDegrees = 0);
    // Turns a child that is drawn facing right along the aim.
    static void PointAlongAim(Node& look);
    // Gives a bullet this level's look, size, speed and damage, and has it move already in this frame.
    void Launch(HeroBullet& bullet, Vec2 position) const;
    // The plain or the awakened picture of that name.
    Sprite LevelSprite(const std::string& name) const;

    // The worn weapon gear or, when that is of another kind, one without bonuses.
    template <class Gear>
    static const Gear& GetWeapon() {
        static const Gear plain;
        const auto* worn = dynamic_cast<const Gear*>(&WornWeapon());
        return worn ? *worn : plain;
    }

    // Shots left of this reload, and the seconds to the next shot and the next reload.
    int ammo_ = 0;
    float timeFireRate_ = 0;
    float fireReloadCurr_ = 0;

private:
    static const GearWeapon& WornWeapon();
    void ReadDebugKeys();
};

}  // namespace game
