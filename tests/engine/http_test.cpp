#include "engine/io/http.h"

#include <thread>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

HttpResponse Fetch(const HttpRequest& request) {
    const auto internet = MakeInternet();
    Engine engine(Host{.network = internet.get()});
    const auto response = Http::Send(request);
    EXPECT_FALSE(response->isDone);
    while (!response->isDone) {
        engine.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *response;
}

TEST(HttpTest, OnlyAWholeAnswerHasAStatus) {
    const struct {
        const char* answer;
        int status;
        const char* body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnoon", 200, "noon"},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 5\r\n\r\nlater", 503, "later"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nno", 0, ""},
    };
    for (const auto& expected : cases) {
        const LoopbackServer server(expected.answer);
        const HttpResponse response = Fetch({server.url});
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
    }
}

TEST(HttpTest, APostCarriesItsHeadersAndBody) {
    LoopbackServer server("HTTP/1.1 204 No Content\r\n\r\n", "{}");
    ASSERT_TRUE(Fetch({server.url, "{}", {"X-Game: yes"}}).Succeeded());
    const std::string request = server.Request();
    EXPECT_TRUE(request.starts_with("POST /time "));
    EXPECT_NE(request.find("\r\nX-Game: yes\r\n"), std::string::npos);
}

TEST(HttpTest, SilenceOtherProtocolsAndNoNetworkFail) {
    const LoopbackServer silent("");
    EXPECT_EQ(Fetch({.url = silent.url, .timeoutSeconds = 0.1f}).status, 0);
    EXPECT_EQ(Fetch({"file:///proc/self/status"}).body, "");

    const Engine offline(Host{});
    const auto response = Http::Send({silent.url});
    EXPECT_TRUE(response->isDone && !response->Succeeded());
}

}  // namespace
}  // namespace engine
