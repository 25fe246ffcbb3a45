/*
 * Tests the game's end of the phone bridge: ads, app messages, receipts, notifications and
 * analytics. A scripted phone stands in for the native side, the network and the clock; it records
 * calls as text and answers from fields that the tests set. Messages from the phone are queued and
 * take effect in the next frame, so the tests send, run frames and then compare the recorded
 * calls, the listener's reports and the stored preferences.
 */
#include "engine/io/http.h"
#include "engine/io/storage.h"
#include "framework/native/ads_manager.h"
#include "framework/native/analytics.h"
#include "framework/native/device_services.h"
#include "framework/native/my_app.h"
#include "framework/native/receipt_validator.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

// A phone whose ad networks and server do as the test says.
struct ScriptedPhone : NativeSide, Network {
    // Moves only when a test changes it, which makes the tests of intervals exact.
    int64_t clock = 1000;
    List<int> networksWithAds;
    HttpResponse reply;
    Texts calls;
    int requests = 0;

    // Records the method and its int and string arguments, such as "showGiftWithType 3"; arguments
    // of other types leave no trace in the text.
    NativeValue Call(std::string_view, std::string_view method,
                     const std::vector<NativeValue>& arguments) override {
        std::string call(method);
        for (const NativeValue& argument : arguments) {
            if (const auto* number = std::get_if<int>(&argument)) call += " " + std::to_string(*number);
            if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
        }
        calls.push_back(call);
        // The name is tested first, so the first argument is read only for methods that carry a
        // network. All other calls are answered with false.
        return method.ends_with("WithType") && networksWithAds.Contains(std::get<int>(arguments.at(0)));
    }
    bool IsReachable() const override { return true; }
    std::shared_ptr<const HttpResponse> Send(const HttpRequest&) override {
        ++requests;
        // Copies the reply at the time of the request, so a test may change it afterwards without
        // altering an answer already given.
        return std::make_shared<HttpResponse>(reply);
    }
    void Poll() override {}

    // The host keeps pointers to this object, which must therefore stay where it is and outlive
    // the engine.
    Host MakeHost() {
        return {.utcSeconds = [this] { return clock; }, .network = this, .native = this};
    }
};

// The phone is the first base, so it is built before the engine that receives its host and
// destroyed after it.
class NativeBridge : protected ScriptedPhone, public EngineTest {
protected:
    NativeBridge() : EngineTest(MakeHost()) {}

    // Empties the record, so each comparison covers just the calls since the last one.
    Texts TakeCalls() { return std::exchange(calls, {}); }
    // Runs the first frame and forgets the calls made by starting up, which would otherwise
    // precede those under test.
    void Launch() {
        Frames(1);
        calls.clear();
    }
    void Tell(const Component& receiver, const std::string& method, const std::string& text) {
        Native::SendMessage(receiver.node->name, method, text);
        Frames(1);
    }
    // Writes each report as state, network and placement, so "5 4 20" is state 5 from network 4
    // for placement 20.
    DelegateShowAdsCb Listener() {
        return [this](int state, int network, int placement) {
            heard.push_back(fmt::format("{} {} {}", state, network, placement));
        };
    }

    Ref<MyApp> app = Make("{name: MyApp, MyApp: {}}")->Get<MyApp>();
    Ref<AdsManager> ads = Make("{name: AdsManager, AdsManager: {}}")->Get<AdsManager>();
    Texts heard;
};

TEST_F(NativeBridge, AdsWaitForTheFirstFrameAndASecondAppDoesNotRepeatIt) {
    // No frame has run yet, so the video is refused, and the list below shows that no network was
    // asked for one.
    EXPECT_FALSE(ads->ShowGift(nullptr, Listener()));
    const Ref<Node> second = Make("MyApp: {}");
    Frames(2);
    // The second app has removed itself; registObserver accordingly appears once.
    EXPECT_FALSE(second);
    EXPECT_EQ(TakeCalls(), (Texts{"registObserver", "getIdxShowAds", "initAds 4", "requestAdsGift 4",
                                  "initAds 4", "requestAdsGift 4"}));
}

