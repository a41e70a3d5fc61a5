// CPickMode: the default mode, in which the left button picks objects.
#pragma once

#include "interaction/interaction_mode.h"

namespace orvane {

inline constexpr int kPickingPromptId = 61242;  // "Picking..."

class CPickMode : public CInteractionMode {
public:
    void OnInstall() override;
    // Undo and Redo step through the snapshot ring.
    void Undo() override;
    void Redo() override;
};

}  // namespace orvane
