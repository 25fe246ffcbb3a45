#pragma once

#include "hero/weapons/base_weapon.h"

namespace game {

class CharacterGunAuto;

// A level's turret. Its attack, defence and hit points are fractions of the hero's.
struct CfgSolider {
    float mDamage = 0;
    float mArmor = 0;
    float mHp = 0;
    // Seconds of a reload.
    float mSpeedAtk = 0;
    float mRange = 0;
    int mNumBullet = 0;
    float mSize = 1;

    void Describe(Fields& fields);
};

// Indexed by level.
struct CfgTessen {
    List<int> mNumSolider;
    List<CfgSolider> mCdfSolider;
    // Seconds of the fan's reload, and between summons.
    List<float> mSpeedAtk;
    List<float> mSpeedSummon;
    List<float> mDamage;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// The fan: it throws a gust along the aim, and keeps replacing a ring of turrets, which it also updates.
class WeaponSummoner : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void DoUpdateWeapon() override;
    void LevelUp(int newLevel) override;
    void AdapterPassivePlayer() override;
    void DoActiveWeapon() override;
    // The progress towards the next summon.
    float GetNormalTimeReload() const override;

private:
    // The summon timer's step.
    void DoSummoner();
    void Summon();
    void PlaceTurret(Vec2 position);
    void UpdateTurrets();

    Asset<CfgTessen> cfgTessen_;
    Ref<SpriteRenderer> imgSword_;
    Ref<Animator> animator_;

    List<Ref<CharacterGunAuto>> allCharacterGunAuto_;
    // Seconds between summons, and to the next.
    float timeDelaySummon_ = 1;
    float timeToSummon_ = 0;
};

}  // namespace game
