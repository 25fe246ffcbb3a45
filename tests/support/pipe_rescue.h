#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// Opens the other end of every named pipe in a folder once a while has passed, so that a program that waits
// on one for ever fails its test instead of hanging it.
class PipeRescue {
public:
    explicit PipeRescue(std::string folder, std::chrono::milliseconds patience = std::chrono::seconds(5))
        : folder_(std::move(folder)), patience_(patience), thread_([this] { Watch(); }) {}
    PipeRescue(const PipeRescue&) = delete;
    ~PipeRescue() {
        {
            const std::scoped_lock lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // Whether something waited on a pipe past the patience.
    bool Rescued() {
        const std::scoped_lock lock(mutex_);
        return rescued_;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, patience_, [this] { return finished_; })) return;
        rescued_ = true;
        while (!changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return finished_; })) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
                if (!entry.is_fifo(error)) continue;
                const int end = open(entry.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (end >= 0) close(end);
            }
        }
    }

    std::string folder_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread thread_;
};
