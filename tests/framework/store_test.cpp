/*
 * Follows purchases, price lists, receipts and video rewards from the request to the grant, with
 * the device's replies played by the test. A purchase has two separate results: the grant
 * registered for the product, collected in granted, and the callback of the asking screen,
 * collected in heard. Most of the tests turn on the two coming apart, as when a payment arrives
 * late, twice or after the screen has gone. In manual mode a request stays open until the test
 * sends an answer.
 */
#include "device/device.h"
#include "framework/native/ads_manager.h"
#include "framework/native/my_app.h"
#include "framework/native/popup_s_loading.h"
#include "framework/native/receipt_validator.h"
#include "framework/ui/menu.h"
#include "support/game_test.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

class Store : public GameTest {
protected:
    void SetUp() override {
        StartAtHome();
        app = MyApp::Instance();
        screen = Node::Create("screen");
        for (const std::string id : {"a", "b"}) {
            // The id is captured by value because the loop variable is gone by the time a grant is
            // called.
            app->SetGrant(id, [this, id] { granted.push_back(id); });
        }
        Do("device manual");
    }

    void Buy(const std::string& productId) {
        app->RequestPurchase(productId, screen.Get(), [this](const std::string& id) {
            // The wait popup must be down before the screen is told, so that the callback is free
            // to show something of its own.
            EXPECT_FALSE(IsWaiting());
            heard.push_back(id);
        });
    }
    void Tell(const std::string& method, const std::string& text) {
        Native::SendMessage("MyApp", method, text);
        // The frame gives the game a chance to act on the message before the test looks at the
        // result.
        driver.Frame();
    }
    void Answer(const std::string& text) { Tell("nativeOnResultProduct", text); }
    static bool IsWaiting() { return PopupUI::Instance()->GetActivingPanelByName<PopupSLoading>(); }

    Ref<MyApp> app;
    Ref<Node> screen;
    Texts granted;
    Texts heard;
};

TEST_F(Store, TheDevicePricesEveryProductAndSellsOneTwice) {
    Do("device auto");
    // Empties the record of earlier calls, so that the first entry afterwards is the price
    // request.
    driver.GetDevice().TakeCalls();
    app->RequestInfoIAP(screen.Get(), {}, true);
    const auto ids = Split(std::get<std::string>(driver.GetDevice().TakeCalls().at(0).arguments.at(0)), "-");
    driver.Wait(0.5f);
    EXPECT_EQ(ids.Count(), 20);
    for (const std::string& id : ids) {
        EXPECT_NE(app->GetPriceFromProduct(id), "") << id;
    }

    // Buying the same product again must grant again; what blocks a repeat is the payment, not the
    // product.
    for (int i = 0; i < 2; ++i) {
        Buy("a");
        EXPECT_TRUE(IsWaiting());
        driver.Wait(0.5f);
    }
    EXPECT_EQ(granted, (Texts{"a", "a"}));
    EXPECT_EQ(heard, (Texts{"a", "a"}));
}

TEST_F(Store, APriceListThatFailsOrIsDamagedStillCallsBack) {
    // With isReset a failure may show its toast again; without it a failure is silent here, though
    // the callback still comes.
    const auto ask = [this](bool isReset) {
        app->RequestInfoIAP(
            screen.Get(), [this] { heard.push_back("asked"); }, isReset);
    };
    ask(false);
    Tell("nativeOnGetInfoInapp", "nonsense");
    Do("expect no-text \"No data retrieved\"");
    ask(true);
    Tell("nativeOnGetInfoInapp", "-2;");
    Do("expect text \"does not support\"");
    // One toast for a run of failures, until a request arms it again.
    ask(false);
    Tell("nativeOnGetInfoInapp", "-1;");
    Do("expect no-text \"No data retrieved\"");
    ask(true);
    // Entries are parted by a hyphen. The one without an equals sign and the empty one are
    // skipped, and b after them still gets its price.
    Tell("nativeOnGetInfoInapp", "1;a=1,99 €-broken--b=4,99 €");
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(app->GetPriceFromProduct("b"), "4,99 €");
    EXPECT_EQ(app->GetPriceFromProduct("broken"), "");
}

TEST_F(Store, FailuresAndCancelsGrantNothing) {
    // The fields are parted by =;= and a success needs all of them: the second message has an
    // empty third field and the third message lacks the fourth, so both fail although they begin
    // with 1.
    const std::pair<std::string, std::string> cases[] = {
        {"0=;=a=;=t=;=1", ""},
        {"1=;=a=;==;=1", ""},
        {"1=;=a=;=t", ""},
        {"", ""},
        {"-1=;==;==;=", "No data retrieved"},
        {"-2=;=a=;=t=;=1", "does not support"},
        {"-3=;=a=;=t=;=1", "Transaction failed"},
        {"-4=;=a=;=t=;=1", "Please force close"},
        {"-9=;=a=;=t=;=1", "Transaction failed"},
    };
    for (const auto& [message, toast] : cases) {
        Buy("a");
        Answer(message);
        // One empty id means that the screen was told exactly once, and told of a failure.
        EXPECT_EQ(std::exchange(heard, {}), Texts{""}) << message;
        if (toast.empty()) {
            Do("expect no-text \"Transaction failed\"\nexpect no-text \"No data retrieved\"");
        } else {
            // The wait lets the toast disappear, so that it cannot satisfy the check of the next
            // case.
            Do("expect text \"" + toast + "\"\nwait 3.5");
        }
    }
    EXPECT_EQ(granted, Texts{});
}

