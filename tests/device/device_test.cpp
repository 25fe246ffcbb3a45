/*
 * Puts one Device behind the engine as both its network and its native side, and checks what comes
 * back through Http and Native. The clock is frozen at one instant, so replies can be compared as
 * exact text. Requests finish only while frames or polls run, so a test sends, pumps and then
 * reads.
 */
#include "device/device.h"

#include "device/time_services.h"
#include "framework/core/config.h"
#include "profile/time_answers.h"
#include "support/engine_test.h"

namespace device {
namespace {

using namespace engine;
namespace Config = game::Config;

// A base class of its own, listed before EngineTest, so that the phone is already built when
// MakeHost passes its address on. Assigning a new Device to it later keeps that address valid.
struct WithDevice {
    Device phone;

    Host MakeHost() {
        // 2024-02-29 23:30:15
        return {.utcSeconds = [] { return int64_t{1709249415}; }, .network = &phone, .native = &phone};
    }
};

class DeviceTest : protected WithDevice, public EngineTest {
protected:
    DeviceTest() : EngineTest(MakeHost()) {}

    HttpResponse Get(const std::string& url) {
        const auto response = Http::Send({.url = url});
        Frames(10);
        EXPECT_TRUE(response->isDone);
        return *response;
    }
};

TEST_F(DeviceTest, AnswersEachTimeServiceInItsOwnFormat) {
    EXPECT_EQ(Get(Config::API_TIME).body, R"({"unixtime":1709249415})");
    EXPECT_EQ(Get(Config::API_TIME1).body,
              R"({"year":2024,"month":2,"day":29,"hour":23,"minute":30,"seconds":15,"milliSeconds":0})");
}

TEST(TimeServices, TheGameReadsTheSecondOneRightInEverySeason) {
    // Winter, the last second before summer time and its first, summer, and an hour after its end.
    for (const int64_t utc : {1709249415, 1711846799, 1711846800, 1719790200, 1729994400}) {
        EXPECT_EQ(game::ParseTime1(TimeReply(TimeService::Second, utc)), utc);
    }
}

TEST_F(DeviceTest, AnswersNothingElseAndNothingOffline) {
    EXPECT_FALSE(Get("https://example.org/api/timezone/Asia/Bangkok.json").Succeeded());
    phone.SetOnline(false);
    EXPECT_FALSE(Http::IsReachable());
    EXPECT_FALSE(Get(Config::API_TIME).Succeeded());
}

TEST_F(DeviceTest, ANamedServiceReplacesOnlyItsOwnAnswer) {
    // Nothing listens on this port.
    phone = Device({.timeService = "http://127.0.0.1:1/time"});
    const auto refused = Http::Send({.url = Config::API_TIME});
    // Polls without running frames, as a real connection has to be refused first. The bound turns
    // a hang into a failed check.
    for (int i = 0; i < 1'000'000 && !refused->isDone; ++i) {
        phone.Poll();
    }
    EXPECT_TRUE(refused->isDone);
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_TRUE(Get(Config::API_TIME1).Succeeded());
}

TEST_F(DeviceTest, KeepsOnlyTheLatestCalls) {
    for (int i = 0; i < 5000; ++i) {
        Native::Call("any", "count", {i});
    }
    const auto calls = phone.TakeCalls();
    // Calls 0 to 4999 were made, so the thousand kept end with 4999. Taking them also empties the
    // list.
    ASSERT_EQ(calls.size(), 1000u);
    EXPECT_EQ(calls.back().arguments.at(0), NativeValue(4999));
    EXPECT_TRUE(phone.TakeCalls().empty());
}

TEST_F(DeviceTest, TheDocumentLinksLeadToLocalFiles) {
    EXPECT_TRUE(ResolveLink(Config::LINK_POLICY).starts_with("file:///"));
    EXPECT_TRUE(ResolveLink(Config::LINK_POLICY).ends_with("/Documents/privacy.html"));
    EXPECT_TRUE(ResolveLink(Config::LINK_TERMS).ends_with("/Documents/terms.html"));
}

}  // namespace
}  // namespace device
