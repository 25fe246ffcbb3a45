#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

// One thread that runs jobs in the order they were given, for work that a frame should not wait for. It runs
// only on otherwise idle cores, so that it takes none from the frame's own threads (with no graphics card,
// the rasteriser's among them). It is started by the first job. On destruction it finishes the job at hand
// and drops the rest, whose futures then report a broken promise.
class Worker {
public:
    template <class Job>
    auto Run(Job job) -> std::future<std::invoke_result_t<Job>> {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        Push([task] { (*task)(); });
        return result;
    }

private:
    void Push(std::function<void()> job);
    void Serve(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::function<void()>> jobs_;
    // Last, so that it is stopped before the rest goes.
    std::jthread thread_;
};

}  // namespace engine