TEST_F(Store, ALatePaymentIsGrantedOnceThoughItsScreenIsGone) {
    // Nobody has asked for this payment, so it must not be granted.
    Answer("1=;=a=;=unasked=;=0");
    Buy("a");
    // This answer ends the wait and tells the screen of a failure, yet the purchase stays open and
    // can still be paid.
    Answer("0=;==;==;=");
    screen->DestroyImmediate();
    Answer("1=;=a=;=t1=;=1");
    // The same payment a second time must not be granted again, and the destroyed screen hears of
    // neither.
    Answer("1=;=a=;=t1=;=1");
    EXPECT_EQ(granted, Texts{"a"});
    EXPECT_EQ(heard, Texts{""});
}

TEST_F(Store, OverlappingPurchasesEachGrantTheirOwnProductOnce) {
    Buy("a");
    Answer("0=;==;==;=");
    Buy("b");
    Answer("1=;=a=;=t1=;=1");
    Answer("1=;=b=;=t2=;=2");
    Buy("a");
    // A purchase of a is open again, but this payment has been used already, so it grants nothing.
    Answer("1=;=a=;=t1=;=1");
    EXPECT_EQ(granted, (Texts{"a", "b"}));
}

TEST_F(Store, AGarbledRepeatIsNotPaidOutDuringAnotherPurchase) {
    Buy("a");
    Answer("1=;=a=;=t1=;=1");
    Buy("b");
    // The third field differs from that of the paid answer, so comparing it alone would not reveal
    // the repeat. The open purchase is for b, and a must not be paid out under it.
    Answer("1=;=a=;=t=;=1");
    Answer("1=;=b=;=t2=;=2");
    EXPECT_EQ(granted, (Texts{"a", "b"}));
}

TEST_F(Store, TheWaitPopupLeavesFromUnderAnother) {
    Buy("a");
    const Ref<Panel> above = PopupUI::Instance()->Show("PopUpSetting", ShowType::NotHide);
    // The wait popup is no longer on top when the answer comes, so it has to be removed from below
    // and not by closing the top panel.
    Answer("1=;=a=;=t1=;=1");
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(above->IsOnTop());
}

TEST_F(Store, OnlyAValidReceiptIsGrantedAndOnlyAnUndecidedOneIsKept) {
    const struct {
        const char* verdict;
        int receiptsLeft;
        Texts grants;
    } cases[] = {
        {R"({"status":-3})", 1, {}},
        {R"({"status":0})", 0, {}},
        {R"({"status":1,"msg":"Thank you"})", 0, {"a"}},
    };
    Buy("a");
    Answer("0=;==;==;=");
    for (const auto& [verdict, receiptsLeft, grants] : cases) {
        const ModelReceipt receipt{.mSku = "a", .mToken = "t", .mTransId = "1"};
        ReceiptValidator validator;
        validator.mListReceipt = {receipt};
        validator.onLoadDataValidateReceipt(receipt, verdict);
        EXPECT_EQ(validator.mListReceipt.Count(), receiptsLeft) << verdict;
        EXPECT_EQ(granted, grants) << verdict;
    }
    Do("expect text \"Thank you\"");
}

TEST_F(Store, AVideoRewardsOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* device;
        const char* answer;
        bool shown;
        const char* toast;
        Texts grants;
    } cases[] = {
        {"device auto", "", true, "", {"video"}},
        {"device manual", "2-4\nmessage AdsManager nativeOnShowGift 4-4", true, "watch full video", {}},
        {"device manual", "8-4", true, "", {}},
        {"device manual", "0-4", true, "", {}},
        {"device manual", "garbled", true, "watch full video", {}},
    };
    for (const auto& [device, answer, shown, toast, grants] : cases) {
        Do(std::string("wait 3.5\n") + device);
        // The return value tells whether a video was started, not whether it was rewarded.
        EXPECT_EQ(AdsManager::Instance()->WatchVideo(screen.Get(), [this] { granted.push_back("video"); }),
                  shown);
        if (*answer) Do(std::string("message AdsManager nativeOnShowGift ") + answer);
        Do("wait 0.5");
        if (*toast) Do(std::string("expect text \"") + toast + "\"");
        Do("expect no-text \"No available video\"");
        EXPECT_EQ(std::exchange(granted, {}), grants) << answer;
    }

    driver.GetDevice().SetAdsAvailable(false);
    EXPECT_FALSE(AdsManager::Instance()->WatchVideo(screen.Get(), [this] { granted.push_back("video"); }));
    // As no video was started, no reward is waiting, and a message that arrives anyway must grant
    // nothing.
    Do("expect text \"No available video\"\nmessage AdsManager nativeOnShowGift 5-4\nwait 0.5");
    EXPECT_EQ(granted, Texts{});
}

}  // namespace
}  // namespace game
