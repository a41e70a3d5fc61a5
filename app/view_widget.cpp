// CViewWidget: presents the core's pixel buffer 1:1 and forwards the mouse with the toolkit
// flags (1 left, 2 right, 16 middle). Plain text is drawn into the buffer with QPainter.
#include "view_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/mouse_routing.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The buffer as an image without a copy: 0xFFRRGGBB pixels are QImage's RGB32.
QImage BufferImage(CPixelBuffer& buffer) {
    return QImage(reinterpret_cast<uchar*>(buffer.Data()), buffer.Width(), buffer.Height(),
                  buffer.Width() * 4, QImage::Format_RGB32);
}

void PaintText(CPixelBuffer& buffer, int x, int y, const std::string& text, Rgb colour) {
    if (buffer.Width() == 0 || buffer.Height() == 0)
        return;
    QImage image = BufferImage(buffer);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(colour.r, colour.g, colour.b));
    painter.drawText(QRect(x, y, buffer.Width(), buffer.Height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text));
}

// The toolkit flags of a mouse or wheel event: the buttons held and the Shift and Ctrl keys.
int ButtonFlags(const QSinglePointEvent& event) {
    const Qt::MouseButtons buttons = event.buttons();
    int flags = 0;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= kShiftKeyFlag;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= kControlKeyFlag;
    if (buttons & Qt::LeftButton)
        flags |= kLeftButtonFlag;
    if (buttons & Qt::RightButton)
        flags |= kRightButtonFlag;
    if (buttons & Qt::MiddleButton)
        flags |= kMiddleButtonFlag;
    return flags;
}

bool ToButton(Qt::MouseButton qt, MouseButton& button) {
    switch (qt) {
        case Qt::LeftButton:
            button = MouseButton::Left;
            return true;
        case Qt::RightButton:
            button = MouseButton::Right;
            return true;
        case Qt::MiddleButton:
            button = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

CViewWidget::CViewWidget(QWidget* parent) : QWidget(parent), m_view(std::make_unique<CWinView>()) {
    setFocusPolicy(Qt::StrongFocus);
    // The repaint covers every pixel, so the toolkit need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    SetTextPainter(&PaintText);
    ConnectViews(m_view->Views(), [this] { update(); });
}

CViewWidget::~CViewWidget() {
    DisconnectViews();
    SetTextPainter(nullptr);
}

QColor CViewWidget::BackgroundColor() {
    return QColor(223, 223, 223);
}

void CViewWidget::LayOutIfResized() {
    CPixelBuffer& buffer = m_view->Buffer();
    if (buffer.Width() != width() || buffer.Height() != height()) {
        m_view->Resize(width(), height());
    }
}

void CViewWidget::resizeEvent(QResizeEvent* /*event*/) {
    update();
}

void CViewWidget::paintEvent(QPaintEvent* event) {
    // A redraw that runs out of memory must not end the program from inside the toolkit.
    RunWithinMemory(LoadResourceString(kStrTheRedraw), [this] { LayOutIfResized(); });
    QPainter painter(this);
    painter.drawImage(event->rect(), BufferImage(m_view->Buffer()), event->rect());
}

void CViewWidget::mousePressEvent(QMouseEvent* event) {
    MouseButton button;
    if (!ToButton(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    const MouseRoutingResult result = RouteButtonDown(button, ButtonFlags(*event), at.x(), at.y());
    m_capturing = result.captureMouse;
    if (m_capturing)
        grabMouse();
}

void CViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    MouseButton button;
    if (!ToButton(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    const MouseRoutingResult result = RouteButtonUp(button, ButtonFlags(*event), at.x(), at.y());
    if (m_capturing && !result.captureMouse)
        releaseMouse();
    m_capturing = result.captureMouse;
}

void CViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseButton button;
    if (!ToButton(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    RouteDoubleClick(button, ButtonFlags(*event), at.x(), at.y());
}

void CViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    RouteMouseMove(ButtonFlags(*event), at.x(), at.y());
}

void CViewWidget::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    RouteWheel(event->angleDelta().y(), ButtonFlags(*event), at.x(), at.y());
    event->accept();
}

}  // namespace orvane
