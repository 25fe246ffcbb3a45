#pragma once

namespace game {

// What both Play buttons do: pays the stamina and starts the profile's current map with the hero in use. A
// refusal tells the player why and changes nothing.
void PlayCampaign();

}  // namespace game
