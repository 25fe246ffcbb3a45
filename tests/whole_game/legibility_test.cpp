#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "battle/core/core_game.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/perks/perk_popups.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "gtest/gtest-spi.h"
#include "hero/character/player_character.h"
#include "home/gear/gear_box.h"
#include "home/gear/gear_cell.h"
#include "home/main/main_menu_controller.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/week_event.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/data_config.h"
#include "shop/events/popup_daily_challenge.h"
#include "support/home_test.h"

// Every screen and popup that the home and a battle show, walked in both languages by a player at the top of
// every count, and measured as drawn on the 1080 x 1920 canvas:
// - every visible label at 32 px or more, a badge over an icon at 28 px or more, as the size its smallest
//   letter is drawn at after shrinking to fit and every parent's scale;
// - no text too long for its box, the longest numbers included;
// - no image drawn over a label's letters, such as a check mark on a claimed day or a padlock on a tag;
// - every button a finger's width or more.
// A label scrolled out of its view counts too: a drag brings it in.
namespace game {
namespace {

using drive::screen::Shown;

constexpr float kSmallestText = 32;
constexpr float kSmallestBadge = 28;
constexpr float kSmallestButton = 96;

// A badge is a label laid over an icon, such as a gear level or an amount. It lies inside a cell, an image at
// most kLargestCell on each side on its parent or the parent's parent, of which it takes at most kBadgeShare
// of the height; and another image in that cell, its icon, covers at least kOnTheIcon of its rectangle. A
// button's caption fills more of its button, a tab's caption lies below its icon, a panel's frame is larger.
constexpr float kLargestCell = 260;
constexpr float kBadgeShare = 0.4f;
constexpr float kOnTheIcon = 0.1f;

// A label is covered when what an image drawn after it paints at least this opaque hides an eighth of its
// letters' rectangle, or a quarter of the square of one of its letters wherever it lies: a padlock on one
// letter of a long word hides that word as surely. Art has clear margins, and a veil such as the dark one
// over a claimed day lets the text through. Where they overlap, the image is sampled every kSampleStep of
// a letter's height.
constexpr float kSeeThrough = 0.75f;
constexpr float kCoveredShare = 1 / 8.f;
constexpr float kLetterShare = 1 / 4.f;
constexpr float kSampleStep = 1 / 8.f;

// From the blacksmith's merge tab: one cell broken down, and what it pays.
constexpr std::string_view kBreakingOneDown = R"(tap ScreenBlacksmith/tabBreakdown
wait 0.5
tap ScreenBlacksmith/ItemBreakable#2
wait 0.3
look ScreenBlacksmith
tap ScreenBlacksmith/btBreakdown
wait 1.5
look PopupRewardBreak)";

// The panels that only show how to start a new one: nothing in the game opens them.
const std::set<std::string> kSamples{"Popup1", "ScreenMain1", "ScreenMain2"};

// The panels that the roads below look at; every other panel of the folder is shown as the stack shows any
// panel, by its class name, so that a new one is measured too.
const std::set<std::string> kOnTheRoads{"ScreenBattle",        "PopupTopBotBar",
                                        "ScreenShop",          "PopupShopReward",
                                        "PopupConfirmBuy",     "PopupConfirmGear",
                                        "PopupRewardMain",     "PopupSLoading",
                                        "PopupPiggyBank",      "PopupQuyTruongThanh",
                                        "PopupStamina",        "PopupAFK",
                                        "PopupAFKquick",       "PopupDailyquest",
                                        "PopupDailyChallenge", "Popup7daylogin",
                                        "Popup30daylogin",     "Popup7daygoal",
                                        "PopupChapterSelect",  "PopUpSetting",
                                        "ScreenEquipment",     "ScreenCharacter",
                                        "PopupItemCanEquip",   "ScreenEvolve",
                                        "PopupUpSkill",        "ScreenBlacksmith",
                                        "PopupMerge",          "PopupOneItem",
                                        "PopupAutoMerge",      "PopupRewardBreak",
                                        "ScreenGameplay",      "PopupPerkGacha",
                                        "PopupRandomBoxPerk",  "PopupLuckySpin",
                                        "PopupGetSpin",        "PopupPause",
                                        "PopupTotalDamage",    "PopupBoxRandomEquipment",
                                        "PopupRevive",         "PopupFail",
                                        "PopupVictory",        "PopUpError",
                                        "PopupLevelup",        "PopupUnlockFeature"};

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

float Area(const Rect& rect) {
    return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f);
}

