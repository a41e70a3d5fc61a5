// The file dialogs' '|'-separated filters as Qt name filters.
#include <QTest>

#include "file_filter.h"

namespace orvane {

class FileFilterTest : public QObject {
    Q_OBJECT

private slots:
    void convertsPairs_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("design files") << "Orvane Files (*.orv)|*.orv|All Files (*.*)|*.*|"
                                      << QStringList{"Orvane Files (*.orv)", "All Files (*)"};
        QTest::newRow("several patterns")
            << "Pictures|*.bmp;*.dib|" << QStringList{"Pictures (*.bmp *.dib)"};
        QTest::newRow("half pair dropped")
            << "STL (*.stl)|*.stl|Broken" << QStringList{"STL (*.stl)"};
        QTest::newRow("no description") << "|*.nc|" << QStringList{"*.nc (*.nc)"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void convertsPairs() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(QtNameFilters(filter.toStdString()), expected);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::FileFilterTest)
#include "file_filter_test.moc"
