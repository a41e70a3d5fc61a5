// Chunks of a loop as tasks of one pool job.
#include "solids/parallel_chunks.h"

#include <algorithm>

#include "solids/worker_pool.h"

namespace orvane {

// The calling thread counts as one more. With 3 pool threads, 1000 items and a minimum of 300, the
// limits are 4 and 3, giving 3 chunks.
std::size_t ChunkCount(const CWorkerPool* pool, std::size_t count, std::size_t minChunk) {
    if (pool == nullptr)
        return 1;
    const auto byThreads = static_cast<std::size_t>(pool->Threads() + 1);
    const std::size_t bySize = count / std::max<std::size_t>(minChunk, 1);
    return std::max<std::size_t>(1, std::min(byThreads, bySize));
}

void RunInChunks(CWorkerPool* pool, std::size_t count, std::size_t minChunk,
                 const std::function<void(std::size_t, std::size_t, std::size_t)>& body) {
    const std::size_t chunks = ChunkCount(pool, count, minChunk);
    // Also covers a null pool and a count of 0, where body still runs once, on an empty range.
    if (chunks == 1) {
        body(0, 0, count);
        return;
    }
    // Neighbouring chunks compute their common bound alike, leaving no gap: 1000 items in 3 chunks
    // split at 333 and 666.
    pool->Run(chunks,
              [&](std::size_t k) { body(k, count * k / chunks, count * (k + 1) / chunks); });
}

}  // namespace orvane
