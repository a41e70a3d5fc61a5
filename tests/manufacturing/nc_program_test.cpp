// The NC program: the grid's sizes and refusals, the text of passes over small maps (flat runs,
// bends, roughing rows, the first move, rounding, CR LF), and whole runs over solids: the
// negative mould mirrored, a stopped run and an unwritable file writing nothing.
#include "manufacturing/nc_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "manufacturing/nc_generate.h"
#include "model/gem_library.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;

// Splits the program at CR LF and returns the lines without their endings. The last line needs its
// ending too, or the test fails.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        // Leaving here is needed: npos + 2 wraps round to 1, and the loop would start over near
        // the beginning of the text.
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The value after axis in a coordinate line, or nothing.
std::optional<double> Axis(const std::string& line, char axis) {
    // The space is part of the search because each axis word in a coordinate line follows one. In
    // " X1.5 Z-2" the Z word is found at 5, the number starts at 7, and stod stops at the next
    // space or the end.
    const std::size_t at = line.find(std::string(" ") + axis);
    if (at == std::string::npos)
        return std::nullopt;
    return std::stod(line.substr(at + 2));
}

// Writes a given map without sampling any solid, so the expected text can be worked out by hand.
// The map must have the size PlanNcGrid gives for the same settings.
std::string Program(const HeightMap& map, const NcSettings& settings) {
    const NcGrid grid = PlanNcGrid(settings);
    CFileSink sink;
    WriteNcProgram(map, grid, settings, sink);
    EXPECT_TRUE(sink.Commit());
    return sink.Text();
}

// A map of the settings' grid at one height.
HeightMap FlatMap(const NcSettings& settings, float height) {
    // Planning the grid here with the same settings keeps the map's size in step with the one
    // Program plans.
    const NcGrid grid = PlanNcGrid(settings);
    return HeightMap{grid.nx, grid.ny, std::vector<float>(grid.Cells(), height)};
}

// At 0.5 the box of 2 x 5 gives 5 columns and 11 rows.
NcSettings SmallBox() {
    NcSettings s;
    s.corner1 = {2, 5, 0};  // given out of order on purpose
    s.corner2 = {0, 0, -3};
    s.fineX = 0.5f;
    s.fineY = 0.5f;
    return s;
}

// The default box runs from -10 to 10 at 0.1, so each side has 20 / 0.1 + 1 = 201 points, both
// ends included. A rough step of 1 is every 10th row.
TEST(NcGrid, SizesStepsAndRefusals) {
    NcSettings s;
    NcGrid grid = PlanNcGrid(s);
    ASSERT_EQ(grid.status, NcGridStatus::Ready);
    EXPECT_EQ(grid.nx, 201);
    EXPECT_EQ(grid.ny, 201);
    EXPECT_EQ(grid.roughRow, 10);
    EXPECT_EQ(grid.roughLayers, 20);  // ceil((20 - 0.1) / 1)
    s.roughY = 0.01f;                 // under half a fine step: every row, not a step of 0
    EXPECT_EQ(PlanNcGrid(s).roughRow, 1);
    struct Refusal {
        void (*change)(NcSettings&);
        NcGridStatus status;
    };
    const Refusal refusals[] = {
        {[](NcSettings& v) { v.fineX = 0; }, NcGridStatus::ZeroStep},
        {[](NcSettings& v) { v.roughZ = 0; }, NcGridStatus::ZeroStep},
        {[](NcSettings& v) { v.fineY = -0.1f; }, NcGridStatus::BadValue},
        {[](NcSettings& v) { v.toolDiameter = NAN; }, NcGridStatus::BadValue},
        {[](NcSettings& v) { v.corner2.x = INFINITY; }, NcGridStatus::BadValue},
        {[](NcSettings& v) {
             v.corner2 = {1e5f, 1e5f, 1};
         },
         NcGridStatus::TooLarge},
        {[](NcSettings& v) { v.fineX = v.fineY = 0.001f; }, NcGridStatus::TooLarge},
        {[](NcSettings& v) {
             // At 0.01 the grid has 2001 points a side, which must still be accepted; it is the
             // tool, 100 / 0.01 = 10000 steps across, that causes the refusal. At 0.001, as in the
             // case above, the grid itself is too large.
             v.fineX = v.fineY = 0.01f;
             v.toolDiameter = 100;
         },
         NcGridStatus::ToolTooLarge},
        {[](NcSettings& v) { v.roughZ = 1e-6f; }, NcGridStatus::TooManyLayers},
    };
    for (const Refusal& r : refusals) {
        // Each case starts from fresh defaults, so one bad value can't hide another.
        NcSettings bad;
        r.change(bad);
        EXPECT_EQ(PlanNcGrid(bad).status, r.status);
        // The result is put together by hand, without a run, to check that each of these refusals
        // has a message for the user.
        const NcRunResult result{NcRunStatus::Refused, PlanNcGrid(bad), {}};
        EXPECT_FALSE(NcProblemText(result, bad, Language::English).empty());
    }
}

