#pragma once

#include "hero/bullets/hero_bullet.h"

namespace game {

class EffShadown;

// A stone that bounces about in the view and is spent after its last bounce. Its `speed` is in units a
// second.
class BulletReflect : public HeroBullet {
public:
    int countReflectMax = 3;

    BulletReflect() : HeroBullet(&PerkDamakgeInfo::SkillReflectLimit) {}

    void OnUnActive() override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    int countReflect_ = 0;
    UseRef<EffShadown> effShadown_;
};

}  // namespace game