TEST_F(NativeBridge, EachEntryOfTheOrderStartsItsNetworkAndWhatIsNoNumberIsTheFallback) {
    Launch();
    // Network 0 takes the place of an entry that cannot be read: the x in the first order and the
    // empty entry in the second.
    const std::pair<std::string, Texts> cases[] = {
        {"4,x", {"initAds 4", "requestAdsGift 4", "initAds 0", "requestAdsGift 0"}},
        {"1,,3",
         {"initAds 1", "requestAdsGift 1", "initAds 0", "requestAdsGift 0", "initAds 3", "requestAdsGift 3"}},
    };
    for (const auto& [order, expected] : cases) {
        Prefs::SetString("idxshowgift", order);
        ads->initAdsManager();
        EXPECT_EQ(TakeCalls(), expected) << order;
    }
    ads->setStepShowGift("2", true);
    EXPECT_EQ(Prefs::GetString("idxshowgift"), "2");
}

TEST_F(NativeBridge, VideosRotateThroughTheNetworksAndFallBack) {
    Prefs::SetString("idxshowgift", "3,4,1");
    Launch();
    networksWithAds = {4};
    // Network 3 is asked first and has nothing, then 4 shows its video.
    EXPECT_TRUE(ads->ShowGift(nullptr, Listener()));
    EXPECT_EQ(TakeCalls(), (Texts{"showGiftWithType 3", "showGiftWithType 4", "requestAdsGift 4",
                                  "logFirEventNotParam reward_attempt"}));

    networksWithAds = {};
    EXPECT_FALSE(ads->ShowGift(nullptr, Listener()));
    // This attempt starts one entry further on, at 4, wraps round through 1 to 3, and at last
    // tries network 0, which is not in the order.
    EXPECT_EQ(TakeCalls(),
              (Texts{"showGiftWithType 4", "showGiftWithType 1", "showGiftWithType 3", "showGiftWithType 0",
                     "requestAdsGift 1", "logFirEventNotParam reward_attempt"}));
    // The refused video has left no listener behind, so a late message reports nothing.
    Tell(*ads, "nativeOnShowGift", "5-4");
    EXPECT_EQ(heard, Texts{});
}

