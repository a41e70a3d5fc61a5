// CBackgroundDialog: "Background image...", the picture or a blank screen behind the views and
// how the picture is fitted to each viewport.
#pragma once

#include <QDialog>

#include "interaction/commands/background_dialogs.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace orvane {

// A picture file with "Browse" or " Blank Screen", and one of the five fit modes. Choosing a
// file, or clicking into its edit, selects the picture.
class CBackgroundDialog : public QDialog {
public:
    CBackgroundDialog(CBackgroundRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Browse();

    CBackgroundRequest& m_request;
    QLineEdit* m_fileName = nullptr;
    QRadioButton* m_picture = nullptr;
    QRadioButton* m_blank = nullptr;
    QButtonGroup* m_fit = nullptr;
};

}  // namespace orvane