TEST(NcProgram, FrameFirstMoveAndFlatRuns) {
    NcSettings s = SmallBox();
    s.passes = NcPasses::FineCut;
    const std::vector<std::string> lines = Lines(Program(FlatMap(s, -1.0f), s));
    // Guards the iterator arithmetic below, which takes four lines from the front and three from
    // the back.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"G21", "G90", "G94", "M03"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"M05", "M00", "M02"}));
    EXPECT_EQ(lines[4], "G00");
    EXPECT_EQ(lines[5], " X0 Y0 Z2");  // all three axes
    // One run per row (11 rows over 0..5), each with its two ends only.
    int runs = 0;
    // Each row takes six lines: G00, the move over its start, G01, the plunge, the far end and the
    // lift. With 73 lines the last row starts at 64; the next k is 70, where k + 3 = 73 ends the
    // loop before the three closing lines.
    for (std::size_t k = 4; k + 3 < lines.size(); k += 6) {
        EXPECT_EQ(lines[k], "G00");
        EXPECT_EQ(lines[k + 2], "G01");
        EXPECT_EQ(lines[k + 3], " Z-1");
        // The three columns between the ends lie at the same height and get no line of their own.
        EXPECT_EQ(lines[k + 4], " X2");
        EXPECT_EQ(lines[k + 5], " Z2");
        ++runs;
    }
    EXPECT_EQ(runs, 11);
    EXPECT_EQ(lines.size(), 4u + 6u * 11u + 3u);
    // A coordinate line needs more than a space and a letter, which rules out an axis word without
    // a number.
    for (const std::string& line : lines)
        EXPECT_TRUE(line[0] == ' ' ? line.size() > 2 : line[0] == 'G' || line[0] == 'M');
}

TEST(NcProgram, BendsAreWrittenAndCellsAboveZeroEndARun) {
    NcSettings s = SmallBox();
    s.corner1 = {0, 0, -3};
    s.corner2 = {3, 0, 0};  // one row of 7 columns at 0.5
    s.passes = NcPasses::FineCut;
    // The columns lie at X 0, 0.5 .. 3. The three at -1 shrink to their ends X0 and X1, and the -2
    // at X1.5 is a bend and is written. The 0.5 at X2.5 is above zero, so the tool lifts at X2 and
    // starts again at X3, a run of one cell that only plunges and lifts.
    HeightMap map{7, 1, {-1, -1, -1, -2, -1, 0.5f, -1}};
    const std::vector<std::string> lines = Lines(Program(map, s));
    const std::vector<std::string> expected = {"G21",       "G90",       "G94", "M03",  //
                                               "G00",       " X0 Y0 Z2", "G01", " Z-1", " X1",
                                               " X1.5 Z-2", " X2 Z-1",   " Z2", "G00",  " X3",
                                               "G01",       " Z-1",      " Z2",  //
                                               "M05",       "M00",       "M02"};
    EXPECT_EQ(lines, expected);
}

