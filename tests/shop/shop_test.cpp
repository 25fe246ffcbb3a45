/*
 * Plays through the shop: where it opens, how it waits for prices, what each offer costs and pays,
 * how payments and videos end, and how the chests draw. Most tests set a balance or counter in the
 * profile, Open the shop, Tap an offer and read the profile again. Tests that answer the device
 * themselves switch it to manual and send its results as messages. The last three skip the screen
 * and call ChestDraws directly, checking its guarantees and its odds over thousands of draws.
 */
#include <set>

#include "device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/native/my_app.h"
#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/piggy.h"
#include "profile/shop/shops.h"
#include "shop/refills/daily_limits.h"
#include "shop/rewards/popup_shop_reward.h"
#include "shop/screen/chest_draws.h"
#include "support/home_test.h"

namespace game {
namespace {

using Achieved = Achievement::TypeAchiement;

// A new player's.
class Shop : public HomeTest {
protected:
    static Shops& State() { return *Me().mShop; }
    static float Scrolled() { return drive::screen::FindNode("ScreenShop/mContent")->AnchoredPosition().y; }
    static int Count(Achieved kind) { return Me().mAchiement->mNumbers[ToInt(kind)]; }

    // The wanted section has to be set before the shop appears. The detour over the battle tab
    // makes it appear anew even when it is already on screen.
    void Open(TypePackShop pack = TypePackShop::PStart) {
        Me().mShowPackShop = pack;
        Do("tap PopupTopBotBar/tabBattle\ntap PopupTopBotBar/tabShop\nwait 0.5");
    }
    void Tap(const std::string& name) {
        Do(fmt::format("scroll-to ScreenShop/{0}\ntap ScreenShop/{0}", name));
    }
    void Confirm() { Do("wait 0.5\ntap PopupConfirmBuy/btnBuy\nwait 0.5"); }
    void Dismiss() { Do("include tests/journeys/include/dismiss.drive"); }

