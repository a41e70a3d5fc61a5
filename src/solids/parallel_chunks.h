// RunInChunks: one large loop of a mesh build spread over a worker pool. The chunks are fixed by
// the count and the pool's size alone, and each writes only its own items, so what is built
// is the same whatever the thread count.
#pragma once

#include <cstddef>
#include <functional>

namespace orvane {

class CWorkerPool;

// How many chunks RunInChunks splits count items into: at most one for each thread of pool and
// the calling thread, each of at least minChunk items (one chunk without a pool).
std::size_t ChunkCount(const CWorkerPool* pool, std::size_t count, std::size_t minChunk);

// Runs body(chunk, begin, end) over the ChunkCount chunks of [0, count), contiguous and in
// increasing order, the calling thread taking part; returns when all are done. The first
// exception a chunk throws is thrown here once every chunk has finished.
void RunInChunks(CWorkerPool* pool, std::size_t count, std::size_t minChunk,
                 const std::function<void(std::size_t, std::size_t, std::size_t)>& body);

}  // namespace orvane
