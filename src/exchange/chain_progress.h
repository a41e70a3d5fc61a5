// CChainProgress: a writer's walk over the top-level objects of a chain, told to a progress
// token one object at a time, so an export reports per object and stops between two.
#pragma once

namespace orvane {

class CModelObject;
class CProgress;

class CChainProgress {
public:
    // A walk that goes passes times over the chain from first.
    CChainProgress(const CModelObject* first, CProgress& progress, int passes = 1);

    // Reports that step (0-based, counted over all passes: pass x objects + object) is about
    // to be done; false once the token asked to stop, and from then on.
    bool Before(long step);
    // The last report, 1, once the walk went to its end; a stop asked for then comes too late
    // to matter, as the whole file is made.
    void Finish();
    bool Stopped() const { return m_stopped; }
    long Objects() const { return m_objects; }

private:
    CProgress& m_progress;
    long m_objects = 0;
    long m_steps = 0;
    bool m_stopped = false;
};

}  // namespace orvane
