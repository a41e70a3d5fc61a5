// orvane-cli render: the same bytes as Misc > Render to file of the 3D view after Reset view and
// Zoom All, the options it takes and those it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "display/viewport_set.h"
#include "exchange/bmp_writer.h"
#include "interaction/command_registry.h"
#include "interaction/commands/render_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/bmp_reader.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "shell/file_sink.h"
#include "shell/resource_ids.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::RunCliWith;
using namespace cli;

// Renders one design twice, through the menu command in the test's own view and through the
// command line, and compares the two files byte for byte. WriteDesign fills the object list that
// the view draws and saves the same list for the command line, so both start from one model. The
// view has to be reset and zoomed after that and before the menu command runs. Other tests cover
// defaults, refused options, background pictures and the PNG that the thumbnail command writes.
std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CliRender : public testing::CViewTest {
protected:
    // Two boxes off the origin, so that Zoom All has to move and scale the view.
    std::string WriteDesign() {
        Append(testing::Box({2, 1, 0}, {8, 5, 3}), kStateShown);
        Append(testing::Box({4, 2, 3}, {6, 4, 9}), kStateShown);
        const std::string path = m_folder.Path() + "design.orv";
        EXPECT_TRUE(WriteDesignFile(path, ObjectList().First()).written);
        return path;
    }
    testing::CTempFolder m_folder;
};

TEST_F(CliRender, WritesTheBytesOfRenderToFileInTheFittedView) {
    const std::string design = WriteDesign();
    // The boxes are already in the object list here, which Zoom All needs in order to fit them;
    // resetting afterwards would undo the fit.
    Views().SetLayout(1, k3DView);
    Views().ResetView();
    Views().ZoomAll();
    for (const bool outline : {false, true}) {
        const std::string fromMenu = m_folder.Path() + "menu.bmp";
        // Set before the command is dispatched, because the command asks for these settings while
        // it runs.
        Answer<CRenderRequest>([&](CRenderRequest& request) {
            request.m_settings.fileName = fromMenu;
            request.m_settings.width = 120;
            request.m_settings.height = 90;
            request.m_settings.antialias = 2;
            request.m_settings.kind =
                outline ? PictureKind::OutlineDrawing : PictureKind::ColorImage;
        });
        ASSERT_TRUE(DispatchCommand(kCmdMiscRenderToFile));
        const std::string fromCli = m_folder.Path() + "cli.bmp";
        std::vector<std::string> arguments = {"render", design,        fromCli, "--size",
                                              "120x90", "--antialias", "2"};
        if (outline)
            arguments.push_back("--outline");
        const CliRun run = RunCliWith(arguments);
        ASSERT_EQ(run.status, kExitOk) << run.err;
        const std::vector<char> menuBytes = FileBytes(fromMenu);
        // A 54-byte header, then 90 rows of 120 pixels at 3 bytes, or 360, which is a multiple of
        // 4 and needs no padding: 32454 bytes. Checking the size first also keeps two empty
        // results from passing as equal.
        ASSERT_EQ(menuBytes.size(), 54u + 90u * 360u);
        EXPECT_TRUE(FileBytes(fromCli) == menuBytes) << (outline ? "outline" : "colour");
    }
}

