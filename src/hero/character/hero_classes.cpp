#include "hero/character/hero_classes.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(CharacterFighter);

void CharacterFighter::DoActiveSuperPower() {
    PlayerCharacter::DoActiveSuperPower();
    // JOIN(BulletGod): shake the camera; one at the hero, with GetAtk() * 40 set before its Initlize
}

}  // namespace game
