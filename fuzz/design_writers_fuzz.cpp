// Fuzz target: any bytes through the design-file reader, then every writer (STL, DXF faces,
// meshes and curve lists, IGES, RIB, and the print-ready solids with their exact Booleans as
// binary STL, OBJ and 3MF, and their pre-write check) on what was read, to text in memory. Nothing
// may crash, hang or read outside what the objects hold, whatever their values.
#include <cstddef>
#include <cstdint>
#include <span>

#include "exchange/dxf_writer.h"
#include "exchange/iges_writer.h"
#include "exchange/print_solids.h"
#include "exchange/rib_writer.h"
#include "exchange/solid_export.h"
#include "exchange/solid_file_writers.h"
#include "exchange/stl_writer.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/surface.h"
#include "shell/file_sink.h"
#include "shell/progress.h"

namespace {

// Where the texts' lengths go, so that no writer's work can be left out as unused.
volatile std::size_t g_written = 0;

// Steps from the input are held small for the writers that evaluate grids, so that each run
// stays quick: grids of any size are bounded by the geometry kernel and covered by the unit
// tests. IGES and RIB write the nets themselves and run first, on the steps as read.
constexpr std::int32_t kMaxFuzzSteps = 24;

void HoldSteps(orvane::CModelObject& object) {
    const auto hold = [](std::int32_t& steps) {
        if (steps > kMaxFuzzSteps)
            steps = kMaxFuzzSteps;
    };
    if (auto* surface = dynamic_cast<orvane::CSurface*>(&object)) {
        hold(surface->m_uSteps);
        hold(surface->m_vSteps);
    } else if (auto* curve = dynamic_cast<orvane::CCurve*>(&object)) {
        hold(curve->m_steps);
    } else if (auto* body = dynamic_cast<orvane::CBoolean*>(&object)) {
        for (const auto& operand : body->m_operands)
            HoldSteps(*operand);
    } else if (auto* block = dynamic_cast<orvane::CBlock*>(&object)) {
        for (const auto& side : block->m_generatedSurfaces)
            HoldSteps(*side);
        for (const auto& outline : block->m_generatedCurves)
            HoldSteps(*outline);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::CObjectChain chain;
    orvane::CByteReader reader(std::span<const std::uint8_t>(data, size));
    if (orvane::ReadDesign(reader, chain) <= 0)
        return 0;
    const auto& objects = chain.Objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->m_next = i + 1 < objects.size() ? objects[i + 1].get() : nullptr;
    const orvane::CModelObject* first = objects.front().get();
    std::size_t written = orvane::IgesText(first).size();
    written += orvane::RibText(first, orvane::Identity()).size();

    for (const auto& object : objects)
        HoldSteps(*object);
    // The first point set doubles as the one gem, so jewels of index 0 have a shape to place.
    // (A gem that holds jewels itself would nest without end; the shipped library holds none.)
    orvane::CGemLibrary gems;
    for (const auto& object : objects) {
        if (object->Category() == orvane::kCategoryPointSet) {
            gems.Add(object->Clone());
            break;
        }
    }
    written += orvane::StlText(first, gems).size();
    written += orvane::DxfFacesText(first, gems).size();
    written += orvane::DxfMeshesText(first, gems).size();
    written += orvane::CurveListsText(first).size();
    {
        orvane::CSilentProgress progress;
        const orvane::PrintSolids solids = orvane::BuildPrintSolids(first, gems, {}, progress);
        orvane::CFileSink sink;
        orvane::WriteBinaryStl(solids.bodies, sink);
        orvane::WriteObj(solids.bodies, sink);
        written += orvane::Write3mf(solids.bodies, sink).size();
        written += sink.Text().size() + solids.leftOut.size();
        written += orvane::CheckPrintBodies(solids, orvane::PrintOptions{}.thinWall).line.size();
    }
    for (const auto& object : objects)
        object->m_next = nullptr;
    g_written = written;
    return 0;
}
