// File > Export's RIB entry through dispatch: the scene of the whole model seen through the
// active view, the purge of deleted objects and a path that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "exported_file.h"
#include "interaction/command_registry.h"
#include "interaction/commands/exchange_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::FileBytes;

// The search resumes one character after each hit, so overlapping matches would count as well.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class RibExportCommandTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;

    // Appends a flat 2 x 2 sheet, the same points serving as net and base net. The state is set
    // through the returned pointer, since ownership has moved to the model by then.
    void AddSheet(ObjectState state) {
        auto s = std::make_unique<CSurface>();
        s->m_uCount = s->m_vCount = 2;
        s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
        s->m_basePoints = s->m_points;
        AppendObject(std::move(s))->m_state = state;
    }
};

TEST_F(RibExportCommandTest, WritesEverySurfaceSeenThroughTheActiveView) {
    AddSheet(kStateHidden);
    AddSheet(kStateDeleted);
    AppendObject(std::make_unique<CCurve>());
    Views().SetLayout(4, 2);
    // Gives the active view's matrix entries of its own, so the expected line would not match a
    // scene written with a default matrix.
    Views().Active().m_viewMatrix.m[12] = 3;
    Views().Active().m_viewMatrix.m[14] = -0.5f;
    const Matrix4f& view = Views().Active().m_viewMatrix;
    char expected[400];
    std::snprintf(expected, sizeof expected,
                  "ConcatTransform [%g %g %g %g %g %g %g %g %g %g %g %g %g %g %g %g]\r\n",
                  double(view.m[0]), double(view.m[1]), double(view.m[2]), double(view.m[3]),
                  double(view.m[4]), double(view.m[5]), double(view.m[6]), double(view.m[7]),
                  double(view.m[8]), double(view.m[9]), double(view.m[10]), double(view.m[11]), 3.0,
                  double(view.m[13]), -0.5, double(view.m[15]));

    const std::string path = m_folder.Path() + "scene.rib";
    // The answer and the filter are queued before the dispatch because the command asks for them
    // while it runs.
    m_toolkit.fileAnswers.push_back(path);
    m_toolkit.chosenFilter = 5;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    const std::string text = FileBytes(path);
    EXPECT_EQ(text.rfind("##RenderMan RIB\r\nversion 3.03\r\n", 0), 0u);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // The hidden sheet is written, the deleted one is gone for good; the curve is empty.
    EXPECT_EQ(Count(text, "NuPatch"), 1u);
    // One block for the hidden sheet and an empty one for the curve.
    EXPECT_EQ(Count(text, "AttributeBegin"), 2u);
    // "WorldEnd" and the line end make the ten characters.
    EXPECT_EQ(text.substr(text.size() - 10), "WorldEnd\r\n");
    EXPECT_EQ(m_snapshots, 1);
    int objects = 0;
    for (CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        ++objects;
    // The export removes the deleted sheet from the model itself, not just from the file, which
    // leaves the hidden sheet and the curve of the three objects added.
    EXPECT_EQ(objects, 2);

    // No answer stands for a dismissed dialog. The command still counts as handled, and the dialog
    // it opened is recorded with its suffix.
    m_toolkit.fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().defaultSuffix, "rib");
}

TEST_F(RibExportCommandTest, UnwritablePathSaysSo) {
    AddSheet(kStateShown);
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "no/such/folder/scene.rib");
    m_toolkit.chosenFilter = 5;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    // Only the start of the message is compared, so text may follow it.
    EXPECT_EQ(m_toolkit.LastStatus().rfind("Cannot write to file!!!", 0), 0u);
    // The failed export must leave the shown sheet in the model.
    EXPECT_NE(ObjectList().First(), nullptr);
}

}  // namespace
}  // namespace orvane
