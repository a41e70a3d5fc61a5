// CViewWidget: the main view area in the centre of the frame.
#pragma once

#include <QWidget>

namespace orvane {

// The area the viewports are drawn in; for now it shows the empty viewport background.
class CViewWidget : public QWidget {
public:
    explicit CViewWidget(QWidget* parent = nullptr);

    // The colour of an empty viewport, (223, 223, 223).
    static QColor BackgroundColor();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
