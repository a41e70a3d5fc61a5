// The pool's threads and how jobs are claimed and waited for.
#include "solids/worker_pool.h"

#include <chrono>
#include <system_error>

namespace orvane {
namespace {

// How long a thread that has run out of tasks stays awake for the next job.
constexpr std::chrono::microseconds kAwakeWait{200};

}  // namespace

CWorkerPool::~CWorkerPool() {
    {
        const std::lock_guard lock(m_mutex);
        // The flag is set under the lock, so a thread about to sleep cannot miss it. Threads look
        // for tasks before they look at the flag, so they claim what is still queued before they
        // end.
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

int CWorkerPool::Reserve(int threads) {
    const std::lock_guard lock(m_mutex);
    while (static_cast<int>(m_threads.size()) < threads) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // the system gives no more threads: those started serve
        }
    }
    return static_cast<int>(m_threads.size());
}

int CWorkerPool::Threads() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_threads.size());
}

std::shared_ptr<CWorkerPool::CJob> CWorkerPool::Start(std::size_t count,
                                                      std::function<void(std::size_t)> task) {
    auto job = std::make_shared<CJob>(count, std::move(task));
    if (count > 0) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(job);
            ++m_started;
        }
        m_wake.notify_all();
    }
    return job;
}

void CWorkerPool::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
    // A single task runs right here without a job or a wake-up, and its exception goes straight to
    // the caller. A count of 0 makes a job that is never queued and whose Wait returns at once.
    if (count == 1) {
        task(0);
        return;
    }
    Start(count, task)->Wait(true);
}

bool CWorkerPool::ClaimTask(std::shared_ptr<CJob>& job, std::size_t& task) {
    while (!m_jobs.empty()) {
        job = m_jobs.front();
        // The job's lock is taken inside the pool's; taking them the other way round elsewhere
        // could deadlock.
        const std::lock_guard jobLock(job->m_mutex);
        if (job->Claim(task))
            return true;
        // The caller's job pointer still holds the job, so its locked mutex outlives the pop.
        m_jobs.pop_front();  // every task of it is claimed
    }
    return false;
}

bool CWorkerPool::AwaitJob(std::unique_lock<std::mutex>& lock) {
    const std::uint64_t seen = m_started.load();
    lock.unlock();
    const auto until = std::chrono::steady_clock::now() + kAwakeWait;
    while (m_started.load() == seen && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    lock.lock();
    // Sleeps only if nothing was started while the lock was released; otherwise the caller looks
    // for tasks again.
    if (m_jobs.empty() && !m_stopping && m_started.load() == seen)
        m_wake.wait(lock, [&] { return !m_jobs.empty() || m_stopping; });
    return !m_stopping;
}

void CWorkerPool::Work() {
    std::unique_lock lock(m_mutex);
    std::shared_ptr<CJob> job;
    std::size_t task = 0;
    for (;;) {
        if (ClaimTask(job, task)) {
            lock.unlock();
            job->RunClaimed(task);
            // Lets go of the job before locking the pool, so an idle thread does not keep the task
            // and what it captured alive.
            job.reset();
            lock.lock();
        } else if (!AwaitJob(lock)) {
            return;
        }
    }
}

bool CWorkerPool::CJob::Claim(std::size_t& task) {
    if (m_claimed >= m_limit)
        return false;
    task = m_claimed++;
    return true;
}

void CWorkerPool::CJob::RunClaimed(std::size_t task) {
    std::exception_ptr error;
    try {
        m_task(task);
    } catch (...) {
        error = std::current_exception();
    }
    const std::lock_guard lock(m_mutex);
    // Only the first exception is kept; the job's other tasks still run.
    if (error && !m_error)
        m_error = error;
    if (++m_done == m_claimed)
        m_finished.notify_all();
}

void CWorkerPool::CJob::Wait(bool help) {
    std::unique_lock lock(m_mutex);
    std::size_t task = 0;
    if (help) {
        while (Claim(task)) {
            lock.unlock();
            RunClaimed(task);
            lock.lock();
        }
    } else {
        m_limit = m_claimed;  // what no thread has begun is not begun now
    }
    // No further claim can succeed by now, so m_claimed is final. If 3 of 8 tasks were claimed
    // when the rest were dropped, the limit is 3 and the wait ends at the third completion.
    m_finished.wait(lock, [this] { return m_done == m_claimed; });
    if (m_error)
        std::rethrow_exception(m_error);
}

}  // namespace orvane
