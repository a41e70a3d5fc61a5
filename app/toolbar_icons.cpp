// ToolbarIcon: each button is drawn on a 16 x 16 grid and scaled, so it stays sharp at any size.
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

#include "shell/resource_ids.h"

namespace orvane {
namespace {

using Drawing = std::function<void(QPainter&)>;

// Colours shared by the drawings: kInk for outlines, kMetal for fills, kAccent for letters, signs
// and the undo and redo arrows, kArrow for the pan, flip and roll arrows.
const QColor kInk(40, 40, 60);
const QColor kMetal(159, 159, 191);
const QColor kAccent(30, 110, 200);
const QColor kArrow(200, 120, 20);

// The width is in grid units and grows with the painter's scale: 1.2 becomes 3.6 pixels in the 48
// pixel icon.
QPen Pen(const QColor& color, double width = 1.2) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled arrow head at tip pointing along angle (degrees, 0 = right, 90 = up).
void ArrowHead(QPainter& p, QPointF tip, double angle, double size = 3.5) {
    // Screen y grows downwards, so the sine changes sign against the usual formula. At angle 0 and
    // size 3.5, back is (-3.5, 0) and side is (0, 2.1), which puts the two rear corners 3.5 left
    // of the tip and 2.1 below and above it.
    const double a = angle * M_PI / 180.0;
    const QPointF back(-std::cos(a) * size, std::sin(a) * size);
    const QPointF side(std::sin(a) * size * 0.6, std::cos(a) * size * 0.6);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    // Only the pen is set here: the head is filled with the brush the caller chose, so callers set
    // it first.
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
}

// A straight arrow from the centre towards angle.
void StraightArrow(QPainter& p, double angle, const QColor& color) {
    const double a = angle * M_PI / 180.0;
    const QPointF centre(8, 8);
    const QPointF dir(std::cos(a), -std::sin(a));
    p.setPen(Pen(color, 2.0));
    // The shaft ends 3.5 past the centre and the head's base lies at 7 - 4 = 3, so they overlap by
    // 0.5 and no gap shows.
    p.drawLine(centre - dir * 5.5, centre + dir * 3.5);
    p.setBrush(color);
    ArrowHead(p, centre + dir * 7.0, angle, 4.0);
}

// A curved arrow on the arc of rect from start over span degrees (Qt's counter-clockwise).
void ArcArrow(QPainter& p, const QRectF& rect, double start, double span, const QColor& color) {
    p.setPen(Pen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so a span of 200 is passed as 3200.
    p.drawArc(rect, int(start * 16), int(span * 16));
    // Finds where the arc stops. For undo, 0 + 200 degrees on a radius of 5 around (8, 8) gives a
    // tip near (3.3, 9.7), and the tangent of 290 degrees points the head downwards.
    const double end = (start + span) * M_PI / 180.0;
    const QPointF tip(rect.center().x() + rect.width() / 2 * std::cos(end),
                      rect.center().y() - rect.height() / 2 * std::sin(end));
    // The tangent of the arc at its end, turning the same way as the span.
    const double tangent = start + span + (span > 0 ? 90.0 : -90.0);
    p.setBrush(color);
    ArrowHead(p, tip, tangent, 3.5);
}

void ViewportFrame(QPainter& p, const QRectF& rect) {
    p.setPen(Pen(kInk, 1.0));
    // The same grey as CViewWidget::BackgroundColor, so the small frames look like empty
    // viewports.
    p.setBrush(QColor(223, 223, 223));
    p.drawRect(rect);
}

void Letter(QPainter& p, const QRectF& rect, const QString& text, int pixels) {
    QFont font = p.font();
    font.setBold(true);
    // The pixel size is in grid units as well, since the painter's scale applies to text.
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(kAccent);
    p.drawText(rect, Qt::AlignCenter, text);
}

void Magnifier(QPainter& p) {
    p.setPen(Pen(kInk, 1.6));
    p.setBrush(QColor(235, 245, 255));
    // The lens is centred on (6, 6); the zoom drawings place their signs around that point.
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(Pen(kInk, 2.6));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
}

void WireSphere(QPainter& p, bool quick) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kInk, 1.0));
    if (quick) {
        // A bare box: the fewest lines that still show a body.
        p.drawRect(QRectF(2, 5, 9, 9));
        // Slanted edges lead to the back face, of which just the top and right edges are drawn, as
        // the front would hide the others.
        p.drawLine(QPointF(2, 5), QPointF(6, 1.5));
        p.drawLine(QPointF(11, 5), QPointF(14.5, 1.5));
        p.drawLine(QPointF(11, 14), QPointF(14.5, 10.5));
        p.drawLine(QPointF(6, 1.5), QPointF(14.5, 1.5));
        p.drawLine(QPointF(14.5, 1.5), QPointF(14.5, 10.5));
        return;
    }
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // A narrow and a flat ellipse inside the outline stand for a meridian and the equator.
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawEllipse(QRectF(1.5, 5, 13, 6));
}

