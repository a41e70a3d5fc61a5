// Glyph outlines from Qt's font engine: straight glyphs as line records, curved TrueType glyphs
// as merged quadratic splines, blanks as an advance only, and true cubics split into quadratics.
#include "glyph_outlines.h"

#include <QFontDatabase>
#include <QTest>
#include <cstdlib>

namespace orvane {

class GlyphOutlinesTest : public QObject {
    Q_OBJECT

private:
    static QFont Font(const char* family) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(100);
        return font;
    }

    // The record's last point, or the start for a contour without records.
    static GlyphPoint End(const GlyphContour& contour) {
        return contour.records.empty() ? contour.start : contour.records.back().points.back();
    }

private slots:
    void initTestCase() {
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
    }

    void straightGlyphIsOneContourOfLines() {
        const GlyphOutline outline = QtGlyphOutline(Font("DejaVu Sans"), 'I');
        QCOMPARE(outline.contours.size(), std::size_t{1});
        QVERIFY(outline.advance > 10 && outline.advance < 100);
        const GlyphContour& contour = outline.contours[0];
        QCOMPARE(contour.records.size(), std::size_t{1});
        QCOMPARE(contour.records[0].kind, GlyphRecordKind::Line);
        QVERIFY(contour.records[0].points.size() >= 3);
        std::int32_t top = 0;
        for (const GlyphPoint& p : contour.records[0].points)
            top = std::max(top, p.y);
        QVERIFY(top > 50 * 65536);  // y grows upwards: the stem stands above the baseline
    }

    void curvedGlyphHasMergedQuadraticSplines() {
        const GlyphOutline outline = QtGlyphOutline(Font("DejaVu Sans"), 'O');
        QCOMPARE(outline.contours.size(), std::size_t{2});
        std::size_t longest = 0;
        for (const GlyphContour& contour : outline.contours) {
            for (const GlyphRecord& record : contour.records) {
                QCOMPARE(record.kind, GlyphRecordKind::QuadraticSpline);
                longest = std::max(longest, record.points.size());
            }
        }
        QVERIFY(longest > 2);  // off-curve points in a row, as the font stores them
    }

    void blankHasOnlyAnAdvance() {
        const GlyphOutline outline = QtGlyphOutline(Font("DejaVu Sans"), ' ');
        QVERIFY(outline.contours.empty());
        QVERIFY(outline.advance > 0);
    }

    void cubicOutlinesCloseUp() {
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK TC")))
            QSKIP("Noto Sans CJK TC is not installed");
        const GlyphOutline outline = QtGlyphOutline(Font("Noto Sans CJK TC"), 0x306E);  // の
        QVERIFY(!outline.contours.empty());
        for (const GlyphContour& contour : outline.contours) {
            const GlyphPoint end = End(contour);
            QVERIFY(std::abs(end.x - contour.start.x) < 65536);
            QVERIFY(std::abs(end.y - contour.start.y) < 65536);
        }
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::GlyphOutlinesTest)
#include "glyph_outlines_test.moc"
