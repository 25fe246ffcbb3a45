/*
 * Checks that a Worker runs its jobs in the order given, and that destroying it finishes the job
 * in progress while one still queued ends as a broken promise.
 */
#include "engine/render/worker.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

TEST(Worker, RunsJobsInOrderAndOnItsEndFinishesOnlyTheOneAtHand) {
    Worker worker;
    std::vector<std::future<int>> results;
    for (int i = 0; i < 5; ++i) {
        results.push_back(worker.Run([i] { return i; }));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(results[i].get(), i);
    }

    std::promise<void> started;
    std::promise<void> release;
    std::future<int> first;
    std::future<int> second;
    {
        // Lets the first job go well after the worker below has been asked to stop.
        const std::jthread releaser([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            release.set_value();
        });
        // Declared after releaser and so destroyed first: its destructor starts while the first
        // job is still held.
        Worker ending;
        first = ending.Run([&started, held = release.get_future()] {
            started.set_value();
            held.wait();
            return 1;
        });
        second = ending.Run([] { return 2; });
        // Without this wait the first job might still be queued when the worker ends.
        started.get_future().wait();
    }
    EXPECT_EQ(first.get(), 1);
    EXPECT_THROW(second.get(), std::future_error);
}