TEST_F(NativeBridge, AVideoReportsItsStatesUpToTheLast) {
    Launch();
    networksWithAds = {0};
    // States 4 and 5 end a video, and what follows them is ignored; state 2 does not. A text that
    // is empty, lacks the network or has a number too large for an int is reported as state 4 from
    // network 0.
    const std::pair<Texts, Texts> cases[] = {
        {{"2-4", "5-4", "5-4", "7-4"}, {"2 4 20", "5 4 20"}},
        {{"4-3", "5-3"}, {"4 3 20"}},
        {{"", "5-4"}, {"4 0 20"}},
        {{"5"}, {"4 0 20"}},
        {{"99999999999-x"}, {"4 0 20"}},
    };
    for (const auto& [messages, expected] : cases) {
        // Needed for every case, because the final state of the one before has dropped the
        // callback.
        ASSERT_TRUE(ads->ShowGift(nullptr, Listener(), 20));
        // All in one frame, so that the later ones are queued before the callback is dropped.
        for (const std::string& text : messages) {
            Native::SendMessage("AdsManager", "nativeOnShowGift", text);
        }
        Frames(1);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(NativeBridge, AVideoOutlivesItsScreenHarmlessly) {
    Launch();
    networksWithAds = {4};
    const Ref<Node> screen = Node::Create("screen");
    // The screen is passed as the owner of the callback; once it is destroyed, the message must
    // not reach the listener.
    ads->ShowGift(screen.Get(), Listener());
    screen->DestroyImmediate();
    Tell(*ads, "nativeOnShowGift", "5-4");
    EXPECT_EQ(heard, Texts{});
}

TEST_F(NativeBridge, TheAnnouncedVersionOnlyRisesAndAnUnreadableIntervalIsThirty) {
    Launch();
    struct Case {
        const char* text;
        int maxVersion;
        int interval;
        int showApp;
    };
    // One after another, on the same preferences.
    const Case cases[] = {
        {"abc-xyz", 0, 30, 0},    {"105-20", 105, 20, 0}, {"120", 105, 20, 0}, {"", 105, 20, 0},
        {"107-45-9", 107, 45, 1}, {"105-x", 107, 30, 1},  {"-", 107, 30, 1},
    };
    for (const Case& c : cases) {
        Tell(*app, "nativeOnGetFull", c.text);
        EXPECT_EQ(Prefs::GetInt("key_max_ver_fb_"), c.maxVersion) << c.text;
        EXPECT_EQ(Prefs::GetInt("timeshowfull"), c.interval) << c.text;
        // The running ads manager must follow the stored interval at once, without a restart.
        EXPECT_EQ(ads->mDelTimeAds, c.interval) << c.text;
        EXPECT_EQ(Prefs::GetInt("_key_show_app"), c.showApp) << c.text;
    }
    // A scene without the ad manager still takes both messages.
    ads->node->DestroyImmediate();
    Tell(*app, "nativeOnGetFull", "108-10");
    Tell(*app, "nativeOnGetStatusATT", "?");
    EXPECT_EQ(Prefs::GetInt("timeshowfull"), 10);
    EXPECT_EQ(Prefs::GetInt("key_max_ver_fb_"), 108);
}

TEST_F(NativeBridge, InterstitialsKeepTheAnnouncedInterval) {
    Launch();
    networksWithAds = {0};
    // The second message lowers the interval to 20 but not the version, and the third, without a
    // dash, is ignored.
    for (const char* text : {"107-45", "105-20", "120"}) {
        Tell(*app, "nativeOnGetFull", text);
    }
    EXPECT_EQ(Prefs::GetInt("key_max_ver_fb_"), 107);
    EXPECT_EQ(Prefs::GetInt("timeshowfull"), 20);

    ASSERT_TRUE(ads->ShowFull(nullptr, Listener(), false, 1));
    Tell(*ads, "nativeOnShowFull", "7-0");
    // 19 seconds after the last one is too early; one more makes the full 20.
    clock += 19;
    EXPECT_FALSE(ads->ShowFull(nullptr, Listener(), false, 2));
    clock += 1;
    EXPECT_TRUE(ads->ShowFull(nullptr, Listener(), false, 3));

    app->mIsRemoveAds = true;
    // With ads removed the call still succeeds and reports state 7, with -1 for the network, so a
    // caller waiting for the end can go on. No time has passed since the last one, yet the
    // interval does not hold it back.
    EXPECT_TRUE(ads->ShowFull(nullptr, Listener(), false, 4));
    Frames(1);
    EXPECT_EQ(heard, (Texts{"7 0 1", "7 -1 4"}));
}

TEST_F(NativeBridge, AFetchSucceedsOnlyWithAGoodStatusAndABody) {
    // A good status with an empty body is a failure, and so is a body that comes with status 500.
    for (const HttpResponse& answer :
         {HttpResponse{true, 200, "ok"}, {true, 200, ""}, {true, 500, "oops"}, {true, 0, ""}}) {
        reply = answer;
        app->LoadData(
            "url", {}, [&] { heard.push_back("failed"); },
            [&](const std::string& body) { heard.push_back(body); });
        // Leaves out both callbacks: neither outcome may try to call them.
        app->LoadData("url", {}, {}, {});
        Frames(2);
    }
    EXPECT_EQ(heard, (Texts{"ok", "failed", "failed", "failed"}));
}

TEST_F(NativeBridge, AReceiptIsTriedTenTimesEverMoreSlowly) {
    ReceiptValidator validator;
    validator.mListReceipt.push_back({.mSku = "a", .mToken = "token", .mTransId = "1"});
    // Arrives as a good response but settles nothing, so the receipt stays due for another
    // attempt.
    reply = {true, 200, "not a verdict"};
    std::vector<int> attempts;
    // The clock advances with the loop, one second a turn, and the validator is called each time
    // as if from a frame.
    for (int second = 0; second < 150; ++second, ++clock) {
        validator.RequestValidateReceipt();
        Frames(2);
        if (std::exchange(requests, 0) > 0) attempts.push_back(second);
        EXPECT_FALSE(validator.mIsProcessReceipt) << second;
        if (second == 1) {
            EXPECT_EQ(validator.mTimeIAP, 2.5f);
        }
    }
    // The gaps grow from 5 to 10 to 20 seconds. After the tenth attempt the receipt is given up:
    // another gap of 20 would end at 140, still within the loop.
    EXPECT_EQ(attempts, (std::vector{0, 5, 10, 20, 30, 40, 60, 80, 100, 120}));
    EXPECT_TRUE(validator.mListReceipt.empty());
    // The delay is back at its starting value, so the next receipt does not inherit the slow pace.
    EXPECT_EQ(validator.mTimeIAP, 1.5f);
}

TEST_F(NativeBridge, ABannerIsRequestedAtMostEveryTenSecondsAndNeverWithAdsRemoved) {
    Launch();
    // The calls fall at 0, 9 and 10 seconds. Each shows the banner, but only the first and the
    // last request a new one.
    for (const int seconds : {0, 9, 1}) {
        clock += seconds;
        ads->ShowBanner();
    }
    EXPECT_TRUE(ads->GetRqBanner());
    app->mIsRemoveAds = true;
    ads->ShowBanner();
    // Hiding still reaches the phone when ads are removed, while the ShowBanner before it leaves
    // no call.
    ads->HideBanner();
    EXPECT_EQ(ads->GetHeightBanner(), 0);
    EXPECT_EQ(TakeCalls(), (Texts{"showBanner", "requestBanner 0", "showBanner", "showBanner",
                                  "requestBanner 0", "hideBanner"}));
}

TEST_F(NativeBridge, OnlyAStartAfterTheFirstAsksForNotifications) {
    Launch();
    EXPECT_EQ(Prefs::GetInt("key_run_first_x"), 1);
    EXPECT_FALSE(app->mIsRqNotify);

    // Destroying the app and making a new one while the preferences stay plays the part of a
    // second start.
    app->node->DestroyImmediate();
    const Ref<MyApp> restarted = Make("{name: MyApp, MyApp: {}}")->Get<MyApp>();
    Frames(1);
    EXPECT_TRUE(restarted->mIsRqNotify);
}

TEST_F(NativeBridge, TheDailyNotificationsAreScheduledOnce) {
    MyApp::CreateDailyNotify();
    MyApp::CreateDailyNotify();
    // Counted after two calls, so a second round of scheduling would show as a larger number.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[1], "dailyNotify 20 0 1 0");
    EXPECT_EQ(calls[7], "dailyNotify 20 0 0 6");
}

TEST_F(NativeBridge, ResourceEventsKeepTheirWireFormatAndVibrationItsSwitch) {
    GameHelper::LogResource("gold", "PvE Battle", "pack", "tab", "decrease", 0);
    GameHelper::Vibration(false);
    Prefs::SetInt("key_vibration_x", 0);
    GameHelper::Vibration(false);
    // The event is compared letter for letter, as name=value pairs joined by dashes, and a value
    // of 0 is still sent. The single vibrationShort comes from the call made before the switch was
    // turned off.
    EXPECT_EQ(TakeCalls(),
              (Texts{"logFirEventWithParams dunmarrow_resouces_change dunmarrow_resources_type=gold-"
                     "dunmarrow_location=PvE Battle-dunmarrow_package=pack-dunmarrow_position=tab-"
                     "dunmarrow_increase_decrease=decrease-dunmarrow_value=0",
                     "vibrationShort"}));
}

}  // namespace
}  // namespace game
