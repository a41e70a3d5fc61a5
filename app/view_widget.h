// CViewWidget: the view window. It owns the core's view (pixel buffer, drawing device and
// viewport set), shows the buffer as it is and hands mouse events to the mouse routing.
#pragma once

#include <QWidget>
#include <memory>

namespace orvane {

class CWinView;

class CViewWidget : public QWidget {
public:
    explicit CViewWidget(QWidget* parent = nullptr);
    ~CViewWidget() override;

    // The colour of an empty viewport, (223, 223, 223).
    static QColor BackgroundColor();
    CWinView& WinView() { return *m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Lays out and redraws everything when the buffer does not match the widget's size.
    void LayOutIfResized();

    std::unique_ptr<CWinView> m_view;
    bool m_capturing = false;
};

}  // namespace orvane
