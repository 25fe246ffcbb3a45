#pragma once

namespace game {

struct BattleMode;

// Spends the mode's stamina. A player who has too little is offered more instead.
bool PayForBattle(const BattleMode& mode);

// What both Play buttons do: pays the stamina and starts the profile's current map with the hero in use. A
// refusal tells the player why and changes nothing.
void PlayCampaign();

}  // namespace game
