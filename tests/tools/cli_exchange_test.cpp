// orvane-cli's exports and import against File > Export and Import: the same design through
// the window's dispatch and through the command line gives the same bytes for every format,
// and what cannot be read or written ends with its message and its exit code.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "display/surface_wire_cache.h"
#include "exchange/exported_file.h"
#include "interaction/command_registry.h"
#include "interaction/document.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/design_fixtures.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::FileBytes;
using testing::RunCliWith;

// ORVANE_TEST_DATA_DIR is a string fixed when the test is compiled, so the fixtures are found from
// any working directory if that path is absolute.
std::string ExchangeFixture(const std::string& name) {
    return std::string(ORVANE_TEST_DATA_DIR) + "/exchange/" + name;
}

// Gives each test a window with a scripted toolkit and a temporary folder, so that the window's
// route and the command line's can run in one process on the same files.
class CliExchangeTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;

    // A fatal failure here keeps the test body from running, so a library too short for gem 6 is
    // reported as such and not as a difference between two exports.
    void SetUp() override {
        CViewTest::SetUp();
        // every_class.orv places gems 3 and 6: both sides must cut them.
        ASSERT_GT(LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName), 6);
    }

    // orvane-cli reads a gem library of its own for a run and leaves the window's as it was.
    CliRun RunCliBesideTheWindow(const std::vector<std::string>& arguments) {
        // Address and count are both checked: the address shows another library left as the
        // current one, the count shows the window's own library refilled in place.
        const CGemLibrary* before = &GemLibrary();
        const int gems = before->Count();
        const CliRun run = RunCliWith(arguments);
        EXPECT_EQ(&GemLibrary(), before);
        EXPECT_EQ(GemLibrary().Count(), gems);
        return run;
    }
};

// Eight cases over four designs make 32 comparisons. RIB is the format tried from several views:
// without --view the command has to match a window showing the 3D view, and the option is given
// once as two arguments and once with an equals sign.
TEST_F(CliExchangeTest, EveryExportWritesTheBytesOfFileExport) {
    const struct {
        int entry;
        std::vector<std::string> command;  // before DESIGN OUT
        std::vector<std::string> options;  // after them
        int view;                          // the window's active view
    } cases[] = {
        {1, {"export-dxf", "faces"}, {}, kFrontView},
        {2, {"export-dxf", "meshes"}, {}, kFrontView},
        {3, {"export-dxf", "curves"}, {}, kFrontView},
        {4, {"export-iges"}, {}, kFrontView},
        {5, {"export-rib"}, {}, k3DView},
        {5, {"export-rib"}, {"--view", "right"}, kRightView},
        {5, {"export-rib"}, {"--view=top"}, kTopView},
        {6, {"export-stl"}, {}, kFrontView},
    };
    for (const char* design :
         {"every_class.orv", "surface_loops.orv", "nested_boolean.orv", "jewel.orv"}) {
        const std::string fixture = testing::DesignFixturePath(design);
        for (const auto& c : cases) {
            const std::string what = std::string(design) + " " + c.command.back() + " " +
                                     (c.options.empty() ? "" : c.options.back());
            // The design is opened afresh for every case, so nothing an earlier export or layout
            // left in the document can reach the next one.
            ASSERT_EQ(OpenDocument(fixture), OpenOutcome::kOpened) << what;
            Views().SetLayout(1, c.view);
            const std::string window = m_folder.Path() + "window.out";
            // The answers have to be in place before the dispatch, which asks for the file while
            // it runs. Both outputs are named .out, so the format can come only from the chosen
            // filter on one side and from the command on the other.
            m_toolkit.fileAnswers.push_back(window);
            m_toolkit.chosenFilter = c.entry;
            ASSERT_TRUE(DispatchCommand(kCmdFileExport)) << what;

            const std::string headless = m_folder.Path() + "headless.out";
            std::vector<std::string> arguments = c.command;
            arguments.push_back(fixture);
            arguments.push_back(headless);
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const CliRun run = RunCliBesideTheWindow(arguments);
            EXPECT_EQ(run.status, cli::kExitOk) << what << ": " << run.err;

            const std::string bytes = FileBytes(headless);
            // Two exports that both wrote nothing would compare equal, so an empty file has to
            // fail by itself.
            EXPECT_FALSE(bytes.empty()) << what;
            EXPECT_EQ(bytes, FileBytes(window)) << what;
        }
    }
}

