// CHelpWindow: a QTextBrowser with a small button row; pages come from the program directory.
#include "help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "local_text.h"
#include "program_icon.h"

namespace orvane {
namespace {

// Shows local HTML help pages in a text browser with Back, Forward and Contents buttons. ShowPage
// passes its path through LocalPage, which in Traditional Chinese swaps in the page beside it if
// that file exists: help/index.html becomes help/index.zh.html. The first path shown is kept in
// m_contents, and the Contents button sends it through ShowPage again.
QString LocalPage(const QString& path) {
    if (CurrentLanguage() != Language::TraditionalChinese)
        return path;
    QFileInfo info(path);
    const QString chinese =
        info.path() + u'/' + info.completeBaseName() + QStringLiteral(".zh.") + info.suffix();
    return QFileInfo::exists(chinese) ? chinese : path;
}

}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(LocalText("Orvane Help", "Orvane 說明"));
    setWindowIcon(ProgramIcon());
    resize(760, 640);

    m_browser = new QTextBrowser;
    m_browser->setOpenExternalLinks(false);
    auto* back = new QPushButton(LocalText("&Back", "上一頁(&B)"));
    auto* forward = new QPushButton(LocalText("&Forward", "下一頁(&F)"));
    auto* contents = new QPushButton(LocalText("&Contents", "目錄(&C)"));
    // Both start disabled because there is no history yet; the browser's availability signals
    // switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(m_contents); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
}

void CHelpWindow::ShowPage(const QString& path) {
    // The first non-empty path becomes the Contents target. It is kept as given, before LocalPage,
    // so the language is looked up afresh on each return.
    if (m_contents.isEmpty())
        m_contents = path;
    const QString page = LocalPage(path);
    if (QFileInfo::exists(page)) {
        m_browser->setSource(QUrl::fromLocalFile(page));
    } else {
        // The path is escaped because it goes into HTML, where & or < would otherwise be read as
        // markup.
        m_browser->setHtml(LocalText("<p>The help page <b>%1</b> cannot be found.</p>",
                                     "<p>找不到說明頁 <b>%1</b>。</p>")
                               .arg(page.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

QString CHelpWindow::CurrentPage() const {
    return m_browser->source().isLocalFile() ? m_browser->source().toLocalFile() : QString();
}

}  // namespace orvane