bool IsImage(const Node& node) {
    return node.IsActive() && node.TryGet<Image>();
}

// Some image below `cell`, other than the cell and the label's own plate, that covers enough of `rect`.
bool HasIconOver(const Node& cell, const Node& plate, const Rect& rect) {
    for (int i = 0; i < cell.ChildCount(); ++i) {
        const Node& child = cell.Child(i);
        if (!child.IsActive()) continue;
        if (&child != &plate && IsImage(child) &&
            Area(Intersection(child.WorldRect(), rect)) >= kOnTheIcon * Area(rect)) {
            return true;
        }
        if (HasIconOver(child, plate, rect)) return true;
    }
    return false;
}

bool IsCellOf(const Node& cell, const Node& plate, const Rect& rect) {
    const Rect area = cell.WorldRect();
    return IsImage(cell) && area.Size().x <= kLargestCell && area.Size().y <= kLargestCell &&
           rect.Size().y <= area.Size().y * kBadgeShare && Inside(rect, area) &&
           HasIconOver(cell, plate, rect);
}

bool IsBadge(const Label& label) {
    const Node& node = *label.node;
    const Rect rect = node.WorldRect();
    const Ref<Node> parent = node.Parent();
    if (!parent) return false;
    if (IsCellOf(*parent, node, rect)) return true;
    const Ref<Node> grandparent = parent->Parent();
    return grandparent && IsCellOf(*grandparent, *parent, rect);
}

const Label* LabelSeen(const Shown& shown) {
    const auto* label = shown.node->TryGet<Label>();
    if (!label || !label->IsRunning() || label->PlainText().empty()) return nullptr;
    const bool seen = shown.alpha * label->color.a > 0.01f && shown.node->WorldTransform().Determinant() != 0;
    return seen ? label : nullptr;
}

class Legibility : public HomeTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {}

    void StartAt(std::string_view save) {
        Do(fmt::format("save {}\ninclude tests/journeys/include/home.drive", save));
        Me().mLanguage = GetParam();
        ComeHome();
    }

    // Measures what this panel shows now.
    void Look(std::string_view panel) {
        looked_.insert(std::string(panel));
        const List<Shown> drawn = drive::screen::Drawing();
        bool found = false;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].panel != panel) continue;
            found = true;
            if (const Label* label = LabelSeen(drawn[i])) LookAt(drawn, i, *label);
            const auto* button = drawn[i].node->TryGet<Button>();
            if (button && button->IsRunning() && drawn[i].alpha > 0.01f) {
                const Vec2 size = drawn[i].node->WorldRect().Size();
                if (std::min(size.x, size.y) < kSmallestButton) {
                    Report(drawn[i], fmt::format("a button of {:.0f} x {:.0f} px", size.x, size.y));
                }
            }
        }
        EXPECT_TRUE(found) << panel << " is not shown";
    }

    // Runs a driver script in which "look PANEL" measures that panel.
    void Walk(std::string_view script) {
        std::string pending;
        for (const std::string& line : Split(script, "\n")) {
            if (!line.starts_with("look ")) {
                pending += line + "\n";
                continue;
            }
            Do(pending);
            pending.clear();
            Look(line.substr(5));
        }
        Do(pending);
    }

    // Shows a panel by its class name, on the layer of its kind.
    void Show(const std::string& panel) {
        const bool isScreen = panel.starts_with("Screen");
        if (isScreen) {
            ScreenUI::Instance()->Show(panel, ShowType::NotHide);
        } else {
            PopupUI::Instance()->Show(panel, ShowType::NotHide);
        }
        driver.Wait(0.6f);
        Look(panel);
    }

    void ExpectLooked(const std::set<std::string>& panels) const {
        for (const std::string& panel : panels) {
            EXPECT_TRUE(looked_.contains(panel)) << panel;
        }
    }

    void ExpectSeen(std::string_view text) const {
        EXPECT_TRUE(std::ranges::any_of(seen_, [&](const std::string& t) { return t.find(text) != t.npos; }))
            << text;
    }

