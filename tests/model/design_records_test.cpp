// Every class's record byte for byte against fixtures written from the record layout, and the
// design file's edge cases: empty design, states, deleted objects, trim loops, the magic.
#include <gtest/gtest.h>

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/design_fixtures.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {
namespace {

using testing::DesignFixture;
using testing::ReadBytes;
using testing::WriteChain;
using testing::WriteOne;

// Checks the design file's writer and reader against each other and against stored byte fixtures.
// The Fixture* builders set up objects by hand, and RecordBytes compares what the writer makes of
// them with a fixture, then reads that fixture into a CObjectChain and writes it out again.
// FixtureRoundTrip does the read and write half for fixtures that have no builder here. The
// remaining tests look at single fields of what was read, or at exact byte positions of what was
// written, such as end marks and the magic. No state passes from one test to the next; they share
// just the fixtures and the builders.
Matrix4f Translation(float x, float y, float z, float scale = 1.0f) {
    Matrix4f m;
    // The same scale goes on three diagonal entries, and the offsets go to 12, 13 and 14, so the
    // translation sits in the last four elements. Entries not set here, m[15] among them, keep
    // what Matrix4f starts with.
    m.m[0] = m.m[5] = m.m[10] = scale;
    m.m[12] = x;
    m.m[13] = y;
    m.m[14] = z;
    return m;
}

// The mesh, tline and light builders don't call this, so they keep the material name their
// constructor gave them, and the mesh and tline keep its state too.
void SetHeader(CModelObject& object, int state, const std::string& material) {
    object.m_state = state;
    object.m_materialName = material;
}

// The objects of the one-record fixtures, built field by field as make_fixtures.py describes
// them, so the writer is checked against bytes it did not produce.
std::unique_ptr<CModelObject> FixtureCurve() {
    auto curve = std::make_unique<CCurve>();
    SetHeader(*curve, 0, "GOLD.MTL");
    curve->m_objectFrame.current = Translation(1, 2, 3);
    // SetPoints comes before the flag is set because it gives the flag bank its length; Flags()[1]
    // on a curve without points would index an empty vector.
    curve->SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.5f}});
    // Marks the second of four points, which DesignRead expects back as {0, 1, 0, 0}.
    curve->Flags()[1] = 1;
    curve->m_endFree = 1;
    return curve;
}

std::unique_ptr<CModelObject> FixtureSurface() {
    auto surface = std::make_unique<CSurface>();
    SetHeader(*surface, 0, "SILVER.MTL");
    surface->m_mappingKind = 1;
    // Scale 2 with no offset makes this frame differ from the identity, so a mapping frame that
    // was left out would change the bytes.
    surface->m_mappingFrame.current = Translation(0, 0, 0, 2);
    std::vector<Vec3f> points;
    // v runs fastest, so the six points come as (0,0), (0,1), (0,2), (1,0), (1,1), (1,2). The
    // third coordinate is 0.25 * u * v: zero along u = 0, then 0, 0.25 and 0.5. Uneven heights
    // make a swapped u and v visible.
    for (int u = 0; u < 2; ++u)
        for (int v = 0; v < 3; ++v)
            points.push_back({float(u), float(v), 0.25f * float(u * v)});
    surface->SetPoints(points);
    // The counts are set by hand next to SetPoints and must multiply to the number of points, here
    // 2 * 3 = 6.
    surface->m_uCount = 2;
    surface->m_vCount = 3;
    surface->m_uEndFree = 1;
    surface->m_secondUSteps = 6;
    surface->m_vStartFree = 1;
    surface->m_vSteps = 4;
    surface->m_secondVSteps = 5;
    surface->m_orientation = -1;
    return surface;
}

std::unique_ptr<CModelObject> FixtureMesh() {
    auto mesh = std::make_unique<CPolyMesh>();
    mesh->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh->Flags()[2] = 1;
    // The sizes cut the index list into faces one after the other, so their sum must equal its
    // length: four triangles, 3 + 3 + 3 + 3 = 12 indices. Each index refers to one of the four
    // points above, 0 to 3.
    mesh->m_faceSizes = {3, 3, 3, 3};
    mesh->m_faceIndices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    return mesh;
}

