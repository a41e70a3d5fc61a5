// The file dialogs' '|'-separated filters as Qt name filters, and the suffix each entry gives
// a bare name.
#include <QTest>

#include "file_filter.h"

namespace orvane {

// Checks two string conversions against tables of literals: QtNameFilters takes a whole filter
// string, SuffixOfNameFilter a single entry in the form the first one returns. Qt Test runs a
// _data slot before the slot of the same name, then calls that slot once per row, so a new case
// needs a row and no new code. The QFETCH names and types have to match the columns added there.
class FileFilterTest : public QObject {
    Q_OBJECT

private slots:
    void convertsPairs_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The bracketed part is rebuilt from the pattern: "*.*" comes back as "*", and the closing
        // '|' adds no empty entry.
        QTest::newRow("design files") << "Orvane Files (*.orv)|*.orv|All Files (*.*)|*.*|"
                                      << QStringList{"Orvane Files (*.orv)", "All Files (*)"};
        QTest::newRow("several patterns")
            << "Pictures|*.bmp;*.dib|" << QStringList{"Pictures (*.bmp *.dib)"};
        // "Broken" has no pattern after it and is dropped, while the full pair before it survives.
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

    void suffixOfAnEntry_data() {
        QTest::addColumn<QString>("nameFilter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "STL (*.stl)"
                               << "stl";
        QTest::newRow("description with brackets") << "DXF (*.dxf) PolyLine (*.dxf)"
                                                   << "dxf";
        QTest::newRow("first of several") << "Pictures (*.bmp *.dib)"
                                          << "bmp";
        QTest::newRow("every file") << "All Files (*)"
                                    << "";
        // Text before the star means that appending "dxf" alone would not match the pattern, so
        // the suffix is empty.
        QTest::newRow("not a plain suffix") << "Rings (ring*.dxf)"
                                            << "";
        QTest::newRow("no patterns") << "Broken"
                                     << "";
    }

    void suffixOfAnEntry() {
        QFETCH(QString, nameFilter);
        QFETCH(QString, suffix);
        QCOMPARE(SuffixOfNameFilter(nameFilter), suffix);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::FileFilterTest)
#include "file_filter_test.moc"
