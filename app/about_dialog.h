// CAboutDialog: the About dialog (CAboutRequest), the program icon and its version.
#pragma once

#include <QDialog>

namespace orvane {

// "About Orvane" with the program icon, the line "Orvane Version 3.2" and OK (returns 1).
class CAboutDialog : public QDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

}  // namespace orvane
