// CNcPathObject: an NC program's tool path shown in the views. It is display-only: it is never
// written to a design file, an export or an undo snapshot, and it draws nothing in quick wire
// frame.
#pragma once

#include <string>

#include "display/draw_colours.h"
#include "manufacturing/nc_path_reader.h"
#include "model/model_object.h"

namespace orvane {

// Rapid moves are drawn in this colour, cutting moves in kCutColour.
inline constexpr Rgb kNcRapidColour{0, 160, 0};
inline constexpr Rgb kNcCutColour{200, 0, 0};

class CNcPathObject final : public CModelObject {
public:
    // Reads the program at fileName now, coordinates divided by scale; the path is kept, so
    // a redraw never waits on the file.
    CNcPathObject(std::string fileName, double scale);

    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CModelObject> Clone() const override;

    const std::string& FileName() const { return m_fileName; }
    double Scale() const { return m_scale; }
    const NcPath& Path() const { return m_path; }

private:
    CNcPathObject(const CNcPathObject& source) = default;

    std::string m_fileName;
    double m_scale;
    NcPath m_path;
};

}  // namespace orvane
