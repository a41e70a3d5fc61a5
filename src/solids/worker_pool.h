// CWorkerPool: threads kept from pass to pass, so a frame does not pay for starting them. A job
// is a count of tasks that idle pool threads claim one at a time; whoever waits for a job may
// claim its unclaimed tasks too, so a job never waits for a thread the pool cannot spare.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

class CWorkerPool {
public:
    class CJob;

    CWorkerPool() = default;
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Makes sure threads threads are running, as many as the system gives; the count started.
    int Reserve(int threads);
    int Threads() const;

    // Hands task(0) .. task(count - 1) to the pool's idle threads; the job must be waited for
    // (or cancelled) before what the tasks use goes.
    std::shared_ptr<CJob> Start(std::size_t count, std::function<void(std::size_t)> task);
    // Runs task over [0, count), the calling thread claiming tasks beside the pool's; returns
    // when all are done. The first exception a task throws is thrown here.
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    void Work();
    // The next unclaimed task of any job (m_mutex held); false when there is none now.
    bool ClaimTask(std::shared_ptr<CJob>& job, std::size_t& task);
    // Waits a little while awake for a job to be started (the loops of one mesh build follow
    // each other closely, and a sleeping thread wakes too late for them), then asleep; false
    // once the pool stops.
    bool AwaitJob(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<CJob>> m_jobs;  // jobs with unclaimed tasks
    std::vector<std::thread> m_threads;
    std::atomic<std::uint64_t> m_started{0};  // jobs started so far
    bool m_stopping = false;
};

class CWorkerPool::CJob {
public:
    CJob(std::size_t count, std::function<void(std::size_t)> task)
        : m_limit(count), m_task(std::move(task)) {}

    // Runs the unclaimed tasks on the calling thread when help, else drops them; then waits for
    // the claimed ones and throws the first exception a task threw.
    void Wait(bool help = true);

private:
    friend class CWorkerPool;
    bool Claim(std::size_t& task);  // m_mutex of the job held by the caller
    void RunClaimed(std::size_t task);

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::size_t m_limit;  // tasks that may be claimed: the count, or fewer once dropped
    std::size_t m_claimed = 0;
    std::size_t m_done = 0;
    std::function<void(std::size_t)> m_task;
    std::exception_ptr m_error;
};

}  // namespace orvane