private:
    void LookAt(const List<Shown>& drawn, size_t at, const Label& label) {
        const std::string text = label.PlainText();
        seen_.insert(text);
        const bool badge = IsBadge(label);
        const float smallest = badge ? kSmallestBadge : kSmallestText;
        if (const float size = label.DrawnSize(); size < smallest - 0.05f) {
            Report(drawn[at], fmt::format("\"{}\" drawn at {:.1f} px, below {:.0f}{}", text, size, smallest,
                                          badge ? " (a badge)" : ""));
        }
        if (label.Overflows()) Report(drawn[at], fmt::format("\"{}\" does not fit its box", text));

        // Scrolled wholly out of its view, nothing of it shows to be covered.
        const Rect letters = Intersection(label.DrawnRect(), drawn[at].clip);
        if (Area(letters) <= 0) return;
        const float letter = label.DrawnSize();
        const float allowed = std::min(kCoveredShare * Area(letters), kLetterShare * letter * letter);
        const float step = std::max(letter * kSampleStep, 1.f);
        for (size_t i = at + 1; i < drawn.size(); ++i) {
            const Shown& over = drawn[i];
            const auto* image = over.node->TryGet<Image>();
            if (over.panel != drawn[at].panel || !image || !image->IsRunning()) continue;
            if (over.alpha * image->color.a < kSeeThrough || over.node->IsUnder(*label.node)) continue;
            const Rect overlap = Intersection(Intersection(over.node->WorldRect(), over.clip), letters);
            if (Area(overlap) <= 0) continue;
            const int columns = static_cast<int>(std::ceil(overlap.Size().x / step));
            const int rows = static_cast<int>(std::ceil(overlap.Size().y / step));
            const Vec2 cell = overlap.Size() / Vec2{static_cast<float>(columns), static_cast<float>(rows)};
            float covered = 0;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    const Vec2 point = overlap.min + cell * Vec2{column + 0.5f, row + 0.5f};
                    if (over.alpha * OpacityAt(*image, point) >= kSeeThrough) covered += cell.x * cell.y;
                }
            }
            if (covered >= allowed) {
                Report(drawn[at], fmt::format("\"{}\" covered by {}", text, over.node->Path()));
            }
        }
    }

    // What the image paints at this point of the canvas, as its tint and its picture, rasterised at the size
    // it is drawn, give it.
    float OpacityAt(const Image& image, Vec2 point) {
        Rect area = image.node->LocalRect();
        const Picture* picture = image.sprite.GetPicture();
        if (picture && !picture->IsSliced() && !image.stretch) {
            const Vec2 room = area.Size() / picture->size;
            const Vec2 half = picture->size * std::min(room.x, room.y) * 0.5f;
            area = {area.Center() - half, area.Center() + half};
        }
        const Vec2 uv = (image.node->WorldTransform().Inverse(point) - area.min) / area.Size();
        if (!(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) return 0;
        if (!picture) return image.color.a;

        const Vec2 drawnSize = area.Size() * image.node->WorldScale();
        const int width = std::clamp(static_cast<int>(std::abs(drawnSize.x)), 1, 512);
        const int height = std::clamp(static_cast<int>(std::abs(drawnSize.y)), 1, 512);
        auto [raster, isNew] = rasters_.try_emplace({picture->id, width, height});
        if (isNew) raster->second = Bitmap::Rasterise(*picture, width, height);
        const Bitmap& bitmap = raster->second;
        if (bitmap.width == 0) return image.color.a;
        const int x = std::min(static_cast<int>(uv.x * bitmap.width), bitmap.width - 1);
        const int y = std::min(static_cast<int>((1 - uv.y) * bitmap.height), bitmap.height - 1);
        return bitmap.At(x, y).a / 255.f * image.color.a;
    }

    // Each fault once, however often the walk comes by it.
    void Report(const Shown& shown, const std::string& what) {
        const std::string fault = fmt::format("{}: {}: {}", shown.panel, shown.node->Path(), what);
        if (reported_.insert(fault).second) ADD_FAILURE() << fault;
    }

    std::set<std::string> looked_;
    std::set<std::string> seen_;
    std::set<std::string> reported_;
    std::map<std::tuple<int, int, int>, Bitmap> rasters_;
};