void Mesh(QPainter& p) {
    p.setPen(Pen(kInk, 0.9));
    p.setBrush(Qt::NoBrush);
    // A bent patch: four curves each way.
    for (int i = 0; i < 4; ++i) {
        // Curves start at t = 2, 6, 10 and 14. The control point sits 3 above the ends, which
        // lifts the middle by half of that: for t = 2 the ends are at y = 3 and the middle at 1.5.
        const double t = 2 + i * 4;
        QPainterPath u;
        u.moveTo(1.5, t + 1);
        u.quadTo(8, t - 2, 14.5, t + 1);
        p.drawPath(u);
        p.drawLine(QPointF(1.5 + i * 4.33, 3), QPointF(1.5 + i * 4.33, 15));
    }
}

void ShadedSphere(QPainter& p, bool rendered) {
    // The gradient centre lies up and to the left of the body's centre (8, 7.5), so the light
    // seems to come from there.
    QRadialGradient shade(QPointF(6, 5.5), 9);
    if (rendered) {
        shade.setColorAt(0.0, QColor(255, 250, 220));
        shade.setColorAt(0.4, QColor(230, 180, 50));
        shade.setColorAt(1.0, QColor(110, 70, 10));
    } else {
        shade.setColorAt(0.0, QColor(220, 220, 245));
        shade.setColorAt(1.0, QColor(70, 70, 120));
    }
    // The shadow goes first so that the body, which reaches down to y = 13.5, covers its upper
    // part.
    if (rendered) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120, 120));
        p.drawEllipse(QRectF(3, 12.5, 12, 3));
    }
    p.setPen(Pen(kInk, 0.8));
    p.setBrush(shade);
    p.drawEllipse(QRectF(2, 1.5, 12, 12));
}

void Layout(QPainter& p, int columns, int rows, const QStringList& labels) {
    // The cells share a 14 unit square, leaving a margin of 1 on each side. Two columns give cells
    // 7 wide, at x = 1 and 8.
    const double w = 14.0 / columns, h = 14.0 / rows;
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(1 + c * w, 1 + r * h, w, h);
            ViewportFrame(p, cell);
            // Labels are used row by row from the top left. value() gives an empty string past the
            // end of the list, so a short list leaves cells blank.
            Letter(p, cell, labels.value(index++), columns * rows == 1 ? 10 : 6);
        }
    }
}