std::unique_ptr<CModelObject> FixtureBlock() {
    auto block = std::make_unique<CBlock>();
    SetHeader(*block, 0, "GOLD.MTL");
    block->m_placement.current = Translation(5, 0, 0);
    block->m_outlinePoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // One outline that takes all four points; sizes and steps run in parallel, one entry per
    // outline.
    block->m_outlineSizes = {4};
    block->m_outlineSteps = {8};
    block->m_frontEnd = kEndFillet;
    block->m_rearEnd = kEndChamfer;
    block->m_extendLength = 2.5f;
    block->m_radius = 0.25f;
    return block;
}

std::unique_ptr<CModelObject> FixtureJewel() {
    auto jewel = std::make_unique<CJewel>();
    SetHeader(*jewel, 0, "R_WHITE.MTL");
    jewel->m_placement.current = Translation(-1, 0, 0);
    jewel->m_gemIndex = 6;
    return jewel;
}

std::unique_ptr<CModelObject> FixtureTLine() {
    auto tline = std::make_unique<CTLine>();
    tline->m_objectFrame.current = Translation(0, 4, 0);
    tline->m_axis = 1;
    return tline;
}

std::unique_ptr<CModelObject> FixtureLight() {
    auto light = std::make_unique<CLight>();
    light->m_state = kStateHidden;
    // Three different values, so that colour channels written in the wrong order would show.
    light->m_red = 255;
    light->m_green = 128;
    light->m_blue = 0;
    light->m_highlight = 0;
    return light;
}

// The builder is held as a function pointer, so the object is made when its test runs and not when
// the suite is registered.
struct RecordCase {
    const char* fixture;
    std::unique_ptr<CModelObject> (*build)();
};

class RecordBytes : public ::testing::TestWithParam<RecordCase> {};