TEST_P(Legibility, OfTheHomeTabsAndTheirPopups) {
    StartAt("tests/saves/top_numbers.dat");
    Walk(R"(look ScreenBattle
look PopupTopBotBar
tap ScreenBattle/btnChapter
wait 0.8
look PopupChapterSelect
tap PopupChapterSelect/btnClose
wait 0.5
tap PopupTopBotBar/btnSetting
wait 0.6
look PopUpSetting
tap PopUpSetting/btnClose
wait 0.5
tap PopupTopBotBar/btnStamina
wait 0.6
look PopupStamina
tap PopupStamina/btnClose
wait 0.5
tap PopupTopBotBar/tabChallenge
wait 0.8
look ScreenEquipment
tap ScreenEquipment/chestEasy
wait 0.6
look ScreenEquipment
tap PopupTopBotBar/tabCharacter
wait 0.8
look ScreenCharacter
tap ScreenCharacter/ItemEquipable
wait 0.8
look PopupItemCanEquip
tap PopupItemCanEquip/btnClose
wait 0.6
tap ScreenCharacter/ItemEquipable#2
wait 0.8
look PopupItemCanEquip
tap PopupItemCanEquip/btnClose
wait 0.6
tap ScreenCharacter/tabBag
wait 0.5
look ScreenCharacter
tap ScreenCharacter/tabHeroes
wait 0.5
look ScreenCharacter
tap ScreenCharacter/ultiV
wait 0.5
look ScreenCharacter
tap PopupTopBotBar/tabEvolve
wait 0.8
look ScreenEvolve
tap ScreenEvolve/A1
wait 0.6
look PopupUpSkill
tap PopupUpSkill/btnClose
wait 0.5
tap PopupTopBotBar/tabCharacter
wait 0.8
tap ScreenCharacter/tabBlacksmith
wait 0.8
)" + std::string(kBreakingOneDown));
    ExpectSeen("x2147480000");
    ExpectSeen("x431M");
}

TEST_P(Legibility, OfTheShopAndItsOffers) {
    StartAt("tests/saves/top_numbers.dat");
    Walk(R"(tap PopupTopBotBar/tabShop
wait 0.5
look ScreenShop
look PopupTopBotBar
tap ScreenShop/btnNext
wait 0.6
look ScreenShop
tap ScreenShop/btnNext
wait 0.6
look ScreenShop
tap ScreenShop/design1
wait 0.6
look PopupConfirmBuy
tap PopupConfirmBuy/btnBuy
wait 1.5
look PopupRewardMain
touch 540 1700
wait 1
tap ScreenShop/gear1
wait 0.6
look PopupConfirmGear
tap PopupConfirmGear/btnClose
wait 0.5
scroll-to ScreenShop/btnSupply10
look ScreenShop
tap ScreenShop/btnSupply10
wait 3
look PopupShopReward
touch 540 1700
wait 1
scroll-to ScreenShop/hero3
tap ScreenShop/hero3
wait 3
look PopupShopReward
touch 540 1700
wait 1
scroll-to ScreenShop/btnGold
look ScreenShop
scroll-to ScreenShop/ruby6
look ScreenShop
device manual
scroll-to ScreenShop/ruby1
tap ScreenShop/ruby1
wait 0.5
look PopupSLoading
device auto)");
}

