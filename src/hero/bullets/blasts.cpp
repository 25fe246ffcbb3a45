/*
 * Gives the stun blast its own hit, which passes stun and damage in one call and bypasses Strike,
 * so a hit does not spend the blast.
 */
#include "hero/bullets/blasts.h"

#include "engine/scene/fields.h"
#include "hero/character/base_character.h"

namespace game {

REGISTER_COMPONENT(BulletExplosion);
REGISTER_COMPONENT(BulletExplosionGrenade);
REGISTER_COMPONENT(BulletExplosionStoneFromSky);
REGISTER_COMPONENT(BulletExplosionStun);
REGISTER_COMPONENT(BulletExplosionMagic);
REGISTER_COMPONENT(BulletExplosionEnemy);

void BulletExplosionStun::DoActiveBullet(BaseCharacter& target) {
    target.DoGetHitStun(timeStun, damage);
    CountDamage();
}

}  // namespace game
