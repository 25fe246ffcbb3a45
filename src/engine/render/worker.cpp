#include "engine/render/worker.h"

#include <pthread.h>

namespace engine {

void Worker::Push(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    wakeUp_.notify_one();
}

void Worker::Serve(std::stop_token stop) {
    // Where the system refuses, it runs at the usual priority.
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The wait answers true for queued jobs even once a stop is asked for, so that is looked at too.
            if (!wakeUp_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace engine
