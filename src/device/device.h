#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http.h"
#include "engine/io/native.h"

namespace device {

struct NativeCall {
    std::string method;
    std::vector<engine::NativeValue> arguments;
};

// The addresses of real time services. Where one is empty, the device answers from the host's clock.
struct Options {
    std::string timeService;
    std::string timeService2;
};

// The desktop's stand-in for the phone. It answers in the phone's formats, a few frames later: every product
// has a price, a purchase succeeds and charges nothing, a video completes. All else only goes to the log.
// It reaches no network but the time services named in its options.
class Device : public engine::NativeSide, public engine::Network {
public:
    explicit Device(Options options = {});

    // Whether the network and the time services answer.
    void SetOnline(bool online) { online_ = online; }
    // Off: purchases and videos begin as usual, but get no answer.
    void SetAutomatic(bool automatic) { automatic_ = automatic; }
    // Off: no ad network has a video or an interstitial to show.
    void SetAdsAvailable(bool available) { adsAvailable_ = available; }
    // The game's calls since the last time, oldest first; of very many, only the latest are kept.
    std::vector<NativeCall> TakeCalls();

    engine::NativeValue Call(std::string_view className, std::string_view method,
                             const std::vector<engine::NativeValue>& arguments) override;
    bool IsReachable() const override { return online_; }
    std::shared_ptr<const engine::HttpResponse> Send(const engine::HttpRequest& request) override;
    void Poll() override;

private:
    struct Answer {
        int64_t dueFrame;
        engine::Action deliver;
    };

    void Record(std::string_view method, const std::vector<engine::NativeValue>& arguments);
    void Later(engine::Action deliver);
    void SendLater(std::string object, std::string method, std::string text);

    Options options_;
    std::unique_ptr<engine::Network> internet_;
    std::deque<NativeCall> calls_;
    std::deque<Answer> answers_;
    int purchases_ = 0;
    bool online_ = true;
    bool automatic_ = true;
    bool adsAvailable_ = true;
};

// What the browser should open for a link of the game: the privacy policy and the terms are local files.
std::string ResolveLink(const std::string& url);

}  // namespace device