    // The texts that have gone to the phone's side since the last time, a call to a line.
    std::string Reports() {
        std::string lines;
        for (const auto& call : driver.GetDevice().TakeCalls()) {
            for (const NativeValue& argument : call.arguments) {
                if (const auto* text = std::get_if<std::string>(&argument)) lines += *text + " ";
            }
            lines += "\n";
        }
        return lines;
    }
};

TEST_F(Shop, OpensAtTheSectionAskedForOnceAndSkipsThoseHidden) {
    Open(TypePackShop::PRuby);
    EXPECT_FLOAT_EQ(Scrolled(), 4847);
    Open(TypePackShop::PChapter);
    EXPECT_FLOAT_EQ(Scrolled(), 285);
    // A new player has just one chapter pack, so there is nothing to page through.
    Do("expect no-node ScreenShop/dot\nexpect no-node ScreenShop/btnNext");
    Do("tap PopupTopBotBar/tabBattle\ntap PopupTopBotBar/tabShop");
    // Entered without a new request, the shop starts at the top: the earlier one was used up.
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    State().mBuyStartPack = 1;
    Do("online off\naway 700\nwait 1");
    Open(TypePackShop::PRuby);
    // With the starter pack bought and the server time out of reach, the sections hidden above the
    // rubies shorten the way by 4847 - 3297 = 1550.
    EXPECT_FLOAT_EQ(Scrolled(), 3297);
}

TEST_F(Shop, AChapterPageShowsItsFiveAmountsZerosIncluded) {
    const auto amounts = [] {
        List<std::string> texts;
        for (const char* slot : {"silverKeys", "goldKeys", "rubies", "gold", "pieces"}) {
            texts.push_back(TextOf(fmt::format("ScreenShop/{}", slot)));
        }
        return Join(texts, " ");
    };
    // A highest chapter of 2 gives three pages, so two taps on the arrow lead from the first to
    // the last.
    Me().mGamePrg->mMaxChapter = 2;
    Open(TypePackShop::PChapter);
    Do("expect text \"Chapter 1 Pack\"");
    EXPECT_EQ(amounts(), "4 4 330 20K 0");
    Do("tap ScreenShop/btnNext\ntap ScreenShop/btnNext\nexpect text \"Chapter 3 Pack\"");
    // A pack without silver keys still shows its 0 instead of leaving the slot empty.
    EXPECT_EQ(amounts(), "0 8 1.5K 100K 100");
}

TEST_F(Shop, WaitsForPricesAndAsksAgainAtTheNextVisit) {
    // The refusal overtakes the device's own answer.
    drive::screen::FindNode("PopupTopBotBar/tabShop")->Get<Button>()->Click();
    Do("message MyApp nativeOnGetInfoInapp -1;\nwait 0.2");
    Do("expect text \"No data retrieved\"\nexpect text \"Please wait a second\"\nexpect no-text $2.99");
    Open();
    Do("expect no-text \"Please wait a second\"\nexpect text $2.99");
}

TEST_F(Shop, TheGrowthFundsButtonsWaitForTheirPrices) {
    Do("device manual");
    drive::screen::FindNode("ScreenBattle/btGrowth")->Get<Button>()->Click();
    EXPECT_EQ(TextOf("PopupQuyTruongThanh/btnBig"), "...");
    // While the label reads "..." there is no price to agree to, so the button must refuse taps.
    EXPECT_FALSE(drive::screen::FindNode("PopupQuyTruongThanh/btnBig")->Get<Button>()->AcceptsTaps());
    // In manual mode the payment stays unanswered, which keeps the loading panel up.
    Do("wait 0.5\nexpect text $19.99\ntap PopupQuyTruongThanh/btnBig\nexpect panel PopupSLoading");
}

TEST_F(Shop, OneShortIsRefusedAndTheExactPriceBuys) {
    struct Case {
        const char* button;
        int rubies;
    };
    Open();
    for (const auto [button, rubies] : {Case{"hero2", 1000}, {"btnSupply10", 2700}, {"btnSilverRuby", 80}}) {
        SCOPED_TRACE(button);
        // One ruby short must change nothing, and one more must buy and leave exactly 0.
        Me().mRuby = rubies - 1;
        Tap(button);
        Do("expect text \"Not enough Ruby\"\nexpect no-panel PopupShopReward");
        // The refusal scrolls to the ruby packs, the same place that Open reaches with PRuby.
        EXPECT_FLOAT_EQ(Scrolled(), 4847);
        Me().mRuby += 1;
        Tap(button);
        Dismiss();
        EXPECT_EQ(Me().mRuby, 0);
    }
    int pieces = 0;
    // The pack of 20 may spread over the six heroes 102 to 107, so only their sum is fixed.
    for (int hero = 102; hero <= 107; ++hero)
        pieces += Me().mBag->GetNumberPiece(hero);
    EXPECT_EQ(pieces, 20);
    // All three purchases together come to 3, so the ten draws of the supply are not counted one
    // by one.
    EXPECT_EQ(Count(Achieved::Chest), 3);
    // The sum of the three prices: 1000 + 2700 + 80.
    EXPECT_EQ(Count(Achieved::Ruby), 3780);
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(WeekEvent::TypeWeekEvent::Chest)], 0);
    // Only a gold box counts for the goal of gold chests.
    State().mKeyGold = 1;
    Tap("btnGold");
    Dismiss();
    EXPECT_EQ(Count(Achieved::Chest), 4);
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(WeekEvent::TypeWeekEvent::Chest)], 1);

    Me().mGold = State().mLsDesign[0].mPrice - 1;
    Tap("design1");
    // The popup still opens one gold short, but its price loses the green from its colour.
    EXPECT_EQ(drive::screen::FindNode("PopupConfirmBuy/btnBuy")->GetInChildren<Label>()->color.g, 0);
    Confirm();
    // The refusal brings the gold packs within reach, as the one for rubies does with the ruby
    // packs.
    Do("expect text \"Not enough gold\"\nuntil-reachable 0.1 ScreenShop/gold1");
    EXPECT_EQ(State().mLsDesign[0].mBuy, 0);
}

TEST_F(Shop, EachHeroPackPaysTheCountOnItsButton) {
    const auto heroPieces = [] {
        int pieces = 0;
        for (const RewardId id : HeroPieceRewards())
            pieces += Me().mBag->GetNumberPiece(ToInt(id));
        return pieces;
    };
    // Exactly the price of the three packs together, so the balance ends at 0.
    Me().mRuby = 3800;
    Open();
    for (const auto& [button, count] : {std::pair{"hero1", 5}, {"hero2", 20}, {"hero3", 50}}) {
        SCOPED_TRACE(button);
        const Node& card = *drive::screen::FindNode(fmt::format("ScreenShop/{}", button));
        EXPECT_EQ(card.Find("caption")->Get<Label>()->text, fmt::format("Open x{}", count));
        // Taken anew for each pack, since the bag keeps the pieces of those before.
        const int before = heroPieces();
        Tap(button);
        // Checked before the reward is dismissed: the pieces are in the bag as soon as the button
        // is tapped.
        EXPECT_EQ(heroPieces(), before + count);
        Dismiss();
    }
    EXPECT_EQ(Me().mRuby, 0);
}

