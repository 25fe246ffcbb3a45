// Whole battles, played by the autoplayer. Any change to the game shifts a seeded run, so a win or a loss is
// asserted only where the margin is wide; docs/balance.md has the measured rates.
#include <gtest/gtest.h>

#include "drive/playthrough.h"

namespace drive {

void PrintTo(const Match& match, std::ostream* out) {
    *out << match.name;
}

namespace {

List<Outcome> PlaySeeds(const Match& match, int seeds) {
    List<Outcome> outcomes;
    for (int seed = 1; seed <= seeds; ++seed) {
        Driver driver;
        outcomes.push_back(Play(driver, match, seed));
        driver.Quit();
    }
    return outcomes;
}

int Wins(const Match& match, int seeds) {
    return static_cast<int>(std::ranges::count(PlaySeeds(match, seeds), true, &Outcome::isWon));
}

class Level : public testing::TestWithParam<Match> {};

// `Play` throws when the game logs an error or no result comes.
TEST_P(Level, IsPlayedToItsResult) {
    EXPECT_GT(PlaySeeds(GetParam(), 1).front().seconds, 20);
}
INSTANTIATE_TEST_SUITE_P(Long, Level, testing::ValuesIn(EveryLevel()), testing::PrintToStringParamName());

class HeroWithWeapon : public testing::TestWithParam<Match> {};

TEST_P(HeroWithWeapon, WinsAMapOfAnEarlierChapter) {
    EXPECT_EQ(Wins(GetParam(), 1), 1);
}
INSTANTIATE_TEST_SUITE_P(Long, HeroWithWeapon,
                         testing::ValuesIn(EveryHeroAndWeapon({.level = 3, .profile = "chapter3"})),
                         testing::PrintToStringParamName());

TEST(LongFreshProfile, WinsTheFirstMapOnMostSeedsAfterAFullRun) {
    int wins = 0;
    for (const Outcome& run : PlaySeeds({}, 10)) {
        EXPECT_GT(run.firstLevelUp, 0);
        EXPECT_LE(run.firstLevelUp, 10);
        if (!run.isWon) continue;
        ++wins;
        EXPECT_GE(run.kills, 1000);
        EXPECT_GE(run.perks, 6);
    }
    EXPECT_GE(wins, 6);
}

TEST(LongFreshProfile, LosesTheFirstMapStandingStill) {
    EXPECT_EQ(Wins({.standsStill = true}, 3), 0);
}

TEST(LongFreshProfile, LosesTheLastMap) {
    EXPECT_EQ(Wins({.chapter = 5, .level = 5}, 3), 0);
}

}  // namespace
}  // namespace drive
