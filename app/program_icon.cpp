// ProgramIcon: a ring with a cut stone, scaled to each icon size.
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvane {
namespace {

// The icon is painted as vector shapes on a 64 by 64 design grid and scaled to the wanted size.
// DrawRing paints back to front: band, setting, stone, then highlights. ProgramIconImage gives it
// a transparent image to paint on, and ProgramIcon repeats that for a fixed list of sizes.
void DrawRing(QPainter& painter, int size) {
    painter.setRenderHint(QPainter::Antialiasing);
    // All later coordinates and pen widths are in grid units: at size 16 the factor is 0.25, so
    // the 1.5 outline becomes 0.375 pixels wide.
    painter.scale(size / 64.0, size / 64.0);

    // The band: a thick ellipse seen a little from above.
    QLinearGradient gold(0, 20, 0, 62);
    gold.setColorAt(0.0, QColor(255, 236, 150));
    gold.setColorAt(0.5, QColor(214, 160, 40));
    gold.setColorAt(1.0, QColor(130, 85, 15));
    QPainterPath band;
    band.addEllipse(QRectF(6, 22, 52, 40));
    band.addEllipse(QRectF(15, 30, 34, 25));
    // Under the odd-even rule the inner ellipse is a hole, leaving a band 9 units wide at the
    // sides, 8 at the top and 7 at the bottom.
    band.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(QColor(96, 60, 10), 1.5));
    painter.setBrush(gold);
    painter.drawPath(band);

    // The setting and the stone on top of the band.
    painter.setBrush(QColor(190, 140, 30));
    painter.drawRect(QRectF(25, 18, 14, 7));
    // The outline has a flat top at y 4, its widest points at y 14 and its tip at (32, 26), which
    // overlaps the setting drawn before it.
    QPolygonF crown;
    crown << QPointF(18, 14) << QPointF(26, 4) << QPointF(38, 4) << QPointF(46, 14)
          << QPointF(32, 26);
    QLinearGradient stone(18, 4, 46, 26);
    stone.setColorAt(0.0, QColor(200, 235, 255));
    stone.setColorAt(0.5, QColor(60, 130, 230));
    stone.setColorAt(1.0, QColor(20, 50, 140));
    painter.setPen(QPen(QColor(15, 35, 100), 1.2));
    painter.setBrush(stone);
    painter.drawPolygon(crown);
    painter.setPen(QPen(QColor(230, 245, 255), 1.0));
    painter.drawLine(QPointF(18, 14), QPointF(46, 14));
    painter.drawLine(QPointF(26, 4), QPointF(29, 14));
    painter.drawLine(QPointF(38, 4), QPointF(35, 14));
}

}  // namespace

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawRing(painter, size);
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn afresh rather than scaled from one bitmap, which keeps the small ones
    // sharper. QPixmap needs a running GUI application, unlike the QImage function above.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace orvane
