/*
 * Runs the application object's start-up, routes the phone's messages, and performs HTTP requests,
 * daily notifications and window sizing. Awake restores the stored flags; Start then measures the
 * safe area, calls the phone's side and runs the consent step, which lets the ads initialise.
 * Later messages from the phone arrive in OnMessage and are told apart by method name. LoadData
 * and PostData share the Fetch routine.
 */
#include "framework/native/my_app.h"

#include "engine/engine.h"
#include "engine/io/http.h"
#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "framework/core/config.h"
#include "framework/native/ads_manager.h"
#include "framework/native/device_services.h"
#include "framework/native/phone.h"

namespace game {

namespace {

constexpr std::string_view kHasRunKey = "key_run_first_x";
constexpr std::string_view kShowAppKey = "_key_show_app";
constexpr std::string_view kDailyNotifyKey = "key_daily_notify_x";
constexpr std::string_view kWindowHeightKey = "key_height_screen_x";

constexpr int kFallbackAdInterval = 30;
constexpr int kNotifyHour = 20;
constexpr int kDaysInWeek = 7;
constexpr float kWindowShareOfScreen = 0.87f;

}  // namespace

REGISTER_COMPONENT(MyApp);

void MyApp::Awake() {
    if (const auto& keepAwake = Engine::GetHost().keepAwake) keepAwake(true);
    if (!RegisterAlive()) return;
    mIsRemoveAds = Prefs::GetInt(Config::KEY_REMOVE_ADS) == 1;
    isPolicy = Prefs::GetInt(Config::KEY_POLICY) != 0;
}

void MyApp::Start() {
    // Awake may have refused this object, and a dying node must not register with the store or
    // start the ads a second time.
    if (node->IsDying()) return;
    mPadding = {GameHelper::GetLeftSafeArea(), GameHelper::GetUpSafeArea(), GameHelper::GetRightSafeArea(),
                GameHelper::GetBottomSafeArea()};
    for (float& inset : mPadding) {
        // A safe area that reaches past the game's screen gives a negative inset, such as 1080 -
        // 1100 = -20, which counts as no inset.
        inset = std::max(inset, 0.f);
    }
    registIAP();
    getIdxShowAds();
    OpenTrackATT();
    // The first start only leaves the mark; from the second on, notifications are asked for.
    if (Prefs::GetInt(kHasRunKey) != 0) {
        RequestDeviceNotify();
    } else {
        Prefs::SetInt(kHasRunKey, 1);
    }
}

void MyApp::OnMessage(std::string_view method, const std::string& text) {
    if (method == "nativeOnGetInfoInapp") {
        nativeOnGetInfoInapp(text);
    } else if (method == "nativeOnResultProduct") {
        nativeOnResultProduct(text);
    } else if (method == "nativeOnGetStatusATT") {
        OpenTrackATT();
    } else if (method == "nativeOnGetFull") {
        nativeOnGetFull(text);
    }
}

void MyApp::LoadData(std::string url, LoadStartCB stCB, LoadFailCB failCB, LoadSuccessCB succCB) {
    HttpRequest request{.url = std::move(url), .headers = {"Content-Type: application/json"}};
    StartRoutine(Fetch(std::move(request), std::move(stCB), std::move(failCB), std::move(succCB)));
}

void MyApp::PostData(std::string url, std::string text, LoadStartCB startCB, LoadFailCB failCB,
                     LoadSuccessCB successCB) {
    HttpRequest request{.url = std::move(url), .body = std::move(text)};
    StartRoutine(Fetch(std::move(request), std::move(startCB), std::move(failCB), std::move(successCB)));
}

// The parameters are taken by value because the routine outlives the call that started it. At
// least one frame passes before the outcome is read, and then at most one of `failed` and
// `succeeded` runs.
Routine MyApp::Fetch(HttpRequest request, LoadStartCB started, LoadFailCB failed, LoadSuccessCB succeeded) {
    if (started) started();
    const auto response = Http::Send(request);
    do {
        co_await NextFrame();
    } while (!response->isDone);
    // A GET is made for its data; a POST may well have no answer.
    const bool ok = response->Succeeded() && (request.body || !response->body.empty());
    if (ok && succeeded) succeeded(response->body);
    if (!ok && failed) failed();
}

void MyApp::OpenTrackATT() {
    if (Config::BUILD_VIDEO) return;
    // Start and the "nativeOnGetStatusATT" message both lead here, so initAdsManager can be called
    // more than once in a run.
    mOpenAtt = 0;
    Dispatch([] {
        if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->initAdsManager();
    });
}

void MyApp::ActionATT() {
    // Reads the stored setting, not `isPolicy`, which Awake filled and which may be older.
    if (Prefs::GetInt(Config::KEY_POLICY) != 0) Dispatch([app = Ref(this)] { app->RequestATT(); });
}

// "version-interval"
void MyApp::nativeOnGetFull(const std::string& text) {
    const auto parts = Split(text, "-");
    if (parts.Count() < 2) return;
    // "12-45" gives version 12 and 45 seconds, "12-x" gives 12 and the fallback of 30, and a text
    // without a "-" has already been ignored.
    onGetFull(ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(kFallbackAdInterval));
}

void MyApp::onGetFull(int maxVer, int time) {
    // The stored version only rises: an answer with a lower one leaves it as it is.
    if (Prefs::GetInt(Config::KEY_MAX_VER_FB) < maxVer) Prefs::SetInt(Config::KEY_MAX_VER_FB, maxVer);
    if (maxVer >= Config::VS_CURR) Prefs::SetInt(kShowAppKey, 1);
    if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->mDelTimeAds = time;
    Prefs::SetInt(AdsManager::kIntervalKey, time);
}

void MyApp::registIAP() {
    FILE_GAME_HELPER.Call("registObserver");
}

void MyApp::getIdxShowAds() {
    FILE_GAME_HELPER.Call("getIdxShowAds");
}

void MyApp::RequestDeviceNotify() {
    if (!Config::BUILD_VIDEO) mIsRqNotify = true;
}

void MyApp::CreateDailyNotify() {
    // The seven notifications are scheduled once; only a reported reboot gets past the stored
    // mark.
    if (!GetRootDevice() && Prefs::GetInt(kDailyNotifyKey) == 1) return;
    Prefs::SetInt(kDailyNotifyKey, 1);
    Prefs::Save();
    for (int index = 0; index < kDaysInWeek; ++index) {
        // The weekday runs 1, 2, 3, 4, 5, 6, 0 while the index runs from 0 to 6, so each
        // notification has its own index.
        DailyNotify(kNotifyHour, 0, (index + 1) % kDaysInWeek, index);
    }
}

void MyApp::DailyNotify(int hour, int minute, int week, int index) {
    FILE_GAME_HELPER.Call("dailyNotify", {hour, minute, week, index});
}

bool MyApp::GetRootDevice() {
    return FILE_GAME_HELPER.AskBool("getReboot");
}

void MyApp::SetSizeStandalone() {
    const Host& host = Engine::GetHost();
    int height = Prefs::GetInt(kWindowHeightKey);
    if (height == 0) {
        height = static_cast<int>(host.safeArea.Size().y * kWindowShareOfScreen);
        Prefs::SetInt(kWindowHeightKey, height);
        Prefs::Save();
    }
    // Multiplying before dividing keeps the integer width within a pixel of 9:16. A safe area 1080
    // high gives a height of 939 and a width of 528.
    if (host.resizeWindow) host.resizeWindow(height * 9 / 16, height);
}

}  // namespace game
