/*
 * Plays the blacksmith screen through scripted taps and compares the result with the player's real
 * inventory. Items are put straight into the profile, the screen is shown, and then merges, the
 * merge of everything or the breakdown preview are run on them. Other tests check that texts fit
 * and tags stay clear in two languages, and that a long inventory is listed in steps.
 */
#include "device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "home/blacksmith/gear_rack.h"
#include "home/blacksmith/merge_tab.h"
#include "home/blacksmith/screen_blacksmith.h"
#include "profile/gear/equipment.h"
#include "support/home_test.h"

namespace game {
namespace {

using enum TypeGearAccessory;
using drive::screen::FindNode;

class Blacksmith : public HomeTest {
protected:
    // A reference to the live list, so clearing it empties the player's inventory.
    static GearList& Owned() { return Me().mEquipment->mLsItem; }

    static GearPtr Give(int idCfg, int star, int level = 0) {
        const GearPtr item = Me().mEquipment->AddMaterial(idCfg, star);
        // The level is written directly, so nothing is paid for it. The pointer returned is the
        // inventory's own item, which lets a test watch its star change after a merge.
        item->mCurrLevel = level;
        return item;
    }

    void Open() {
        ScreenUI::Instance()->Show<ScreenBlacksmith>(ShowType::DissmissCurrent);
        // Open ends on the fuse tab, so a test of the breakdown has to tap that tab itself.
        Do("wait 0.05\n tap ScreenBlacksmith/tabFuse");
    }

    static List<Ref<GearCell>> CellsIn(const std::string& node) {
        List<Ref<GearCell>> cells = FindNode(node)->GetAllInChildren<GearCell>();
        // The search also returns inactive cells, which would spoil the counts.
        cells.RemoveIf([](const Ref<GearCell>& cell) { return !cell->IsActive(); });
        return cells;
    }