TEST_F(Shop, OnlyDailyOffersFinishTheQuestAndGoldPacksCountForNoAchievement) {
    const auto questDone = [] {
        return Me().mDailyQuest->mSttQuest[ToInt(DailyQuest::TypeDailyQuest::Shop)];
    };
    Me().mRuby = 90;
    Open();
    Tap("gold1");
    Do("expect text x19500");
    Confirm();
    Dismiss();
    EXPECT_EQ(Me().mGold, 19500);
    // The rubies paid for gold are left out of the achievement for spending them.
    EXPECT_EQ(Count(Achieved::Ruby), 0);
    // A gold pack is no daily offer, so the quest stays open until the design below is bought with
    // that gold.
    EXPECT_FALSE(questDone());
    Tap("design1");
    Confirm();
    EXPECT_TRUE(questDone());
    Dismiss();

    // A daily gear offer's rubies do count.
    Me().mRuby = State().mLsGear[0].mPrice;
    Tap("gear1");
    Do("wait 0.5\ntap PopupConfirmGear/btnBuy\nwait 0.5");
    EXPECT_EQ(Me().mRuby, 0);
    EXPECT_EQ(Count(Achieved::Ruby), State().mLsGear[0].mPrice);
}

TEST_F(Shop, WithoutAVideoTheFreeBoxStaysShutAndOnOffer) {
    Open();
    MyApp::Instance()->mOpenAtt = 1;
    Tap("btnGoldFree");
    Do("wait 1\nexpect text \"No available video\"\nexpect no-panel PopupShopReward");
    // A refused video must not use up the free box.
    EXPECT_EQ(State().mFreeGold, 0);
}

TEST_F(Shop, AVideoThatEndsWithoutTheServerTimeSetsItsTimerFromItsStart) {
    Open();
    Do("device manual");
    Tap("btnSilverFree");
    // The connection goes and a long absence follows while the video is still running; only then
    // does its result arrive.
    Do("online off\naway 900000\nmessage AdsManager nativeOnShowGift 5-0\nwait 0.2\nexpect panel "
       "PopupShopReward");
    // The absence of 900000 is not part of this value, because the timer counts from when the
    // video began.
    EXPECT_EQ(State().mFreeSilver, 1700006400);
}

TEST_F(Shop, OnlyAPaymentThatIsGrantedIsReported) {
    Open();
    Do("device manual");
    Tap("ruby2");
    // Reports puts a space after each argument, so the trailing space makes the product's name
    // match to its end and not as the start of a longer one.
    EXPECT_NE(Reports().find("dunmarrow_iap_location=Shop-dunmarrow_iap_pack=com.dunmarrel.ruby5 "),
              std::string::npos);
    // A result for a product that the shop does not sell grants nothing, and so must not be
    // reported as paid.
    Do("message MyApp nativeOnResultProduct 1=;=com.other=;=a=;=order\nwait 0.2");
    EXPECT_EQ(Reports().find("pay_success"), std::string::npos);

    Do("message MyApp nativeOnResultProduct 1=;=com.dunmarrel.ruby5=;=b=;=order\nwait 0.2");
    // Kept in a variable because the loop searches the same calls twice.
    const std::string reports = Reports();
    for (const char* part : {"dunmarrow_iap_pay_location=Shop-dunmarrow_iap_pay_pack=com.dunmarrel.ruby5 ",
                             "dunmarrow_package=ruby_iap_pack5-dunmarrow_position=tab_pack_ruby"}) {
        EXPECT_NE(reports.find(part), std::string::npos) << reports;
    }
}

TEST_F(Shop, APaymentThatArrivesInBattleIsGrantedThereAndCountsForTheGoals) {
    using Goal = WeekEvent::TypeWeekEvent;
    Open();
    Do("device manual");
    Tap("ruby2");
    // The battle begins while the payment is still unanswered.
    Do("battle Traditional 1 1 CharacterFighter");
    Do("message MyApp nativeOnResultProduct 1=;=com.dunmarrel.ruby5=;=c=;=order\nwait 0.2");
    // The rubies are added without the reward popup, which would interrupt the fight.
    Do("expect no-panel PopupRewardMain");
    EXPECT_EQ(Me().mRuby, 500);
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(Goal::Ruby)], 500);
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(Goal::Ruby2)], 500);
    // The balance has also been saved by now, without waiting for the battle to end.
    Do(R"(expect saved "\"ruby\":500,")");
}