TEST(NcProgram, RoughingRunsOnEveryTenthRowAboveTheAllowance) {
    NcSettings s;  // -10..10 at 0.1, rough step Y 1
    s.passes = NcPasses::Roughing;
    const std::vector<std::string> lines = Lines(Program(FlatMap(s, -1.5f), s));
    // The layers pass over the same rows again, and the set keeps each Y once: -10 to 10 in steps
    // of 1 gives 21. A rapid move without a Y word stays on its row and is skipped.
    std::set<double> rows;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k] == "G00" && Axis(lines[k + 1], 'Y'))
            rows.insert(*Axis(lines[k + 1], 'Y'));
    ASSERT_EQ(rows.size(), 21u);
    for (const double y : rows)
        EXPECT_NEAR(std::fmod(y + 10.0, 1.0), 0.0, 1e-9) << y;
    // Layers 19..1 cut nothing above -1.5 but the layer at 1 (-0.5), then the allowance 0.1.
    std::set<double> depths;
    // The line after a G01 is the plunge, so its Z is the depth at which the run begins.
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k] == "G01")
            depths.insert(*Axis(lines[k + 1], 'Z'));
    // A layer lies its number times the rough step above the surface: -1.5 + 1 = -0.5 is cut,
    // while -1.5 + 2 = 0.5 is above zero and is not. The last pass leaves the allowance, -1.5 +
    // 0.1 = -1.4. Exact comparison works because the depths are parsed from short decimal text.
    EXPECT_EQ(depths, (std::set<double>{-1.4, -0.5}));
}

TEST(NcProgram, RoundingStepAndTinyValues) {
    EXPECT_DOUBLE_EQ(RoundToStep(1.23456, 0.001), 1.235);
    // A step of 0 means no rounding, so it must not be divided by.
    EXPECT_DOUBLE_EQ(RoundToStep(1.23456, 0.0), 1.23456);
    CFileSink sink;
    CNcWriter writer(sink, 0, 0, 0);
    // Against a start at 0, 0, 0 the change of 5e-7 in Y is too small to count as a move and gets
    // no word, while 0.001 in Z is written.
    writer.NcMove(RoundToStep(1.23456, 0.001), 5e-7, 1e-3);
    writer.NcMove(1e-7, 5e-7, 1e-3);  // X moved, to a value written as 0
    writer.NcMove(1e-7, 5e-7, 1e-3);  // nothing moved: no line
    ASSERT_TRUE(sink.Commit());
    EXPECT_EQ(sink.Text(), " X1.235 Z0.001\r\n X0\r\n");
}

// A block from x 2..6, y -1..1, top at z -2, in the default box.
CLinkedObjects Block() {
    CLinkedObjects chain;
    chain.Add(Box({2, -1, -8}, {6, 1, -2}));
    return chain;
}

// Takes the whole way from the solids to the text, sampling included, and keeps the result in
// memory.
std::string Generate(const CLinkedObjects& chain, const NcSettings& s) {
    CFileSink sink;
    CSilentProgress progress;
    const NcRunResult result = GenerateNcProgram(chain.First(), CGemLibrary(), s, sink, progress);
    EXPECT_EQ(result.status, NcRunStatus::Written);
    return sink.Text();
}

TEST(NcGenerate, BlockIsCutAndNegativeMirrorsX) {
    const CLinkedObjects chain = Block();
    NcSettings s;
    s.fineX = s.fineY = 0.25f;
    s.passes = NcPasses::FineCut;
    s.toolDiameter = 0.0f;  // heights as sampled
    for (const bool negative : {false, true}) {
        s.negative = negative;
        double lowX = 1e9;
        double highX = -1e9;
        double deepest = 0;
        // The writer leaves out an axis that has not moved, so the position has to be carried from
        // line to line; value_or keeps the earlier value for an absent axis.
        double at[3] = {0, 0, 0};
        for (const std::string& line : Lines(Generate(chain, s))) {
            for (int a = 0; a < 3; ++a)
                at[a] = Axis(line, "XYZ"[a]).value_or(at[a]);
            // Moves at the clearance height Z2 don't count towards the extent of the cut. The
            // first coordinate line names all three axes, so the starting zeros are never taken
            // for a cut.
            if (line[0] == ' ' && at[2] < 2.0) {
                lowX = std::min(lowX, at[0]);
                highX = std::max(highX, at[0]);
                deepest = std::min(deepest, at[2]);
            }
        }
        if (!negative) {
            // Everything but the block is cut to the bottom, across the whole box.
            EXPECT_NEAR(deepest, -20.0, 1e-9);
            EXPECT_NEAR(lowX, -10.0, 1e-9);
            EXPECT_NEAR(highX, 10.0, 1e-9);
        } else {
            // Only the block's cavity, as deep as its top is over the box bottom, mirrored to
            // x -6..-2 (the 3 x 3 minimum widens it by a step).
            EXPECT_NEAR(deepest, -8.0, 1e-5);
            // The block's x 2..6 turns into -6..-2, and 0.3 leaves room for the one fine step of
            // 0.25 by which the cavity may be wider.
            EXPECT_NEAR(lowX, -6.0, 0.3);
            EXPECT_NEAR(highX, -2.0, 0.3);
        }
    }
}

