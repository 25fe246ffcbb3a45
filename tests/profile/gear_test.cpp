/*
 * Checks the rules for gear: what an item is worth, what levels cost, how items merge and break
 * down, how the screens order them and what the shops offer. Own puts items straight into the
 * user's inventory and hands out ids in order of creation, so the expected id lists depend on the
 * order of those calls. Results are mostly compared through cv2String, where each entry reads id,
 * kind, star, level and worn. Inventory and purse are shared within a test, so tests that run
 * through cases reset them where leftovers would matter.
 */
#include <set>

#include "profile/shop/daily_offers.h"
#include "profile_test.h"

namespace game {
namespace {

constexpr int kShuriken = 6;
constexpr int kHat = 11;
constexpr int kWeaponPieces = 1;

class Gear : public ProfileTest {
protected:
    void SetUp() override { driver.Start(); }

    static Equipment& Inventory() { return *Me().mEquipment; }

    static List<int> Ids(const GearList& items) {
        List<int> ids;
        for (const GearPtr& item : items)
            ids.push_back(item->mId);
        return ids;
    }

    // Empties the whole bag before adding, since AddPiece alone would come on top of what an
    // earlier case left.
    static void SetPurse(int gold, int pieces) {
        Me().mGold = gold;
        Me().mBag->mLsItem.clear();
        Me().mBag->AddPiece(kWeaponPieces, pieces);
    }
    static std::pair<int, int> Purse() { return {Me().mGold, Me().mBag->GetNumberPiece(kWeaponPieces)}; }
};

// Value and percent are checked apart because they move apart: star 4 at level 10 and star 7 at
// level 0 are both worth 130, yet give 10 and 30 percent.
TEST_F(Gear, ValueFollowsSlotStarLevelAndSet) {
    const struct {
        int id, star, level, value, percent;
    } cases[] = {
        {kShuriken, 0, 0, 10, 0}, {kShuriken, 4, 10, 130, 10}, {kShuriken, 7, 0, 130, 30}, {14, 4, 5, 47, 5},
        {15, 15, 0, 500, 25},     {40, 15, 0, 625, 30},        {36, 15, 0, 2062, 40},      {9, 1, 1, 30, 10},
    };
    for (const auto& c : cases) {
        const GearPtr item = Own(c.id, c.star, c.level);
        EXPECT_EQ(item->GetValue(), c.value) << item->cv2String();
        EXPECT_EQ(item->GetMoreValue().percent, c.percent) << item->cv2String();
    }
}

// The level passed in is the one the item has before the step, so level 0 gives the price of
// reaching level 1. Neighbouring rows show the jumps: pieces go from 1 to 5 at level 10, gold from
// 40000 to 100000 at level 30.
TEST_F(Gear, LevelsGetDearerInSteps) {
    const struct {
        int level, gold, pieces;
    } cases[] = {
        {0, 1000, 1},     {9, 10000, 1},       {10, 10000, 5},      {29, 40000, 20},     {30, 100000, 25},
        {80, 450000, 75}, {130, 1000000, 125}, {180, 1750000, 175}, {279, 3240000, 270}, {298, 4640000, 290},
    };
    const EquipItem item(kShuriken, 15);
    for (const auto& c : cases) {
        EXPECT_EQ(item.GetGoldLevelUp(c.level), c.gold) << c.level;
        EXPECT_EQ(item.GetMaterialLevelUp(c.level), c.pieces) << c.level;
    }
}

TEST_F(Gear, LevellingToTheMaximumStopsAtWhatRunsOutFirst) {
    using enum EquipItem::LevelUpCheck;
    // In the first row 1000 + 2000 + 3000 uses up gold and pieces together, and gold is the reason
    // named. In the third, star 0 stops at level 9 after 45000 gold. In the fourth, the last step
    // costs 4640000 gold and 290 pieces and ends at 299.
    const struct {
        int star, level, gold, pieces;
        int reached, goldLeft, piecesLeft;
        EquipItem::LevelUpCheck stoppedBy;
    } cases[] = {
        {0, 0, 6000, 3, 3, 0, 0, NoGold},         {0, 0, 9000, 2, 2, 6000, 0, NoPieces},
        {0, 0, 99000, 99, 9, 54000, 90, StarCap}, {15, 298, 9640000, 999, 299, 5000000, 709, MaxLevel},
        {0, 0, 999, 1, 0, 999, 1, NoGold},
    };
    for (const auto& c : cases) {
        const GearPtr item = Own(kShuriken, c.star, c.level);
        SetPurse(c.gold, c.pieces);
        item->CallLevelUpMax();
        EXPECT_EQ(item->mCurrLevel, c.reached);
        EXPECT_EQ(Purse(), std::pair(c.goldLeft, c.piecesLeft));
        EXPECT_EQ(item->CheckAvaiableLevelUp(), c.stoppedBy);
    }

    SetPurse(9000, 9);
    // A single step takes 1000 gold and one piece, however much is left in the purse.
    Own(kShuriken, 0)->CallLevelUp();
    EXPECT_EQ(Purse(), std::pair(8000, 8));
    EXPECT_NE(Reported().find("gold_spend_lv_up_gear"), std::string::npos);
}

TEST_F(Gear, AMergeKeepsTheMainItemsLevelAndRefundsTheFodders) {
    const GearPtr main = Own(kShuriken, 2, 5);
    GearList fodder{Own(1, 2, 12)};
    main->CallMerge(fodder);
    EXPECT_EQ(Inventory().cv2String(), R"({"idlast":2,"lsitem":"1-6-3-5-0"})");
    // Everything spent on the fodder's 12 levels comes back: 55000 gold for the first ten and
    // 10000 for each of the other two, with 10 + 2 * 5 pieces.
    EXPECT_EQ(Purse(), std::pair(75000, 20));
    // CallMerge empties the caller's list, so it does not keep hold of the item used up.
    EXPECT_TRUE(fodder.empty());
}

TEST_F(Gear, AMergeIntoTheNextBandNeedsTheSameKind) {
    // Stars 0 and 1 take three of one kind. At star 2 two kinds of the same slot will do, at star
    // 3 they will not. Kind 1000 can stand in for a weapon at star 4 but not at star 6, and
    // nothing merges beyond star 15.
    const struct {
        List<int> ids;
        int star;
        bool mergeable;
    } cases[] = {
        {{6, 6}, 0, false},  {{6, 6, 6}, 1, true},    {{6, 6, 1}, 1, false},    {{6, 1}, 2, true},
        {{6, 11}, 2, false}, {{6, 1}, 3, false},      {{6, 1000}, 4, true},     {{6, 1000}, 6, false},
        {{6, 6}, 15, false}, {{1000, 1000}, 4, true}, {{1000, 1000}, 5, false},
    };
    for (const auto& c : cases) {
        Inventory().mLsItem.clear();
        for (const int id : c.ids)
            Own(id, c.star);
        EXPECT_EQ(Inventory().IsNotiMerge(), c.mergeable) << Inventory().cv2String();
    }
}

TEST_F(Gear, AutoMergeRunsUpTheStarsAndNeverUsesUpWhatIsWorn) {
    for (int i = 0; i < 9; ++i)
        Own(kShuriken, 0);
    Own(kShuriken, 0, 3)->mUsing = 1;
    for (const auto& [id, star] : {std::pair(kHat, 0), {1, 3}, {2, 3}, {2, 3}})
        Own(id, star);
    ASSERT_TRUE(Inventory().CheckAutoMerge());

    // The worn item 10 takes 1 and 2, item 3 takes 4 and 5, item 6 takes 7 and 8, and 9 is left
    // over. At star 1 item 10 then takes 3 and 6, and last 13 takes 14. Item 10 appears twice
    // because it is the main item of two merges, and it keeps its level and stays worn.
    EXPECT_EQ(Ids(Inventory().CallAutoMerge()), (List<int>{10, 3, 6, 10, 13}));
    EXPECT_EQ(Inventory().cv2String(),
              R"({"idlast":14,"lsitem":"9-6-0-0-0=10-6-2-3-1=11-11-0-0-0=12-1-3-0-0=13-2-4-0-0"})");
    EXPECT_FALSE(Inventory().CheckAutoMerge());
}

TEST_F(Gear, ABreakdownReturnsWhatWentInSinceTheBandBegan) {
    // An item falls back to the first star of its band and returns the difference as items of kind
    // 1000: star 6 becomes star 4 and three materials. Levels come back as gold and pieces, so
    // star 15 at level 2 returns 1000 + 2000 gold. At star 4 there is no star to give back, only
    // levels.
    const struct {
        int id, star, level, starAfter, materials, gold, pieces;
    } cases[] = {
        {kShuriken, 6, 0, 4, 3, 0, 0},
        {kShuriken, 10, 0, 7, 7, 0, 0},
        {kShuriken, 15, 2, 11, 15, 3000, 2},
        {kShuriken, 4, 10, 4, 0, 55000, 10},
        {1000, 8, 0, 7, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        Inventory().mLsItem.clear();
        SetPurse(0, 0);
        const GearPtr item = Own(c.id, c.star, c.level);
        ASSERT_EQ(Inventory().GetListBreakDown(0), GearList{item});
        item->CallBreakDown();

        EXPECT_EQ(Purse(), std::pair(c.gold, c.pieces));
        EXPECT_EQ(Inventory().mLsItem.Count(), 1 + c.materials);
        for (const GearPtr& left : Inventory().mLsItem) {
            EXPECT_EQ(left->mCurrStar, c.starAfter);
            EXPECT_EQ(left->mIdCfg, left == item ? c.id : 1000);
        }
        // With the levels gone and the star at the start of its band, the same item must no longer
        // be offered.
        EXPECT_TRUE(Inventory().GetListBreakDown(0).empty());
    }
}

TEST_F(Gear, TheScreensListsComeInTheirOrder) {
    const GearPtr main = Own(kShuriken, 4, 9);
    Own(1, 4, 9);
    Own(kShuriken, 0)->mUsing = 1;
    const GearPtr material = Own(1000, 4);
    Own(2, 5);
    Own(kHat, 4);

    // The slot list leaves out the worn item 3 and the material 4, while the list for choosing a
    // main item has both. Quick equip prefers item 1 to item 5 although the latter has the higher
    // star, so the star alone does not decide.
    EXPECT_EQ(Ids(Inventory().GetListSlotWithSort(0)), (List<int>{5, 1, 2}));
    EXPECT_EQ(Ids(Inventory().GetListMainItem(0)), (List<int>{5, 1, 2, 4, 3}));
    EXPECT_EQ(Ids(Inventory().GetListQuickEquip()), (List<int>{1, 6}));

    // What is already chosen comes first, the material before the main item, then what would fit
    // and finally what would not.
    const GearList fuse = Inventory().GetListFuse(main, {material}, main->GetFuseConfig().mType);
    EXPECT_EQ(Ids(fuse), (List<int>{4, 1, 2, 3, 5}));
    using enum EquipItem::MergeMark;
    const List<EquipItem::MergeMark> marks{Chosen, Chosen, Fit, Unfit, Unfit};
    for (int i = 0; i < marks.Count(); ++i)
        EXPECT_EQ(fuse[i]->mStatusMerge, marks[i]) << i;
}

TEST_F(Gear, GradeSkillsFillTheTopBandsInThePlayersLanguage) {
    // Split before the language changes, so the last comparison is between two languages.
    const List<std::string> lines = Split(Equipment::GetGradeSkills(kHat), "\n");
    EXPECT_EQ(EquipItem(kHat, 1).GetSkillUnlock(), "");
    EXPECT_EQ(EquipItem(kHat, 2).GetSkillUnlock(), lines[0]);
    EXPECT_EQ(EquipItem(kHat, 3).GetSkillUnlock(), "");
    EXPECT_EQ(EquipItem(kHat, 11).GetSkillUnlock(), lines[3]);
    Me().mLanguage = 0;
    EXPECT_NE(EquipItem(kHat, 11).GetSkillUnlock(), lines[3]);

    for (const TypeGearAccessory kind : EnumValues<TypeGearAccessory>()) {
        if (kind == TypeGearAccessory::NoneWeapon) continue;
        const EquipItem item(ToInt(kind), 1);
        // Weapons, in slot 0, have five grade skills and all other gear has four.
        EXPECT_EQ(Split(Equipment::GetGradeSkills(item.mIdCfg), "\n").Count(), item.mSlot == 0 ? 5 : 4)
            << EnumName(kind);
    }
}

TEST_F(Gear, DesignOffersAreSizedForTheNextLevelUps) {
    const auto sizesOffered = [] {
        std::set<int> sizes;
        // Sizes and discounts are drawn at random, so a hundred visits are collected. Every
        // expected size must turn up and no other may.
        for (int visit = 0; visit < 100; ++visit) {
            for (const DailyDesign& offer : DrawDesignOffers()) {
                // Each piece costs 2000 before the discount: four pieces at 25 percent off are 4 *
                // 75 * 20 = 6000.
                EXPECT_EQ(offer.mPrice, offer.mNum * (100 - offer.mDiscount) * 20);
                sizes.insert(offer.mNum);
            }
        }
        return sizes;
    };
    EXPECT_EQ(sizesOffered(), (std::set{1, 2, 3, 4}));
    Own(kShuriken, 3, 2);
    Own(kShuriken, 3, 20);
    // The items stay in the inventory from one check to the next, so the last one is made with all
    // three owned.
    EXPECT_EQ(sizesOffered(), std::set{15});
    Own(kHat, 3, 15);
    EXPECT_EQ(sizesOffered(), (std::set{10, 11, 12, 13, 14}));
}

TEST_F(Gear, OnlyTheBattleBoxOffersSGearAndOnlyInPlaceOfAnEpic) {
    constexpr std::array kRubies{60, 180, 540, 2160, 17280};
    int superOffers = 0;
    DailyGear offer;
    for (int i = 0; i < 10000; ++i) {
        // The same offer is filled again and again, so GenItem must also clear the S mark that the
        // battle box may have left in the round before.
        offer.GenItem();
        ASSERT_TRUE(offer.IsValid() && !offer.IsSupper());
        // Both sides are scaled by 100 to stay in whole numbers: 180 rubies at 20 percent off give
        // 144, compared as 14400.
        ASSERT_EQ(offer.mPrice * 100, kRubies[offer.mRarity] * (100 - offer.mDiscount));
        offer.GenItemRdBox();
        if (!offer.IsSupper()) continue;
        ++superOffers;
        ASSERT_EQ(offer.GetStar(), 4);
        ASSERT_EQ(offer.mPrice, 10000 - 100 * offer.mDiscount);
    }
    // About 1.5 percent of the draws, 150 in 10000, with a standard deviation near 12, so the
    // margin of 45 is rarely missed by chance.
    EXPECT_NEAR(superOffers, 150, 45);
}

}  // namespace
}  // namespace game