// Maps a command to a function that draws it in grid units. The lambdas capture at most the id, by
// value, so they stay valid after this returns.
Drawing DrawingOf(int id) {
    switch (id) {
        case kCmdEditUndo:
            return [](QPainter& p) { ArcArrow(p, QRectF(3, 3, 10, 10), 0, 200, kAccent); };
        case kCmdEditRedo:
            // The mirror image of undo: it runs clockwise from the left and ends at -20 degrees,
            // where undo ends at 200.
            return [](QPainter& p) { ArcArrow(p, QRectF(3, 3, 10, 10), 180, -200, kAccent); };
        case kCmdViewQuickWire:
            return [](QPainter& p) { WireSphere(p, true); };
        case kCmdViewNormalWire:
            return [](QPainter& p) { WireSphere(p, false); };
        case kCmdViewMeshWire:
            return [](QPainter& p) { Mesh(p); };
        case kCmdViewShading:
            return [](QPainter& p) { ShadedSphere(p, false); };
        case kCmdViewRendering:
            return [](QPainter& p) { ShadedSphere(p, true); };
        case kCmdViewFront:
            return [](QPainter& p) { Layout(p, 1, 1, {QStringLiteral("F")}); };
        case kCmdViewRight:
            return [](QPainter& p) { Layout(p, 1, 1, {QStringLiteral("R")}); };
        case kCmdViewTop:
            return [](QPainter& p) { Layout(p, 1, 1, {QStringLiteral("T")}); };
        case kCmdView3D:
            return [](QPainter& p) { Layout(p, 1, 1, {QStringLiteral("3D")}); };
        case kCmdViewFrontRight:
            return [](QPainter& p) { Layout(p, 2, 1, {QStringLiteral("F"), QStringLiteral("R")}); };
        case kCmdViewFrontTop:
            // One column and two rows, so the first label, T, is the upper cell.
            return [](QPainter& p) { Layout(p, 1, 2, {QStringLiteral("T"), QStringLiteral("F")}); };
        case kCmdViewFour:
            return [](QPainter& p) {
                Layout(p, 2, 2,
                       {QStringLiteral("T"), QStringLiteral("3D"), QStringLiteral("F"),
                        QStringLiteral("R")});
            };
        case kCmdViewPanUp:
            return [](QPainter& p) { StraightArrow(p, 90, kArrow); };
        case kCmdViewPanDown:
            return [](QPainter& p) { StraightArrow(p, 270, kArrow); };
        case kCmdViewPanLeft:
            return [](QPainter& p) { StraightArrow(p, 180, kArrow); };
        case kCmdViewPanRight:
            return [](QPainter& p) { StraightArrow(p, 0, kArrow); };
        case kCmdViewZoomIn:
        case kCmdViewZoomOut:
            return [id](QPainter& p) {
                Magnifier(p);
                p.setPen(Pen(kAccent, 1.6));
                p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
                // Both signs share the horizontal stroke; zoom in adds the upright one to make a
                // plus.
                if (id == kCmdViewZoomIn)
                    p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
            };
        case kCmdViewZoomBox:
            return [](QPainter& p) {
                p.setPen(QPen(kAccent, 1.0, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(0.5, 0.5, 11, 11));
                // Drawn after the dashed box, so the handle passes over the box's lower right
                // corner.
                Magnifier(p);
            };
        case kCmdViewZoomAll:
            return [](QPainter& p) {
                Magnifier(p);
                p.setPen(Pen(kAccent, 1.2));
                p.setBrush(kMetal);
                p.drawEllipse(QRectF(4, 4, 4, 4));
            };
        // Flip turns the view about a screen axis: the axis and an arc across it.
        case kCmdViewFlipUp:
        case kCmdViewFlipDown:
        case kCmdViewFlipLeft:
        case kCmdViewFlipRight:
            return [id](QPainter& p) {
                // This names the direction of the flip, not of the axis: a flip up or down turns
                // about a horizontal line.
                const bool vertical = id == kCmdViewFlipUp || id == kCmdViewFlipDown;
                p.setPen(QPen(kInk, 1.0, Qt::DashLine));
                if (vertical)
                    p.drawLine(QPointF(1, 8), QPointF(15, 8));
                else
                    p.drawLine(QPointF(8, 1), QPointF(8, 15));
                switch (id) {
                    case kCmdViewFlipUp:
                        // Starts at the bottom (270) and runs counter-clockwise up the right side
                        // to 440, which is 80 degrees. Down runs the same side from the top, and
                        // left and right cross the upper side.
                        ArcArrow(p, QRectF(4, 2, 8, 12), 270, 170, kArrow);
                        break;
                    case kCmdViewFlipDown:
                        ArcArrow(p, QRectF(4, 2, 8, 12), 90, -170, kArrow);
                        break;
                    case kCmdViewFlipLeft:
                        ArcArrow(p, QRectF(2, 4, 12, 8), 0, 170, kArrow);
                        break;
                    default:
                        ArcArrow(p, QRectF(2, 4, 12, 8), 180, -170, kArrow);
                        break;
                }
            };
        // Roll turns it about the line of sight: a circle around a dot.
        case kCmdViewRollLeft:
        case kCmdViewRollRight:
            return [id](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(kInk);
                p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
                // Both arcs cover 280 degrees and leave a gap of 80 at the bottom. Left runs from
                // 300 counter-clockwise to 580, which is 220; right runs from 240 clockwise to
                // -40, which is 320.
                if (id == kCmdViewRollLeft)
                    ArcArrow(p, QRectF(2, 2, 12, 12), 300, 280, kArrow);
                else
                    ArcArrow(p, QRectF(2, 2, 12, 12), 240, -280, kArrow);
            };
        case kCmdViewReset:
            return [](QPainter& p) {
                QPolygonF house;
                house << QPointF(8, 1.5) << QPointF(15, 8) << QPointF(13, 8) << QPointF(13, 14.5)
                      << QPointF(3, 14.5) << QPointF(3, 8) << QPointF(1, 8);
                p.setPen(Pen(kInk, 1.0));
                p.setBrush(kMetal);
                p.drawPolygon(house);
                p.setBrush(QColor(223, 223, 223));
                p.drawRect(QRectF(6.5, 10, 3, 4.5));
            };
        case kCmdPickPick:
            return [](QPainter& p) {
                QPolygonF cursor;
                cursor << QPointF(3, 1) << QPointF(3, 13.5) << QPointF(6, 10.5) << QPointF(8.5, 15)
                       << QPointF(10.5, 14) << QPointF(8, 9.5) << QPointF(12, 9.5);
                p.setPen(Pen(kInk, 1.0));
                p.setBrush(Qt::white);
                p.drawPolygon(cursor);
            };
        default:
            // An empty function, which ToolbarIcon tests for before it draws.
            return {};
    }
}

}  // namespace

QIcon ToolbarIcon(int id) {
    const Drawing drawing = DrawingOf(id);
    if (!drawing)
        return {};
    QIcon icon;
    // Each size is drawn afresh from the same function rather than resampled, and the icon holds
    // all four for Qt to choose from.
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        // A new pixmap has undefined content, so it is cleared before shapes are drawn over it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Maps the 16 unit grid to the pixmap: a factor of 1.5 at 24 pixels and 3 at 48.
        painter.scale(size / 16.0, size / 16.0);
        drawing(painter);
        // Painting must end before the pixmap is handed on; the painter would otherwise stay
        // active until the end of the loop body.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace orvane
