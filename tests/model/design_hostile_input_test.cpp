// The reader takes any bytes: records cut short anywhere, absurd counts and lengths, unknown
// classes and Boolean bodies nested far deeper than any call stack. Nothing crashes, nothing is
// allocated beyond what the bytes could hold, and a record cut short ends the list.
#include <gtest/gtest.h>

#include <cstring>

#include "model/boolean_body.h"
#include "model/design_fixtures.h"
#include "model/poly_mesh.h"

namespace orvane {
namespace {

using testing::DesignFixture;
using testing::ReadBytes;
using testing::WriteChain;

void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
}

TEST(DesignHostileInput, EveryCutOfAFileKeepsOnlyTheWholeRecordsBeforeIt) {
    const std::vector<std::uint8_t> full = DesignFixture("every_class.orv");
    int previous = 0;
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + length);
        CObjectChain chain;
        const int count = ReadBytes(cut, chain);
        if (length < 16) {
            ASSERT_EQ(count, -1) << length;
            continue;
        }
        ASSERT_GE(count, previous) << length;
        previous = count;
        // The objects read are exactly the leading records of the file, unchanged.
        std::vector<std::uint8_t> written = WriteChain(chain);
        written.pop_back();  // '#'
        ASSERT_LE(written.size(), length);
        ASSERT_TRUE(std::equal(written.begin(), written.end(), full.begin())) << length;
    }
    EXPECT_EQ(previous, 8);
}

struct PatchCase {
    const char* name;
    const char* fixture;
    std::size_t offset;  // of the int32 in the file
    std::int32_t value;
};

class DesignAbsurdCount : public ::testing::TestWithParam<PatchCase> {};

TEST_P(DesignAbsurdCount, RecordIsDroppedWithoutAllocatingForIt) {
    std::vector<std::uint8_t> bytes = DesignFixture(GetParam().fixture);
    PutInt32(bytes, GetParam().offset, GetParam().value);
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(bytes, chain), 0);
    EXPECT_EQ(chain.m_droppedRecords, 1);
}

// Offsets: magic 16, ':' 1, tag 4, state 4, frame 64, mapping kind 4, mapping frame 64: the name
// length is at 157, the point count after the name (161 + name length).
INSTANTIATE_TEST_SUITE_P(
    Counts, DesignAbsurdCount,
    ::testing::Values(PatchCase{"NameLength", "mesh.orv", 157, 0x7FFFFFFF},
                      PatchCase{"PointCount", "curve.orv", 169, 0x7FFFFFFF},
                      PatchCase{"PointCountTimesSixteenWraps", "mesh.orv", 161, 0x10000001},
                      PatchCase{"FaceCount", "mesh.orv", 229, 0x7FFFFFFF},
                      PatchCase{"NegativeFaceCount", "mesh.orv", 229, -7},
                      PatchCase{"FaceVertexCount", "mesh.orv", 233, 0x7FFFFFFF},
                      PatchCase{"NegativeFaceVertexCount", "mesh.orv", 233, -3},
                      PatchCase{"TrimLoopPointCount", "surface_no_loops.orv", 325, 0x7FFFFFFF},
                      PatchCase{"OutlineCount", "block.orv", 233, 0x7FFFFFFF},
                      PatchCase{"NegativeOutlineCount", "block.orv", 233, -1},
                      PatchCase{"OutlinePointCount", "block.orv", 265, 0x40000000}),
    [](const auto& param) { return std::string(param.param.name); });

class DesignValuesThatDoNotFit : public ::testing::TestWithParam<PatchCase> {};

// Values that do not fit together leave the record's length known: the object is kept, so the
// next save gives the file back byte for byte, and its users leave the bad parts out.
TEST_P(DesignValuesThatDoNotFit, RecordIsKeptAndWrittenBackUnchanged) {
    std::vector<std::uint8_t> bytes = DesignFixture(GetParam().fixture);
    PutInt32(bytes, GetParam().offset, GetParam().value);
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(bytes, chain), 1);
    EXPECT_EQ(chain.m_droppedRecords, 0);
    EXPECT_EQ(WriteChain(chain), bytes);
}

// 0x7FC00000 is a float that is not a number; the flags word of the surface (int16 at 323) and
// the first int16 of its loop count are written as one int32 here, so 0xFFFF00F4 sets unused
// flag bits and keeps the -1 that ends the loops.
INSTANTIATE_TEST_SUITE_P(
    Values, DesignValuesThatDoNotFit,
    ::testing::Values(PatchCase{"FaceIndexOutOfRange", "mesh.orv", 249, 4},
                      PatchCase{"NegativeFaceIndex", "mesh.orv", 249, -1},
                      PatchCase{"MeshPointNotANumber", "mesh.orv", 165, 0x7FC00000},
                      PatchCase{"SurfaceRowsDoNotMatchPoints", "surface_no_loops.orv", 271, 5},
                      PatchCase{"SurfacePointNotANumber", "surface_no_loops.orv", 175, 0x7FC00000},
                      PatchCase{"SurfaceUnusedFlagBits", "surface_no_loops.orv", 323,
                                static_cast<std::int32_t>(0xFFFF00F4)},
                      PatchCase{"BlockAxis", "block.orv", 237, 9},
                      PatchCase{"TLineAxis", "tline.orv", 161, 7}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DesignHostileInput, NegativeNameLengthMeansNoName) {
    std::vector<std::uint8_t> bytes = DesignFixture("tline.orv");
    PutInt32(bytes, 157, -5);
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(bytes, chain), 1);
    EXPECT_EQ(chain.Objects()[0]->m_materialName, "");
}