// A drawing, and a picture laid in the X/Y plane (the default, or --view top), give the design
// File > Import makes; the window lays every picture there, whatever view is active.
TEST_F(CliExchangeTest, ImportSavesWhatFileImportAppends) {
    // The last two rows differ only in the window's active view and expect the same match with
    // --view top, which shows that the window's view plays no part in an import.
    const struct {
        std::string input;
        std::vector<std::string> options;
        int view;
    } cases[] = {
        {ExchangeFixture("drawing.dxf"), {}, kFrontView},
        {ExchangeFixture("square.bmp"), {}, kFrontView},
        {ExchangeFixture("square.bmp"), {"--view", "top"}, kFrontView},
        {ExchangeFixture("square.bmp"), {"--view", "top"}, kRightView},
    };
    for (const auto& c : cases) {
        // Import appends to the open document, so it starts empty; otherwise the objects of the
        // row before would be saved into window.orv as well.
        NewDocument();
        Views().SetLayout(1, c.view);
        m_toolkit.fileAnswers.push_back(c.input);
        // Filter 1 is the drawing and 2 the picture; the command line has no such choice and is
        // given only the file.
        m_toolkit.chosenFilter = c.input.ends_with(".bmp") ? 2 : 1;
        ASSERT_TRUE(DispatchCommand(kCmdFileImport));
        const std::string window = m_folder.Path() + "window.orv";
        ASSERT_TRUE(WriteDesignFile(window, ObjectList().First()));

        const std::string headless = m_folder.Path() + "headless.orv";
        std::vector<std::string> arguments = {"import", c.input, headless};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCliBesideTheWindow(arguments);
        EXPECT_EQ(run.status, cli::kExitOk) << c.input << ": " << run.err;
        EXPECT_EQ(FileBytes(headless), FileBytes(window)) << c.input << " " << c.view;
        // Equal bytes could also be two designs without objects, so the file is read back and has
        // to hold at least one.
        CObjectChain chain;
        EXPECT_GT(ReadDesignFile(headless, chain).count, 0) << c.input;
    }
}

// --view lays a picture in the plane of that view's screen: front X/Z, right Y/Z, top X/Y (the
// default, as File > Import lays it).
TEST_F(CliExchangeTest, ImportLaysAPictureInThePlaneOfItsView) {
    // Axes are numbered 0 for X, 1 for Y and 2 for Z, as they index a Vec3f below.
    const struct {
        std::vector<std::string> options;
        int across;  // the world axis of the picture's x
        int up;      // the world axis of its rows
    } cases[] = {{{}, 0, 1},
                 {{"--view", "front"}, 0, 2},
                 {{"--view", "right"}, 1, 2},
                 {{"--view", "top"}, 0, 1}};
    for (const auto& c : cases) {
        const std::string headless = m_folder.Path() + "headless.orv";
        std::vector<std::string> arguments = {"import", ExchangeFixture("square.bmp"), headless};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCliBesideTheWindow(arguments);
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        CObjectChain chain;
        // The count has to be checked first: front() needs an object in the chain, and the cast
        // below is unchecked and relies on the picture having become a single curve.
        ASSERT_EQ(ReadDesignFile(headless, chain).count, 1);
        const auto& square = static_cast<const CCurve&>(*chain.Objects().front());
        ModelBox box;
        for (const Vec3f& p : square.m_points)
            box.Add(p);
        // The box around the curve's points is enough to tell the plane: it has extent along two
        // axes and none along the third.
        const Vec3f low = box.min, high = box.max;
        // 4 pixels high become 50 units: the 2-pixel square is 25 across, left of centre.
        EXPECT_FLOAT_EQ(low[c.across], -25.0f) << c.across << c.up;
        // 50 units over 4 pixels are 12.5 a pixel, so the square's 2 pixels give 2 * 12.5 = 25.
        EXPECT_FLOAT_EQ(high[c.up] - low[c.up], 25.0f) << c.across << c.up;
        // The three axis numbers add up to 3, so 3 - across - up is the axis left over: for the
        // front view 3 - 0 - 2 = 1, which is Y. The picture has to be flat along it.
        EXPECT_FLOAT_EQ(high[3 - c.across - c.up] - low[3 - c.across - c.up], 0.0f);
    }
}

