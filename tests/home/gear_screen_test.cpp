/*
 * Checks the gear part of the character screen: equipping and sorting, item details and skills,
 * refused level-ups, names and cards, long inventories, merge results and the bag. Items, gold and
 * pieces are written straight into the profile, which does not redraw an open screen, so tests
 * that change them later dispatch an event to refresh it. Results are then read both from the
 * screen's nodes and from the profile.
 */
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_equip_manager.h"
#include "home/gear/gear_popups.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "support/home_test.h"

namespace game {
namespace {

using enum TypeGearAccessory;
using drive::screen::FindNode;

class GearScreen : public HomeTest {
protected:
    static GearPtr Give(TypeGearAccessory kind, int star = 0, int level = 0) {
        const GearPtr item = Me().mEquipment->AddMaterial(ToInt(kind), star);
        item->mCurrLevel = level;
        return item;
    }

    // Leaves only this item, and opens its details.
    GearPtr ShowDetailsOfOnly(TypeGearAccessory kind, int star, int level = 0) {
        // The details come from the first cell, so the inventory is cut down to one item. The
        // screen is already open and is told of the change by the event; the tap has to come after
        // that.
        Me().mEquipment->mLsItem.clear();
        const GearPtr item = Give(kind, star, level);
        EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
        Do("wait 0.05\n tap ScreenCharacter/ItemEquipable\n wait 0.5");
        return item;
    }

    void OpenScreen() { Do("tap PopupTopBotBar/tabCharacter\n wait 0.3"); }
    void CloseDetails() { Do("tap PopupItemCanEquip/btnClose\n wait 0.5"); }

    static int CountOf(const std::string& node) {
        int count = 0;
        // Tries node#1, node#2 and so on until a number is not found, so the result is 0 when
        // there is no such node.
        while (FindNode(fmt::format("{}#{}", node, count + 1))) {
            ++count;
        }
        return count;
    }

    // Keeps the order of the cells, so comparing the result checks the sorting as well.
    static GearList ItemsIn(const std::string& node) {
        GearList items;
        for (const auto& cell : FindNode("ScreenCharacter/" + node)->GetAllInChildren<ItemEquipable>()) {
            items.push_back(cell->item);
        }
        return items;
    }
};

TEST_F(GearScreen, ASwapListsTheOldItemAtItsSortedPlace) {
    const GearPtr plain = Give(IronSword);
    const GearPtr worn = Give(Shuriken, 1);
    const GearPtr gloves = Give(BoxingGloves, 2);
    const GearPtr best = Give(LazerSword, 4);
    worn->mUsing = 1;
    // Just enough gold and pieces to raise a weapon from level 0 once. All four weapons are at
    // level 0, yet a single mark is expected, both before and after the swap.
    Me().mGold = 1000;
    Me().mBag->AddPiece(DesignPieceId(0), 1);
    OpenScreen();
    EXPECT_EQ(CountOf("ScreenCharacter/dirCanUpgrade"), 1);

    // The numbering starts at the slot: the worn star 1 item is #1, then come star 4 and star 2,
    // so #3 is the gloves. After the swap the old item belongs between star 4 and star 0.
    Do("tap ScreenCharacter/ItemEquipable#3\n wait 0.5\n tap PopupItemCanEquip/equipBt");
    EXPECT_EQ(ItemsIn("slotWeapon"), GearList{gloves});
    EXPECT_EQ(ItemsIn("weapons"), (GearList{best, worn, plain}));
    EXPECT_EQ(CountOf("ScreenCharacter/dirCanUpgrade"), 1);
    EXPECT_EQ(FindNode("ScreenCharacter/weaponCurrent")->Get<Image>()->sprite, Sprite::Load("Art/Gear/btbs"));
}

TEST_F(GearScreen, GradeSkillsUnlockOneABand) {
    const struct {
        TypeGearAccessory kind;
        int star;
        const char* rarity;
        int lines;
        int locked;
    } cases[] = {{IronSword, 0, "Common", 5, 5},   {HunterArmor, 1, "Uncommon", 4, 4},
                 {IronSword, 1, "Uncommon", 5, 4}, {HunterArmor, 3, "Rare", 4, 3},
                 {MjolnirHammer, 11, "God", 5, 0}, {SSArmor, 15, "God", 4, 0}};
    OpenScreen();
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} at star {}", EnumName(row.kind), row.star));
        ShowDetailsOfOnly(row.kind, row.star);
        EXPECT_EQ(TextOf("PopupItemCanEquip/typeType"), row.rarity);
        EXPECT_EQ(CountOf("PopupItemCanEquip/skillLine"), row.lines);
        EXPECT_EQ(CountOf("PopupItemCanEquip/lock"), row.locked);
        CloseDetails();
    }
}

TEST_F(GearScreen, ARefusedLevelSaysWhyAndCostsNothing) {
    const struct {
        int star, level, gold;
        const char* toast;
    } cases[] = {{0, 0, 999, "Not enough gold"},
                 {0, 0, 1000, "Not enough material"},
                 {0, 9, 0, "Upgrade your item's quality to level up higher"},
                 {15, 299, 0, "Max level already"}};
    OpenScreen();
    for (const auto& row : cases) {
        Me().mGold = row.gold;
        const GearPtr item = ShowDetailsOfOnly(HunterHat, row.star, row.level);
        Do("tap PopupItemCanEquip/btnLevelUpMax");
        EXPECT_TRUE(drive::screen::ShowsText(row.toast)) << row.toast;
        EXPECT_EQ(item->mCurrLevel, row.level);
        EXPECT_EQ(Me().mGold, row.gold);
        driver.Wait(3);
        CloseDetails();
    }
}