TEST_P(Legibility, OfTheSideButtonsAndTheirEvents) {
    StartAt("tests/saves/top_numbers.dat");
    Walk(R"(tap ScreenBattle/btPig
wait 0.6
look PopupPiggyBank
tap PopupPiggyBank/btnClose
wait 0.5
tap ScreenBattle/btGrowth
wait 0.6
look PopupQuyTruongThanh
tap PopupQuyTruongThanh/btnBig
wait 0.4
look PopupQuyTruongThanh
tap PopupQuyTruongThanh/btnClose
wait 0.5
tap ScreenBattle/btPatrol
wait 0.6
look PopupAFK
tap PopupAFK/btnQuickEarn
wait 0.6
look PopupAFKquick
tap PopupAFKquick/btnClose
wait 0.5
tap PopupAFK/btnClose
wait 0.5
tap ScreenBattle/bt7login
wait 0.6
look Popup7daylogin
tap Popup7daylogin/btnClose
wait 0.5
tap ScreenBattle/bt30login
wait 0.6
look Popup30daylogin
tap Popup30daylogin/btnClose
wait 0.5
tap ScreenBattle/btDailyQuest
wait 0.8
look PopupDailyquest
tap PopupDailyquest/chest
wait 0.4
look PopupDailyquest
tap PopupDailyquest/tabWeekly
wait 0.4
look PopupDailyquest
tap PopupDailyquest/tabAchievements
wait 0.4
look PopupDailyquest
tap PopupDailyquest/btClaimAll
wait 1.5
look PopupRewardMain
touch 540 1700
wait 1
look PopupDailyquest
tap PopupDailyquest/btnClose
wait 0.5)");
    ExpectSeen("2147480000/");

    Do("tap ScreenBattle/btDailyClg\nwait 0.8");
    const Ref<Node> challenge = drive::screen::FindNode("PopupDailyChallenge/btnClose");
    ASSERT_TRUE(challenge);
    for (int modifier = 0; modifier <= ToInt(TypeDailyChallenge::SpawnMiniBoss124); ++modifier) {
        DailyChallenge& today = *Me().mDailyChalenge;
        const bool forHero = modifier < ToInt(TypeDailyChallenge::ShieldBlockDamage);
        (forHero ? today.mIdBuffHero : today.mIdBuffEnemy) = static_cast<TypeDailyChallenge>(modifier);
        challenge->GetInParent<Panel>()->node->GetInChildren<DailyChallengeController>()->InitData();
        Look("PopupDailyChallenge");
    }
    Do("tap PopupDailyChallenge/btnClose\nwait 0.5");

    Me().mWeekEvent->mCurrDay = 6;
    Do("tap ScreenBattle/bt7goal\nwait 0.8");
    int day = 0;
    for (const int rows : {9, 11, 11, 11, 11, 13, 13}) {
        Do(fmt::format("tap Popup7daygoal/day#{}\nwait 0.3", ++day));
        EXPECT_EQ(drive::screen::FindNode("Popup7daygoal/content")->ChildCount(), rows);
        Look("Popup7daygoal");
    }
}

// What the home announces on coming back: an account level, with its rewards, and a feature unlocked.
TEST_P(Legibility, OfTheHomesAnnouncements) {
    StartAt("tests/saves/top_numbers.dat");
    Me().mLevelRw = Me().mLevel - 1;
    MainMenuController::Instance()->CallLevelUpCaseFromOther();
    Walk("wait 1\nlook PopupLevelup\ntouch 540 960\ntouch 540 960\nwait 1.5\nexpect no-panel PopupLevelup");

    Me().mFeatureM1 = 1;
    ComeHome();
    Walk("until 2 PopupUnlockFeature\nwait 0.8\nlook PopupUnlockFeature");
}

// Each skill of the tree describes its levels in its own words.
TEST_P(Legibility, OfEverySkillOfTheTree) {
    StartAt("tests/saves/top_numbers.dat");
    Do("tap PopupTopBotBar/tabEvolve\nwait 0.8");
    int skills = 0;
    for (const char branch : {'A', 'B', 'C'}) {
        for (int i = 1; drive::screen::FindNode(fmt::format("ScreenEvolve/{}{}", branch, i)); ++i, ++skills) {
            Walk(fmt::format(
                "scroll-to ScreenEvolve/{0}{1}\ntap ScreenEvolve/{0}{1}\nwait 0.6\nlook PopupUpSkill\n"
                "tap PopupUpSkill/btnClose\nwait 0.5",
                branch, i));
        }
    }
    EXPECT_EQ(skills, 19);
}

