/*
 * Compares the two languages of the text table, checks that keys in code exist there, and covers
 * the number and time helpers. The table tests need just the content, while those that depend on
 * the language start the whole game, because the language is read from the player's profile.
 */
#include <fstream>

#include "engine/io/content.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "profile/user.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace game {
namespace {

using TextTable = EngineTest;
using Texts = GameTest;

TEST_F(TextTable, BothLanguagesHaveTheSamePlaceholdersAndTags) {
    int entries = 0;
    for (const std::string& path : Content::Paths("Texts", ".yaml")) {
        for (const Data& entry : Content::Yaml(path).Items()) {
            ++entries;
            for (const char* mark : {"%", "==", "{0}", "{1}", "<#", "<color=", "</color>"}) {
                // Splitting gives one part more than there are marks, so equal counts mean equally
                // many marks: "Chapter {0} Pack" gives 2 for {0}, and its translation must too.
                // Their order is not compared.
                EXPECT_EQ(Split(entry[0].Text(), mark).Count(), Split(entry[1].Text(), mark).Count())
                    << entry.Key() << ": " << mark;
            }
        }
    }
    // Has to be adjusted whenever an entry is added or removed.
    EXPECT_EQ(entries, 623);
}

TEST_F(TextTable, EveryKeyConstantHasItsEntry) {
    std::ifstream header("src/framework/core/text_keys.h");
    // Without this check a header that cannot be opened would give no lines, and the test would
    // pass having compared nothing.
    ASSERT_TRUE(header);
    for (std::string line; std::getline(header, line);) {
        if (!line.starts_with("inline constexpr TextKey")) continue;
        EXPECT_TRUE(TextUtils::Has(Split(line, "\"")[1])) << line;
    }
}

TEST_F(TextTable, AnUnknownKeyIsRefusedInCodeAndInTemplates) {
    EXPECT_THROW(TextUtils::Named("PERK_BOM_INFO_6"), ContentError);
    EXPECT_THROW(Make("{Label: {}, LocalText: {key: MAIN_PLAYY}}"), ContentError);
    // A text written into a template needs both languages.
    EXPECT_THROW(Make("{Label: {}, LocalText: {text: [Only one]}}"), ContentError);
}

TEST_F(TextTable, WithoutAProfileEveryTextIsZero) {
    EXPECT_EQ(TextUtils::getText(TextUtils::MAIN_SHOP), "0");
}

TEST_F(Texts, FollowTheProfilesLanguage) {
    Do("start");
    EXPECT_EQ(TextUtils::getText(TextUtils::MAIN_EQUIPMENT), "Challenge");
    EXPECT_EQ(TextUtils::Format(TextUtils::SHOP_CHAPTERPACK_TITLE, 3), "Chapter 3 Pack");
    // The change applies from the next lookup, without a restart.
    User::Instance()->mLanguage = kVietnamese;
    EXPECT_EQ(TextUtils::getText(TextUtils::Named("MAIN_PLAY")), "Chơi");
}

TEST(ShortNumbers, AreTruncatedNeverRounded) {
    // Rounding would turn 999999 into 1000.0K; cutting gives 999.9K. The last value is the largest
    // int.
    const struct {
        int value;
        const char* whole;
        const char* withDecimal;
    } cases[] = {
        {0, "0", "0"},           {999, "999", "999"},        {1000, "1K", "1.0K"},
        {1050, "1K", "1.0K"},    {12399, "12K", "12.3K"},    {999999, "999K", "999.9K"},
        {1234567, "1M", "1.2M"}, {2147483647, "2B", "2.1B"},
    };
    for (const auto& [value, whole, withDecimal] : cases) {
        EXPECT_EQ(GameHelper::CvInt2String(value), whole);
        EXPECT_EQ(GameHelper::CvInt2StringF(value), withDecimal);
    }
}

TEST(DeviceSeconds, ADayBeginsAtLocalMidnight) {
    const Engine engine({.utcSeconds = [] { return int64_t{80000}; }, .zoneOffset = [] { return 7200; }});
    EXPECT_EQ(GameHelper::systemCurrentSecond(), 87200);
    // The clock gives 80000 + 7200 = 87200, which is already local time, so the day's start is the
    // multiple of 86400 below it, with no further zone offset. One second before midnight, 86399,
    // still belongs to the day that began at 0.
    EXPECT_EQ(GameHelper::GetTimeStartDay(87200), 86400);
    EXPECT_EQ(GameHelper::GetTimeStartDay(86399), 0);
}

}  // namespace
}  // namespace game