TEST_F(GearScreen, EveryKindHasANameAndACardThatFitsInBothLanguages) {
    // One card is shown once and refilled for all kinds and both languages.
    const auto card = PopupUI::Instance()->Show<PopupConfirmGear>(ShowType::NotHide);
    driver.Wait(0.5f);
    for (const int language : {kVietnamese, kEnglish}) {
        Me().mLanguage = language;
        for (const int kind :
             {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 36, 37, 38, 39, 40}) {
            // A price of five digits makes the text wide, which puts the fit to the test.
            card->InitData(99999, PopupConfirmGear::kInRubies, std::make_shared<EquipItem>(kind, 10), {});
            EXPECT_NE(TextOf("PopupConfirmGear/title"), "") << kind;
            Do("wait 0.02\n expect-texts-fit");
        }
    }
}

TEST_F(GearScreen, FiveHundredItemsAreShownWithCellsMadeAhead) {
    for (const TypeGearAccessory kind : {IronSword, HunterHat, HunterArmor, HunterGloves, SSBoosts}) {
        Me().mEquipment->AddMaterial(ToInt(kind), 3, 100);
    }
    ComeHome();
    // The cells are made over time while the home screen is up. The count of 500 must be reached
    // before the gear screen is opened at all.
    driver.Wait(9);
    const auto cells = [] { return SceneManager::Top().GetAllInChildren<ItemEquipable>().Count(); };
    ASSERT_EQ(cells(), 500);

    OpenScreen();
    // Equips and then takes everything off again, which must bring all 500 items back to the
    // strips without building a new set of cells.
    Do("tap ScreenCharacter/equipBt\n tap ScreenCharacter/unequipBt");
    EXPECT_EQ(ItemsIn("strips").Count(), 500);
    // An item on its way between strip and slot may need a second cell.
    EXPECT_LE(cells(), 500 + kGearSlots);

    // The last cell has to be scrolled into view before the tap can reach it.
    FindNode("ScreenCharacter/equipment")->Get<ScrollView>()->SetNormalizedPosition({0, 0});
    Do("wait 0.1\n tap ScreenCharacter/ItemEquipable#500\n wait 0.5\n expect text \"S Superstar Boost\"");
}

TEST_F(GearScreen, TheMergeResultClosesAtAPressAndShowsWhatTheMergeChanged) {
    OpenScreen();
    for (const TypeGearAccessory kind : {IronSword, Shuriken}) {
        const auto cell = Instantiate(*LoadTemplate<GearCell>("Shared/GearCell"));
        cell->ShowItem(Give(kind, 3));
        // Added to the profile without an event. The bar showing 500 at the end means that the
        // popup's closing brought it up to date.
        Me().mGold += 250;
        PopupUI::Instance()->Show<PopupOneItem>(ShowType::NotHide)->SetData(*cell->node);
        driver.Wait(0.5f);
        // The popup is shown twice, and the second time it must not still hold the first item's
        // cell.
        EXPECT_EQ(CountOf("PopupOneItem/GearCell"), 1);
        Do("touch 540 920\n expect no-panel PopupOneItem");
    }
    EXPECT_EQ(ItemsIn("weapons").Count(), 2);
    EXPECT_EQ(TextOf("PopupTopBotBar/gold"), "500");
}

TEST_F(GearScreen, TheBagShowsDesignPiecesSquareAndHeroPiecesMarked) {
    Bags& bag = *Me().mBag;
    bag.mLsItem.clear();
    OpenScreen();
    Do("tap ScreenCharacter/tabBag\n wait 0.3");
    EXPECT_FALSE(FindNode("ScreenCharacter/BagPiece"));

    bag.AddPiece(HeroPieceId(2), 7);
    bag.AddPiece(DesignPieceId(5), 20);
    EventDispatcher::Instance()->Dispatch(EventKey::OnUpdateBag);
    // Looks the cell up anew on each call, so it stays correct after the bag has been refilled.
    const auto cell = [](int number) { return FindNode(fmt::format("ScreenCharacter/BagPiece#{}", number)); };
    const auto part = [&cell](int number, std::string_view name) { return cell(number)->Find(name); };
    EXPECT_EQ(TextOf("ScreenCharacter/BagPiece"), "x7");
    EXPECT_TRUE(part(1, "manh")->IsActive());
    EXPECT_EQ(TextOf("ScreenCharacter/BagPiece#2"), "x20");
    EXPECT_FALSE(part(2, "manh")->IsActive());
    EXPECT_EQ(part(2, "icon")->Size(), Vec2(110));
    EXPECT_FALSE(cell(1)->Get<Image>()->sprite == cell(2)->Get<Image>()->sprite);

    // Uses up all seven hero pieces, so their cell goes and the design pieces move up to first
    // place. This time the fuse event is sent instead of the bag event, as the bag must follow
    // both.
    bag.MinusPiece(HeroPieceId(2), 7);
    EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
    EXPECT_EQ(TextOf("ScreenCharacter/BagPiece"), "x20");
    EXPECT_FALSE(FindNode("ScreenCharacter/BagPiece#2"));
}

}  // namespace
}  // namespace game
