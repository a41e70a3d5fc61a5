// The pass of lines: the single-thread loop and the band driver that spreads lines over a small
// pool of threads. A band that starts part way down gives the same values its lines have in a
// pass from the top: a scene may skip lines, every edge and depth on a line is computed from
// its polygon's vertices rather than stepped from the line before, and the polygons a line
// meets, and their order, depend only on that line.
#include "solids/line_pass.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "model/model_object.h"
#include "model/render_material.h"
#include "shell/progress.h"
#include "solids/image_sink.h"
#include "solids/pass_threads.h"
#include "solids/scan_scene.h"
#include "solids/shared_meshes.h"
#include "solids/worker_pool.h"

namespace orvane {
namespace {

// Bands in flight for each thread: enough that a thread seldom waits for the driving thread.
constexpr int kBandsInFlightPerThread = 2;
// Pixels in flight at least: a slow line then holds up no thread on a picture of screen size,
// while a picture far larger still streams through a bounded buffer.
constexpr std::size_t kPixelsInFlight = std::size_t{1} << 20;

int BandsInFlight(int bands, int threads, int bandLines, std::size_t width) {
    const std::size_t lines = kPixelsInFlight / std::max<std::size_t>(width, 1);
    const auto byPixels = static_cast<int>(
        std::min<std::size_t>(lines / static_cast<std::size_t>(bandLines), 1u << 20));
    return std::min(bands, std::max(kBandsInFlightPerThread * threads, byPixels));
}

bool SingleThreadPass(const ScanContext& context, CImageSink& sink, CProgress& progress) {
    const ClipRect& rect = context.rect;
    CScanScene scene(context);
    std::vector<Rgb> pixels(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
    std::vector<float> depths(pixels.size());
    for (int y = rect.y0; y <= rect.y1; ++y) {
        if (progress.Cancelled())
            return false;  // the lines handed over stay
        scene.ShadeLine(y, pixels, depths);
        sink.PutLine(y, pixels, depths);
    }
    return true;
}

// Lines finished by the workers, waiting for the driving thread to hand them over in order.
// Only a bounded number of bands is in flight: a worker starts a band when its slot's lines
// have been handed over, so a picture far larger than the memory can stream to a file.
class CBandPass {
public:
    CBandPass(const ScanContext& context, CProgress& progress, CWorkerPool& pool, int threads,
              int bandLines)
        : m_context(context),
          m_progress(progress),
          m_width(static_cast<std::size_t>(context.rect.x1 - context.rect.x0 + 1)),
          m_lines(context.rect.y1 - context.rect.y0 + 1),
          m_bandLines(bandLines),
          m_bands((m_lines + bandLines - 1) / bandLines),
          m_slots(BandsInFlight(m_bands, threads, bandLines, m_width)),
          m_pixels(m_width * static_cast<std::size_t>(m_slots) *
                   static_cast<std::size_t>(bandLines)),
          m_depths(m_pixels.size()),
          m_done(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(m_lines))),
          m_workers(
              pool.Start(static_cast<std::size_t>(threads), [this](std::size_t) { Work(); })) {}
    ~CBandPass() { Stop(); }
    CBandPass(const CBandPass&) = delete;
    CBandPass& operator=(const CBandPass&) = delete;

    bool Drive(CImageSink& sink) {
        for (int line = 0; line < m_lines; ++line) {
            if (m_progress.Cancelled()) {
                Stop();
                return false;
            }
            const Wait wait = WaitFor(line);
            if (wait != Wait::Done) {
                Stop();
                if (wait == Wait::Failed)
                    std::rethrow_exception(m_error);
                return false;
            }
            const std::size_t at = SlotOffset(line);
            sink.PutLine(m_context.rect.y0 + line, {m_pixels.data() + at, m_width},
                         {m_depths.data() + at, m_width});
            if ((line + 1) % m_bandLines == 0 || line + 1 == m_lines) {
                const std::lock_guard lock(m_mutex);
                ++m_handedBands;
                m_slotFree.notify_all();
            }
        }
        Stop();
        return true;
    }

private:
    // Each worker scans a scene of its own and takes the next band not yet taken, so the bands
    // of one worker come in increasing order, as a scene needs its lines.
    void Work() {
        Scan();
        // A worker that stops early may leave the line the driving thread waits for undone.
        const std::lock_guard lock(m_mutex);
        m_lineDone.notify_one();
    }

    void Scan() {
        try {
            CScanScene scene(m_context);
            for (int band = m_nextBand++; band < m_bands; band = m_nextBand++) {
                if (!WaitForSlot(band))
                    return;
                const int end = std::min((band + 1) * m_bandLines, m_lines);
                for (int line = band * m_bandLines; line < end; ++line) {
                    if (m_stop.load(std::memory_order_relaxed) || m_progress.CancelledFlag())
                        return;
                    const std::size_t at = SlotOffset(line);
                    scene.ShadeLine(m_context.rect.y0 + line, {m_pixels.data() + at, m_width},
                                    {m_depths.data() + at, m_width});
                    // The driving thread is woken only for the line it waits for: lines
                    // finished ahead of it cost no lock and no wake-up. (Both sides store
                    // first and load second, sequentially consistent, so one of them sees
                    // the other's store.)
                    m_done[static_cast<std::size_t>(line)].store(true);
                    if (m_driverWaitsFor.load() == line) {
                        const std::lock_guard lock(m_mutex);
                        m_lineDone.notify_one();
                    }
                }
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_error)
                m_error = std::current_exception();
            m_stop = true;
            m_lineDone.notify_one();
            m_slotFree.notify_all();
        }
    }

    // Where line lies in the buffer: its band's slot, taken in turn.
    std::size_t SlotOffset(int line) const {
        const int slot = (line / m_bandLines) % m_slots;
        return (static_cast<std::size_t>(slot) * static_cast<std::size_t>(m_bandLines) +
                static_cast<std::size_t>(line % m_bandLines)) *
               m_width;
    }

    // Waits until band's slot is free (the band m_slots before it was handed over); false when
    // the pass stops meanwhile.
    bool WaitForSlot(int band) {
        std::unique_lock lock(m_mutex);
        m_slotFree.wait(lock, [&] {
            return band < m_handedBands + m_slots || m_stop || m_progress.CancelledFlag();
        });
        return band < m_handedBands + m_slots;
    }

    enum class Wait { Done, Failed, Cancelled };
    // Waits until line is finished, a worker has failed or the pass is cancelled.
    Wait WaitFor(int line) {
        const auto done = [&] { return m_done[static_cast<std::size_t>(line)].load(); };
        if (done())
            return Wait::Done;
        std::unique_lock lock(m_mutex);
        m_driverWaitsFor.store(line);
        m_lineDone.wait(lock, [&] { return done() || m_error || m_progress.CancelledFlag(); });
        m_driverWaitsFor.store(-1);
        if (done())
            return Wait::Done;
        return m_error ? Wait::Failed : Wait::Cancelled;
    }

    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_slotFree.notify_all();  // workers waiting for a slot
        }
        if (m_workers) {
            m_workers->Wait(false);  // a worker not yet begun is not needed now
            m_workers.reset();
        }
    }

