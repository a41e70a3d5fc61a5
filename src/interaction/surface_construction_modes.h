// The picking modes of the Surface menu: Loft collects curves and surfaces, Pipe Hori-Section
// and Vert-Section pick the section swept along the picked curves.
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "interaction/interaction_mode.h"
#include "modelling/surface_construction_rail.h"

namespace orvane {

class CCurve;
class CModelObject;

// Most items one loft takes.
inline constexpr int kMaxLoftItems = 256;

// A left release takes the curve (else the surface) under the pointer when it matches the
// first item; a right press drops the last one. A guide curve (never drawn as part of the
// model) joins the first control points of the items and is shown as the mode's overlay. When
// the mode ends, two or more items become one surface and are deleted at level -1.
class CLoftMode : public CInteractionMode {
public:
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    void OnInstall() override;
    void OnRemove() override;
    // Undo inside the mode drops the last item: the snapshot ring would replace the objects
    // the mode holds.
    void Undo() override;
    void Redo() override {}
    void DrawOverlay() override;

    int ItemCount() const { return static_cast<int>(m_items.size()); }

private:
    void DropLast();

    std::vector<CModelObject*> m_items;
    CCurve* m_guide = nullptr;
};

// A left release over a curve takes it as the section: every other picked curve becomes a pipe
// surface along it (consumed at level -1), the section stays as it is, and the mode ends.
class CPipeSectionMode : public CInteractionMode {
public:
    explicit CPipeSectionMode(bool vertical) : m_vertical(vertical) {}
    int OnLeftUp(int flags, int x, int y) override;
    void OnInstall() override;
    void Undo() override;
    void Redo() override;

private:
    bool m_vertical;
};

// Left releases pick the rails, then the sections, each asked for by its prompt; a rail that
// does not match the first, or a section the previous one, is refused with its prompt. The
// last pick builds the surface (the rails are deleted at level -1, the sections stay) and ends
// the mode; a right press or Undo takes the last pick back. With Multiple every section is
// followed by a click on a control point of the first rail after the previous one; the section
// placed at the rail's last point is the last pick.
class CRailMode : public CInteractionMode {
public:
    explicit CRailMode(const RailOptions& options) : m_options(options) {}
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    void OnInstall() override;
    void Undo() override;
    void Redo() override {}

    int PickCount() const { return static_cast<int>(m_rails.size() + m_sections.size()); }

private:
    void ShowNextPrompt() const;
    bool AwaitingRailPoint() const;
    void PickRailPoint(int x, int y);
    void Build();

    RailOptions m_options;
    std::vector<const CCurve*> m_rails;
    std::vector<const CCurve*> m_sections;
    std::vector<int> m_sectionRows;  // Multiple: the rail point of each section
};

}  // namespace orvane