    static void Click(const std::string& list, const GearPtr& item) {
        for (const auto& cell : CellsIn("ScreenBlacksmith/" + list)) {
            // Items are compared by pointer, which tells apart two swords of the same kind and
            // star. The button is clicked directly, so the cell need not be scrolled into view.
            // FAIL() needs a function that returns void.
            if (cell->item == item) return cell->node->Get<Button>()->Click();
        }
        FAIL() << "not in " << list;
    }
};

TEST_F(Blacksmith, TheStarDecidesWhatIsFodder) {
    const struct {
        int star;
        bool takesAnyOfTheSlot;
    } cases[] = {{2, true}, {3, false}, {4, true}, {10, false}, {14, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.star);
        Owned().clear();
        const GearPtr main = Give(ToInt(IronSword), row.star);
        const GearPtr twin = Give(ToInt(IronSword), row.star);
        const GearPtr material = Give(kCommonMaterialId, row.star);
        const GearPtr lower = Give(ToInt(IronSword), row.star - 1);
        Open();
        Click("tabLst1", main);
        // All three are offered, the unfit one first, though one fodder is enough. At star 2 the
        // material is accepted and the twin is left over; at star 3 the material is refused and
        // the twin is used. The sword one star lower must survive in both cases.
        for (const GearPtr& item : {lower, material, twin}) {
            Click("tabLst2", item);
        }
        Do("tap ScreenBlacksmith/fuseBt\n until 2 PopupOneItem\n wait 0.1\n touch 540 900");
        EXPECT_EQ(main->mCurrStar, row.star + 1);
        EXPECT_EQ(Owned(), (GearList{main, row.takesAnyOfTheSlot ? twin : material, lower}));
    }
}

TEST_F(Blacksmith, WornFodderIsUsedUpAndItsRefundReported) {
    const GearPtr main = Give(ToInt(HunterHat), 2);
    const GearPtr worn = Give(ToInt(BerserkerHat), 2, 3);
    worn->mUsing = 1;
    Open();
    Click("tabLst1", main);
    // The main item is listed among the fodder too, and pressing it there takes the choice back.
    // The second list then disappears until a main item is picked again, as happens next.
    Click("tabLst2", main);
    EXPECT_FALSE(FindNode("ScreenBlacksmith/tabLst2"));

    Click("tabLst1", main);
    Click("tabLst2", worn);
    // Empties the record of native calls, so that the count below covers the fuse alone.
    driver.GetDevice().TakeCalls();
    Do("expect text Equipped\n tap ScreenBlacksmith/fuseBt");
    EXPECT_EQ(Owned(), GearList{main});
    // The refund for level 3, the same 6K that the breakdown preview shows for a sword of that
    // level.
    EXPECT_EQ(Me().mGold, 6000);
    int reports = 0;
    for (const device::NativeCall& call : driver.GetDevice().TakeCalls()) {
        for (const NativeValue& argument : call.arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            // get_if gives null for an argument that is not a string, and the check for null comes
            // first. A match adds 1 to the count.
            reports += text && text->find("gold_refund_breakdown_skilltree_merge") != std::string::npos;
        }
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(Blacksmith, FuseAllListsEveryMergeOfThisPressOnly) {
    const struct {
        int swords;
        List<int> starsShown;
    } cases[] = {{9, {2, 1, 1, 2}}, {4, {1}}};
    for (const auto& row : cases) {
        Owned().clear();
        Me().mEquipment->AddMaterial(ToInt(IronSword), 0, row.swords);
        Open();
        Do("tap ScreenBlacksmith/fuseAll\n wait 1.5");
        List<int> stars;
        for (const auto& cell : CellsIn("PopupAutoMerge/itemHolder")) {
            stars.push_back(cell->item->mCurrStar);
        }
        EXPECT_EQ(stars, row.starsShown);
        Do("tap PopupAutoMerge/GearCell\n expect no-panel PopupAutoMerge");
    }
}

TEST_F(Blacksmith, TheBreakdownPreviewLocksWhatIsNotGivenBack) {
    const struct {
        int idCfg, star, level;
        // The amounts of gold, materials and pieces; empty for a locked slot.
        List<std::string> amounts;
    } cases[] = {{ToInt(IronSword), 2, 3, {"x6K", "", "x3"}},
                 {ToInt(IronSword), 6, 0, {"x0", "x3", "x0"}},
                 {kCommonMaterialId, 5, 0, {"", "x1", ""}},
                 {ToInt(SSArmor), 15, 299, {"x431M", "x15", "x42K"}}};
    Open();
    for (const auto& row : cases) {
        Owned().clear();
        Give(row.idCfg, row.star, row.level);
        // The screen stays open between rows, so the tab is tapped again to bring up the item just
        // given.
        Do("tap ScreenBlacksmith/tabBreakdown\n tap ScreenBlacksmith/ItemBreakable\n wait 0.05");
        List<std::string> amounts;
        for (const std::string slot : {"resultGold", "resultMaterials", "resultPieces"}) {
            const Ref<Node> amount = FindNode("ScreenBlacksmith/" + slot)->Find("amount");
            // A locked slot has no amount node, which is recorded as an empty text to keep it
            // distinct from "x0".
            amounts.push_back(amount ? amount->Get<Label>()->text : "");
        }
        EXPECT_EQ(amounts, row.amounts);
    }
}

TEST_F(Blacksmith, EverySkillThatAMergeUnlocksFitsInBothLanguages) {
    Open();
    BlacksmithGearController& tab = *FindFirst<BlacksmithGearController>();
    for (const int language : {kVietnamese, kEnglish}) {
        Me().mLanguage = language;
        for (int kind = 1; kind < ToInt(NoneWeapon); ++kind) {
            // Kind numbers have gaps, and a number without a name is no item.
            if (Equipment::GetName(kind).empty()) continue;
            // A merge from star 0 to 1, for one, unlocks a skill: an iron sword has five locked at
            // star 0 and four at star 1.
            for (const int star : {0, 1, 3, 6, 10}) {
                Owned().clear();
                // The item picked in the last round has just left the inventory, so the tab must
                // let go of it before the next pick.
                tab.ClearItem();
                tab.Pick(Give(kind, star, 9));
                Do("wait 0.02\n expect-texts-fit");
            }
        }
    }
}

// A worn item's "Equipped" tag sits above its star marks, at a size that reads, on both tabs.
TEST_F(Blacksmith, TheEquippedTagLeavesTheStarMarksInSight) {
    for (const int language : {kVietnamese, kEnglish}) {
        Me().mLanguage = language;
        Owned().clear();
        for (const int star : {3, 6, 10, 15}) {
            Give(ToInt(IronSword), star, 4)->mUsing = 1;
        }
        Open();
        // An item at the top star is no merge's main item.
        const struct {
            std::string_view tab, list;
            int worn;
        } tabs[] = {{"tabFuse", "tabLst1", 3}, {"tabBreakdown", "rack", 4}};
        for (const auto& [tab, list, worn] : tabs) {
            SCOPED_TRACE(fmt::format("language {}, {}", language, tab));
            Do(fmt::format("tap ScreenBlacksmith/{}\n wait 0.1", tab));
            int tags = 0;
            for (const auto& cell :
                 FindNode(fmt::format("ScreenBlacksmith/{}", list))->GetAllInChildren<SmithCell>()) {
                if (!cell->IsActive() || !cell->item || !cell->item->IsWorn()) continue;
                const Node& tag = *cell->txtEquipedHolder;
                ASSERT_TRUE(tag.IsActive());
                ++tags;
                for (const Ref<Node>& star : cell->node->Find("stars")->Children()) {
                    // Star marks that are switched off do not count as covered.
                    const bool isCovered = star->IsActive() && tag.WorldRect().Overlaps(star->WorldRect());
                    EXPECT_FALSE(isCovered) << star->name;
                }
                const Label& label = *tag.GetInChildren<Label>();
                EXPECT_LE(label.PreferredSize().x, label.node->Size().x) << label.PlainText();
                // The size as it appears after all scaling: 64 at a scale of 0.5 is 32 and just
                // passes.
                EXPECT_GE(label.size * label.node->WorldScale().y, 32);
            }
            // Guards against the checks above passing because no tagged cell was found.
            EXPECT_EQ(tags, worn);
        }
    }
}

TEST_F(Blacksmith, FiveHundredItemsComeAScreenfulAtATime) {
    Me().mEquipment->AddMaterial(ToInt(IronSword), 3, 500);
    ScreenUI::Instance()->Show<ScreenBlacksmith>(ShowType::DissmissCurrent);
    // Counted right after the screen is shown, with no wait in between, so this is the first
    // batch. Half a second later the rest must have followed.
    EXPECT_EQ(CellsIn("ScreenBlacksmith/tabLst1").Count(), 30);
    driver.Wait(0.5f);
    EXPECT_EQ(CellsIn("ScreenBlacksmith/tabLst1").Count(), 500);

    // Brings the end of the list into view, where the tap on cell 500 can reach it.
    FindNode("ScreenBlacksmith/tabLst1")->Get<ScrollView>()->SetNormalizedPosition({0, 0});
    Do("wait 0.1\n tap ScreenBlacksmith/ItemFuseable#500\n wait 0.5");
    EXPECT_TRUE(CellsIn("ScreenBlacksmith/tabLst2").back()->tickImg->IsActive());

    Do("tap ScreenBlacksmith/fuseAll");
    // At star 3 one fodder is enough, so 500 swords become 250. The star 4 results are not merged
    // further, unlike the star 1 swords in the test of nine.
    EXPECT_EQ(CellsIn("ScreenBlacksmith/tabLst1").Count(), 250);
}

}  // namespace
}  // namespace game
