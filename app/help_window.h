// CHelpWindow: the viewer of the program's own help pages.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace orvane {

// A window with Back, Forward and Contents buttons over a browser of local HTML pages.
class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the page at path and raises the window. In Traditional Chinese a page
    // "<name>.zh.html" beside it is shown instead when it exists. A missing page shows a
    // short notice naming the path.
    void ShowPage(const QString& path);
    // The local file shown last, "" when none.
    QString CurrentPage() const;

private:
    QTextBrowser* m_browser;
    QString m_contents;
};

}  // namespace orvane
