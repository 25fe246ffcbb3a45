/*
 * Credits each hit to the damage total chosen at construction or by `FeedTotal`, after the base
 * handling of the hit, and switches between the normal and the awakened look.
 */
#include "hero/bullets/hero_bullet.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(HeroBullet);

void HeroBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    OPTIONAL(upgrade1_, upgrade2_);
}

void HeroBullet::OpenUpdate(bool isAwake) {
    isAwake_ = isAwake;
    if (upgrade1_) upgrade1_->SetActive(!isAwake);
    if (upgrade2_) upgrade2_->SetActive(isAwake);
}

void HeroBullet::DoActiveBullet(BaseCharacter& target) {
    BaseBullet::DoActiveBullet(target);
    CountDamage();
}

void HeroBullet::CountDamage(int hits) const {
    // This is the bullet's own `damage`, not what the target lost after armor.
    if (total_) CoreGame::PerkDamakgeInfo.*total_ += damage * hits;
}

}  // namespace game
