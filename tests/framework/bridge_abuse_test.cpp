/*
 * Floods a running game with randomly chosen, redirected and damaged bridge messages and checks
 * that purchases and videos still pay out correctly. The fixture draws its randomness from one
 * seed, counts the purchases that the game asks the phone for and the products it grants, and
 * compares the two in TearDown. The tests mix such storms with true answers, a loading battle,
 * random play and scripted popups.
 */
#include <random>

#include "battle/core/core_game.h"
#include "device/device.h"
#include "drive/monkey.h"
#include "engine/render/renderer.h"
#include "framework/native/ads_manager.h"
#include "framework/native/my_app.h"
#include "framework/ui/panel.h"
#include "framework/ui/popup_loading.h"
#include "hero/character/player_character.h"
#include "profile/user.h"
#include "shop/store/products.h"
#include "support/game_test.h"

// Storms of damaged messages from the phone's side. `--gtest_random_seed=N` gives other storms.
namespace game {
namespace {

using namespace std::string_literals;

constexpr const char* kMethods[] = {
    "nativeOnGetFull",     "nativeOnGetFullFail",  "nativeOnGetStatusATT",
    "nativeOnGrandNotify", "nativeOnGetInfoInapp", "nativeOnResultProduct",
    "nativeOnShowGift",    "nativeOnShowFull",     "nativeOnVisibleBanner",
    "unheardOf",
};

struct Message {
    std::string receiver;
    std::string method;
    std::string text;
};

// Storm picks one of these and then may change it. With the receiver and the method each left
// alone three times in four and no blow struck one time in four, at least about 9 messages in 64
// arrive whole.
const List<Message> kWholeMessages{
    {"MyApp", "nativeOnGetFull", "107-45"},
    {"MyApp", "nativeOnGetInfoInapp", "1;com.starterpack.newbie=1,99 €-com.pack.chapter.1=$4.99"},
    {"MyApp", "nativeOnGetInfoInapp", "-2;"},
    {"MyApp", "nativeOnResultProduct", "1=;=com.dunmarrel.ruby1=;=token=;=order"},
    {"MyApp", "nativeOnResultProduct", "1=;=com.dunmarrel.ruby5=;=token=;=order"},
    {"MyApp", "nativeOnResultProduct", "-3=;==;==;="},
    {"AdsManager", "nativeOnShowGift", "2-4"},
    {"AdsManager", "nativeOnShowGift", "5-4"},
    {"AdsManager", "nativeOnShowFull", "7-0"},
};

// What parsers, formats, fonts and files are touchy about.
const List<std::string> kSplinters{
    "-",   ";",   "=", "=;=", " ",  "\n",       "\0"s,      "\xff", "\xe2\x82",    "😀",
    "\"",  "{0}", "{", "%s",  "<#", "</color>", "<color=#", "0",    "-2147483648", "99999999999999999999",
    "1e9", "+",
};

// Tests send through Storm or Repeat, whose frames also do the counting of requests; the ruby
// check in BuyAndWatchInStorms relies on nothing else changing the balance.
class BridgeAbuse : public GameTest {
protected:
    void SetUp() override {
        driver.SetSeed(seed_);
        Do("include tests/journeys/include/shop.drive\ndevice manual");
        MyApp::Instance()->onProductGranted.Add([this](const std::string& product) { ++grants[product]; });
    }

    void TearDown() override {
        // Only one payment of a product can be left over from an earlier run.
        for (const auto& [product, count] : grants) {
            // Indexing gives 0 for a product that was not requested, so one grant of it still
            // passes; with two requests up to three do.
            EXPECT_LE(count, requests_[product] + 1) << product;
        }
        RecordProperty("messages", sent_);
        GameTest::TearDown();
    }

    // Over a few frames, several in each.
    void Storm(int count) {
        for (int i = 0; i < count; ++i, ++sent_) {
            Message message = kWholeMessages[Below(kWholeMessages.size())];
            if (Below(4) == 0) message.receiver = Below(2) ? "MyApp" : "AdsManager";
            // The method is drawn apart from the receiver, so a message can reach an object that
            // has no such method.
            if (Below(4) == 0) message.method = kMethods[Below(std::size(kMethods))];
            // Zero to three blows, each struck on the text that the one before left.
            for (size_t blows = Below(4); blows > 0; --blows) {
                Damage(message.text);
            }
            Native::SendMessage(message.receiver, message.method, message.text);
            if (Below(5) == 0) Frame();
        }
        // Delivers what was sent since the last random frame, so the caller sees the effects of
        // the whole storm.
        Frame();
    }

    // Both copies are sent before the frame, so the second is already on its way when the first is
    // handled.
    void Repeat(const Message& message) {
        for (int i = 0; i < 2; ++i) {
            Native::SendMessage(message.receiver, message.method, message.text);
        }
        Frame();
    }

