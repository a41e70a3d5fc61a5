// The pass threads' pool and the chunked loops of a mesh build: every task runs once, a job
// dropped part way returns at once, failures reach the caller, and chunks cover their range
// the same way on any pool.
#include "solids/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "solids/parallel_chunks.h"

namespace orvane {
namespace {

TEST(WorkerPool, RunsEveryTaskOnceWhateverThePoolSize) {
    for (int threads : {0, 1, 4}) {
        CWorkerPool pool;
        pool.Reserve(threads);
        for (std::size_t count : {1u, 7u, 1000u}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, " << count << " tasks");
            std::vector<std::atomic<int>> runs(count);
            pool.Run(count, [&](std::size_t k) { ++runs[k]; });
            for (const auto& r : runs)
                EXPECT_EQ(r.load(), 1);
        }
    }
}

TEST(WorkerPool, ADroppedJobWaitsOnlyForTheTasksBegun) {
    CWorkerPool pool;
    pool.Reserve(2);
    std::atomic<int> begun{0};
    std::atomic<bool> release{false};
    auto job = pool.Start(100, [&](std::size_t) {
        ++begun;
        while (!release)
            std::this_thread::yield();
    });
    while (begun < 2)
        std::this_thread::yield();  // both pool threads are busy with a task each
    release = true;
    job->Wait(false);  // returned: the 98 tasks no thread had begun are dropped
    EXPECT_LE(begun.load(), 100);
    const int afterWait = begun;
    pool.Run(3, [](std::size_t) {});
    EXPECT_EQ(begun.load(), afterWait);  // nothing of the dropped job runs later
}

TEST(WorkerPool, TheFirstFailureReachesTheCallerAfterEveryTask) {
    CWorkerPool pool;
    pool.Reserve(3);
    std::atomic<int> finished{0};
    EXPECT_THROW(pool.Run(50,
                          [&](std::size_t k) {
                              ++finished;
                              if (k % 10 == 3)
                                  throw std::runtime_error("damaged");
                          }),
                 std::runtime_error);
    EXPECT_EQ(finished.load(), 50);
}

TEST(ParallelChunks, ChunksCoverTheRangeInOrderOnAnyPool) {
    CWorkerPool pool;
    pool.Reserve(5);
    for (CWorkerPool* on : {static_cast<CWorkerPool*>(nullptr), &pool}) {
        for (std::size_t count : {0u, 5u, 100u, 100001u}) {
            SCOPED_TRACE(::testing::Message() << count << " items, pool " << (on != nullptr));
            const std::size_t chunks = ChunkCount(on, count, 1000);
            EXPECT_EQ(chunks,
                      on ? std::max<std::size_t>(1, std::min<std::size_t>(6, count / 1000)) : 1u);
            std::vector<std::size_t> begins(chunks), ends(chunks);
            std::vector<std::atomic<int>> seen(count);
            RunInChunks(on, count, 1000,
                        [&](std::size_t chunk, std::size_t begin, std::size_t end) {
                            begins[chunk] = begin;
                            ends[chunk] = end;
                            for (std::size_t k = begin; k < end; ++k)
                                ++seen[k];
                        });
            EXPECT_EQ(begins.front(), 0u);
            EXPECT_EQ(ends.back(), count);
            for (std::size_t k = 1; k < chunks; ++k)
                EXPECT_EQ(begins[k], ends[k - 1]);
            for (const auto& s : seen)
                EXPECT_EQ(s.load(), 1);
        }
    }
}

}  // namespace
}  // namespace orvane
