/*
 * Sends the app's fetches and posts through the real HTTP client and records what its callbacks
 * report. Each exchange runs frames while it waits, since the callbacks arrive as the game goes
 * on, and then compares the recorded texts with the expected pair: a start, followed by a result
 * or a failure. Canned answers cover the status codes and body lengths that separate success from
 * failure.
 */
#include <chrono>
#include <thread>

#include "engine/io/http.h"
#include "framework/native/ads_manager.h"
#include "framework/native/my_app.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

// The game's fetches and posts, against a server on this machine over the real HTTP client.
namespace game {
namespace {

using Texts = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// Listed before EngineTest among the bases, so the network is built before the host receives a
// pointer to it and is destroyed after the engine has gone.
struct Internet {
    std::unique_ptr<Network> network = MakeInternet();
};

class RemoteData : protected Internet, public EngineTest {
protected:
    RemoteData() : EngineTest(Host{.network = network.get()}) {}

    // Runs frames until a callback has spoken; the game goes on meanwhile.
    void AwaitOutcome() {
        // A request reports twice, first its start and then its outcome, so two entries end the
        // wait. The frame limit keeps a lost callback from hanging the run: 100,000 frames of at
        // least 1 ms each come to 100 s or more, well beyond the client's time-out.
        for (int frame = 0; outcomes.size() < 2 && frame < 100'000; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Get(const std::string& url) {
        app->LoadData(
            url, [this] { outcomes.push_back("started"); }, [this] { outcomes.push_back("failed"); },
            [this](const std::string& body) { outcomes.push_back("got " + body); });
        AwaitOutcome();
    }
    void Post(const std::string& url, const std::string& body) {
        app->PostData(
            url, body, [this] { outcomes.push_back("started"); }, [this] { outcomes.push_back("failed"); },
            [this](const std::string& reply) { outcomes.push_back("got " + reply); });
        AwaitOutcome();
    }

    Ref<AdsManager> ads = Make("{name: AdsManager, AdsManager: {}}")->Get<AdsManager>();
    Ref<MyApp> app = Make("{name: MyApp, MyApp: {}}")->Get<MyApp>();
    Texts outcomes;
};

// What the server answers, and what the caller is then told.
struct Exchange {
    const char* answer;
    const char* outcome;
};

TEST_F(RemoteData, AFetchSucceedsOnlyWithASuccessStatusAndABody) {
    // A fetch needs a body, so an empty 200 fails. The last answer promises 9 bytes and delivers
    // 3, which must count as a failure and not as a short result.
    const Exchange cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnoon", "got noon"},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing", "failed"},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 5\r\n\r\nlater", "failed"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "failed"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "failed"},
    };
    for (const auto& [answer, outcome] : cases) {
        LoopbackServer server(answer);
        Get(server.url);
        // The exchange empties the list as it is read; otherwise the next wait would find two
        // entries and end at once.
        EXPECT_EQ(std::exchange(outcomes, {}), (Texts{"started", outcome})) << answer;
        const std::string request = server.Request();
        EXPECT_TRUE(request.starts_with("GET /time ")) << request;
        EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
    }
}

TEST_F(RemoteData, APostSucceedsWithAnySuccessStatusAndCarriesItsBody) {
    // Unlike a fetch, a post accepts an empty reply: 204 ends in success with an empty text.
    const Exchange cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n{\"status\":1}", "got {\"status\":1}"},
        {"HTTP/1.1 204 No Content\r\n\r\n", "got "},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops", "failed"},
    };
    for (const auto& [answer, outcome] : cases) {
        LoopbackServer server(answer, "token-1");
        Post(server.url, "token-1");
        EXPECT_EQ(std::exchange(outcomes, {}), (Texts{"started", outcome})) << answer;
        const std::string request = server.Request();
        EXPECT_TRUE(request.starts_with("POST /time ")) << request;
        // The JSON content type belongs to fetches; a post must not claim it for its body.
        EXPECT_EQ(request.find("application/json"), std::string::npos) << request;
    }
}

// The one slow test: the time-out is the client's own, 15 s of real time.
TEST_F(RemoteData, ASilentServerFailsTheFetchAfterFifteenSeconds) {
    const LoopbackServer silent("");
    const auto began = Clock::now();
    Get(silent.url);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    EXPECT_EQ(outcomes, (Texts{"started", "failed"}));
    // The lower bound rules out an early failure, such as a refused connection, and the upper one
    // leaves room for a slow machine.
    EXPECT_GT(seconds, 14.5);
    EXPECT_LT(seconds, 20);
}

TEST_F(RemoteData, ARefusedConnectionFailsAndAFetchWithoutCallbacksEndsQuietly) {
    // All three callbacks are empty, so calling one unchecked would throw. The fetch after it
    // supplies the frames in which this one can end.
    app->LoadData("http://127.0.0.1:9/", {}, {}, {});
    Get("http://127.0.0.1:9/");
    EXPECT_EQ(outcomes, (Texts{"started", "failed"}));
}

}  // namespace
}  // namespace game