TEST_F(Shop, EachPiggyBankOpensByItselfAndPaysWhatItShows) {
    struct Tier {
        int maps;
        int rubies;
        const char* price;
    };
    for (const auto [maps, rubies, price] : {Tier{3, 240, "$0.99"},
                                             {5, 480, "$1.99"},
                                             {7, 1200, "$3.99"},
                                             {10, 1800, "$5.99"},
                                             {12, 2700, "$8.99"},
                                             {15, 6000, "$17.99"}}) {
        SCOPED_TRACE(maps);
        // Starting each tier at 0 makes the saved balance equal to that tier's payment.
        Me().mRuby = 0;
        // Adds only the maps still missing, whatever count the tier before has left.
        while (Me().mPiggy->mNumMap < maps)
            Me().mPiggy->AddCompleteMap();
        ComeHome();
        // Read straight after coming home, with no tap, since the popup has to open by itself.
        EXPECT_EQ(TextOf("PopupPiggyBank/mT2"), std::to_string(rubies));
        EXPECT_EQ(TextOf("PopupPiggyBank/btnBuy"), price);
        Do("expect node ScreenBattle/btPig\ntap PopupPiggyBank/btnBuy\nwait 3");
        Do("expect no-panel PopupPiggyBank\nexpect no-panel PopupRewardMain\nexpect no-node "
           "ScreenBattle/btPig");
        Do(fmt::format(R"(expect saved "\"ruby\":{},")", rubies));
        EXPECT_NE(TextOf("PopupTopBotBar/btnRuby"), "0");
    }
    // After six tiers this goal still stands at 0: rubies from the piggy bank do not count for it,
    // unlike those of a ruby pack.
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(WeekEvent::TypeWeekEvent::Ruby2)], 0);
}

TEST_F(Shop, AChestClosedEarlyLeavesNothingBehindForTheNext) {
    Me().mRuby = 3000;
    Open();
    Tap("btnSupply10");
    // The first touch leaves the panel up and the second closes it, well before ten items could
    // have been shown at leisure.
    Do("wait 0.5\ntouch 540 300\nexpect panel PopupShopReward\nwait 0.5\ntouch 540 300\nexpect no-panel "
       "PopupShopReward");
    Tap("btnSilverRuby");
    // Each kind of box has its own node: a silver one shows ruong and a gold one ruongVang, and
    // the other must stay hidden.
    Do("wait 5\nexpect node PopupShopReward/ruong\nexpect no-node PopupShopReward/ruongVang");
    // One item was drawn, so any further slot would be left over from the supply of ten.
    EXPECT_EQ(FindAll<SlotRewardShopElement>().Count(), 1);
    // The newest item is the last in the list, and its name must be the one shown.
    Do(fmt::format("expect text \"{}\"", Equipment::GetName(Me().mEquipment->mLsItem.back()->mIdCfg)));
    Dismiss();

    State().mKeyGold = 1;
    Open(TypePackShop::PChestGold);
    Tap("btnGold");
    Do("wait 2\nexpect node PopupShopReward/ruongVang\nexpect no-node PopupShopReward/ruong");
}

// The offers' daily counts lapse at the very second the day ends.
TEST_F(Shop, ADailyCountLapsesAtTheDayEnd) {
    // DailyCount works on these two variables themselves: Take below changes dayEnd.
    int taken = Shops::kGiftsPerDay;
    int64_t dayEnd = Me().ServerNow() + 1;
    EXPECT_EQ(DailyCount(taken, dayEnd).Taken(), Shops::kGiftsPerDay);
    dayEnd -= 1;
    // A day that ends at the present second is already over, so the count reads 0 although the
    // variable still holds the full number.
    EXPECT_EQ(DailyCount(taken, dayEnd).Taken(), 0);
    // The lapsed count starts over, so this take is the new day's first, and dayEnd moves to the
    // end of that day.
    EXPECT_EQ(DailyCount(taken, dayEnd).Take(Me().ServerNow()), 1);
    EXPECT_EQ(dayEnd, EndOfDay(Me().ServerNow()));
}