    const ScanContext& m_context;
    CProgress& m_progress;
    const std::size_t m_width;
    const int m_lines;
    const int m_bandLines;
    const int m_bands;
    const int m_slots;          // bands in flight at most
    std::vector<Rgb> m_pixels;  // m_slots bands of lines; a worker writes only its band's
    std::vector<float> m_depths;
    std::unique_ptr<std::atomic<bool>[]> m_done;  // each line finished
    int m_handedBands = 0;                        // guarded by m_mutex
    std::mutex m_mutex;
    std::atomic<int> m_driverWaitsFor{-1};  // the line the driving thread sleeps for
    std::condition_variable m_lineDone;
    std::condition_variable m_slotFree;
    std::exception_ptr m_error;  // guarded by m_mutex
    std::atomic<int> m_nextBand{0};
    std::atomic<bool> m_stop{false};
    std::shared_ptr<CWorkerPool::CJob> m_workers;  // last: the workers read all of the above
};

std::size_t ObjectCount(const CModelObject* objects) {
    std::size_t count = 0;
    for (const CModelObject* object = objects; object != nullptr; object = object->m_next)
        ++count;
    return count;
}

// Bands of a few lines, taken in turn: the threads then scan lines near each other, so the
// meshes they share are few at any time (memory follows the lines being drawn), and a slow part
// of the picture is spread over every thread. The threads share what they build, so a band
// that meets an object costs no tessellation of its own.
constexpr int kDefaultBandLines = 4;

}  // namespace

bool RunLinePass(const ScanContext& context, CImageSink& sink, CProgress& progress, int bandLines) {
    const ClipRect& rect = context.rect;
    if (rect.x1 < rect.x0 || rect.y1 < rect.y0)
        return true;
    const int lines = rect.y1 - rect.y0 + 1;
    const int threads = PassThreadCount(context.threads, lines);
    if (threads == 1)
        return SingleThreadPass(context, sink, progress);
    const int band = bandLines > 0 ? bandLines : kDefaultBandLines;
    // The threads share one store, so each picture a material names is read once a pass, and
    // one mesh of each source, so each is tessellated once however many bands it crosses.
    CRenderMaterialStore store(context.materialFolder);
    ScanContext shared = context;
    if (shared.materials == nullptr)
        shared.materials = &store;
    CSharedMeshes meshes(ObjectCount(context.objects), rect.y0, band);
    shared.sharedMeshes = &meshes;
    // The band workers, and as many threads again to help a worker build a large mesh while
    // the others wait for it.
    std::optional<CWorkerPool> ownPool;
    CWorkerPool& pool = context.pool ? *context.pool : ownPool.emplace();
    const int workers = std::min(threads, (lines + band - 1) / band);
    if (pool.Reserve(2 * workers - 1) == 0)
        return SingleThreadPass(context, sink, progress);
    shared.pool = &pool;
    CBandPass pass(shared, progress, pool, workers, band);
    return pass.Drive(sink);
}

}  // namespace orvane
