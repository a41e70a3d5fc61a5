// Misc > Render to file as dispatched: the picture of the active view written with the kept
// settings, an unwritable name said in the program's message box, a Cancel that writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/render_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/bmp_reader.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Box;

// Runs the two commands that write bitmaps, render to file and save views, and checks what reaches
// the disk, the kept settings and the message box. A test first queues its answer, through
// AnswerRender for the render dialog or in m_toolkit.fileAnswers for the file dialog, because the
// dispatch uses that answer while it runs. It then reads the file back with ReadBitmapFile or
// looks in m_toolkit.messages. File names are built on m_folder's path, and its "missing"
// subfolder is never created, which gives the failing cases a name that cannot be opened.
class PictureCommands : public testing::CViewTest {
protected:
    // The lambda runs later, inside the dispatch, so it captures copies; a reference to name would
    // dangle when the caller passes a temporary string.
    void AnswerRender(const std::string& name, int w, int h, int code = kDialogOk) {
        Answer<CRenderRequest>(
            [=](CRenderRequest& request) {
                request.m_settings.fileName = name;
                request.m_settings.width = w;
                request.m_settings.height = h;
            },
            code);
    }
    testing::CTempFolder m_folder;
};

TEST_F(PictureCommands, RenderToFileWritesTheActiveViewWithTheKeptSettings) {
    Append(Box({-3, -3, -3}, {3, 3, 3}), kStateShown);
    const std::string name = m_folder.Path() + "view.bmp";
    AnswerRender(name, 64, 40);
    ASSERT_TRUE(DispatchCommand(kCmdMiscRenderToFile));
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{CRenderRequest::kDialogId});
    EXPECT_TRUE(m_toolkit.messages.empty());
    const std::optional<Picture> picture = ReadBitmapFile(name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 40);
    EXPECT_EQ(m_program.KeptDialogSettings<CRenderRequest>().m_settings.width, 64);

    // The first picture has to go, or the check after the Cancel would find that one.
    std::filesystem::remove(name);
    AnswerRender(name, 64, 40, kDialogCancel);
    DispatchCommand(kCmdMiscRenderToFile);
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(PictureCommands, AnUnwritableRenderFileSaysSo) {
    AnswerRender(m_folder.Path() + "missing/view.bmp", 16, 16);
    // A failed write still counts as a dispatched command, so the failure shows only in the
    // message.
    ASSERT_TRUE(DispatchCommand(kCmdMiscRenderToFile));
    ASSERT_EQ(m_toolkit.messages.size(), 1u);
    EXPECT_NE(m_toolkit.messages[0].find(LoadResourceString(kStrCannotWrite)), std::string::npos);
}

TEST_F(PictureCommands, SaveViewsWritesTheActiveViewportOrTheWholeAreaOfFour) {
    Append(Box({-3, -3, -3}, {3, 3, 3}), kStateShown);
    const std::string name = m_folder.Path() + "views.bmp";
    // Both layouts save under the same name, so the second pass also overwrites an existing file.
    for (const int layout : {1, 4}) {
        Views().SetLayout(layout, kFrontView);
        RedrawAll();
        m_toolkit.fileAnswers.push_back(name);
        ASSERT_TRUE(DispatchCommand(kCmdFileSaveViews));
        ASSERT_EQ(m_toolkit.fileDialogs.back().title, "Save Views");
        EXPECT_EQ(m_toolkit.fileDialogs.back().defaultName, "orvn.bmp");
        const std::optional<Picture> picture = ReadBitmapFile(name);
        ASSERT_TRUE(picture);
        // The start values are beyond any screen position, so the first viewport replaces them
        // all. Right and bottom are exclusive: viewports at 0 and 204, each 200 wide, give 404 - 0
        // = 404, the gap between them included.
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
        Views().ForEachShown([&](CViewport& v) {
            left = std::min(left, v.m_left);
            right = std::max(right, v.m_left + v.m_width);
            top = std::min(top, v.m_top);
            bottom = std::max(bottom, v.m_top + v.m_height);
        });
        EXPECT_EQ(picture->width, right - left) << "layout " << layout;
        EXPECT_EQ(picture->height, bottom - top) << "layout " << layout;
        // The file's top row is the screen's top row of the area.
        const Rgb top_left =
            Views().Device().GetPixel(static_cast<float>(left), static_cast<float>(top));
        // Rows count from the bottom, as a BMP stores them, so the last row is the top one. Its
        // bytes run blue, green, red, hence the falling indices below.
        const std::uint8_t* saved = picture->Pixel(0, picture->height - 1);
        EXPECT_EQ(saved[2], top_left.r);
        EXPECT_EQ(saved[1], top_left.g);
        EXPECT_EQ(saved[0], top_left.b);
    }
    EXPECT_TRUE(m_toolkit.messages.empty());
    // Cancel writes nothing; an unwritable name says so.
    m_toolkit.fileAnswers.push_back(std::nullopt);
    DispatchCommand(kCmdFileSaveViews);
    EXPECT_TRUE(m_toolkit.messages.empty());
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "missing/views.bmp");
    DispatchCommand(kCmdFileSaveViews);
    // Messages pile up over the whole test; the empty check after the Cancel ties this single one
    // to the last dispatch.
    ASSERT_EQ(m_toolkit.messages.size(), 1u);
    EXPECT_NE(m_toolkit.messages[0].find(LoadResourceString(kStrCannotWrite)), std::string::npos);
}

}  // namespace
}  // namespace orvane
