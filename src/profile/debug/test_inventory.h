#pragma once

// A full inventory for trying out the gear screens. Nothing in the game calls it: it replaces what the player
// owns.
namespace game::TestInventory {

// Fills gear and bag when there is no save file. The first call on a device deletes that file.
void CreateData();
// Every kind at every star and every material at the stars 0 to 9, in place of the gear owned.
void CreateEquipment();
// Some of every piece.
void CreateBags();

}  // namespace game::TestInventory
