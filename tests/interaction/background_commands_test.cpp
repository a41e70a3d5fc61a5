// View > Background as dispatched: a picture shown behind the wireframe and behind Shading,
// Blank Screen taking it away, a damaged or missing file leaving it off with a message.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "display/viewport_set.h"
#include "exchange/bmp_writer.h"
#include "interaction/command_registry.h"
#include "interaction/commands/background_dialogs.h"
#include "interaction/temp_folder.h"
#include "shell/file_sink.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/view_test.h"

namespace orvane {
namespace {

// The three channels differ, so a swapped channel order would also show. The colour must not be
// one the view shows at the tested pixel without a picture, or the last check after Blank Screen
// would fail.
constexpr Rgb kPictureColour{10, 120, 230};

class BackgroundCommand : public testing::CViewTest {
protected:
    // A bitmap of one colour, w x h.
    std::string WritePicture(const std::string& name, int w, int h) {
        // Joined without a separator, so the folder's path has to end in one.
        const std::string path = m_folder.Path() + name;
        CFileSink sink(path, SinkMode::kReplace);
        CBmpWriter writer(sink, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
        const std::vector<Rgb> row(static_cast<std::size_t>(w), kPictureColour);
        for (int y = 0; y < h; ++y)
            writer.WriteRow(row);
        // Finish must succeed before Commit is tried. The check is non-fatal because a fatal one
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(writer.Finish() && sink.Commit());
        return path;
    }

    // Queues the answer first, since the dialog is asked for and answered inside DispatchCommand.
    // The lambda holds copies of the arguments.
    void Choose(const std::string& path, bool picture, FitMode fit) {
        Answer<CBackgroundRequest>(
            [=](CBackgroundRequest& request) {
                request.m_fileName = path;
                request.m_picture = picture;
                request.m_fit = fit;
            },
            kDialogOk);
        ASSERT_TRUE(DispatchCommand(kCmdViewBackground));
    }

    static Rgb At(int x, int y) {
        return Views().Device().GetPixel(static_cast<float>(x), static_cast<float>(y));
    }

    testing::CTempFolder m_folder;
};

TEST_F(BackgroundCommand, ShowsThePictureBehindWireframeAndShadingUntilBlankScreen) {
    const std::string path = WritePicture("back.bmp", 40, 20);
    Choose(path, true, FitMode::FitWidthHeight);
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{CBackgroundRequest::kDialogId});
    ASSERT_TRUE(Views().m_background.picture);
    const CViewport& v = Views().Active();
    // The same pixel, a third of the way in from the view's left and top, is read in every mode
    // and again after Blank Screen, so the results compare directly.
    const int cx = v.m_left + v.m_width / 3;
    const int cy = v.m_top + v.m_height / 3;
    EXPECT_EQ(At(cx, cy), kPictureColour) << "wireframe";
    for (const int mode : {kShadingMode, kRenderingMode}) {
        Views().SetDisplayMode(mode);
        EXPECT_EQ(At(cx, cy), kPictureColour) << "mode " << mode;
    }
    // Back to the first mode, so that the final check differs from the first only in the picture.
    Views().SetDisplayMode(kNormalMode);
    // The dialog reopens with the kept settings; Blank Screen takes the picture away.
    const CBackgroundRequest& kept = m_program.KeptDialogSettings<CBackgroundRequest>();
    EXPECT_EQ(kept.m_fileName, path);
    EXPECT_EQ(kept.m_fit, FitMode::FitWidthHeight);
    // The file name is still passed; the picture flag alone turns the background off.
    Choose(path, false, FitMode::FitWidthHeight);
    EXPECT_FALSE(Views().m_background.picture);
    EXPECT_NE(At(cx, cy), kPictureColour);
}

TEST_F(BackgroundCommand, AnUnreadablePictureLeavesTheBackgroundOffWithAMessage) {
    const std::string good = WritePicture("good.bmp", 8, 8);
    const std::string damaged = m_folder.Path() + "damaged.bmp";
    {
        // The inner scope closes the stream, so the bytes are in the file before the command reads
        // it.
        std::ofstream file(damaged, std::ios::binary);
        file << "BM this is no bitmap";
    }
    for (const std::string& bad : {damaged, m_folder.Path() + "missing.bmp", std::string()}) {
        // A good picture is set anew in each round. Otherwise the second and third bad names would
        // find the background already off and prove nothing.
        Choose(good, true, FitMode::AutoFit);
        ASSERT_TRUE(Views().m_background.picture);
        // Cleared after the good picture, so any text found below comes from the bad one.
        m_toolkit.statusTexts.clear();
        Choose(bad, true, FitMode::AutoFit);
        EXPECT_FALSE(Views().m_background.picture) << bad;
        ASSERT_FALSE(m_toolkit.statusTexts.empty()) << bad;
        // rfind from position 0 tests for a prefix, so the message may go on after the resource
        // text.
        EXPECT_EQ(m_toolkit.LastStatus().rfind(LoadResourceString(kStrBackgroundOff), 0), 0u)
            << m_toolkit.LastStatus();
        EXPECT_TRUE(m_toolkit.messages.empty());
    }
}

}  // namespace
}  // namespace orvane
