#include <limits>

#include "engine/ui/image.h"
#include "framework/core/text_utils.h"
#include "framework/ui/panel.h"
#include "support/home_test.h"

namespace game {
namespace {

constexpr float kSmallestText = 32;
// A level or an amount laid over an icon.
constexpr float kSmallestBadge = 28;

// The shown panel of that class.
const Node& PanelNamed(std::string_view name) {
    for (const Ref<Panel>& panel : FindAll<Panel>()) {
        if (panel->ClassName() == name && panel->node->IsActive()) return *panel->node;
    }
    throw std::runtime_error(fmt::format("{} is not shown", name));
}

// Every label of the panel whose path ends so, scrolled out of view or not: there is one at least, each is
// drawn at `smallest` or more, and its text fits. Names the worst one; gives their texts.
List<std::string> ExpectLegible(std::string_view panel, std::string_view pathEnd, float smallest) {
    List<std::string> texts;
    float least = std::numeric_limits<float>::infinity();
    std::string worst;
    for (const auto& label : PanelNamed(panel).GetAllInChildren<Label>()) {
        if (!label->node->IsActive() || label->text.empty() || !label->node->Path().ends_with(pathEnd))
            continue;
        texts.push_back(label->PlainText());
        const float drawn = label->Overflows() ? 0 : label->DrawnSize();
        if (drawn < least) {
            least = drawn;
            worst = fmt::format("{}: {}", label->node->Path(), label->PlainText());
        }
    }
    EXPECT_FALSE(texts.empty()) << panel << ": nothing ends in " << pathEnd;
    EXPECT_GE(least, smallest) << worst << (least == 0 ? " does not fit" : "");
    return texts;
}

// A player at the top of every count, in each language: the texts that a player found too small, with the
// widest numbers they can hold.
class DrawnSize : public HomeTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Do("save tests/saves/top_numbers.dat");
        StartAtHome();
        Me().mLanguage = GetParam();
        ComeHome();
    }
};

TEST_P(DrawnSize, OfTheCaptionsCountersAndBadgesAtTheTopNumbers) {
    ExpectLegible("ScreenBattle", "/caption", kSmallestText);

    Do("tap ScreenBattle/btDailyQuest\nwait 0.8");
    ExpectLegible("PopupDailyquest", "reward/pointTxt", kSmallestText);
    Do("tap PopupDailyquest/tabAchievements\nwait 0.5");
    EXPECT_TRUE(
        ExpectLegible("PopupDailyquest", "progress/label", kSmallestText).Contains("2147480000/100000"));
    Do("tap PopupDailyquest/btnClose\nwait 0.5");

    Do("tap ScreenBattle/btPatrol\nwait 0.8");
    ExpectLegible("PopupAFK", "titleGuide2", kSmallestText);
    Do("tap PopupAFK/btnClose\nwait 0.5\ntap PopupTopBotBar/btnStamina\nwait 0.8");
    ExpectLegible("PopupStamina", "attempts", kSmallestText);
    Do("tap PopupStamina/btnClose\nwait 0.5");

    Do("tap PopupTopBotBar/tabChallenge\nwait 0.8");
    ExpectLegible("ScreenEquipment", "captionPlate/caption", kSmallestText);
    Do("tap PopupTopBotBar/tabEvolve\nwait 0.8");
    ExpectLegible("ScreenEvolve", "barTsLv/levelTxt", kSmallestText);

    Do("tap PopupTopBotBar/tabCharacter\nwait 0.8");
    ExpectLegible("ScreenCharacter", "/lvtxt", kSmallestBadge);
    Do("tap ScreenCharacter/tabBag\nwait 0.5");
    EXPECT_TRUE(
        ExpectLegible("ScreenCharacter", "countPlate/pieceCount", kSmallestBadge).Contains("x2147480000"));
}

// The seven-day login of a player who has claimed days 1 and 3 and missed day 2.
TEST_P(DrawnSize, OfTheLoginAmountsWhichNoTickCovers) {
    Do("tap ScreenBattle/bt7login\nwait 0.8");
    ExpectLegible("Popup7daylogin", "prize/amount", kSmallestBadge);
    int ticks = 0;
    for (const auto& tick : PanelNamed("Popup7daylogin").GetAllInChildren<Image>()) {
        if (tick->node->name != "tickImg" || !tick->node->IsActive()) continue;
        ++ticks;
        const Node& day = *tick->node->Parent()->Parent();
        for (const auto& amount : day.GetAllInChildren<Label>()) {
            if (amount->node->name != "amount" || amount->text.empty()) continue;
            EXPECT_FALSE(tick->node->WorldRect().Overlaps(amount->node->WorldRect()))
                << day.name << ": " << amount->PlainText();
        }
    }
    EXPECT_EQ(ticks, 2);
}

INSTANTIATE_TEST_SUITE_P(Shop, DrawnSize, testing::Values(kVietnamese, kEnglish));

}  // namespace
}  // namespace game
