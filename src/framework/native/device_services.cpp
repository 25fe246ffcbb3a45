/*
 * Passes the game's requests to the phone's side or to the engine's Host, which also supplies the
 * safe area and the language.
 */
#include "framework/native/device_services.h"

#include "engine/engine.h"
#include "engine/io/storage.h"
#include "framework/core/config.h"
#include "framework/native/phone.h"

namespace game::GameHelper {

void Vibration(bool isShort) {
    // Vibration counts as switched on until the setting has been stored.
    if (Prefs::GetInt(Config::KEY_VIBRATION, 1) != 0) FILE_GAME_HELPER.Call("vibrationShort", {isShort});
}

float GetLeftSafeArea() {
    return Engine::GetHost().safeArea.min.x;
}

float GetUpSafeArea() {
    // y grows upwards, so the inset is what remains above the area: a height of 1920 and a max.y
    // of 1840 give 80.
    return kScreenHeight - Engine::GetHost().safeArea.max.y;
}

float GetRightSafeArea() {
    return kScreenWidth - Engine::GetHost().safeArea.max.x;
}

float GetBottomSafeArea() {
    return Engine::GetHost().safeArea.min.y;
}

void OpenUrl(const std::string& url) {
    if (const auto& open = Engine::GetHost().openUrl) open(url);
}

void ShareApp() {
    FILE_GAME_HELPER.Call("shareApp");
}

void RateApp() {
    FILE_GAME_HELPER.Call("rate");
}

std::string GetLanguage() {
    return Engine::GetHost().language == "vi" ? "VI" : "EN";
}

}  // namespace game::GameHelper
