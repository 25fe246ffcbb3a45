#include "engine/io/http.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

// Takes one connection on loopback, and sends `answer` once the request has come as far as `lastBytes`.
// With an empty answer it waits for the client to give up.
class Server {
public:
    explicit Server(std::string answer, std::string lastBytes = "\r\n\r\n") {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/time", ntohs(address.sin_port));
        thread_ = std::jthread([=, this] {
            const int client = accept(socket_, nullptr, nullptr);
            char byte;
            while ((answer.empty() || !request_.ends_with(lastBytes)) && read(client, &byte, 1) == 1) {
                request_ += byte;
            }
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    ~Server() {
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    const std::string& Request() {
        thread_.join();
        return request_;
    }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string request_;
    std::jthread thread_;
};

HttpResponse Fetch(const HttpRequest& request) {
    setenv("no_proxy", "127.0.0.1", 1);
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
        const Server server(expected.answer);
        const HttpResponse response = Fetch({server.url});
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
    }
}

TEST(HttpTest, APostCarriesItsHeadersAndBody) {
    Server server("HTTP/1.1 204 No Content\r\n\r\n", "{}");
    ASSERT_TRUE(Fetch({server.url, "{}", {"X-Game: yes"}}).Succeeded());
    const std::string request = server.Request();
    EXPECT_TRUE(request.starts_with("POST /time "));
    EXPECT_NE(request.find("\r\nX-Game: yes\r\n"), std::string::npos);
}

TEST(HttpTest, SilenceOtherProtocolsAndNoNetworkFail) {
    const Server silent("");
    EXPECT_EQ(Fetch({.url = silent.url, .timeoutSeconds = 0.1f}).status, 0);
    EXPECT_EQ(Fetch({"file:///proc/self/status"}).body, "");

    const Engine offline(Host{});
    const auto response = Http::Send({silent.url});
    EXPECT_TRUE(response->isDone && !response->Succeeded());
}

}  // namespace
}  // namespace engine
