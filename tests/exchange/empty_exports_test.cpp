// An export whose file receives nothing of the model says why: every object it had no form for
// is named, curves and T-lines too, which a file with something in it passes over in silence.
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
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/surface.h"
#include "model/tline.h"
#include "support/flat_nets.h"

namespace orvane {
namespace {

using Exporter = std::function<ExportResult(const CModelObject*, const std::string&)>;

struct Format {
    const char* name;
    Exporter write;
    const char* curvesOnly;  // what a design of two curves and a T-line hears
};

const Format kFormats[] = {
    {"STL", [](auto f, auto p) { return ExportStl(f, p, CGemLibrary()); },
     "3 objects have no STL form: 2 curves, 1 T-line"},
    {"DXF faces", [](auto f, auto p) { return ExportDxfFaces(f, p, CGemLibrary()); },
     "3 objects have no DXF form: 2 curves, 1 T-line"},
    {"DXF meshes", [](auto f, auto p) { return ExportDxfMeshes(f, p, CGemLibrary()); },
     "3 objects have no DXF form: 2 curves, 1 T-line"},
    {"IGES", [](auto f, auto p) { return ExportIges(f, p); },
     "3 objects have no IGES form: 2 curves, 1 T-line"},
    {"RIB", [](auto f, auto p) { return ExportRib(f, p, Identity()); },
     "3 objects have no RIB form: 2 curves, 1 T-line"},
};

std::unique_ptr<CCurve> Line() {
    auto c = std::make_unique<CCurve>();
    c->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    return c;
}

// One patch of a flat sheet, written by every solid format.
std::unique_ptr<CSurface> Sheet() {
    auto s = testing::FlatNet(4, 4);
    s->m_uStartFree = s->m_uEndFree = s->m_vStartFree = s->m_vEndFree = 1;
    return s;
}

// Links objects in order for its lifetime and unlinks them before they go, so it is declared
// after the objects it links.
class CLinkedChain {
public:
    explicit CLinkedChain(std::vector<CModelObject*> objects) : m_objects(std::move(objects)) {
        for (size_t k = 0; k + 1 < m_objects.size(); ++k)
            m_objects[k]->m_next = m_objects[k + 1];
    }
    ~CLinkedChain() {
        for (CModelObject* o : m_objects)
            o->m_next = nullptr;
    }
    CLinkedChain(const CLinkedChain&) = delete;
    CLinkedChain& operator=(const CLinkedChain&) = delete;
    const CModelObject* First() const { return m_objects.front(); }

private:
    std::vector<CModelObject*> m_objects;
};

class EmptyExports : public ::testing::Test {
protected:
    std::string Path() const { return m_folder.Path() + "out"; }

    testing::CTempFolder m_folder;
};

TEST_F(EmptyExports, ADesignOfCurvesNamesThemInEverySolidFormat) {
    const auto a = Line(), b = Line();
    CTLine axis;
    const CLinkedChain chain({a.get(), &axis, b.get()});
    const CModelObject* first = chain.First();
    for (const Format& format : kFormats) {
        const ExportResult result = format.write(first, Path());
        EXPECT_TRUE(result.written) << format.name;
        EXPECT_EQ(result.leftOut, format.curvesOnly) << format.name;
    }
}

TEST_F(EmptyExports, CurvesBesideASurfaceThatIsWrittenAreNotNamed) {
    const auto a = Line();
    const auto sheet = Sheet();
    const CLinkedChain chain({a.get(), sheet.get()});
    const CModelObject* first = chain.First();
    for (const Format& format : kFormats)
        EXPECT_EQ(format.write(first, Path()).leftOut, "") << format.name;
}

TEST_F(EmptyExports, CurveListsOfADesignWithoutCurvesNameItsSolids) {
    const auto sheet = Sheet();
    EXPECT_EQ(ExportCurveLists(sheet.get(), Path()).leftOut,
              "1 object has no DXF curves form: 1 surface");
    const auto a = Line();
    const CLinkedChain chain({sheet.get(), a.get()});
    EXPECT_EQ(ExportCurveLists(chain.First(), Path()).leftOut, "");
}

}  // namespace
}  // namespace orvane
