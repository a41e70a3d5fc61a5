// CRenderNode: what an object hands the scan-line renderer; the renderer defines the kinds.
#pragma once

namespace orvane {

struct CRenderNode {
    virtual ~CRenderNode() = default;
};

}  // namespace orvane
