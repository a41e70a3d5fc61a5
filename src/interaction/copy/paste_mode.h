// CPasteMode: Cut & Paste's placing of the cut objects. Each left press pastes one set of
// copies that follow the mouse until the button is released, then stay picked.
#pragma once

#include <memory>
#include <vector>

#include "geometry/vec3f.h"
#include "interaction/interaction_mode.h"
#include "model/model_object.h"

namespace orvane {

class CPasteMode : public CInteractionMode {
public:
    // clones: the cut objects, owned by the mode and destroyed with it.
    explicit CPasteMode(std::vector<std::unique_ptr<CModelObject>> clones);

    void OnInstall() override;
    // A mode replaced in the middle of a placement leaves that set picked where it is.
    void OnRemove() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    // Between placements Undo and Redo step through the document's snapshots.
    void Undo() override;
    void Redo() override;

    std::size_t CloneCount() const { return m_clones.size(); }

private:
    // The snapped point of the pixel on the view plane through the world origin.
    Vec3f PointAt(int x, int y) const;
    void Finish();

    std::vector<std::unique_ptr<CModelObject>> m_clones;
    bool m_placing = false;
    Vec3f m_offset;
};

}  // namespace orvane