// A token that asks to stop at its report number stopAt (0 = the first).
class CStopAfter final : public CProgress {
public:
    explicit CStopAfter(int stopAt) : m_left(stopAt) {}

private:
    void OnReport(double /*fraction*/) override {
        // The old value is compared before the decrement: with stopAt 2 the reports see 2, 1 and
        // 0, and the third one cancels. After that the count is negative and Cancel isn't called
        // again.
        if (m_left-- == 0)
            Cancel();
    }
    int m_left;
};

// Gives each test a folder named after it under the system's temporary folder, so that tests of
// this suite don't meet each other's files.
class NcGenerateFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("orvane-nc-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left; the count of files in the
        // folder depends on an empty start.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps CR LF as written on platforms that translate line ends in text mode.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path m_folder;
};

TEST_F(NcGenerateFile, StoppedRunKeepsTheEarlierFileAndSaysSo) {
    const CLinkedObjects chain = Block();
    const std::filesystem::path path = m_folder / "orvn.nc";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the run starts.
    std::ofstream(path) << "earlier";
    NcSettings s;
    // Asks to stop at the 51st report, with the run already under way.
    CStopAfter stop(50);
    const NcRunResult result =
        GenerateNcProgram(chain.First(), CGemLibrary(), s, path.string(), stop);
    EXPECT_EQ(result.status, NcRunStatus::Cancelled);
    EXPECT_EQ(Read(path), "earlier");
    EXPECT_EQ(NcProblemText(result, s, Language::English),
              "NC program interrupted: nothing written!");
    // Counts the entries in the folder; the one allowed is orvn.nc itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                            std::filesystem::directory_iterator()),
              1);  // no temporary left behind
    // The same call without a stop must replace the earlier content, which shows that the
    // cancelled run left the path usable.
    CSilentProgress go;
    EXPECT_EQ(GenerateNcProgram(chain.First(), CGemLibrary(), s, path.string(), go).status,
              NcRunStatus::Written);
    EXPECT_EQ(Read(path).substr(0, 5), "G21\r\n");
}

TEST_F(NcGenerateFile, UnwritableFileIsToldBeforeSampling) {
    const CLinkedObjects chain = Block();
    NcSettings s;
    // The folder "missing" is never created, so no file can be opened there. The name goes into
    // the settings as well as the call because the message is checked for it.
    s.fileName = (m_folder / "missing" / "orvn.nc").string();
    // This token would cancel at the very first report. A status of NotWritable instead of
    // Cancelled, with the fraction still 0, shows that the file was tried before any progress was
    // made.
    CStopAfter neverAsked(0);
    const NcRunResult result =
        GenerateNcProgram(chain.First(), CGemLibrary(), s, s.fileName, neverAsked);
    EXPECT_EQ(result.status, NcRunStatus::NotWritable);
    EXPECT_FALSE(result.error.empty());
    EXPECT_NE(NcProblemText(result, s, Language::English).find(s.fileName), std::string::npos);
    EXPECT_EQ(neverAsked.Fraction(), 0.0);
}

}  // namespace
}  // namespace orvane