// Writing is checked first from a hand-built object, then reading is checked by writing the chain
// again. The second half alone could miss a mistake that reader and writer share; the first half
// ties the writer to bytes from elsewhere.
TEST_P(RecordBytes, WriterProducesTheFixtureAndReaderGivesItBack) {
    const std::vector<std::uint8_t> expected = DesignFixture(GetParam().fixture);
    const std::unique_ptr<CModelObject> object = GetParam().build();
    EXPECT_EQ(WriteOne(*object), expected);

    CObjectChain chain;
    // Stops the test unless exactly one object came back, since the next line indexes the first.
    ASSERT_EQ(ReadBytes(expected, chain), 1);
    EXPECT_EQ(chain.Objects()[0]->TypeTag(), object->TypeTag());
    EXPECT_EQ(WriteChain(chain), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, RecordBytes,
                         ::testing::Values(RecordCase{"curve.orv", FixtureCurve},
                                           RecordCase{"surface_no_loops.orv", FixtureSurface},
                                           RecordCase{"mesh.orv", FixtureMesh},
                                           RecordCase{"block.orv", FixtureBlock},
                                           RecordCase{"jewel.orv", FixtureJewel},
                                           RecordCase{"tline.orv", FixtureTLine},
                                           RecordCase{"light.orv", FixtureLight}),
                         [](const auto& param) {
                             // Test names may hold letters, digits and underscores but no dot, so
                             // "surface_no_loops.orv" is cut to "surface_no_loops".
                             std::string name = param.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

class FixtureRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(FixtureRoundTrip, ReadThenWriteGivesTheSameBytes) {
    const std::vector<std::uint8_t> bytes = DesignFixture(GetParam());
    CObjectChain chain;
    // Zero is a valid answer here, because empty.orv holds no objects; a refused file gives -1.
    EXPECT_GE(ReadBytes(bytes, chain), 0);
    // A dropped record would also make the bytes differ below; this line tells that cause apart
    // from a writing error.
    EXPECT_EQ(chain.m_droppedRecords, 0);
    EXPECT_EQ(WriteChain(chain), bytes);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRoundTrip,
                         ::testing::Values("empty.orv", "surface_loops.orv", "nested_boolean.orv",
                                           "every_class.orv"),
                         [](const auto& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(DesignRead, PointSetFieldsGoToCurrentAndBaseAndBothFlagBanks) {
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(DesignFixture("curve.orv"), chain), 1);
    // The cast is unchecked at run time and relies on curve.orv holding one curve.
    const auto& curve = static_cast<const CCurve&>(*chain.Objects()[0]);
    EXPECT_EQ(curve.m_objectFrame.current, Translation(1, 2, 3));
    EXPECT_EQ(curve.m_objectFrame.base, Identity());  // bases are not stored
    // The file has one set of points, and the reader puts it in both places, so a freshly read
    // curve has base equal to current.
    EXPECT_EQ(curve.m_points, curve.m_basePoints);
    EXPECT_EQ(curve.m_points[3], (Vec3f{0, 1, 0.5f}));
    const std::vector<std::int32_t> flags{0, 1, 0, 0};
    // Both banks get the stored flags, so swapping banks after a read changes nothing.
    EXPECT_EQ(curve.m_flagBanks[0], flags);
    EXPECT_EQ(curve.m_flagBanks[1], flags);
    EXPECT_EQ(curve.m_endFree, 1);
    EXPECT_EQ(curve.m_steps, 8);
    EXPECT_EQ(curve.m_materialName, "GOLD.MTL");
}

TEST(DesignRead, SurfaceFlagsWordAndTrimLoops) {
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(DesignFixture("surface_loops.orv"), chain), 1);
    const auto& surface = static_cast<const CSurface&>(*chain.Objects()[0]);
    EXPECT_EQ(surface.m_state, kStateHiddenPicked);  // state 3 survives
    EXPECT_EQ(surface.m_knotNormals, 1);
    EXPECT_EQ(surface.m_cvsHidden, 1);
    EXPECT_EQ(surface.m_secondUSteps, 6);
    EXPECT_EQ(surface.m_vSteps, 4);
    EXPECT_EQ(surface.m_orientation, -1);
    // The count is asserted before the loops are indexed.
    ASSERT_EQ(surface.m_trimLoops.size(), 2u);
    EXPECT_EQ(surface.m_trimLoops[0].closed, 1);
    // The floats are u, v pairs laid flat: six values are the three points (0.5, 0.5), (3, 0.5)
    // and (3, 4).
    EXPECT_EQ(surface.m_trimLoops[0].uv, (std::vector<float>{0.5f, 0.5f, 3, 0.5f, 3, 4}));
    EXPECT_EQ(surface.m_trimLoops[1].PointCount(), 0);  // an empty loop is still a loop
}

TEST(DesignRead, NestedBooleanKeepsItsTreeAndOperandStates) {
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(DesignFixture("nested_boolean.orv"), chain), 1);
    const auto& body = static_cast<const CBoolean&>(*chain.Objects()[0]);
    EXPECT_EQ(body.m_operation, kSubtraction);
    // Three operands are required before any is indexed; the middle one is a Boolean with two
    // operands of its own.
    ASSERT_EQ(body.m_operands.size(), 3u);
    EXPECT_EQ(body.m_operands[0]->TypeTag(), kTypePolyMesh);
    EXPECT_EQ(body.m_operands[0]->m_prev, nullptr);
    // The vector owns the operands while m_prev and m_next are plain pointers between neighbours,
    // which the reader has to set as well.
    EXPECT_EQ(body.m_operands[0]->m_next, body.m_operands[1].get());
    const auto& inner = static_cast<const CBoolean&>(*body.m_operands[1]);
    EXPECT_EQ(inner.m_operation, kUnion);
    EXPECT_EQ(inner.m_state, -1);  // operands keep whatever state they had
    ASSERT_EQ(inner.m_operands.size(), 2u);
    EXPECT_EQ(inner.m_operands[1]->TypeTag(), kTypeJewel);
    EXPECT_EQ(body.m_operands[2]->m_state, -3);
}

// A null first object is the empty model: sixteen bytes of magic and the '#' make 17. Reading it
// back gives 0 objects, which is distinct from the -1 of a refused file.
TEST(DesignWrite, EmptyModelIsSeventeenBytes) {
    CByteWriter writer;
    WriteDesign(writer, nullptr);
    EXPECT_EQ(writer.Bytes(), DesignFixture("empty.orv"));
    EXPECT_EQ(writer.Bytes().size(), 17u);
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(writer.Bytes(), chain), 0);
}

TEST(DesignWrite, OnlyObjectsOfStateZeroOrMoreAndOfAStoredClassAreWritten) {
    CObjectList list;
    // Four curves, of which the states 0 and 3 qualify. What is left out leaves no gap: the curve
    // with state 3 is third in the list but second in the chain that is read back.
    std::vector<CModelObject*> objects = testing::AppendWithStates(list, {0, -1, 3, -99});
    objects[0]->m_materialName.clear();
    list.AppendObject(std::make_unique<CModelObject>());  // display-only, type 0
    CByteWriter writer;
    WriteDesign(writer, list.First());
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(writer.Bytes(), chain), 2);
    EXPECT_EQ(chain.Objects()[0]->m_state, 0);
    EXPECT_EQ(chain.Objects()[0]->m_materialName, "");  // absent name: length 0
    EXPECT_EQ(chain.Objects()[1]->m_state, 3);
}

