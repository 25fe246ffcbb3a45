#pragma once

#include "framework/game.h"

// What the game asks of the device itself.
namespace game::GameHelper {

// Nothing while vibration is switched off.
void Vibration(bool isShort);

// Pixels that a notch or a system bar covers at each edge.
float GetLeftSafeArea();
float GetUpSafeArea();
float GetRightSafeArea();
float GetBottomSafeArea();

// In the system's browser.
void OpenUrl(const std::string& url);
void ShareApp();
void RateApp();
// The system's language, "VI" or "EN". The game's own is a setting of the profile.
std::string GetLanguage();

}  // namespace game::GameHelper