// A picture under a drawing's name is read as the picture it is, and standard error says so.
TEST_F(CliExchangeTest, ImportReadsAFileAsWhatItIsAndSaysSo) {
    const std::string picture = m_folder.Path() + "square.dxf";
    std::filesystem::copy_file(ExchangeFixture("square.bmp"), picture);
    const std::string headless = m_folder.Path() + "headless.orv";
    const CliRun run = RunCliBesideTheWindow({"import", picture, headless});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    // Standard error is compared whole, so the notice has to be the only thing said, and it goes
    // with a status of success.
    EXPECT_EQ(run.err, "orvane-cli: " + picture +
                           ": Read as Windows BMP (*.bmp), which the file is, not as DXF "
                           "(*.dxf).\n");
    CObjectChain chain;
    EXPECT_EQ(ReadDesignFile(headless, chain).count, 1);
}

// Each row pairs an exit code with a part of the message: kExitNotWritten for an output that
// cannot be made, kExitUnreadable for an input that gives nothing, kExitUsage for arguments
// refused. Only a part is searched for, since the text around it holds paths or further help.
TEST_F(CliExchangeTest, WhatCannotBeReadOrWrittenEndsWithItsMessageAndCode) {
    const std::string design = testing::DesignFixturePath("every_class.orv");
    const std::string notDxf = m_folder.Path() + "notes.dxf";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the command reads it.
    std::ofstream(notDxf) << "shopping list: gold wire, 2 pearls\n";
    const std::string out = m_folder.Path() + "out.orv";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string said;
    } cases[] = {
        {{"export-stl", design, m_folder.Path() + "no/such/folder/ring.stl"},
         cli::kExitNotWritten,
         "Cannot write to file!!! (No such file or directory)"},
        {{"export-iges", design, m_folder.Path()}, cli::kExitNotWritten, "Cannot write to file!!!"},
        {{"import", m_folder.Path() + "gone.dxf", out},
         cli::kExitUnreadable,
         "gone.dxf: Cannot read the file " + m_folder.Path() +
             "gone.dxf! (No such file or directory)"},
        {{"import", notDxf, out}, cli::kExitUnreadable, "Nothing in the file could be imported!"},
        {{"import", ExchangeFixture("broken.bmp"), out},
         cli::kExitUnreadable,
         "The bitmap is damaged: its pixel data is cut short!"},
        {{"import", ExchangeFixture("drawing.dxf"), m_folder.Path() + "no/such/folder/out.orv"},
         cli::kExitNotWritten,
         "Cannot write to file!!! (No such file or directory)"},
        {{"import", ExchangeFixture("drawing.dxf"), m_folder.Path() + "."},
         cli::kExitNotWritten,
         "Cannot write to file!!! (Is a directory)"},
        {{"import", design, out}, cli::kExitUsage, "name a .dxf drawing or a .bmp picture"},
        {{"import", notDxf, out, "--view", "3d"}, cli::kExitUsage, "usage: orvane-cli import"},
        {{"export-rib", design, out, "--view", "side"}, cli::kExitUsage, "usage: orvane-cli"},
        {{"export-iges", design}, cli::kExitUsage, "usage: orvane-cli export-iges"},
    };
    // The import rows with 3d and the export row with side are both refused, but for different
    // reasons: 3d is a view export-rib knows and import does not, while side is no view of either.
    for (const auto& c : cases) {
        const CliRun run = RunCliBesideTheWindow(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // The rows that name out share this one path and all of them fail, so a file found here would
    // have been left by one of them.
    std::ifstream written(out);
    EXPECT_FALSE(written.is_open());  // a failed import writes no design
}

// Two kinds of omission end differently. A facet with a number that is not finite is left out and
// the run fails with kExitNonFinite, though the file is still written; an object the format has no
// form for is only reported, and the run succeeds.
TEST_F(CliExchangeTest, WhatAWrittenFileLeftOutIsSaidAndNonFiniteNumbersFail) {
    auto mesh = std::make_unique<CPolyMesh>();
    // The mesh is one triangle with one infinite coordinate, so leaving out that facet leaves out
    // everything.
    mesh->m_points = {{0, 0, 0}, {1, std::numeric_limits<float>::infinity(), 0}, {0, 1, 0}};
    mesh->m_basePoints = mesh->m_points;
    mesh->m_faceSizes = {3};
    mesh->m_faceIndices = {0, 1, 2};
    AppendObject(std::move(mesh));
    const std::string design = m_folder.Path() + "broken.orv";
    // The infinity has to survive the design file, since the command reads the mesh from there and
    // not from the window's document.
    ASSERT_TRUE(WriteDesignFile(design, ObjectList().First()));

    const std::string stl = m_folder.Path() + "broken.stl";
    const CliRun skipped = RunCliBesideTheWindow({"export-stl", design, stl});
    EXPECT_EQ(skipped.status, cli::kExitNonFinite);
    EXPECT_EQ(skipped.err, "orvane-cli: " + stl +
                               ": 1 facet(s) or line(s) with numbers that are not finite were "
                               "left out!\n");
    // What is left is a complete STL file with no facets between its first and last line.
    EXPECT_EQ(FileBytes(stl), "solid orvane\r\nendsolid\r\n");

    const CliRun leftOut =
        RunCliBesideTheWindow({"export-iges", design, m_folder.Path() + "a.igs"});
    EXPECT_EQ(leftOut.status, cli::kExitOk);
    EXPECT_NE(leftOut.err.find("no IGES form"), std::string::npos) << leftOut.err;
}

// Standard output sent to a file while the object lives, as a shell redirects it.
class CStandardOutputToFile {
public:
    // The switch is made on the descriptor, so it catches whatever reaches standard output by any
    // route in the process. The flush comes first because text still in stdio's buffer would
    // otherwise land in the file.
    explicit CStandardOutputToFile(const std::string& path) {
        std::fflush(stdout);
        // This duplicate keeps the real standard output open while descriptor 1 points at the
        // file; the destructor needs it to switch back.
        m_saved = dup(STDOUT_FILENO);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        dup2(fd, STDOUT_FILENO);
        // Descriptor 1 now holds the file open by itself, so the first descriptor is no longer
        // needed.
        close(fd);
    }
    ~CStandardOutputToFile() {
        // Text buffered during the object's life belongs in the file, so it is flushed before the
        // descriptor is switched back.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    CStandardOutputToFile(const CStandardOutputToFile&) = delete;
    CStandardOutputToFile& operator=(const CStandardOutputToFile&) = delete;

private:
    int m_saved = -1;
};

// OUT "-" streams the file to standard output, the reports staying on standard error, and
// DESIGN "-" reads standard input: a pipeline gets the bytes a file would.
TEST_F(CliExchangeTest, MinusStreamsAnExportToStandardOutputAndReadsStandardInput) {
    // The design is taken both as a path and as bytes: the path feeds the run that writes a file,
    // the bytes stand in for standard input in the piped run.
    const std::string design = testing::DesignFixturePath("every_class.orv");
    const std::vector<std::uint8_t> designBytes = testing::DesignFixture("every_class.orv");
    // The first element spells out its type, which the bare braces after it then take on.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"export-stl"},
                                                    {"export-dxf", "faces"},
                                                    {"export-dxf", "meshes"},
                                                    {"export-dxf", "curves"},
                                                    {"export-iges"},
                                                    {"export-rib"}}) {
        const std::string what = command.back();
        std::vector<std::string> toFile = command;
        toFile.insert(toFile.end(), {design, m_folder.Path() + "file.out"});
        const CliRun file = RunCliBesideTheWindow(toFile);
        ASSERT_EQ(file.status, cli::kExitOk) << what << ": " << file.err;

        std::vector<std::string> piped = command;
        piped.insert(piped.end(), {"-", "-"});
        std::istringstream in(std::string(designBytes.begin(), designBytes.end()));
        const std::string captured = m_folder.Path() + "stdout.out";
        // Declared outside the block so that the result outlives the redirection. The checks come
        // after the block, since what a failing check prints to standard output would otherwise go
        // into the captured file.
        CliRun run{};
        {
            const CStandardOutputToFile redirect(captured);
            run = RunCliWith(piped, in);
        }
        // This run does not go through RunCliBesideTheWindow, so the window's library is made the
        // current one again here and each command starts from it.
        SetCurrentGemLibrary(&m_program.m_gems);
        EXPECT_EQ(run.status, cli::kExitOk) << what << ": " << run.err;
        // run.out holds what the command printed through the stream it was handed. The exported
        // bytes go to the process's standard output instead and are found in the captured file.
        EXPECT_EQ(run.out, "") << what;
        EXPECT_FALSE(FileBytes(captured).empty()) << what;
        EXPECT_EQ(FileBytes(captured), FileBytes(m_folder.Path() + "file.out")) << what;
        // The same report, naming the stream instead of the file.
        const std::string named = "orvane-cli: " + m_folder.Path() + "file.out: ";
        if (file.err.empty()) {
            EXPECT_EQ(run.err, "") << what;
            continue;
        }
        // rfind with position 0 can match only at the very start, so this asks whether the report
        // begins with the file's name.
        ASSERT_EQ(file.err.rfind(named, 0), 0u) << file.err;
        // Only the name at the front may differ: for "orvane-cli: PATH: TEXT" the piped run has to
        // say "orvane-cli: standard output: TEXT", with TEXT the same to the letter.
        EXPECT_EQ(run.err, "orvane-cli: standard output: " + file.err.substr(named.size())) << what;
    }
}

