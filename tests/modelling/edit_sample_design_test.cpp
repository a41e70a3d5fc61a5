// A design file with curves and surfaces of every kind the Curve and Surface edits treat, for
// trying the edits in the running program. It is written to the file that the environment
// variable ORVANE_EDIT_SAMPLE names (or to the test's temporary folder) and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/design_file.h"
#include "model/model_builders.h"
#include "model/surface.h"
#include "surface_sampling.h"

namespace orvane {
namespace {

// A sphere of radius r closed round in V, its first and last rows collapsed to the poles.
std::unique_ptr<CSurface> Sphere(float r) {
    const int nU = 7, nV = 8;
    auto sphere = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            const double theta = std::numbers::pi * i / (nU - 1);
            const double phi = 2 * std::numbers::pi * j / nV;
            const double ring = (i == 0 || i == nU - 1) ? 0.0 : r * std::sin(theta);
            net.push_back({float(ring * std::cos(phi)), float(ring * std::sin(phi)),
                           float(r * std::cos(theta))});
        }
    sphere->SetPoints(std::move(net));
    sphere->m_uCount = nU;
    sphere->m_vCount = nV;
    sphere->m_vClosed = 1;
    return sphere;
}

// Shown curves and surfaces, one picked-body surface, spread apart in X.
std::vector<std::unique_ptr<CModelObject>> SampleObjects() {
    std::vector<std::unique_ptr<CModelObject>> objects;
    objects.push_back(testing::MakeCurve({{-30, 0, 0}, {-27, 4, 0}, {-24, -2, 1}, {-20, 3, 0}}));
    auto loop = testing::MakeCurve({{-30, 10, 0}, {-22, 10, 0}, {-22, 16, 0}, {-30, 16, 0}});
    loop->m_closed = 1;
    objects.push_back(std::move(loop));
    auto freeStart = testing::MakeCurve({{-30, -10, 0}, {-26, -6, 0}, {-22, -12, 0}, {-18, -8, 2}});
    freeStart->m_startFree = 1;
    objects.push_back(std::move(freeStart));
    auto patch = testing::MakeSurface(4, 5);  // about 10 x 10, pinned all round
    objects.push_back(std::move(patch));
    auto tube = testing::MakeSurface(5, 6);
    tube->m_vClosed = 1;
    tube->m_uSteps = 4;
    for (Vec3f& p : tube->m_points)
        p.x += 20;
    objects.push_back(std::move(tube));
    auto ball = Sphere(6);
    for (Vec3f& p : ball->m_points)
        p.y += 25;
    objects.push_back(std::move(ball));
    std::vector<std::unique_ptr<CModelObject>> operands;
    auto inner = Sphere(4);
    for (Vec3f& p : inner->m_points)
        p.x += 40;
    operands.push_back(std::move(inner));
    objects.push_back(testing::MakeBoolean(kUnion, std::move(operands)));
    for (auto& object : objects)
        object->m_state = kStateShown;
    return objects;
}

TEST(EditSampleDesign, WritesCurvesAndSurfacesThatReadBack) {
    const char* named = std::getenv("ORVANE_EDIT_SAMPLE");
    const std::string path = named ? named : ::testing::TempDir() + "edit_sample.orv";
    CObjectList list;
    for (auto& object : SampleObjects())
        list.AppendObject(std::move(object))->m_state = 0;
    ASSERT_TRUE(WriteDesignFile(path, list.First()));
    CObjectChain chain;
    const DesignFileRead read = ReadDesignFile(path, chain);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(chain.m_droppedRecords, 0);
    EXPECT_EQ(chain.Objects()[5]->TypeTag(), kTypeSurface);
    EXPECT_EQ(static_cast<const CSurface&>(*chain.Objects()[5]).m_vClosed, 1);
    EXPECT_EQ(chain.Objects()[6]->TypeTag(), kTypeBoolean);
}

}  // namespace
}  // namespace orvane
