#pragma once

#include "hero/skills/base_skill.h"

namespace game {

class BulletAllwaysDamge;
class EffWeaponLine;

// Indexed by level.
struct CfgLineWeapon {
    List<float> size;
    List<float> bounusDamage;

    void Describe(Fields& fields);
};

// The kendama: a ball on a string, held out ahead of the hero while the stick is dragged. It stays where it
// was sent last.
class SkillLineWeapon : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void Intialize() override;
    void AdapterPassivePlayer() override;

private:
    void ReadLevel() override;
    void DoActiveAllway() override;
    void Aim(Vec2 direction);

    Asset<CfgLineWeapon> cfgLineWeapon_;
    Ref<BulletAllwaysDamge> bullet_;
    Ref<EffWeaponLine> line_;

    Vec2 target_{0, 0};
};

}  // namespace game