// Each kind of gear names its grade skills in its own words, all of them shown at the top grade.
TEST_P(Legibility, OfEveryKindOfGear) {
    StartAt("tests/saves/top_numbers.dat");
    Do("tap PopupTopBotBar/tabCharacter\nwait 0.8");
    int kinds = 0;
    for (int kind = 1; kind < ToInt(TypeGearAccessory::NoneWeapon); ++kind) {
        if (Equipment::GetName(kind).empty()) continue;
        ++kinds;
        SCOPED_TRACE(Equipment::GetName(kind));
        Me().mEquipment->mLsItem.clear();
        Me().mEquipment->AddMaterial(kind, DataConfig::kTopStar)->mCurrLevel = 0;
        EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
        Walk(
            "wait 0.05\ntap ScreenCharacter/ItemEquipable\nwait 0.6\nlook PopupItemCanEquip\n"
            "tap PopupItemCanEquip/btnClose\nwait 0.5");
    }
    EXPECT_GT(kinds, 20);
}

// Cells are counted from those on the bench, then down the lists (tests/journeys/include/blacksmith.drive).
TEST_P(Legibility, OfTheBlacksmith) {
    StartAt("tests/saves/collector.dat");
    Walk(R"(tap PopupTopBotBar/tabCharacter
wait 0.5
tap ScreenCharacter/tabBlacksmith
wait 0.5
look ScreenBlacksmith
tap ScreenBlacksmith/ItemFuseable#6
wait 0.2
look ScreenBlacksmith
tap ScreenBlacksmith/ItemFuseable#6
tap ScreenBlacksmith/ItemFuseable#4
tap ScreenBlacksmith/ItemFuseable#6
tap ScreenBlacksmith/ItemFuseable#3
wait 0.3
look ScreenBlacksmith
tap ScreenBlacksmith/ItemFuseable#5
touch 910 664
wait 0.5
look PopupMerge
until 1.5 PopupOneItem
wait 0.5
look PopupOneItem
touch 540 900
wait 0.5
)" + std::string(kBreakingOneDown));
    // The worn shuriken comes next, and shows both its tick and its Equipped tag once chosen.
    Walk("touch 540 900\nwait 0.5\ntap ScreenBlacksmith/ItemBreakable#2\nwait 0.3\nlook ScreenBlacksmith");
}

// The rule itself: a padlock no larger than one letter, on the middle of a worn item's tag, hides the word.
TEST_P(Legibility, FindsAnImageOverOneLetter) {
    StartAt("tests/saves/collector.dat");
    Do("tap PopupTopBotBar/tabCharacter\nwait 0.5\ntap ScreenCharacter/tabBlacksmith\nwait 0.5\n"
       "tap ScreenBlacksmith/tabBreakdown\nwait 0.5\ntap ScreenBlacksmith/ItemBreakable#2\nwait 0.3");
    const Ref<Node> screen = drive::screen::FindNode("ScreenBlacksmith/breakdown");
    ASSERT_TRUE(screen);
    int moved = 0;
    for (const auto& cell : screen->GetAllInChildren<GearCell>()) {
        if (!cell->item || !cell->item->IsWorn() || !cell->lockImg->IsActiveInHierarchy()) continue;
        Node& padlock = *cell->lockImg->Find("padlock");
        padlock.SetAnchoredPosition(cell->txtEquipedHolder->AnchoredPosition());
        padlock.SetSize({30, 30});
        ++moved;
    }
    ASSERT_GT(moved, 0);
    driver.Wait(0.05f);

    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercept(&failures);
        Look("ScreenBlacksmith");
    }
    ASSERT_GT(failures.size(), 0);
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        EXPECT_NE(message.find("txtEquiped: "), message.npos) << message;
        EXPECT_NE(message.find("covered by"), message.npos) << message;
    }
}

TEST_P(Legibility, OfTheBlacksmithsAutoMerge) {
    StartAt("tests/saves/collector.dat");
    Walk(R"(tap PopupTopBotBar/tabCharacter
wait 0.5
tap ScreenCharacter/tabBlacksmith
wait 0.5
tap ScreenBlacksmith/ItemFuseable#6
tap ScreenBlacksmith/ItemFuseable#4
tap ScreenBlacksmith/ItemFuseable#6
touch 190 890
touch 190 890
wait 1.5
look PopupAutoMerge)");
}

