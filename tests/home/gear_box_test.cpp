/*
 * Opens the random gear box over a paused battle and checks what redraws and purchases cost, when
 * they are refused, and that the battle resumes afterwards. Offers are read from the profile and
 * compared before and after a press, while prices and popups are checked on screen. Several steps
 * press twice in a row to prove that a double press is charged once.
 */
#include "home/gear/gear_box.h"

#include "engine/ui/label.h"
#include "framework/ui/menu.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/shop/box_in_game.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

class GearBox : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    void OpenBox() {
        // The battle is paused before the box appears. Closing the box, or the reward after a
        // purchase, must set it back to Play.
        core->PauseGame();
        PopupUI::Instance()->Show<PopupBoxRandomEquipment>(ShowType::DissmissCurrent);
        driver.Wait(0.6f);
    }

    void Tap(const std::string& node) { Do("tap PopupBoxRandomEquipment/" + node + "\n wait 0.6"); }
    // There is no wait between the two taps, so the second comes while the first may still be
    // under way.
    void DoubleTap(const std::string& target) { Do(fmt::format("tap {0}\n tap {0}\n wait 0.6", target)); }

    void CloseRewardAndExpectTheBattleBack() {
        Do("expect panel PopupRewardMain\n wait 2\n touch 540 1700\n wait 1");
        Do("expect no-panel PopupBoxRandomEquipment");
        EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    }

    static User& Me() { return *User::Instance(); }
    static const BoxInGame& Box() { return *Me().mBoxInGame; }

    // Joins all current offers into one text, so a single comparison tells whether anything was
    // redrawn.
    static std::string Offers() {
        std::string text;
        for (int i = 0; i < kOffersOfAKind; ++i) {
            text += Box().mLsGear[i].Cv2String() + Box().mLsDesign[i].Cv2String();
        }
        return text;
    }

    static std::string TextOf(const std::string& node) {
        return drive::screen::FindNode("PopupBoxRandomEquipment/" + node)
            ->GetInChildren<Label>()
            ->PlainText();
    }
};

TEST_F(GearBox, ARedrawCostsAVideoAndThenEverMoreRubies) {
    Me().mRuby = 75;
    OpenBox();
    Do("expect no-node PopupBoxRandomEquipment/redrawPrice\n expect-texts-fit");
    // The first redraw leaves the 75 rubies alone. The next costs 30 and leaves 45, the third
    // costs 40 and leaves 5. A double tap that was charged twice would break these sums.
    for (const auto& [rubiesLeft, nextPrice] : {std::pair{"75", "30"}, {"45", "40"}, {"5", "50"}}) {
        const std::string before = Offers();
        DoubleTap("PopupBoxRandomEquipment/btnRefresh");
        driver.Wait(2);
        EXPECT_NE(Offers(), before);
        EXPECT_EQ(TextOf("ruby"), rubiesLeft);
        EXPECT_EQ(TextOf("redrawPrice"), nextPrice);
    }

    // With 5 rubies against a price of 50, the press must change nothing.
    const std::string before = Offers();
    Tap("btnRefresh");
    Do("expect text \"Not enough Ruby\"");
    EXPECT_EQ(Offers(), before);

    Tap("btnClose");
    Do("expect no-panel PopupBoxRandomEquipment\n expect no-panel PopupPause");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    OpenBox();
    // Closing the box does not reset the price: it was 50 before and is 60 now, with the rubies
    // untouched.
    EXPECT_EQ(TextOf("redrawPrice"), "60");
    EXPECT_EQ(Me().mRuby, 5);
}

TEST_F(GearBox, GearIsRefusedWithoutTheRubiesAndBoughtOnceWithThem) {
    OpenBox();
    const std::string before = Offers();
    // A copy, so the price and kind can still be compared after the purchase. Index 1 is
    // gearOffer#2 on screen.
    const DailyGear offer = Box().mLsGear[1];
    // The price is red while it is more than the rubies, and white from exactly as many.
    for (const auto& [rubies, colour] :
         {std::pair{offer.mPrice, colors::kWhite}, {offer.mPrice - 1, colors::kRed}}) {
        Me().mRuby = rubies;
        Tap("gearOffer#2");
        EXPECT_EQ(drive::screen::FindNode("PopupConfirmGear/btnBuy")->Find("label")->Get<Label>()->color,
                  colour);
        Do("tap PopupConfirmGear/btnClose\n wait 0.5");
    }
    // The loop ended with one ruby less than the price, so this purchase is refused.
    Tap("gearOffer#2");
    Do("tap PopupConfirmGear/btnBuy\n wait 0.5\n expect text \"Not enough Ruby\"");
    EXPECT_EQ(Offers(), before);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Pause);

    // Enough for two, so a second purchase would go through and show as 0 rubies left.
    Me().mRuby = 2 * offer.mPrice;
    Tap("gearOffer#2");
    // The place is looked up once and touched twice, because the popup may be gone by the second
    // touch and a tap by name would then find no button. Nodes count y from the bottom and touches
    // from the top: 400 becomes 1520.
    const Vec2 buy = *drive::screen::Reach(*drive::screen::FindNode("PopupConfirmGear/btnBuy"));
    Do(fmt::format("touch {0} {1}\n touch {0} {1}\n wait 0.6", int(buy.x), 1920 - int(buy.y)));
    EXPECT_EQ(Me().mRuby, offer.mPrice);
    ASSERT_EQ(Me().mEquipment->mLsItem.Count(), 1);
    Do(fmt::format("expect saved 1-{}-{}-0-0", offer.mIdCf, offer.GetStar()));
    CloseRewardAndExpectTheBattleBack();
}

TEST_F(GearBox, DesignPiecesAreBoughtForGold) {
    OpenBox();
    const DailyDesign offer = Box().mLsDesign[2];
    // Exactly the price, so buying must succeed and leave nothing.
    Me().mGold = offer.mPrice;
    Tap("designOffer#3");
    Do("tap PopupConfirmBuy/btnBuy\n wait 0.6");
    EXPECT_EQ(Me().mGold, 0);
    EXPECT_EQ(Me().mBag->GetNumberPiece(offer.mType), offer.mNum);
    CloseRewardAndExpectTheBattleBack();
}

TEST_F(GearBox, AnSOfferIsConfirmedAsSGear) {
    OpenBox();
    const DailyGear offer{.mRarity = ToInt(TypeRarity::Epic), .mIdCf = 40, .mDiscount = 50, .mPrice = 6000};
    // Fills the first offer's cell by hand, so the test does not depend on what the box happened
    // to draw.
    drive::screen::FindNode("PopupBoxRandomEquipment/gearOffer")->Get<BoxRandomEquipment>()->InitData(offer);
    Do("expect node PopupBoxRandomEquipment/iconS");
    Tap("gearOffer");
    Do("expect node PopupConfirmGear/iconS");
    Do(fmt::format("expect text +{}", EquipItem(15, 4).GetValue() * 5 / 4));
}

}  // namespace
}  // namespace game
