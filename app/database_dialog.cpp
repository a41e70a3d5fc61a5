// The catalogue browser's window: its grid widget shows the browser's picture of the visible
// cells, the scroll bar and the buttons sit where the grid's layout puts them.
#include "database_dialog.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "local_text.h"
#include "shell/prompt.h"

namespace orvane {

// The grid window's cells: paints the browser's picture and forwards left presses (with
// whether the right button is held) and their releases.
class CThumbnailGrid : public QWidget {
public:
    // The browser is held by reference and has to outlive the widget. Releases go out through the
    // callback because they can end the dialog, which the grid itself knows nothing about.
    CThumbnailGrid(CDatabaseBrowser& browser, std::function<void(int, int)> released,
                   QWidget* parent)
        : QWidget(parent), m_browser(browser), m_released(std::move(released)) {
        setObjectName(QStringLiteral("thumbnailGrid"));
        // Qt then skips erasing the background before a paint, which avoids flicker but relies on
        // the picture covering the whole widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const CPixelBuffer& picture = m_browser.Picture();
        // QImage wraps the browser's pixels without copying them, so the buffer has to stay
        // unchanged until the draw is done. A row is 4 bytes per pixel: a picture 300 wide has a
        // stride of 1200.
        const QImage image(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(),
                           picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
        QPainter(this).drawImage(0, 0, image);
    }
    // A click of the right button alone counts as a left click with the right button held,
    // so the entry actions are one click away too.
    void mousePressEvent(QMouseEvent* event) override {
        const bool leftHeld = (event->buttons() & Qt::LeftButton) != 0;
        // buttons() already includes the button being pressed, so a right press with the left one
        // down is not "alone" and is ignored.
        const bool rightAlone = event->button() == Qt::RightButton && !leftHeld;
        if (event->button() != Qt::LeftButton && !rightAlone)
            return;
        // A later press replaces an earlier one. With right pressed first and left second, this
        // ends as the left button, and letting go of the right one does nothing.
        m_pressedButton = event->button();
        const QPoint at = event->position().toPoint();
        // For a right press alone the last argument is true as well, so the browser sees the same
        // call as for a left press with the right button held.
        m_browser.LeftPress(at.x(), at.y(), (event->buttons() & Qt::RightButton) != 0);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != m_pressedButton)
            return;
        // Cleared before the callback, so a further release without a new press chooses nothing.
        m_pressedButton = Qt::NoButton;
        const QPoint at = event->position().toPoint();
        m_released(at.x(), at.y());
    }

private:
    CDatabaseBrowser& m_browser;
    std::function<void(int, int)> m_released;
    Qt::MouseButton m_pressedButton = Qt::NoButton;  // the button whose release chooses
};

CDatabaseDialog::CDatabaseDialog(CDatabaseRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Orvane Database", "Orvane 資料庫"));
    setObjectName(QStringLiteral("dialog173"));
    m_grid = new CThumbnailGrid(
        request.m_browser, [this](int x, int y) { Released(x, y); }, this);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("scrollBar"));
    // actionTriggered tells line, page and drag steps apart, which valueChanged would not.
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, &CDatabaseDialog::OnScrollAction);
    const struct {
        int id;
        const char* english;
        const char* chinese;
    } buttons[] = {{CDatabaseRequest::kGoToTop, "Go to top level...", "回到最上層..."},
                   {CDatabaseRequest::kGoUp, "Go up one level...", "上移一層..."},
                   {kDialogCancel, "Cancel", "取消"}};
    for (int k = 0; k < 3; ++k) {
        m_buttons[k] = new QPushButton(LocalText(buttons[k].english, buttons[k].chinese), this);
        m_buttons[k]->setObjectName(QStringLiteral("control%1").arg(buttons[k].id));
        // Otherwise QDialog would let Enter press one of these buttons.
        m_buttons[k]->setAutoDefault(false);
    }
    connect(m_buttons[0], &QPushButton::clicked, this, [this] {
        m_request.m_browser.GoToTop();
        ShowBrowser();
    });
    connect(m_buttons[1], &QPushButton::clicked, this, [this] {
        m_request.m_browser.GoUp();
        ShowBrowser();
    });
    connect(m_buttons[2], &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(160, 130);
    resize(660, 450);
    // Has to come before Place, which reads the browser's layout. The resize above sends no event
    // while the window is hidden, so resizeEvent first reaches the browser after it is opened.
    request.m_browser.Open(
        request.m_folders, [](const std::string& text) { ShowPrompt(text); }, width(), height());
    Place();
}