TEST(DesignWrite, SurfaceWithoutLoopsEndsWithMinusOneAfterTheFlagsWord) {
    // The temporary surface lives until the end of this statement, long enough for WriteOne to use
    // it. FixtureSurface has no trim loops.
    const std::vector<std::uint8_t> bytes = WriteOne(*FixtureSurface());
    // ... flags word (2 bytes), -1, then '#'.
    const std::vector<std::uint8_t> tail(bytes.end() - 7, bytes.end());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{0, 0, 0xFF, 0xFF, 0xFF, 0xFF, '#'}));
}

TEST(DesignWrite, NestedBooleanWritesMarksAroundEveryOperand) {
    // The lists are filled with push_back because a braced list would have to copy its unique_ptr
    // elements.
    std::vector<std::unique_ptr<CModelObject>> inner;
    inner.push_back(std::make_unique<CJewel>());
    std::vector<std::unique_ptr<CModelObject>> outer;
    outer.push_back(testing::MakeBoolean(kIntersection, std::move(inner)));
    const std::unique_ptr<CBoolean> body = testing::MakeBoolean(kUnion, std::move(outer));
    const std::vector<std::uint8_t> bytes = WriteOne(*body);
    // magic ':' body(union) ':' inner body ':' jewel '%' '%' '#'
    constexpr std::size_t kBooleanBody = 4 + 140 + 64 + 2;
    // The two bodies differ in their last field: 2 bytes for the Boolean's operation make 210, 4
    // bytes for the jewel make 212.
    constexpr std::size_t kJewelBody = 4 + 140 + 64 + 4;
    // Sixteen bytes of magic, a ':' before each of the three objects, the bodies, and three
    // closing bytes: 16 + 1 + 210 + 1 + 210 + 1 + 212 + 3 = 654. The ':' marks therefore stand at
    // 16, 227 and 438.
    ASSERT_EQ(bytes.size(), 16 + 1 + kBooleanBody + 1 + kBooleanBody + 1 + kJewelBody + 3);
    EXPECT_EQ(bytes[16], ':');
    EXPECT_EQ(bytes[17 + kBooleanBody], ':');
    EXPECT_EQ(bytes[17 + kBooleanBody + 1 + kBooleanBody], ':');
    // One '%' closes the operands of each of the two Booleans, and '#' closes the list. The jewel
    // has no operands and so no '%' of its own.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 3, bytes.end()),
              (std::vector<std::uint8_t>{'%', '%', '#'}));
}

TEST(DesignRead, MagicMustMatchToItsLastCharacter) {
    std::vector<std::uint8_t> bytes = DesignFixture("curve.orv");
    // Index 15 is the last of the sixteen magic characters, so a reader that compared fewer would
    // accept this file. The refusal must also leave the chain empty.
    bytes[15] = '1';
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(bytes, chain), -1);
    EXPECT_EQ(chain.Count(), 0);
}

TEST(DesignRead, ListEndsAtTheEndMarkOrEndOfFileAndSkipsStrayBytes) {
    const std::vector<std::uint8_t> curve = DesignFixture("curve.orv");
    // Takes off the sixteen bytes of magic in front and the '#' at the end, which leaves one
    // record that can be inserted repeatedly.
    std::vector<std::uint8_t> record(curve.begin() + 16, curve.end() - 1);  // ':' body
    std::vector<std::uint8_t> bytes(curve.begin(), curve.begin() + 16);
    bytes.push_back('x');  // skipped
    bytes.insert(bytes.end(), record.begin(), record.end());
    // The copy is taken before 0xFF is added, so it stops right after the record with no end mark.
    std::vector<std::uint8_t> noEnd = bytes;
    bytes.push_back(0xFF);  // ends the list like '#'
    // This second record is complete, so a reader that went on past 0xFF would count 2 instead of
    // 1.
    bytes.insert(bytes.end(), record.begin(), record.end());
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(bytes, chain), 1);
    CObjectChain withoutEndMark;
    EXPECT_EQ(ReadBytes(noEnd, withoutEndMark), 1);
}

}  // namespace
}  // namespace orvane
