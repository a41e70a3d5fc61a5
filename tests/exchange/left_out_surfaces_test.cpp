// Every export names the surfaces it could not write at all, instead of leaving them out
// silently: too few points for a patch, no steps, or a trimmed grid too large to evaluate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/dxf_writer.h"
#include "exchange/iges_writer.h"
#include "exchange/rib_writer.h"
#include "exchange/stl_writer.h"
#include "geometry/matrix4f.h"
#include "interaction/temp_folder.h"
#include "model/gem_library.h"
#include "model/surface.h"
#include "support/flat_nets.h"

namespace orvane {
namespace {

// A flat rows x cols net with free ends, so a 4 x 4 net with one step makes one patch.
std::unique_ptr<CSurface> Flat(int rows, int cols, int steps) {
    auto s = testing::FlatNet(rows, cols);
    s->m_uStartFree = s->m_uEndFree = s->m_vStartFree = s->m_vEndFree = 1;
    s->m_uSteps = s->m_vSteps = steps;
    return s;
}

struct Chain {
    std::vector<std::unique_ptr<CSurface>> surfaces;
    void Add(std::unique_ptr<CSurface> s) {
        if (!surfaces.empty())
            surfaces.back()->m_next = s.get();
        surfaces.push_back(std::move(s));
    }
    ~Chain() {
        for (auto& s : surfaces)
            s->m_next = nullptr;
    }
};

using Exporter = std::function<ExportResult(const CModelObject*, const std::string&)>;

struct Case {
    const char* name;
    Exporter exporter;
    const char* leftOut;
};

constexpr const char* kGridFormats =
    "3 surfaces left out (too few points or steps for a patch, or too many steps): "
    "object 2, object 3, object 4";
constexpr const char* kNetFormats =
    "1 surface left out (too few points or steps for a patch, or too many steps): object 2";

TEST(LeftOutSurfaces, EveryExportNamesTheSurfacesItCouldNotWrite) {
    Chain chain;
    chain.Add(Flat(4, 4, 1));           // object 1: one patch, written by every format
    chain.Add(Flat(2, 3, 8));           // object 2: too few points for any patch
    chain.Add(Flat(4, 4, 0));           // object 3: no steps, so no grid (the net is still whole)
    auto trimmed = Flat(4, 4, 100000);  // object 4: trimmed, its grid far too large to cut
    trimmed->m_trimLoops.push_back({1, {-1, -1, 2e5, -1, 2e5, 2e5, -1, 2e5}});
    chain.Add(std::move(trimmed));
    const Case cases[] = {
        {"stl", [](auto f, auto p) { return ExportStl(f, p, CGemLibrary()); }, kGridFormats},
        {"dxf faces", [](auto f, auto p) { return ExportDxfFaces(f, p, CGemLibrary()); },
         kGridFormats},
        {"dxf meshes", [](auto f, auto p) { return ExportDxfMeshes(f, p, CGemLibrary()); },
         kGridFormats},
        {"iges", [](auto f, auto p) { return ExportIges(f, p); }, kNetFormats},
        {"rib", [](auto f, auto p) { return ExportRib(f, p, Identity()); }, kNetFormats},
    };
    testing::CTempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportResult result = c.exporter(chain.surfaces.front().get(), folder.Path() + "out");
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.leftOut, c.leftOut);
        // One surface alone that makes a patch leaves nothing out.
        EXPECT_EQ(c.exporter(Flat(4, 4, 2).get(), folder.Path() + "one").leftOut, "");
    }
}

}  // namespace
}  // namespace orvane
