// CViewWidget: fills its area with the viewport background.
#include "view_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvane {

CViewWidget::CViewWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CViewWidget::BackgroundColor() { return QColor(223, 223, 223); }

void CViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), BackgroundColor());
}

}  // namespace orvane
