// The per-object reports of the exports.
#include "exchange/chain_progress.h"

#include "model/model_object.h"
#include "shell/progress.h"

namespace orvane {

// Counts the chain once up front and turns step numbers into fractions, so the chain must keep its
// length during the walk: 5 objects in 2 passes make 10 steps, and step 7 reports 0.7.
CChainProgress::CChainProgress(const CModelObject* first, CProgress& progress, int passes)
    : m_progress(progress) {
    for (const CModelObject* o = first; o != nullptr; o = o->m_next)
        ++m_objects;
    m_steps = m_objects * passes;
}

bool CChainProgress::Before(long step) {
    if (m_stopped)
        return false;
    const double fraction = m_steps > 0 ? static_cast<double>(step) / m_steps : 0.0;
    m_stopped = !m_progress.Report(fraction);
    return !m_stopped;
}

void CChainProgress::Finish() {
    if (!m_stopped)
        m_progress.Report(1.0);
}

}  // namespace orvane
