#pragma once

#include "engine/io/native.h"
#include "framework/game.h"

namespace game {

// One of the two service classes on the phone's side, whose static methods the game calls by name.
struct PhoneService {
    std::string_view className;

    // Skipped in the video build.
    void Call(std::string_view method, const std::vector<NativeValue>& arguments = {}) const;
    // Made in every build. No answer reads as false or 0.
    bool AskBool(std::string_view method, const std::vector<NativeValue>& arguments = {}) const;
    int AskInt(std::string_view method) const;
};

// Store, notifications, vibration and analytics.
inline constexpr PhoneService FILE_GAME_HELPER{"com.games.helper.game.GameHelper"};
// The ad networks.
inline constexpr PhoneService FILE_ADS_HELPER{"com.games.helper.ads.AdsHelper"};

}  // namespace game
