#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    // Given: a POST. Otherwise a GET.
    std::optional<std::string> body;
    // "Name: value"
    std::vector<std::string> headers;
    float timeoutSeconds = 15;
};

struct HttpResponse {
    bool isDone = false;
    // 0 when no answer came.
    int status = 0;
    std::string body;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

// What carries requests; the host supplies it. Responses are finished in `Poll`, on the game thread.
class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
    virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
    virtual void Poll() = 0;
};

// The real one, for http and https.
std::unique_ptr<Network> MakeInternet();

namespace Http {
bool IsReachable();
// Without a network the response is done, and failed, at once.
std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);
}  // namespace Http

}  // namespace engine
