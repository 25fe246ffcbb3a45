#pragma once

#include "profile/gear/gear_types.h"

// What comes out of the shop's chests. Each draw adds its item to the player's gear and moves the pity
// counters of `Shops`; the caller saves.
namespace game::ChestDraws {

GearPtr GenSilver();
// Every tenth is Epic.
GearPtr GenGold();
// The supply: an Epic item within ten draws, and an Epic S item within forty.
GearPtr GenSEquipment();

// Counts one opened chest for the quests and the achievement.
void CountChest();

}  // namespace game::ChestDraws