TEST_F(Shop, TheGuaranteedDrawsComeOnTime) {
    // Both guarantees fall due on the next draw. The super set wins and leaves the other count at
    // 9, so the draw after it must bring the four stars, ending at 0 and 1.
    State().mCount10 = 9;
    State().mCount40 = 39;
    EXPECT_TRUE(ChestDraws::GenSEquipment()->mIsSuperSet);
    EXPECT_EQ(State().mCount10, 9);
    const GearPtr next = ChestDraws::GenSEquipment();
    EXPECT_FALSE(next->mIsSuperSet);
    EXPECT_EQ(next->mCurrStar, 4);
    EXPECT_EQ(std::pair(State().mCount10, State().mCount40), std::pair(0, 1));

    // Luck restarts the count of its own kind.
    for (int draw = 0; draw < 3000; ++draw) {
        const GearPtr item = ChestDraws::GenSEquipment();
        // A count is 0 after a draw exactly when that draw brought its kind, whether by luck or by
        // guarantee. The count to ten is looked at only for ordinary items, since a super set
        // leaves it alone.
        ASSERT_EQ(State().mCount40 == 0, item->mIsSuperSet);
        if (!item->mIsSuperSet) {
            ASSERT_EQ(State().mCount10 == 0, item->mCurrStar == 4);
        }
    }
}

TEST_F(Shop, TheBoxesKeepTheirOdds) {
    constexpr int kDraws = 5000;
    std::map<int, int> silver;
    std::map<int, int> gold;
    std::set<int> kinds;
    for (int draw = 1; draw <= kDraws; ++draw) {
        ++silver[ChestDraws::GenSilver()->mCurrStar];
        const GearPtr item = ChestDraws::GenGold();
        kinds.insert(item->mIdCfg);
        // Counting from 1 makes each tenth gold box the guaranteed one. These are kept out of the
        // tally, which leaves 4500 draws of pure luck.
        if (draw % 10 == 0) {
            ASSERT_EQ(item->mCurrStar, 4);
        } else {
            ++gold[item->mCurrStar];
        }
    }
    // The gold boxes must bring each of these 17 kinds at least once, and nothing else.
    EXPECT_EQ(kinds, (std::set{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}));
    // A silver box never gives more than one star.
    EXPECT_EQ(silver[0] + silver[1], kDraws);
    // 40 percent of 5000. The margin is a little over three standard deviations, about 35 here, so
    // an unlucky run can fail on rare occasions.
    EXPECT_NEAR(silver[1], 2000, 110);
    // Of the 4500 draws, 65 percent bring one star, 30 percent two and 5 percent four.
    EXPECT_NEAR(gold[1], 2925, 110);
    EXPECT_NEAR(gold[2], 1350, 110);
    EXPECT_NEAR(gold[4], 225, 50);
}

TEST_F(Shop, TheSupplyKeepsItsOdds) {
    constexpr int kDraws = 20000;
    std::map<int, int> stars;
    int super = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        // Far from either guarantee, so that only luck speaks.
        State().mCount10 = State().mCount40 = 1;
        const GearPtr item = ChestDraws::GenSEquipment();
        item->mIsSuperSet ? ++super : ++stars[item->mCurrStar];
    }
    // The shares are 58, 32 and 9.5 percent by stars and 0.5 percent for a super set, which
    // together make up the 20000.
    EXPECT_NEAR(stars[1], 11600, 300);
    EXPECT_NEAR(stars[2], 6400, 300);
    EXPECT_NEAR(stars[4], 1900, 150);
    EXPECT_NEAR(super, 100, 45);
    // Looking up a missing key adds it to the map, but the three keys read above are the expected
    // ones, so a size of 3 rules out other star counts.
    EXPECT_EQ(stars.size(), 3);

    std::map<int, int> kinds;
    for (int draw = 0; draw < 2000; ++draw) {
        // One short of the guarantee, so that each of these draws brings a super set item.
        State().mCount40 = Shops::kSuperPity - 1;
        const GearPtr item = ChestDraws::GenSEquipment();
        ASSERT_EQ(item->mCurrStar, 4);
        ++kinds[item->mIdCfg];
    }
    // Has to come before the lookups below, which would add a missing kind and hide its absence.
    EXPECT_EQ(kinds.size(), 6);
    // Kind 9 takes 10 percent of 2000 draws and the other five 18 percent each: 200 + 5 * 360 =
    // 2000.
    EXPECT_NEAR(kinds[9], 200, 50);
    for (int id = 36; id <= 40; ++id)
        EXPECT_NEAR(kinds[id], 360, 70) << id;
}

}  // namespace
}  // namespace game
