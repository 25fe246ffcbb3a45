/*
 * Checks how the answers of two time services are parsed, in what order the services are asked,
 * and how the fetched time drives the profile's clock and the daily shop. TimeServices holds the
 * requests open and answers them by hand, while the ServerClock tests drive a running game. A
 * mTimeIns of -1 stands for an unknown time; asking for the time in that state returns false and
 * starts a fetch.
 */
#include "framework/core/config.h"
#include "profile/shop/shops.h"
#include "profile/time_answers.h"
#include "profile_test.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ServerClock = ProfileTest;

// The 999 milliseconds must be dropped, not rounded up: the expected times fall on whole minutes.
std::string London(int year, int month, int day, int hour, int minute) {
    return fmt::format(
        R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"seconds":0,"milliSeconds":999}})", year,
        month, day, hour, minute);
}

TEST(TimeAnswers, LondonLosesAnHourOnlyInSummer) {
    EXPECT_EQ(ParseTime1(London(2024, 7, 1, 13, 0)), 1719835200);
    EXPECT_EQ(ParseTime1(London(2024, 1, 1, 0, 0)), 1704067200);
    // London's clocks skip from 01:00 to 02:00 that night, so these two readings lie only 60
    // seconds apart.
    EXPECT_EQ(ParseTime1(London(2024, 3, 31, 0, 59)), 1711846740);
    EXPECT_EQ(ParseTime1(London(2024, 3, 31, 2, 0)), 1711846800);
    // In autumn the hour from 01:00 comes twice. 01:59 is taken as its first, summer pass, which
    // is 00:59 universal time, so 02:00 lies 3660 seconds later.
    EXPECT_EQ(ParseTime1(London(2024, 10, 27, 1, 59)), 1729990740);
    EXPECT_EQ(ParseTime1(London(2024, 10, 27, 2, 0)), 1729994400);
}

TEST(TimeAnswers, OneWithoutUsableFieldsGivesNoTime) {
    EXPECT_EQ(ParseTime(R"({"unixtime":1700000000})"), 1700000000);
    const std::string unusable[] = {
        "", "<html>", "{}", R"({"unixtime":0})", R"({"unixtime":"soon"})",
        R"({"year":2024,"month":7,"day":1})", London(2023, 2, 29, 0, 0), London(2024, 7, 1, 24, 0),
        // Nested far deeper than any answer, before the time it would give.
        R"({"x":)" + std::string(300000, '[') + std::string(300000, ']') + R"(,"unixtime":1700000000})"};
    for (const std::string& answer : unusable) {
        EXPECT_FALSE(ParseTime(answer)) << answer;
        EXPECT_FALSE(ParseTime1(answer)) << answer;
    }
}

// A network whose requests wait until the test answers them.
struct HeldNetwork : Network {
    bool IsReachable() const override { return true; }
    void Poll() override {}
    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override {
        asked.push_back(request.url);
        return latest = std::make_shared<HttpResponse>();
    }

    List<std::string> asked;
    std::shared_ptr<HttpResponse> latest;
};

// HeldNetwork stands first among the bases so that it is constructed before EngineTest receives it
// as its network.
class TimeServices : protected HeldNetwork, public EngineTest {
protected:
    TimeServices() : EngineTest(Host{.network = this}) {}

    // Fills in the response that Send handed out, through the shared pointer, so a request must
    // have been sent before this is called.
    void Answer(int status, std::string body) {
        *latest = {true, status, std::move(body)};
        Frames(2);
    }
};

TEST_F(TimeServices, AreAskedInTurnAndOneAtATime) {
    engine->OpenScene("Start");
    Frames(1);
    User& user = *User::Instance();
    EXPECT_FALSE(user.GetTimeServer());
    // The body holds a good time, but status 500 rules it out and the second service is asked.
    Answer(500, R"({"unixtime":1700000000})");
    Answer(200, "{}");
    EXPECT_EQ(asked, (List<std::string>{Config::API_TIME, Config::API_TIME1}));
    EXPECT_EQ(user.mTimeIns, -1);

    EXPECT_FALSE(user.GetTimeServer());
    Answer(200, "<html>");
    Answer(200, London(2024, 7, 1, 13, 0));
    EXPECT_EQ(asked.Count(), 4);
    EXPECT_EQ(user.ServerNow(), 1719835200);
}

TEST_F(ServerClock, IsTrustedForUpToTenMinutesAway) {
    StartSynced();
    Do("online off\naway 599\nwait 0.5");
    EXPECT_TRUE(Me().IsTimeKnown());
    Do("away 600\nwait 0.5");
    EXPECT_FALSE(Me().GetTimeServer());
    Do("online on\naway 10\nwait 0.5");
    EXPECT_TRUE(Me().IsTimeKnown());
}

TEST_F(ServerClock, AskingForAnUnknownTimeFetchesIt) {
    Do("online off\nstart\nwait 0.2\nonline on");
    EXPECT_EQ(Me().mTimeIns, -1);
    EXPECT_FALSE(Me().GetTimeServer());
    driver.Wait(0.5f);
    EXPECT_TRUE(Me().GetTimeServer());
    // This is a universal midnight: 19675 days of 86400 seconds.
    EXPECT_EQ(Me().mTimeIns, 1699920000);
}

TEST_F(ServerClock, DaysTurnAtUniversalMidnightInAnyTimeZone) {
    // 22:13 universal time, and already the next morning on the device.
    driver.SetClock(1700000000, 7 * 3600);
    StartSynced();
    EXPECT_NEAR(Me().ServerNow(), 1700000000, 1);

    int today = 0;
    for (const int day : {0, 1, 2, 6, 7, 20, 35}) {
        SCOPED_TRACE(day);
        // The list counts days from the start, so the clock moves on by the difference: from 2 to
        // 6 it is 4 days, or 345600 seconds.
        driver.Away((day - std::exchange(today, day)) * 86400);
        driver.Wait(0.2f);
        Shops& shop = *Me().mShop;
        shop.UpdateDailyShop();
        EXPECT_EQ(Me().InstallDay(), day);
        EXPECT_EQ(shop.mEndDlShop, 1700006400 + day * 86400);
        EXPECT_EQ(shop.mLsGear[0].mBuy, 0);

        shop.mLsGear[0].mBuy = 1;
        shop.UpdateDailyShop();
        EXPECT_EQ(shop.mLsGear[0].mBuy, 1);
    }
    // The end itself already belongs to the next day, so the purchase made on day 35 is cleared.
    Me().SetRealTime(Me().mShop->mEndDlShop);
    Me().mShop->UpdateDailyShop();
    EXPECT_EQ(Me().mShop->mLsGear[0].mBuy, 0);
}

}  // namespace
}  // namespace game