TEST_F(CliRender, DefaultsToA640By480ColourPictureAndRefusesBadOptions) {
    const std::string design = WriteDesign();
    const std::string out = m_folder.Path() + "out.bmp";
    ASSERT_EQ(RunCliWith({"render", design, out}).status, kExitOk);
    const std::optional<Picture> picture = ReadBitmapFile(out);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
    // 200 is the level the bare background shows in the background test below, so another value at
    // the centre means the model was drawn there.
    EXPECT_NE(picture->Pixel(320, 240)[0], 200) << "the fitted model fills the middle";
    // 0x10 is read as width 0 and height 10, not as a hexadecimal number. --sensitivity 20 is
    // refused because --outline is absent; with --outline present, 101 is refused for its value.
    const std::vector<std::vector<std::string>> refused = {
        {"render", design},
        {"render", design, out, "--size", "640"},
        {"render", design, out, "--size", "0x10"},
        {"render", design, out, "--size", "40000x40000"},
        {"render", design, out, "--antialias", "4"},
        {"render", design, out, "--sensitivity", "20"},
        {"render", design, out, "--outline", "--sensitivity", "101"},
        {"render", design, out, "--view", "side"},
    };
    for (const auto& arguments : refused)
        EXPECT_EQ(RunCliWith(arguments).status, kExitUsage) << arguments.back();
    const CliRun unwritable = RunCliWith({"render", design, m_folder.Path() + "no/out.bmp"});
    EXPECT_EQ(unwritable.status, kExitNotWritten);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST_F(CliRender, BackgroundShowsThePictureAsViewBackgroundDoesInRenderToFile) {
    const std::string design = WriteDesign();
    // A 30 x 20 picture whose columns run from red to blue.
    const std::string picturePath = m_folder.Path() + "studio.bmp";
    {
        CFileSink sink(picturePath, SinkMode::kReplace);
        CBmpWriter writer(sink, 30, 20);
        std::vector<Rgb> row(30);
        // Red falls from 255 to 23 and blue rises from 0 to 232 at x = 29, so both stay within a
        // byte. Green is 40 in every column, which the corner check below relies on.
        for (int x = 0; x < 30; ++x)
            row[static_cast<std::size_t>(x)] = {static_cast<std::uint8_t>(255 - 8 * x), 40,
                                                static_cast<std::uint8_t>(8 * x)};
        for (int y = 0; y < 20; ++y)
            writer.WriteRow(row);
        // Commit runs only if Finish succeeded, and the file must be complete before it is read
        // back below.
        ASSERT_TRUE(writer.Finish() && sink.Commit());
    }
    Views().SetLayout(1, k3DView);
    Views().ResetView();
    Views().ZoomAll();
    Views().m_background.picture = ReadBitmapFile(picturePath);
    const std::pair<FitMode, const char*> fits[] = {{FitMode::FitWidthHeight, "stretch"},
                                                    {FitMode::AutoFit, "auto"},
                                                    {FitMode::ActualSize, "actual"}};
    for (const auto& [fit, name] : fits) {
        Views().m_background.fit = fit;
        const std::string fromMenu = m_folder.Path() + "menu.bmp";
        // The command line below gives neither --antialias nor --outline, so the antialias of 1
        // and the untouched kind here have to agree with its defaults.
        Answer<CRenderRequest>([&](CRenderRequest& request) {
            request.m_settings.fileName = fromMenu;
            request.m_settings.width = 120;
            request.m_settings.height = 90;
            request.m_settings.antialias = 1;
        });
        ASSERT_TRUE(DispatchCommand(kCmdMiscRenderToFile));
        const std::string fromCli = m_folder.Path() + "cli.bmp";
        const CliRun run = RunCliWith({"render", design, fromCli, "--size", "120x90",
                                       "--background", picturePath, "--fit", name});
        ASSERT_EQ(run.status, kExitOk) << run.err;
        EXPECT_TRUE(FileBytes(fromCli) == FileBytes(fromMenu)) << name;
        const std::optional<Picture> picture = ReadBitmapFile(fromCli);
        ASSERT_TRUE(picture);
        // The top-left corner shows the picture, except in actual size, where it is small.
        const std::uint8_t* corner = picture->Pixel(0, 89);
        // Row 89 is the top one of 90, as rows count from the bottom. Index 1 is green, which is
        // 40 across the whole picture, so scaling cannot change it; 200 is the plain background.
        // Red or blue would depend on the column that lands in the corner.
        if (fit == FitMode::ActualSize)
            EXPECT_EQ(corner[1], 200) << name;
        else
            EXPECT_EQ(corner[1], 40) << name;
    }
    const std::string out = m_folder.Path() + "out.bmp";
    const std::string damaged = m_folder.Path() + "damaged.bmp";
    // The first two bytes are a valid bitmap signature, so the refusal has to come from what
    // follows them.
    std::ofstream(damaged, std::ios::binary) << "BM not a picture";
    for (const std::string& bad : {damaged, m_folder.Path() + "missing.bmp"}) {
        const CliRun run = RunCliWith({"render", design, out, "--background", bad});
        EXPECT_EQ(run.status, kExitUnreadable) << bad;
        EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
    }
    // --fit without --background is refused even though auto is a valid word; tile is refused with
    // a background present.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"render", design, out, "--fit", "auto"},
          std::vector<std::string>{"render", design, out, "--background", picturePath, "--fit",
                                   "tile"},
          std::vector<std::string>{"render", design, out, "--background"}})
        EXPECT_EQ(RunCliWith(refused).status, kExitUsage) << refused.back();
}

TEST_F(CliRender, ThumbnailIsASquarePngWhateverItsName) {
    const std::string design = WriteDesign();
    // File managers hand over names of their own, not always ending in .png.
    const std::string out = m_folder.Path() + "thumb.tmp";
    const CliRun run = RunCliWith({"thumbnail", "--size", "128", design, out});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const std::vector<char> bytes = FileBytes(out);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // The width and height of the header chunk, big-endian.
    const auto be32 = [&](std::size_t at) {
        // Each byte goes through unsigned char first: where char is signed, a byte of 0x80 or more
        // would otherwise be sign-extended and set the higher bits.
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    // The 8-byte PNG signature and the header chunk's 4-byte length and 4-byte type come first, so
    // the width starts at byte 16 and the height at 20.
    EXPECT_EQ(be32(16), 128u);
    EXPECT_EQ(be32(20), 128u);
    // --size has no default for thumbnail: leaving it out is a usage error, just like zero or a
    // word.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"thumbnail", design, out},
          std::vector<std::string>{"thumbnail", "--size", "0", design, out},
          std::vector<std::string>{"thumbnail", "--size", "big", design, out}})
        EXPECT_EQ(RunCliWith(bad).status, kExitUsage);
}

}  // namespace
}  // namespace orvane
