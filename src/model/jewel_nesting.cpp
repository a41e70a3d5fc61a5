// The nesting rule of the walks over jewels.
#include "model/jewel_nesting.h"

#include "model/gem_library.h"
#include "model/jewel.h"

namespace orvane {

const CModelObject* NestedGem(const CJewel& jewel, const CGemLibrary* gems, int depth) {
    if (gems == nullptr || depth < 0 || depth >= kMaxJewelNesting)
        return nullptr;
    return gems->Gem(jewel.m_gemIndex);
}

}  // namespace orvane
