// File > Export and Import on the real main window: an STL written through the save dialog, a
// bare name given the chosen entry's suffix, and a bitmap traced into a curve in the plane of
// the view through the open dialog.
#include <QFile>
#include <QFileDialog>
#include <QImage>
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

class ExchangeWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() { StartShownWithUndoHistory(m_folder.path().toStdString() + "/"); }

    void cleanup() { StopProgram(); }

    void exportWritesTheModelAsStl() {
        RunOneShot([] {
            auto mesh = std::make_unique<CPolyMesh>();
            mesh->m_points = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}};
            mesh->m_basePoints = mesh->m_points;
            mesh->m_faceSizes = {3};
            mesh->m_faceIndices = {0, 1, 2};
            AppendObject(std::move(mesh));
        });
        const QString path = m_folder.filePath("triangle.stl");
        WhenFileDialogOpens(path, "STL (*.stl)");
        Choose(kCmdFileExport);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("solid orvane\r\n"
                                            "    facet normal 0 -1 0\r\n"
                                            "        outer loop\r\n"
                                            "            vertex 0 0 0\r\n"
                                            "            vertex 2 0 0\r\n"
                                            "            vertex 0 0 2\r\n"
                                            "        endloop\r\n"
                                            "    endfacet\r\n"
                                            "endsolid\r\n"));
    }

    void exportGivesABareNameTheSuffixOfTheChosenEntry() {
        // DXF 3DFace is the remembered entry; the user picks STL and types a bare name.
        const QString typed = m_folder.filePath("ring");
        WhenFileDialogOpens(typed, "STL (*.stl)");
        Choose(kCmdFileExport);
        QVERIFY(!QFile::exists(typed));
        QFile file(typed + ".stl");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("solid orvane\r\nendsolid\r\n"));
    }

    void importTracesABitmapIntoACurve_data() {
        QTest::addColumn<int>("viewCommand");
        QTest::addColumn<int>("upAxis");  // the world axis the picture's rows run along
        // The window lays a picture in the X/Y plane whatever the view; orvane-cli's --view
        // chooses another.
        QTest::newRow("front view") << kCmdViewFront << 1;
        QTest::newRow("top view") << kCmdViewTop << 1;
    }

    void importTracesABitmapIntoACurve() {
        QFETCH(int, viewCommand);
        QFETCH(int, upAxis);
        QImage picture(40, 20, QImage::Format_RGB888);
        picture.fill(Qt::white);
        for (int y = 5; y < 15; ++y)
            for (int x = 10; x < 20; ++x)
                picture.setPixelColor(x, y, Qt::black);
        const QString path = m_folder.filePath("mark.bmp");
        QVERIFY(picture.save(path, "BMP"));
        Choose(viewCommand);
        WhenFileDialogOpens(path, "Windows BMP (*.bmp)");
        Choose(kCmdFileImport);
        auto* curve = dynamic_cast<CCurve*>(ObjectList().First());
        QVERIFY(curve);
        QCOMPARE(curve->m_points.size(), size_t{4});
        QCOMPARE(curve->m_closed, 1);
        // 20 pixels high become 50 units: the 10-pixel square is 25 across, left of centre.
        QCOMPARE(curve->m_points[0].x, -25.0f);
        QCOMPARE(curve->m_points[1].x, 0.0f);
        QCOMPARE(curve->m_points[2][upAxis] - curve->m_points[0][upAxis], 25.0f);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::ExchangeWidgetTest)
#include "exchange_widget_test.moc"
