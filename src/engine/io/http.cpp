/*
 * Runs HTTP requests through libcurl's multi interface, beside the game loop. Sending starts a
 * transfer and returns at once with a response that the caller keeps and watches until `isDone`.
 * The network's `Poll` then moves the bytes, fills in the responses that ended and drops their
 * transfers. Caller and transfer share the response, so it stays valid whichever goes first.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

// The status stays 0, so a caller that waits for `isDone` stops at once and finds `Succeeded`
// false.
std::shared_ptr<const HttpResponse> NoAnswer() {
    return std::make_shared<HttpResponse>(HttpResponse{.isDone = true});
}

// One request under way, a member of `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi_(multi) {
        for (const std::string& header : request.headers) {
            headers_ = curl_slist_append(headers_, header.c_str());
        }
        curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
        // libcurl copies the URL but not this list, which therefore has to live as long as the
        // handle.
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 5L);
        // To libcurl 0 means no time limit, so a tiny timeout is raised: 0.0004 s rounds to 0 ms
        // and becomes 1.
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS,
                         std::max(1L, std::lround(request.timeoutSeconds * 1000)));
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits, on the game thread, for a name look-up that hangs.
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &received_);
        if (request.body) {
            // The size goes first: the copy then takes that many bytes instead of ending at the
            // first zero byte.
            curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        // A handle that could not join is done with status 0, and the next `Poll` drops it.
        response_->isDone = curl_multi_add_handle(multi_, handle_) != CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // Whoever still holds the response of an abandoned request must not wait for ever.
        response_->isDone = true;
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    bool Owns(const CURL* handle) const { return handle == handle_; }
    std::shared_ptr<const HttpResponse> Response() const { return response_; }

    // An answer that broke off counts as none, whatever its status line said.
    void Finish(CURLcode result) {
        response_->isDone = true;
        if (result != CURLE_OK) return Log::Debug("Request failed: {}", curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        // An error status is still an answer: a 404 arrives here with its body, and only
        // `Succeeded` tells it apart.
        response_->status = static_cast<int>(status);
        response_->body = std::move(received_);
    }

private:
    // Returning anything but `count` would make libcurl abort the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* received) {
        static_cast<std::string*>(received)->append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string received_;
    std::shared_ptr<HttpResponse> response_ = std::make_shared<HttpResponse>();
};

class Internet final : public Network {
public:
    Internet() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Internet() override {
        // Each transfer takes its handle out of `multi_` as it dies, so they go before it.
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    // A desktop finds out by trying.
    bool IsReachable() const override { return true; }

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override {
        return transfers_.emplace_back(std::make_unique<Transfer>(multi_, request))->Response();
    }

    void Poll() override {
        if (transfers_.empty()) return;
        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        // Finished transfers stay in the list during this loop, since destroying one would
        // invalidate its message.
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            for (const auto& transfer : transfers_) {
                if (transfer->Owns(message->easy_handle)) transfer->Finish(message->data.result);
            }
        }
        std::erase_if(transfers_, [](const auto& transfer) { return transfer->Response()->isDone; });
    }

private:
    CURLM* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<Network> MakeInternet() {
    return std::make_unique<Internet>();
}

bool Http::IsReachable() {
    const Network* network = Engine::GetHost().network;
    return network && network->IsReachable();
}

std::shared_ptr<const HttpResponse> Http::Send(const HttpRequest& request) {
    // `IsReachable` has already ruled out a null network.
    return IsReachable() ? Engine::GetHost().network->Send(request) : NoAnswer();
}

}  // namespace engine