int CDatabaseDialog::Run(CDialogRequest& request, QWidget* parent) {
    CDatabaseDialog dialog(static_cast<CDatabaseRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

void CDatabaseDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The browser computes its new layout first; Place then only copies that layout to the
    // widgets.
    m_request.m_browser.Resize(width(), height());
    Place();
}

// The grid window where the layout centres it, the buttons in the strip above it.
void CDatabaseDialog::Place() {
    const GridLayout& layout = m_request.m_browser.Layout();
    m_grid->setGeometry(layout.left, layout.top, layout.columns * kCellSize, layout.Height());
    m_scrollBar->setGeometry(layout.left + layout.columns * kCellSize, layout.top, kScrollBarWidth,
                             layout.Height());
    // Three buttons with four gaps of 10 fill the width. At 660 each is 206 wide, at x 10, 226 and
    // 442; at the minimum width of 160 the result is exactly the floor of 40.
    const int buttonWidth = std::max(40, (width() - 40) / 3);
    for (int k = 0; k < 3; ++k)
        m_buttons[k]->setGeometry(10 + k * (buttonWidth + 10), 0, buttonWidth, 20);
    ShowBrowser();
}

// The scroll bar and the grid as the browser now has them.
void CDatabaseDialog::ShowBrowser() {
    const CDatabaseBrowser& browser = m_request.m_browser;
    // setSliderPosition triggers a SliderMove action of its own; unblocked, it would come back
    // through OnScrollAction and scroll the browser again.
    const QSignalBlocker blocker(m_scrollBar);
    // The range goes in before the position, because Qt clamps the position to the current range.
    m_scrollBar->setRange(0, browser.Range().maximum);
    m_scrollBar->setPageStep(browser.Layout().rows);
    m_scrollBar->setEnabled(browser.Range().enabled);
    m_scrollBar->setSliderPosition(browser.Position());
    m_grid->update();
}

// Qt calls this after moving the slider position but before the value follows it. Setting the
// position again at the end therefore replaces Qt's own step with the browser's, and the value
// takes that.
void CDatabaseDialog::OnScrollAction(int action) {
    CDatabaseBrowser& browser = m_request.m_browser;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            browser.Scroll(ScrollAction::LineUp);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            browser.Scroll(ScrollAction::LineDown);
            break;
        case QAbstractSlider::SliderPageStepSub:
            browser.Scroll(ScrollAction::PageUp);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            browser.Scroll(ScrollAction::PageDown);
            break;
        case QAbstractSlider::SliderMove:
        case QAbstractSlider::SliderToMinimum:
        case QAbstractSlider::SliderToMaximum:
            // Dragging, Home and End share this case, since Qt has already put the slider at the
            // target; for SliderToMinimum that is 0.
            browser.Scroll(ScrollAction::Thumb, m_scrollBar->sliderPosition());
            break;
        default:
            return;
    }
    // The position the action leaves the slider at is the browser's.
    m_scrollBar->setSliderPosition(browser.Position());
    m_grid->update();
}

void CDatabaseDialog::Released(int x, int y) {
    // The browser decides what the click meant and gets m_askAction to call when it needs the
    // user's choice of action.
    const BrowserOutcome outcome = m_request.m_browser.LeftRelease(x, y, m_request.m_askAction);
    if (outcome == BrowserOutcome::DesignChosen) {
        accept();
        return;
    }
    // Any other outcome keeps the window open, so the scroll bar and the grid are brought in line
    // with the browser.
    ShowBrowser();
}

CDatabaseActionDialog::CDatabaseActionDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(LocalText("Database entry", "資料庫項目"));
    setObjectName(QStringLiteral("dialog162"));
    auto* row = new QHBoxLayout;
    const struct {
        int id;
        const char* english;
        const char* chinese;
    } actions[] = {{kActionAppend, "Append", "附加"},
                   {kActionInsert, "Insert", "插入"},
                   {kActionDelete, "Delete", "刪除"},
                   {kActionSelect, "Select", "選取"},
                   {kDialogCancel, "Cancel", "取消"}};
    for (const auto& action : actions) {
        auto* button = new QPushButton(LocalText(action.english, action.chinese), this);
        button->setObjectName(QStringLiteral("control%1").arg(action.id));
        // Copied for the lambda, which runs long after the local actions array is gone.
        const int id = action.id;
        // done ends exec with the id itself as the result, so Run can hand it on unchanged.
        connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
        row->addWidget(button);
    }
    setLayout(row);
}

int CDatabaseActionDialog::Run(CDialogRequest& /*request*/, QWidget* parent) {
    CDatabaseActionDialog dialog(parent);
    const int code = dialog.exec();
    // Esc and the window's close box give Rejected, which is 0, while the Cancel button gives
    // kDialogCancel; both leave as the same code. An action id of 0 would be taken for Cancel.
    return code == QDialog::Rejected ? kDialogCancel : code;
}

}  // namespace orvane
