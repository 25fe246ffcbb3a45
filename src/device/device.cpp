/*
 * Turns native calls and web requests into queued replies that arrive a few frames later. Call
 * records each request, then returns a value at once, queues messages to a scene node through
 * SendLater, or does both. Send hands out a response object at once and queues the action that
 * completes it, unless a real time service takes the request. Both kinds of reply share answers_,
 * and only Poll delivers them.
 */
#include "device/device.h"

#include <filesystem>

#include "device/store_prices.h"
#include "device/time_services.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/content.h"

namespace device {

using namespace engine;

namespace {

constexpr int kFramesToAnswer = 6;
constexpr size_t kMaxRecordedCalls = 1000;
constexpr int kHttpOk = 200;

// The nodes of the start scene that hear the phone's side.
constexpr const char* kApp = "MyApp";
constexpr const char* kAds = "AdsManager";

// The states that an ad reports.
constexpr int kAdWillShow = 2;
constexpr int kAdCompleted = 5;
constexpr int kAdClosed = 7;

struct Document {
    std::string_view linkEnd;
    std::string_view path;
};
constexpr Document kDocuments[] = {
    {"/tamberlow-privacy-policy", "Documents/privacy"},
    {"/tamberlow-terms-of-service", "Documents/terms"},
};

// A bool is spelled as a word, not as 1 or 0. A value that is neither text, int nor bool becomes
// an empty string.
std::string TextOf(const NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return {};
}

std::string FileUrl(const std::string& file) {
    std::string url = "file://";
    // Reading bytes as unsigned char keeps those above 127 positive, so they fail the test below
    // and print as two hex digits: a space becomes %20, and byte 0xE9 becomes %E9.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain =
            (c < 128 && std::isalnum(c)) || std::string_view("/-_.").find(c) != std::string::npos;
        url += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

Device::Device(Options options) : options_(std::move(options)) {
    // With both addresses empty internet_ stays null. Send then finds real.url empty for either
    // service and does not touch the pointer.
    if (!options_.timeService.empty() || !options_.timeService2.empty()) internet_ = MakeInternet();
}

std::vector<NativeCall> Device::TakeCalls() {
    std::vector<NativeCall> taken(calls_.begin(), calls_.end());
    calls_.clear();
    return taken;
}

NativeValue Device::Call(std::string_view, std::string_view method,
                         const std::vector<NativeValue>& arguments) {
    // Recording comes before the branches, so calls that get no answer still reach TakeCalls.
    Record(method, arguments);
    const std::string first = arguments.empty() ? "" : TextOf(arguments.front());

    if (method == "requestInfoIAP") {
        SendLater(kApp, "nativeOnGetInfoInapp", PriceReply(first));
    } else if (method == "purchaseProduct" && automatic_) {
        // The first purchase of an id `x` sends `1=;=x=;=free1=;=order1`; the counter gives the
        // next one its own number.
        SendLater(kApp, "nativeOnResultProduct",
                  fmt::format("1=;={0}=;=free{1}=;=order{1}", first, ++purchases_));
    } else if (method == "showGiftWithType" || method == "showFullWithType") {
        const bool rewarded = method == "showGiftWithType";
        if (!adsAvailable_) return false;
        if (automatic_) {
            // Both messages keep this order in the queue. For a first argument `x`, a gift reports
            // `2-x` and then `5-x`, a full-screen ad `2-x` and then `7-x`.
            for (const int state : {kAdWillShow, rewarded ? kAdCompleted : kAdClosed}) {
                SendLater(kAds, rewarded ? "nativeOnShowGift" : "nativeOnShowFull",
                          fmt::format("{}-{}", state, first));
            }
        }
        return true;
    }
    // No answer reads as false or 0: there is no banner, and the device has not just rebooted.
    return {};
}

std::shared_ptr<const HttpResponse> Device::Send(const HttpRequest& request) {
    const std::optional<TimeService> service = TimeServiceAt(request.url);
    if (online_ && service) {
        HttpRequest real = request;
        real.url = *service == TimeService::First ? options_.timeService : options_.timeService2;
        if (!real.url.empty()) return internet_->Send(real);
    }
    auto response = std::make_shared<HttpResponse>();
    // The lambda shares ownership of the response, so the caller may drop its pointer early.
    // Because online_ is read at delivery, going offline while the answer waits still leaves the
    // request done but without a status or body from here.
    Later([this, response, service] {
        response->isDone = true;
        if (!online_ || !service) return;
        response->status = kHttpOk;
        response->body = TimeReply(*service, Time::UtcSeconds());
    });
    return response;
}

// Called twice a frame, as the phone and as the network; hence frame numbers rather than a countdown.
void Device::Poll() {
    if (internet_) internet_->Poll();
    while (!answers_.empty() && answers_.front().dueFrame <= Time::Frame()) {
        // The entry is removed only after it has run, so its action stays alive meanwhile. If the
        // action queues another answer, push_back on a deque leaves the front in place.
        answers_.front().deliver();
        answers_.pop_front();
    }
}

void Device::Record(std::string_view method, const std::vector<NativeValue>& arguments) {
    List<std::string> texts;
    for (const NativeValue& argument : arguments) {
        texts.push_back(TextOf(argument));
    }
    Log::Debug("[Device] {}({})", method, Join(texts, ", "));
    if (calls_.size() == kMaxRecordedCalls) calls_.pop_front();
    calls_.push_back({std::string(method), arguments});
}

void Device::Later(Action deliver) {
    // Asked for in frame 100, an answer falls due in frame 106. The constant delay keeps the queue
    // in due order, which lets Poll stop at the first entry that is not yet due.
    answers_.push_back({Time::Frame() + kFramesToAnswer, std::move(deliver)});
}

void Device::SendLater(std::string object, std::string method, std::string text) {
    // The strings are captured by copy, as the parameters are gone by the time of delivery.
    Later([=] { Native::SendMessage(object, method, text); });
}

std::string ResolveLink(const std::string& url) {
    for (const Document& document : kDocuments) {
        // Only the end of the link is compared, so the host does not matter, but a trailing slash
        // or a query makes the link pass through unchanged.
        if (url.ends_with(document.linkEnd)) return FileUrl(Content::Locate(document.path, ".html"));
    }
    return url;
}

}  // namespace device
