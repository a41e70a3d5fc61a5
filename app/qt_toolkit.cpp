// CQtToolkit: each service of the seam in Qt terms.
#include "qt_toolkit.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "dialog_table.h"
#include "file_filter.h"
#include "glyph_outlines.h"
#include "interaction/command_registry.h"
#include "main_window.h"

namespace orvane {
namespace {

// The rows of the frame's client area, under the menu bar, where a left click interrupts.
constexpr int kInterruptRows = 32;

// A file dialog whose bare typed name gets the suffix of the filter entry chosen when it is
// accepted, so "ring" under "STL (*.stl)" is ring.stl, and the overwrite question asks about
// that file. Entries without a plain suffix ("*") keep the request's own default suffix.
class CFilterSuffixFileDialog : public QFileDialog {
public:
    // fallback is the request's default suffix; when it is empty, accept() leaves the dialog's
    // suffix setting alone.
    CFilterSuffixFileDialog(QWidget* parent, const QString& title, const QString& fallback)
        : QFileDialog(parent, title), m_fallback(fallback) {}

    void accept() override {
        if (!m_fallback.isEmpty()) {
            const QString suffix = SuffixOfNameFilter(selectedNameFilter());
            // This has to come before the base accept(), which completes the typed name with the
            // suffix and checks the result.
            setDefaultSuffix(suffix.isEmpty() ? m_fallback : suffix);
        }
        QFileDialog::accept();
    }

private:
    QString m_fallback;
};

// The input a poll holds back. ShortcutOverride is not among it: it only asks the focus widget
// whether it takes a key, and the shortcut that follows it is held instead.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

bool IsKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Shortcut;
}

// How long held input waits while a modal dialog is open before it asks again.
constexpr int kModalRetryMilliseconds = 100;

}  // namespace

CQtToolkit::CQtToolkit() {
    // A filter on the application object sees events for all objects of its thread. The
    // QApplication must therefore exist before this object is made and outlive it, as the
    // destructor uses qApp again.
    qApp->installEventFilter(this);
}

CQtToolkit::~CQtToolkit() {
    qApp->removeEventFilter(this);
}

void CQtToolkit::SetStatusText(const std::string& text) {
    if (m_frame)
        m_frame->ShowPromptText(QString::fromStdString(text));
}

void CQtToolkit::Beep() {
    QApplication::beep();
}

void CQtToolkit::SetBusyCursor(bool busy) {
    // Qt stacks override cursors, so each set needs exactly one restore. Ignoring a repeated state
    // keeps them paired: two calls with true followed by one with false restore the normal cursor.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CQtToolkit::MessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, m_frame);
    box.setTextFormat(Qt::PlainText);  // a file name or result is never markup
    box.exec();
}

int CQtToolkit::RunDialog(CDialogRequest& request) {
    return RunDialogById(request, m_frame);
}

