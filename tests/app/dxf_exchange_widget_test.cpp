// File > Export and Import with DXF on the real main window: the save dialog's PolyLine and
// Curves entries pick their kinds, and a drawing's circle comes back as a curve.
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "program_window_test.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// The tests send known geometry out through File > Export, or a small handwritten drawing in
// through File > Import, and compare bytes or points. WhenFileDialogOpens is given the path and
// filter before Choose opens the dialog. Both export filters end in the same extension, so the
// filter text, not the file name, decides which format is written.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing export fails the content
    // checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DxfExchangeWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() { StartShownWithUndoHistory(m_folder.path().toStdString() + "/"); }

    void cleanup() { StopProgram(); }

    void exportWritesTheChosenDxfKind() {
        RunOneShot([] {
            auto mesh = std::make_unique<CPolyMesh>();
            mesh->m_points = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}};
            mesh->m_basePoints = mesh->m_points;
            mesh->m_faceSizes = {3};
            // The indices of all faces follow one another, and m_faceSizes tells how many belong
            // to each. Here one face of 3 uses all three.
            mesh->m_faceIndices = {0, 1, 2};
            AppendObject(std::move(mesh));
            auto curve = std::make_unique<CCurve>();
            curve->m_points = {{0, 0, 0}, {1, 2, 0}};
            curve->m_basePoints = curve->m_points;
            curve->m_steps = 0;
            AppendObject(std::move(curve));
        });
        const QString meshes = m_folder.filePath("mesh.dxf");
        WhenFileDialogOpens(meshes, "DXF (*.dxf) PolyLine (*.dxf)");
        Choose(kCmdFileExport);
        const QByteArray text = FileBytes(meshes);
        QVERIFY(text.startsWith("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nPOLYLINE\r\n8\r\n1\r\n"));
        // In a DXF polyface mesh, group 71 holds the vertex count and 72 the face count: 3 points
        // and 1 face.
        QVERIFY(text.contains("71\r\n3\r\n72\r\n1\r\n"));
        QVERIFY(!text.contains("3DFACE"));
        QVERIFY(text.endsWith("0\r\nENDSEC\r\n0\r\nEOF\r\n"));

        const QString curves = m_folder.filePath("curves.dxf");
        WhenFileDialogOpens(curves, "DXF (*.dxf) Curves (*.dxf)");
        Choose(kCmdFileExport);
        // The first line is the point count, and each point is written as x and y without its z.
        // The mesh is still in the document but leaves no trace in this file.
        QCOMPARE(FileBytes(curves), QByteArray("2\r\n0 0\r\n1 2\r\n-2\r\n"));
    }

    void importReadsACircleIntoACurve() {
        const QString path = m_folder.filePath("drawing.dxf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n1.0\r\n20\r\n"
            "0.0\r\n30\r\n0.0\r\n40\r\n2.707107\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
        // Closing writes out the buffered bytes before the import reads the file.
        file.close();
        WhenFileDialogOpens(path, "DXF (*.dxf)");
        Choose(kCmdFileImport);
        auto* curve = dynamic_cast<CCurve*>(ObjectList().First());
        QVERIFY(curve);
        QCOMPARE(curve->m_points.size(), size_t{8});
        QCOMPARE(curve->m_closed, 1);
        // The points lie outside the circle they describe. With 8 of them at radius 3, uniform
        // cubic B-spline weights give (4 + 2 * cos 45°) / 6 * 3 = 2.707107, the radius in the
        // file. The centre x of 1 then puts the first point at 4.
        QVERIFY(qAbs(curve->m_points[0].x - 4.0f) < 1e-4f);  // radius 3 about x = 1
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::DxfExchangeWidgetTest)
#include "dxf_exchange_widget_test.moc"