    // Each round opens a purchase and a video, and their true answers come after the storm.
    void BuyAndWatchInStorms(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            const std::string product = kRubyPacks[Below(2)].product;
            const int before = grants[product];
            // Shared with the callback, which may still be held by the ads manager after this
            // round's scope has ended.
            const auto rewards = std::make_shared<int>(0);
            BuyProduct(product, kInShop);
            AdsManager::Instance()->WatchVideo(nullptr, [rewards] { ++*rewards; });
            Storm(20);
            // The round number gives each true payment a token of its own: true0, true1 and so on.
            Repeat(
                {"MyApp", "nativeOnResultProduct", fmt::format("1=;={}=;=true{}=;=order", product, round)});
            Repeat({"AdsManager", "nativeOnShowGift", "5-4"});
            // One grant in all, whether a message of the storm or the repeated answer brought it.
            ASSERT_EQ(grants[product], before + 1) << "round " << round;
            // Zero is accepted too, since a storm message may have closed the video without a
            // reward before the true answer.
            ASSERT_LE(*rewards, 1) << "round " << round;
            Do("expect no-panel PopupSLoading");
        }
        int paid = 0;
        for (const RubyPack& pack : kRubyPacks) {
            // Sums all packs and not just those bought here, so a grant that a storm brought about
            // is expected in the balance as well.
            paid += grants[pack.product] * pack.rubies;
        }
        EXPECT_EQ(User::Instance()->mRuby, kRubiesAtStart + paid);
    }

    // Makes no check of its own; crashes aside, the comparison of grants in TearDown is what
    // judges the run.
    void PlayInStorms(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            drive::RunMonkey(driver, 0.3f);
            Storm(10);
        }
    }

    static constexpr int kRubiesAtStart = 30000;
    std::map<std::string, int> grants;

private:
    // Gives 0 to limit - 1; the limit must not be zero.
    size_t Below(size_t limit) { return random_() % limit; }

    void Damage(std::string& text) {
        // The position may equal the length, which keeps every case valid for an empty text. For
        // "2-4" it is 0 to 3; at 3 erasing removes nothing and replacing appends a character.
        const size_t at = Below(text.size() + 1);
        switch (Below(6)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, 1 + Below(3)); break;
            case 2: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
            case 3: text += text.substr(at); break;
            // Up to 1999 digits, far beyond what an integer can hold.
            case 4: text.insert(at, Below(2000), '9'); break;
            default: text.insert(at, kSplinters[Below(kSplinters.size())]);
        }
    }

    void Frame() {
        driver.Frame();
        for (const device::NativeCall& call : driver.GetDevice().TakeCalls()) {
            // Counted by product, the first argument of the call; std::get throws if that is not a
            // string.
            if (call.method == "purchaseProduct") ++requests_[std::get<std::string>(call.arguments[0])];
        }
    }

    // Declared before random_, which is initialised from it. The flag is 0 by default, which gives
    // seed 1.
    const uint32_t seed_ = GTEST_FLAG_GET(random_seed) + 1;
    std::mt19937 random_{seed_};
    std::map<std::string, int> requests_;
    int sent_ = 0;
};

// No purchase is opened here, so not even the one leftover payment that TearDown tolerates may be
// granted.
TEST_F(BridgeAbuse, UnaskedMessagesGrantNothingAndAnyPriceCanBeShown) {
    const Ref<Node> shop = drive::screen::FindNode("ScreenShop/btnStarter")->GetInParent<Panel>()->node;
    for (int round = 0; round < 50; ++round) {
        Storm(20);
        shop->SetActive(false);
        shop->SetActive(true);
        driver.Frame();
        if (round % 10 == 0) driver.GetRenderer().Draw();
        // The result is dropped: texts that overflow do not fail this test.
        drive::screen::OverflowingTexts();
    }
    EXPECT_TRUE(grants.empty());
    Do("restart");
    EXPECT_EQ(User::Instance()->mRuby, kRubiesAtStart);
}

TEST_F(BridgeAbuse, AtHomeEachPurchaseAndVideoPaysOnce) {
    BuyAndWatchInStorms(50);
}

TEST_F(BridgeAbuse, SoTheyDoWhileABattleLoadsAndRuns) {
    // The load is only begun here; the frames run by the storms below carry it on, so the early
    // rounds fall into it.
    PopUpLoading::Instance()->LoadScence(kBattleScene, [] {
        CoreGame::Instance()->Intialize(1, 1, TypeCharacter::CharacterFighter, TypeChallenge::Traditional);
    });
    BuyAndWatchInStorms(80);
    EXPECT_EQ(SceneManager::ActiveScene(), kBattleScene);
}

TEST_F(BridgeAbuse, APlayerTapsThroughTheShopInAStorm) {
    PlayInStorms(30);
}

TEST_F(BridgeAbuse, APlayerRerollsAndRevivesInAStorm) {
    Do("battle Traditional 1 1 CharacterFighter\nwait 2");
    CoreGame::Instance()->LevelUp();
    Do("until 2 PopupPerkGacha\nwait 1.5\ntap PopupPerkGacha/btnReroll");
    Storm(100);
    // Picks a card for as long as the popup shows, since it may come up more than once.
    while (drive::screen::Shows("PopupPerkGacha")) {
        Do("wait 1.5\ntap PopupPerkGacha/card\nwait 1");
    }
    CoreGame::Instance()->PlayerCharacter->DoGetHit(1e6f);
    Do("until 4 PopupRevive\nwait 0.5\ntap PopupRevive/btnYes");
    Storm(100);
    PlayInStorms(40);
}

}  // namespace
}  // namespace game