std::optional<std::string> CQtToolkit::RunFileDialog(const FileDialogRequest& request) {
    CFilterSuffixFileDialog dialog(m_frame, QString::fromStdString(request.title),
                                   QString::fromStdString(request.defaultSuffix));
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // initialFilter counts from 1, so 2 selects filters[1]. Zero or a number past the list leaves
    // the dialog's own choice.
    if (request.initialFilter >= 1 && request.initialFilter <= filters.size())
        dialog.selectNameFilter(filters[request.initialFilter - 1]);
    // This is only the starting value; accept() replaces it when the chosen filter names a suffix
    // of its own.
    if (!request.defaultSuffix.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (!request.directory.empty())
        dialog.setDirectory(QString::fromStdString(request.directory));
    if (!request.defaultName.empty())
        dialog.selectFile(QString::fromStdString(request.defaultName.substr(0, 255)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The answer also counts from 1. indexOf gives -1 for a filter not in the list, which becomes
    // 0. A null pointer means the caller does not want it.
    if (request.chosenFilter != nullptr)
        *request.chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<ColourValue> CQtToolkit::RunColourDialog(ColourValue initial,
                                                       CustomColours& customColours) {
    // Red is in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128 and blue
    // 255.
    auto toQt = [](ColourValue c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    // The custom colours are the caller's, so they are handed in and read back every time.
    for (int i = 0; i < static_cast<int>(customColours.size()); ++i)
        QColorDialog::setCustomColor(i, toQt(customColours[static_cast<std::size_t>(i)]));
    QColorDialog dialog(toQt(initial), m_frame);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // This runs before the test for Cancel, so custom colours changed in a cancelled dialog still
    // reach the caller.
    for (int i = 0; i < static_cast<int>(customColours.size()); ++i) {
        const QColor c = QColorDialog::customColor(i);
        customColours[static_cast<std::size_t>(i)] = static_cast<ColourValue>(c.red()) |
                                                     static_cast<ColourValue>(c.green()) << 8 |
                                                     static_cast<ColourValue>(c.blue()) << 16;
    }
    if (!chosen)
        return {};
    const QColor c = dialog.currentColor();
    return static_cast<ColourValue>(c.red()) | static_cast<ColourValue>(c.green()) << 8 |
           static_cast<ColourValue>(c.blue()) << 16;
}

// Fonts travel as the text of QFont::toString, which GlyphOutlineOf parses again with fromString.
// An empty initial text starts from the application's default font.
std::optional<std::string> CQtToolkit::RunFontDialog(const std::string& initial) {
    QFont font;
    if (!initial.empty())
        font.fromString(QString::fromStdString(initial));
    QFontDialog dialog(font, m_frame);
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFont().toString().toStdString();
}

std::optional<GlyphOutline> CQtToolkit::GlyphOutlineOf(const std::string& font,
                                                       std::uint32_t code) {
    QFont qfont;
    // Text that does not parse as a font gives no outline rather than one from a default font.
    if (!qfont.fromString(QString::fromStdString(font)))
        return {};
    return QtGlyphOutline(qfont, code);
}

void CQtToolkit::PostCommand(int id) {
    QMetaObject::invokeMethod(
        this, [this, id] { RunPostedCommand(id); }, Qt::QueuedConnection);
}

void CQtToolkit::RunPostedCommand(int id) {
    // A command that comes due inside a poll would run in the middle of the long work.
    if (m_polling) {
        m_held.push_back([this, id] { PostCommand(id); });
        return;
    }
    DispatchCommand(id);
}

bool CQtToolkit::InterruptRequested() {
    if (m_polling)
        return false;
    m_polling = true;
    m_interrupt = false;
    QCoreApplication::processEvents();
    m_polling = false;
    if (!m_held.empty())
        ScheduleRelease();
    return std::exchange(m_interrupt, false);
}

void CQtToolkit::ScheduleRelease() {
    if (m_releaseScheduled)
        return;
    m_releaseScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { ReleaseHeld(); }, Qt::QueuedConnection);
}

void CQtToolkit::ReleaseHeld() {
    m_releaseScheduled = false;
    if (m_polling)
        return;  // the long work goes on; the end of this poll asks again
    if (QApplication::activeModalWidget() != nullptr) {
        // A dialog the finished work opened would take input meant for the frame.
        m_releaseScheduled = true;
        QTimer::singleShot(kModalRetryMilliseconds, this, [this] { ReleaseHeld(); });
        return;
    }
    // Posted again, not sent: the command a click runs may start long work of its own, whose
    // polls then hold what follows the click, so the order stays the user's.
    for (const std::function<void()>& release : std::exchange(m_held, {}))
        release();
}

void CQtToolkit::Hold(QObject* receiver, const QEvent& event) {
    std::shared_ptr<const QEvent> copy(event.clone());
    const bool key = IsKey(event.type());
    m_held.push_back([target = QPointer<QObject>(receiver), copy, key] {
        if (target)
            QCoreApplication::postEvent(target, copy->clone());
        else if (key)
            QApplication::beep();  // refused, not lost without a sound
    });
}

bool CQtToolkit::InInterruptRows(const QObject& receiver, const QEvent& event) const {
    if (!m_frame ||
        (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick))
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton)
        return false;
    // Only input for the frame itself: a click in another window above it does not count.
    const auto* widget = qobject_cast<const QWidget*>(&receiver);
    const auto* window = qobject_cast<const QWindow*>(&receiver);
    if ((widget == nullptr || widget->window() != m_frame) &&
        (window == nullptr || window != m_frame->windowHandle()))
        return false;
    // The menu bar lies above the client rows, so a click on it is in them as well.
    const int menuRows = m_frame->menuBar() ? m_frame->menuBar()->height() : 0;
    const QPoint at = m_frame->mapFromGlobal(mouse.globalPosition().toPoint());
    return m_frame->rect().contains(at) && at.y() < menuRows + kInterruptRows;
}

bool CQtToolkit::eventFilter(QObject* watched, QEvent* event) {
    if (!m_polling || !IsUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_interrupt = true;  // the interrupt key itself is taken
        return true;
    }
    if (InInterruptRows(*watched, *event))
        m_interrupt = true;
    Hold(watched, *event);
    return true;
}

void CQtToolkit::OpenHelp(const std::string& path) {
    if (m_frame)
        m_frame->ShowHelp(QString::fromStdString(path));
}

void CQtToolkit::CloseMainWindow() {
    // close() sends a close event, which the frame can refuse, so the window may still be open
    // afterwards.
    if (m_frame)
        m_frame->close();
}

void CQtToolkit::SetWindowTitle(const std::string& title) {
    if (m_frame)
        m_frame->setWindowTitle(QString::fromStdString(title));
}

}  // namespace orvane
