// File > Export on the real main window writes a RIB scene through the save dialog.
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "program_window_test.h"

namespace orvane {
namespace {

// Exports a document holding one surface through the RIB entry of the save dialog and compares the
// file's text. The command is chosen by this number, and the handler for its modal dialog is
// queued beforehand.
constexpr int kExportCommand = 32926;

}  // namespace

class RibExportWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() {
        StartProgram([this] { StartUndoHistory(m_folder.path().toStdString() + "/"); });
        m_frame->RefreshCommandStates();
        ShowFrame();
        WriteSnapshot();
    }

    void cleanup() { StopProgram(); }

    void exportWritesASurfaceAsAPatch() {
        RunOneShot([] {
            // Two by two with pinned ends: the phantoms make a 4 x 4 net, point (i, j) at
            // (i - 1, j - 1, 0).
            auto s = std::make_unique<CSurface>();
            s->m_uCount = s->m_vCount = 2;
            // The second index runs fastest: point (i, j) sits at i * 2 + j, so (1, 0) is the
            // third entry.
            s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
            s->m_basePoints = s->m_points;
            AppendObject(std::move(s));
        });
        const QString path = m_folder.filePath("scene.rib");
        // Queue this before Choose(): the trigger does not return while the dialog is open, so the
        // timer has to fire inside the dialog's own event loop.
        WhenDialogOpens([path](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            files->selectNameFilter("RIB (*.rib)");
            files->selectFile(path);
        });
        Choose(kExportCommand);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("##RenderMan RIB\r\nversion 3.03\r\n"));
        // Each direction has 4 points of order 4, hence 4 + 4 = 8 knots, drawn over the range 0 to
        // 1. In "P" the first index runs fastest: x goes from -1 to 2 while y stays at -1.
        QVERIFY(
            text.contains("AttributeBegin\r\nNuPatch\r\n"
                          "4 4 [-3 -2 -1 0 1 2 3 4 ] 0 1\r\n"
                          "4 4 [-3 -2 -1 0 1 2 3 4 ] 0 1\r\n"
                          "\"P\" [\r\n-1 -1 0\r\n0 -1 0\r\n1 -1 0\r\n2 -1 0\r\n"));
        QVERIFY(text.endsWith("]\r\nAttributeEnd\r\nWorldEnd\r\n"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::RibExportWidgetTest)
#include "rib_export_widget_test.moc"
