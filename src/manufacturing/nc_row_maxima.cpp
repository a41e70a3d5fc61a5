// Maxima over the height map: row blocks, the tool window's maxima, and rows on threads.
#include "manufacturing/nc_row_maxima.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace orvane {

namespace {

// Rows a thread takes at a time: large enough that taking them costs nothing, small enough
// that the threads finish together.
constexpr int kBandRows = 8;

float Higher(float a, float b) {
    return a < b ? b : a;
}

// out[t * outStride] = the highest of in[u * stride] for |u - t| <= half, 0 <= u < n: a
// queue of the positions whose values may still be the highest, falling from its front.
void SlidingMax(const float* in, std::ptrdiff_t stride, int n, int half, float* out,
                std::ptrdiff_t outStride, std::vector<int>& queue) {
    queue.resize(static_cast<std::size_t>(n));
    int front = 0;
    int back = 0;
    int next = 0;  // the next position to enter the queue
    for (int t = 0; t < n; ++t) {
        for (; next < n && next <= t + half; ++next) {
            const float v = in[next * stride];
            while (back > front && !(in[queue[back - 1] * stride] > v))
                --back;
            queue[back++] = next;
        }
        while (queue[front] < t - half)
            ++front;
        out[t * outStride] = in[queue[front] * stride];
    }
}

}  // namespace

void ForEveryRow(int rows, int threads, const std::function<void(int)>& rowWork) {
    const int count = std::min(threads, (rows + kBandRows - 1) / kBandRows);
    if (count <= 1) {
        for (int j = 0; j < rows; ++j)
            rowWork(j);
        return;
    }
    std::atomic<int> nextBand{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        try {
            for (int j0 = nextBand.fetch_add(kBandRows); j0 < rows;
                 j0 = nextBand.fetch_add(kBandRows))
                for (int j = j0; j < std::min(j0 + kBandRows, rows); ++j)
                    rowWork(j);
        } catch (...) {
            const std::lock_guard<std::mutex> hold(failureLock);
            failure = std::current_exception();
            nextBand = rows;
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(count - 1));
    for (int t = 1; t < count; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

RowBlockMaxima BlockMaxima(const HeightMap& map, int side, int threads) {
    RowBlockMaxima blocks{side, (map.nx + side - 1) / side, {}};
    blocks.max.assign(static_cast<std::size_t>(blocks.blocks) * map.ny, 0.0f);
    ForEveryRow(map.ny, threads, [&](int y) {
        const float* row = map.h.data() + static_cast<std::size_t>(y) * map.nx;
        float* out = blocks.max.data() + static_cast<std::size_t>(y) * blocks.blocks;
        for (int b = 0; b < blocks.blocks; ++b) {
            float m = row[b * side];
            for (int x = b * side + 1; x < std::min((b + 1) * side, map.nx); ++x)
                m = Higher(m, row[x]);
            out[b] = m;
        }
    });
    return blocks;
}

std::vector<float> TrailingMaxima(const float* values, int n, int side) {
    const int count = n + side - 1;
    std::vector<float> out(static_cast<std::size_t>(count));
    std::vector<int> queue(static_cast<std::size_t>(n));  // positions, values falling
    int front = 0;
    int back = 0;
    for (int t = 0; t < count; ++t) {
        if (t < n) {
            while (back > front && !(values[queue[back - 1]] > values[t]))
                --back;
            queue[back++] = t;
        }
        // Never empty: the last value stays until t = n - 1 + side.
        while (queue[front] <= t - side)
            ++front;
        out[static_cast<std::size_t>(t)] = values[queue[front]];
    }
    return out;
}

HeightMap AlongRowMaxima(const HeightMap& map, int half, int threads) {
    HeightMap out{map.nx, map.ny, std::vector<float>(map.h.size())};
    ForEveryRow(map.ny, threads, [&](int y) {
        std::vector<int> queue;
        const std::size_t start = static_cast<std::size_t>(y) * map.nx;
        SlidingMax(map.h.data() + start, 1, map.nx, half, out.h.data() + start, 1, queue);
    });
    return out;
}

HeightMap AlongColumnMaxima(const HeightMap& map, int half, int threads) {
    HeightMap out{map.nx, map.ny, std::vector<float>(map.h.size())};
    ForEveryRow(map.nx, threads, [&](int x) {
        std::vector<int> queue;
        SlidingMax(map.h.data() + x, map.nx, map.ny, half, out.h.data() + x, map.nx, queue);
    });
    return out;
}

}  // namespace orvane
