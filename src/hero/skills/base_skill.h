#pragma once

#include "battle/core/config_game.h"
#include "engine/physics/physics.h"
#include "framework/core/game_types.h"

namespace game {

class HeroBullet;
class PlayerCharacter;

// An attack that a perk card gives the hero. The battle scene holds one hidden object of each kind; once the
// hero owns it, it updates it every frame. A subclass says what its level's numbers are (`ReadLevel`) and
// what its attack is (`DoActive` after each cool-down, or `DoActiveAllway` every frame).
class BaseSkill : public Component, public ContactListener {
public:
    // The numbers of the level, with the passives on top. Those that `ReadLevel` leaves alone start from the
    // template's value every time.
    float atkBounus = 1;
    // Seconds: the cool-down, the life of what the attack leaves, and its slow or stun.
    float timeDelaySkill = 0;
    float timeLifeActiveSkill = 0;
    float timeEff = 0;
    float sizeSkillActive = 1;
    // In the unit of the bullet's class.
    float speedSkillActive = 0;

    TypeSkill typeSkill{};
    // 0 to 5; 5 is awakened.
    int level = 0;
    int countBullet = 0;
    bool isAllawayActive = false;

    void Describe(Fields& fields) override;

    // When the first card is taken.
    virtual void Intialize();
    virtual void LevelUp(int newLevel);
    // Applies the level anew: after a level-up, and after every passive.
    virtual void AdapterPassivePlayer();
    virtual void DoUpdate();
    // One level more, up to the awakened one.
    void LevelUpSkill();
    // Awakens it when both it and its paired passive have their last ordinary level.
    virtual void DoAwakePower(const PlayerCharacter& hero);
    // When an evolution uses it up.
    virtual void DoUnActive() { SetActive(false); }
    // A collider on the skill's own object kills whatever enemy it touches.
    void OnTriggerEnter(Collider& other) override;

    // The damage of one hit, from the hero's attack at this moment.
    float GetAtk() const;
    bool IsMaxSkill() const { return level >= ConfigGame::LevelAwakePower - 1; }
    bool IsLevelMax() const { return IsAwakeSkill(); }
    bool IsAwakeSkill() const { return level >= ConfigGame::LevelAwakePower; }

protected:
    // Copies the config's row for `level` into the fields above.
    virtual void ReadLevel() {}
    // Every frame, before the attack.
    virtual void DoMove() {}
    virtual void DoActive() {}
    virtual void DoActiveAllway() {}

    // Gives a bullet this level's look, size, speed, lifetime and damage.
    void Arm(HeroBullet& bullet) const;
    // From the hero to the nearest enemy, or along its aim when there is none.
    static Vec2 DirectionToNearest();
    // `countBullet` points around the hero, from `firstAngle` on: evenly spread, or `step` degrees apart.
    List<Vec2> RingAroundHero(float radius, float firstAngle, std::optional<float> step = {}) const;

    // Seconds to the next attack.
    float time_ = 0;

private:
    // So that passives never scale an already scaled number. The first call only takes the values down.
    void RestoreTemplateValues();

    List<float> templateValues_;
};

// A skill whose attack is a burst: `countBullet` shots, one after the other.
class BurstSkill : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void DoUpdate() override;

private:
    void DoActive() override { ammo_ = countBullet; }
    virtual void Shoot() = 0;

    // Seconds between two shots.
    float fireRate_ = 0;

    int ammo_ = 0;
    float timeFireRate_ = 0;
};

// A skill config with single values, which no skill reads.
struct CfgStormBreaker {
    float mAOE = 0;
    float mDamage = 0;

    void Describe(Fields& fields);
};

}  // namespace game