TEST(DesignHostileInput, UnknownClassIsDroppedAndTheNextRecordRead) {
    const std::vector<std::uint8_t> curve = DesignFixture("curve.orv");
    std::vector<std::uint8_t> bytes(curve.begin(), curve.begin() + 16);
    for (int b : {int{':'}, 77, 0, 0, 0, 1, 2, 3})
        bytes.push_back(static_cast<std::uint8_t>(b));
    bytes.insert(bytes.end(), curve.begin() + 16, curve.end());
    CObjectChain chain;
    EXPECT_EQ(ReadBytes(bytes, chain), 1);
    EXPECT_EQ(chain.m_droppedRecords, 1);
}

// ':' and the opening of a Boolean body (tag, header, placement, operation): 211 bytes each.
std::vector<std::uint8_t> NestedBooleans(int depth, bool closed) {
    std::vector<std::uint8_t> opening = testing::WriteOne(CBoolean());
    opening.erase(opening.begin(), opening.begin() + 16);  // magic
    opening.resize(opening.size() - 2);                    // '%' '#'
    std::vector<std::uint8_t> bytes(kDesignMagic.begin(), kDesignMagic.end());
    bytes.reserve(bytes.size() + opening.size() * static_cast<std::size_t>(depth) * 2);
    for (int i = 0; i < depth; ++i)
        bytes.insert(bytes.end(), opening.begin(), opening.end());
    if (closed) {
        bytes.insert(bytes.end(), static_cast<std::size_t>(depth), '%');
        bytes.push_back('#');
    }
    return bytes;
}

TEST(DesignHostileInput, NestingUpToTheLimitRoundTrips) {
    constexpr int kDepth = static_cast<int>(kMaxBooleanNesting);
    const std::vector<std::uint8_t> closed = NestedBooleans(kDepth, true);
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(closed, chain), 1);
    int depth = 1;
    for (const auto* body = static_cast<const CBoolean*>(chain.Objects()[0].get());
         !body->m_operands.empty(); ++depth)
        body = static_cast<const CBoolean*>(body->m_operands[0].get());
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(WriteChain(chain), closed);
}

TEST(DesignHostileInput, DeeperNestingIsDroppedWithoutReachingTheCallStack) {
    // Deeper than the limit, and far deeper than any call stack: one record dropped, and the
    // list goes on after it.
    for (const int depth : {static_cast<int>(kMaxBooleanNesting) + 1, 200000}) {
        std::vector<std::uint8_t> bytes = NestedBooleans(depth, true);
        bytes.pop_back();  // the '#': a T-line follows the body
        const std::vector<std::uint8_t> tline = DesignFixture("tline.orv");
        bytes.insert(bytes.end(), tline.begin() + 16, tline.end());
        CObjectChain chain;
        ASSERT_EQ(ReadBytes(bytes, chain), 1) << depth;
        EXPECT_EQ(chain.Objects()[0]->TypeTag(), kTypeTLine);
        EXPECT_EQ(chain.m_droppedRecords, 1);
    }
    // Cut short before any '%': the whole body is dropped.
    CObjectChain open;
    EXPECT_EQ(ReadBytes(NestedBooleans(200000, false), open), 0);
    EXPECT_EQ(open.m_droppedRecords, 1);
}

TEST(DesignHostileInput, OperandWithValuesOutOfRangeStaysInItsBody) {
    // A Boolean body whose only operand is a T-line with axis 7, then a good T-line.
    const std::vector<std::uint8_t> tline = DesignFixture("tline.orv");
    std::vector<std::uint8_t> badTLine(tline.begin() + 16, tline.end() - 1);
    PutInt32(badTLine, 161 - 16, 7);
    std::vector<std::uint8_t> bytes = NestedBooleans(1, false);
    bytes.insert(bytes.end(), badTLine.begin(), badTLine.end());
    bytes.push_back('%');
    bytes.insert(bytes.end(), tline.begin() + 16, tline.end());
    CObjectChain chain;
    ASSERT_EQ(ReadBytes(bytes, chain), 2);
    EXPECT_EQ(chain.m_droppedRecords, 0);
    const auto& body = static_cast<const CBoolean&>(*chain.Objects()[0]);
    ASSERT_EQ(body.m_operands.size(), 1u);
    EXPECT_EQ(chain.Objects()[1]->TypeTag(), kTypeTLine);
    EXPECT_EQ(WriteChain(chain), bytes);
}

}  // namespace
}  // namespace orvane