// A trim loop of a damaged file far beyond int's range on either side trims nothing: the faces
// written are those of the same sheet untrimmed (and no cell index is taken from it).
TEST_F(CliExchangeTest, TrimLoopsBeyondIntTrimNothingInTheFacetExports) {
    // The sheet is a unit square of 2 by 2 points in the plane z = 0. It is written once before it
    // has a loop, and that file is what both far loops are measured against.
    auto sheet = std::make_unique<CSurface>();
    sheet->m_uCount = sheet->m_vCount = 2;
    sheet->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    sheet->m_basePoints = sheet->m_points;
    const std::string plain = m_folder.Path() + "plain.orv";
    ASSERT_TRUE(WriteDesignFile(plain, sheet.get()));
    // int ends near 2.147e9, so 3e9 lies beyond it on either side.
    for (const float far : {-3e9f, 3e9f}) {
        TrimLoop loop;
        loop.closed = 1;
        // The loop is a rectangle of u, v pairs, 512 wide and 4 high. Floats near 3e9 are 256
        // apart, so adding 512 moves exactly two steps; adding 1 would round back to far and leave
        // a loop of no width.
        loop.uv = {far, 2, far + 512, 2, far + 512, 6, far, 6};
        // The list is replaced, not added to, so the second pass holds the positive loop alone.
        sheet->m_trimLoops = {loop};
        const std::string design = m_folder.Path() + "far.orv";
        ASSERT_TRUE(WriteDesignFile(design, sheet.get()));
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"export-stl"}, {"export-dxf", "faces"}}) {
            std::vector<std::string> trimmed = command, untrimmed = command;
            trimmed.insert(trimmed.end(), {design, m_folder.Path() + "far.out"});
            untrimmed.insert(untrimmed.end(), {plain, m_folder.Path() + "plain.out"});
            const CliRun run = RunCliBesideTheWindow(trimmed);
            EXPECT_EQ(run.status, cli::kExitOk) << far << " " << command[0] << ": " << run.err;
            ASSERT_EQ(RunCliBesideTheWindow(untrimmed).status, cli::kExitOk);
            EXPECT_EQ(FileBytes(m_folder.Path() + "far.out"),
                      FileBytes(m_folder.Path() + "plain.out"))
                << far << " " << command[0];
        }
    }
}

