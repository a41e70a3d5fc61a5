// The walk of the solid exporters over bodies and jewels: bounded however a gem library nests.
#include <gtest/gtest.h>

#include <memory>

#include "exchange/stl_writer.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/poly_mesh.h"

namespace orvane {
namespace {

std::unique_ptr<CJewel> JewelOf(int gem, float x) {
    auto jewel = std::make_unique<CJewel>();
    jewel->m_placement.current = Identity();
    jewel->m_placement.current.m[12] = x;
    jewel->m_gemIndex = gem;
    return jewel;
}

// Gem 0 is a body of a triangle and two jewels of gem 0 itself: without a bound on nesting the
// walk would visit 2^1000 triangles and never end.
TEST(SolidWalk, AGemLibraryWhoseGemsPlaceThemselvesEndsAtAFewLevels) {
    auto triangle = std::make_unique<CPolyMesh>();
    triangle->m_points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle->m_faceSizes = {3};
    triangle->m_faceIndices = {0, 1, 2};
    auto body = std::make_unique<CBoolean>();
    body->m_operands.push_back(std::move(triangle));
    body->m_operands.push_back(JewelOf(0, 10));
    body->m_operands.push_back(JewelOf(0, 20));
    CGemLibrary gems;
    gems.Add(std::move(body));

    const std::unique_ptr<CJewel> placed = JewelOf(0, 0);
    const std::string text = StlText(placed.get(), gems);
    size_t facets = 0;
    for (size_t at = text.find("facet normal"); at != std::string::npos;
         at = text.find("facet normal", at + 1))
        ++facets;
    // One triangle on each of the four levels of jewels inside jewels: 1 + 2 + 4 + 8.
    EXPECT_EQ(facets, 15u);
}

}  // namespace
}  // namespace orvane
