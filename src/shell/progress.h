// CProgress: the progress-and-cancel token handed to every long operation (Rendering, the
// exports and imports, slicing, NC, volume). The operation reports the fraction it has done
// and asks whether to stop; whoever started it (the window, orvane-cli, a test) decides what
// a report shows and where a cancel comes from.
#pragma once

#include <atomic>

namespace orvane {

class CProgress {
public:
    CProgress() = default;
    virtual ~CProgress() = default;
    CProgress(const CProgress&) = delete;
    CProgress& operator=(const CProgress&) = delete;

    // Called by the operation on the thread that drives it: records fraction (clamped to
    // 0..1), lets the owner show it, and returns false when the operation should stop.
    bool Report(double fraction);
    // Whether the operation should stop; asks the owner's source of cancellation (the
    // window's Escape) too, so only the driving thread calls it.
    bool Cancelled();
    // The flag alone, for worker threads: they may ask it as often as they like.
    bool CancelledFlag() const { return m_cancelled.load(std::memory_order_relaxed); }
    // Asks the operation to stop; safe from any thread.
    void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    double Fraction() const { return m_fraction.load(std::memory_order_relaxed); }

protected:
    // What the owner shows for a report (a progress box, a line on a terminal); nothing here.
    virtual void OnReport(double /*fraction*/) {}
    // Whether the owner's source of cancellation asks to stop; called on the driving thread.
    virtual bool PollCancel() { return false; }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<double> m_fraction{0.0};
};

// A token that shows nothing and is never cancelled but by Cancel(): for tests, headless work
// and callers that have nothing to show.
class CSilentProgress final : public CProgress {};

}  // namespace orvane