// Help needs no window or document, so this is a plain test without the fixture.
TEST(CliExchangeHelp, EveryExchangeCommandHasItsLineAndItsOwnHelp) {
    const CliRun help = RunCliWith({"--help"});
    for (const char* command : {"export-iges DESIGN.orv|- OUT.igs|-",
                                "export-rib DESIGN.orv|- OUT.rib|- [--view front|right|top|3d]",
                                "import DRAWING.dxf|PICTURE.bmp OUT.orv [--view front|right|top]"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    EXPECT_NE(help.out.find("5 the output file could"), std::string::npos);
    // Asked after a command, --help succeeds and its text starts straight away with that command's
    // line, with no heading before it.
    const CliRun own = RunCliWith({"export-rib", "--help"});
    EXPECT_EQ(own.status, cli::kExitOk);
    EXPECT_EQ(own.out.rfind("  export-rib DESIGN.orv|- OUT.rib|-", 0), 0u) << own.out;
    EXPECT_NE(own.out.find("OUT - to standard output"), std::string::npos) << own.out;
    // The line break is part of the text searched for, so wrapping the help differently fails this
    // check even if no word changes.
    EXPECT_NE(help.out.find("A DESIGN of - is read from standard\ninput"), std::string::npos);
}

}  // namespace
}  // namespace orvane