TEST_P(Legibility, OfABattleAndItsPopups) {
    StartAt("tests/saves/top_numbers.dat");
    Do("battle Traditional 5 5 CharacterFighter\nimmortal on\nwait 2");
    const Ref<CoreGame> core = CoreGame::Instance();
    Look("ScreenGameplay");
    // No wave, so that no level-up comes between the popups opened here.
    core->levelSpawnMng->pause = true;
    for (const auto& character : core->allCharacter) {
        character->Destroy();
    }

    core->LevelUp();
    Walk("until 1 PopupPerkGacha\nwait 0.6\nlook PopupPerkGacha");
    // The crystals of the first seconds may have brought more than one level.
    for (int card = 0; card < 5 && drive::screen::Shows("PopupPerkGacha"); ++card) {
        Do("tap PopupPerkGacha/card\nwait 0.6");
    }
    core->LuckySpin(true);
    Walk(R"(wait 1
look PopupLuckySpin
tap PopupLuckySpin/btnSpin
wait 4
look PopupLuckySpin
tap PopupLuckySpin/btnSpin
wait 1
look PopupGetSpin
tap PopupGetSpin/btnClose
wait 0.5)");
    core->PauseGame();
    PopupUI::Instance()->Show<PopupRandomBoxPerk>(ShowType::DissmissCurrent);
    Walk("wait 0.6\nlook PopupRandomBoxPerk\ntap PopupRandomBoxPerk/card\nwait 0.5");
    Walk(R"(tap ScreenGameplay/btnPause
wait 1
look PopupPause
tap PopupPause/btnDamage
wait 0.6
look PopupTotalDamage
touch 540 1700
wait 0.6
touch 540 1700
wait 0.5
tap PopupPause/btnResume
wait 0.5)");
    core->PauseGame();
    PopupUI::Instance()->Show<PopupBoxRandomEquipment>(ShowType::DissmissCurrent);
    Walk(R"(wait 0.8
look PopupBoxRandomEquipment
tap PopupBoxRandomEquipment/gearOffer#2
wait 0.8
look PopupConfirmGear
tap PopupConfirmGear/btnClose
wait 0.6)");
    PopupUI::Instance()->Show<PopUpError>(ShowType::NotHide)->txt->text =
        "vector::_M_range_check: __n (which is 3)";
    Walk("wait 0.6\nlook PopUpError");
    PopupUI::Instance()->HideAll();
    core->ResumeGame();

    Do("immortal off");
    core->adsRevie = false;
    // Through the revival charges of the skill tree.
    ASSERT_TRUE(driver.WaitUntil(10, [&] {
        core->PlayerCharacter->DoGetHit(1e9f);
        return core->statusGame == TypeStatusGame::Gameover;
    }));
    Walk(R"(until 6 PopupRevive
wait 1
look PopupRevive
tap PopupRevive/btnNo
until 3 PopupFail
until-reachable 3 PopupFail/btnHome
wait 1
look PopupFail)");

    Do("battle Traditional 5 5 CharacterFighter\nwait 1");
    CoreGame::Instance()->WinGame();
    Walk(R"(until 3 PopupVictory
until-reachable 2 PopupVictory/btnHome
wait 1
look PopupVictory
tap PopupVictory/btnDamage
wait 0.6
look PopupTotalDamage)");

    // A challenge names itself and its difficulty in the title.
    Do("battle Survior 3 2 CharacterFighter\nwait 1");
    CoreGame::Instance()->WinGame();
    Walk("until 3 PopupVictory\nuntil-reachable 2 PopupVictory/btnHome\nwait 1\nlook PopupVictory");
}

// A new panel is measured here until a road above leads to it.
TEST_P(Legibility, OfEveryOtherPanel) {
    StartAt("tests/saves/top_numbers.dat");
    for (const auto& file : std::filesystem::directory_iterator("content/Prefabs/UI/Panels")) {
        const std::string panel = file.path().stem();
        if (kSamples.contains(panel) || kOnTheRoads.contains(panel)) continue;
        SCOPED_TRACE(panel);
        Show(panel);
        PopupUI::Instance()->HideAll();
        ComeHome();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Legibility, testing::Values(kVietnamese, kEnglish));

}  // namespace
}  // namespace game
