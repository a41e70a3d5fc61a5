// The slice file reader behind Show slices: our own files read back whole, files laid out as
// other writers do (longer sampling tables, gap counts, inches), and damaged or foreign files
// that must give a message and no layer of garbage.
#include "manufacturing/slc_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

#include "manufacturing/slice_model.h"
#include "model/gem_library.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/slc_test_reader.h"

namespace orvane {
namespace {

// Builds slice files byte by byte, feeds them to CSlcReader and checks the status, layers and unit
// that come back. ForeignFile lays out a small complete file with the Put helpers, lowest byte
// first, and the damage cases cut or patch copies of one. Read drives the reader from construction
// until it stops answering Layer, so a test judges one ReadAll. The first test takes its bytes
// from SliceModelTo instead, with ReadSlcForTest as the reference.
void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// Goes through the bit pattern, so NaN or infinity could be written as well, and leaves the byte
// order to PutU32.
void PutF32(std::string& s, float v) {
    PutU32(s, std::bit_cast<std::uint32_t>(v));
}

// A file as another writer might lay it out: its own header words, entries sampling entries,
// one layer of one square boundary with the given gap count.
std::string ForeignFile(const std::string& header, int entries, std::uint32_t gaps) {
    std::string s = header + " \r\n\x1a" + std::string(256, '\0');
    // The count is a single byte, so 255 is the largest table; at four floats an entry that is
    // 1020 floats.
    s += static_cast<char>(entries);
    for (int i = 0; i < 4 * entries; ++i)
        PutF32(s, 0.5f);
    PutF32(s, 0.25f);
    PutU32(s, 1);
    PutU32(s, 5);
    PutU32(s, gaps);
    // Four corners but five vertices: the first is repeated to close the square, which agrees with
    // the count of 5 written above.
    for (const auto& [x, y] :
         {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}}) {
        PutF32(s, x);
        PutF32(s, y);
    }
    // The termination is the end level, then all ones where a further layer would have its
    // boundary count: 8 bytes in all.
    PutF32(s, 0.5f);
    PutU32(s, 0xFFFFFFFFu);
    return s;
}

struct ReadAll {
    SlcReadStatus status;
    std::vector<SlcReadLayer> layers;
    bool inch;
    std::string problem;
};

// The status is taken right after construction, so a file refused at that point skips the loop and
// ends with no layers.
ReadAll Read(const std::string& bytes) {
    std::istringstream in(bytes);
    CSlcReader reader(in);
    ReadAll all{reader.Status(), {}, reader.Inch(), {}};
    SlcReadLayer layer;
    while (all.status == SlcReadStatus::Layer) {
        all.status = reader.Next(layer);
        // Tested again because the call that ends or fails is also handed layer, and what it then
        // holds must not be counted as a layer.
        if (all.status == SlcReadStatus::Layer)
            all.layers.push_back(layer);
    }
    all.problem = reader.Problem();
    return all;
}

TEST(SlcReader, ReadsOurOwnFilesAsTheTestReaderDoes) {
    testing::CLinkedObjects chain;
    chain.Add(testing::Box({0, 0, 0}, {1, 1, 1}));
    SliceSettings settings;
    settings.thickness = 0.1;
    settings.outputUnit = SliceUnit::Inch;
    CFileSink sink;
    CSilentProgress progress;
    SliceModelTo(chain.First(), CGemLibrary(), settings, sink, progress);
    ASSERT_TRUE(sink.Commit());
    const testing::SlcFile expected = testing::ReadSlcForTest(sink.Text());
    const ReadAll got = Read(sink.Text());
    EXPECT_EQ(got.status, SlcReadStatus::End);
    EXPECT_TRUE(got.inch);
    ASSERT_EQ(got.layers.size(), expected.layers.size());
    for (std::size_t k = 0; k < got.layers.size(); ++k) {
        // Both readers decode the same bytes, so the floats must agree exactly, without a
        // tolerance.
        EXPECT_EQ(got.layers[k].z, expected.layers[k].z);
        ASSERT_EQ(got.layers[k].boundaries.size(), expected.layers[k].boundaries.size());
        EXPECT_EQ(got.layers[k].boundaries[0], expected.layers[k].boundaries[0].xy);
    }
}

TEST(SlcReader, ReadsOtherWritersLayouts) {
    struct Case {
        const char* header;
        int entries;
        std::uint32_t gaps;
        bool inch;
    };
    const Case cases[] = {
        {"-SLCVER 2.0 -UNIT MM", 1, 0, false},
        {"-SLCVER 2.0 -UNIT INCH -TYPE PART", 3, 0, true},
        {"-slcver 2.0 -unit inch", 0, 2, true},
        {"-SLCVER 2.0 -TYPE PART -UNIT MM -EXTENTS 0,1,0,1,0,1", 255, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const ReadAll got = Read(ForeignFile(c.header, c.entries, c.gaps));
        EXPECT_EQ(got.status, SlcReadStatus::End) << got.problem;
        EXPECT_EQ(got.inch, c.inch);
        ASSERT_EQ(got.layers.size(), 1u);
        EXPECT_EQ(got.layers[0].z, 0.25f);
        // Five vertices of two floats each, whatever the table length or the gap count.
        EXPECT_EQ(got.layers[0].boundaries.at(0).size(), 10u);
    }
}

TEST(SlcReader, DamagedAndForeignFilesGiveAMessageAndNoGarbage) {
    const std::string good = ForeignFile("-SLCVER 2.0 -UNIT MM", 1, 0);
    // Offset of the layer's level: past the end-of-header byte, 256 reserved bytes, the count byte
    // and one entry of 16 bytes. From there the boundary count is at +4, the vertex count at +8,
    // the gaps at +12 and the vertices at +16, so +20 is the first vertex's y.
    const std::size_t layerAt = good.find('\x1a') + 1 + 256 + 1 + 16;
    // Overwrites four bytes in a copy, so the length stays the same and good remains intact for
    // the other cases.
    auto patched = [&](std::size_t at, std::uint32_t v) {
        std::string s = good;
        std::string word;
        PutU32(word, v);
        s.replace(at, 4, word);
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
        SlcReadStatus status;
        // Layers delivered before the reading stopped. Without its termination the file still
        // holds one whole layer, so that case expects 1 together with Damaged.
        std::size_t layers;
    };
    const Case cases[] = {
        {"a picture", "BM\x36\x00\x00\x00 not a slice file", SlcReadStatus::NotSlc, 0},
        {"empty", "", SlcReadStatus::NotSlc, 0},
        {"no end of header", "-SLCVER 2.0 -UNIT MM", SlcReadStatus::NotSlc, 0},
        {"cut in the reserved block", good.substr(0, layerAt - 100), SlcReadStatus::Damaged, 0},
        {"cut in the layer", good.substr(0, layerAt + 20), SlcReadStatus::Damaged, 0},
        {"no termination", good.substr(0, good.size() - 8), SlcReadStatus::Damaged, 1},
        {"boundary count past the end", patched(layerAt + 4, 0xFFFFFFFEu), SlcReadStatus::Damaged,
         0},
        {"vertex count past the end", patched(layerAt + 8, 0x7FFFFFFFu), SlcReadStatus::Damaged, 0},
        {"NaN vertex", patched(layerAt + 20, 0x7FC00000u), SlcReadStatus::Damaged, 0},
        {"infinite level", patched(layerAt, 0x7F800000u), SlcReadStatus::Damaged, 0},
        // A count of 2^32 - 1 is the termination: what follows is never read as a layer.
        {"termination count", patched(layerAt + 4, 0xFFFFFFFFu), SlcReadStatus::End, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadAll got = Read(c.bytes);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.layers.size(), c.layers);
        if (c.status != SlcReadStatus::End) {
            EXPECT_FALSE(got.problem.empty());
        }
    }
}

}  // namespace
}  // namespace orvane
