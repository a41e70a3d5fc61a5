// File > Export on the real main window writes RIB scenes and IGES files through the save
// dialog's entries.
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
#include "shell/resource_ids.h"

namespace orvane {

class SurfaceExportWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // Exports a two by two surface with pinned ends (its phantoms make a 4 x 4 net, point
    // (i, j) at (i - 1, j - 1, 0)) through the filter entry, and returns the file's bytes.
    QByteArray ExportSurface(const QString& filter, const QString& name) {
        RunOneShot([] {
            auto s = std::make_unique<CSurface>();
            s->m_uCount = s->m_vCount = 2;
            s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
            s->m_basePoints = s->m_points;
            AppendObject(std::move(s));
        });
        const QString path = m_folder.filePath(name);
        WhenFileDialogOpens(path, filter);
        Choose(kCmdFileExport);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { StartShownWithUndoHistory(m_folder.path().toStdString() + "/"); }

    void cleanup() { StopProgram(); }

    void exportWritesASurfaceAsAPatch() {
        const QByteArray text = ExportSurface("RIB (*.rib)", "scene.rib");
        QVERIFY(text.startsWith("##RenderMan RIB\r\nversion 3.03\r\n"));
        QVERIFY(
            text.contains("AttributeBegin\r\nNuPatch\r\n"
                          "4 4 [-3 -2 -1 0 1 2 3 4 ] 0 1\r\n"
                          "4 4 [-3 -2 -1 0 1 2 3 4 ] 0 1\r\n"
                          "\"P\" [\r\n-1 -1 0\r\n0 -1 0\r\n1 -1 0\r\n2 -1 0\r\n"));
        QVERIFY(text.endsWith("]\r\nAttributeEnd\r\nWorldEnd\r\n"));
    }

    void exportWritesASurfaceAsIges() {
        const QByteArray text = ExportSurface("IGES (*.igs)", "model.igs");
        QVERIFY(text.startsWith("KERV to IGES conversion"));
        QVERIFY(
            text.contains("     128       1       0       1       0       0       0       0       "
                          "0D      1\r\n"));
        QVERIFY(text.contains("  -1.00000,  -1.00000,   0.00000,"));
        QVERIFY(
            text.endsWith("S      1G      2D      2P     50                                        "
                          "T      1\r\n"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::SurfaceExportWidgetTest)
#include "surface_export_widget_test.moc"
