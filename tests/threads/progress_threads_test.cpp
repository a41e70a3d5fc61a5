// The progress token across threads: workers see a cancel made on the driving thread.
#include "shell/progress.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ProgressThreads, WorkersStopWhenTheDrivingThreadCancels) {
    CSilentProgress progress;
    std::atomic<int> running{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            running.fetch_add(1);
            while (!progress.CancelledFlag())
                std::this_thread::yield();
        });
    }
    while (running.load() < 4)
        std::this_thread::yield();
    progress.Cancel();
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_TRUE(progress.Cancelled());
}

}  // namespace
}  // namespace orvane
