// File > Export on the real main window writes a IGES file through the save dialog.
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

// Takes one surface from the object list through the save dialog to the bytes on disk. init points
// the undo history at the temporary folder that also receives the exported file. The dialog
// handler has to be armed before Choose, because the file is read as soon as Choose returns.
constexpr int kExportCommand = 32926;

}  // namespace

class IgesExportWidgetTest : public CProgramWindowTest {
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

    void exportWritesASurfaceAsIges() {
        RunOneShot([] {
            // Two by two with pinned ends: the phantoms make a 4 x 4 net, point (i, j) at
            // (i - 1, j - 1, 0).
            auto s = std::make_unique<CSurface>();
            s->m_uCount = s->m_vCount = 2;
            // The second coordinate runs fastest: (0,0), (0,1), (1,0), (1,1).
            s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
            s->m_basePoints = s->m_points;
            AppendObject(std::move(s));
        });
        const QString path = m_folder.filePath("model.igs");
        // The handler fills in the entry and the path but does not accept the dialog itself.
        WhenDialogOpens([path](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            files->selectNameFilter("IGES (*.igs)");
            files->selectFile(path);
        });
        Choose(kExportCommand);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("KERV to IGES conversion"));
        // Entity type 128 is a rational B-spline surface. Nine fields of 8 columns make 72, and
        // "D" with a 7-column sequence number completes the 80-column record.
        QVERIFY(
            text.contains("     128       1       0       1       0       0       0       0       "
                          "0D      1\r\n"));
        // Net point (0, 0) lies at (0 - 1, 0 - 1, 0), so a phantom is written out and not just the
        // four given points.
        QVERIFY(text.contains("  -1.00000,  -1.00000,   0.00000,"));
        QVERIFY(
            text.endsWith("S      1G      2D      2P     50                                        "
                          "T      1\r\n"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::IgesExportWidgetTest)
#include "iges_export_widget_test.moc"
