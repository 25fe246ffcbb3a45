// Seeded random taps and drags over long stretches of play, on a new, a middle and a late profile, online and
// offline. The game logs no error, no currency goes below zero, and there is always something to tap (the
// monkey itself fails after a minute without). A long run by hand sets MONKEY_SECONDS, as docs/profile.md
// says.
#include <sstream>

#include "drive/monkey.h"
#include "drive/script.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"
#include "save_abuse.h"

namespace game {
namespace {

struct Outing {
    const char* name;
    // Empty for a new player, who starts with the intro.
    const char* save;
    bool online;
};

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

constexpr Outing kOutings[] = {
    {"FreshOnline", "", true},
    {"FreshOffline", "", false},
    {"MiddleOnline", "tests/saves/chapter3.dat", true},
    {"MiddleOffline", "tests/saves/chapter3.dat", false},
    {"LateOnline", "tests/saves/late.dat", true},
    {"LateOffline", "tests/saves/late.dat", false},
};

class Monkey : public SaveAbuse, public testing::WithParamInterface<Outing> {
protected:
    void ExpectNothingBelowZero(float played) {
        const User& user = *User::Instance();
        ASSERT_GE(user.mGold, 0) << "after " << played << " s";
        ASSERT_GE(user.mRuby, 0) << "after " << played << " s";
        ASSERT_GE(user.mStamina->mCurrStamina, 0) << "after " << played << " s";
    }
};

TEST_P(Monkey, KeepsTheProfileWholeAndAlwaysFindsSomethingToTap) {
    const Outing& outing = GetParam();
    const float seconds = static_cast<float>(Setting("MONKEY_SECONDS", 300));
    constexpr float kBetweenChecks = 30;

    std::string script = fmt::format("seed {}\n", 1 + (&outing - kOutings));
    if (*outing.save)
        script +=
            fmt::format("save {}\npref key_policy_x 1\npref SaveTutorial FinishTutorial\n", outing.save);
    script += fmt::format("start\nonline {}\n", outing.online ? "on" : "off");
    Do(script);
    for (float played = 0; played < seconds; played += kBetweenChecks) {
        drive::RunMonkey(driver, kBetweenChecks);
        ExpectNothingBelowZero(played + kBetweenChecks);
        if (HasFatalFailure()) return;
    }

    // What the last save holds is what the next start shows.
    const User& before = *User::Instance();
    const int gold = before.mGold;
    const int ruby = before.mRuby;
    driver.Quit();
    driver.Start();
    EXPECT_EQ(User::Instance()->mGold, gold);
    EXPECT_EQ(User::Instance()->mRuby, ruby);
}
INSTANTIATE_TEST_SUITE_P(Profiles, Monkey, testing::ValuesIn(kOutings), testing::PrintToStringParamName());

// What `state` prints while a script runs.
std::string StatesOf(const std::string& script) {
    drive::Driver driver;
    std::istringstream lines(script);
    testing::internal::CaptureStdout();
    try {
        drive::RunScript(driver, lines, "script");
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    driver.Quit();
    return testing::internal::GetCapturedStdout();
}

TEST(Replay, TheSameSeedAndScriptGiveTheSameStates) {
    const std::string script = R"(seed 7
include tests/journeys/include/home.drive
monkey 20
state
battle Traditional 1 1 CharacterFighter
autoplay on
wait 45
state
autoplay off
monkey 20
state
)";
    const std::string first = StatesOf(script);
    EXPECT_EQ(std::ranges::count(first, '\n'), 3);
    EXPECT_EQ(StatesOf(script), first);
}

}  // namespace
}  // namespace game
