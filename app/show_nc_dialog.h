// CShowNcDialog: "NC Show Path", the program to draw and its object scale.
#pragma once

#include <QDialog>

#include "interaction/commands/nc_dialogs.h"

class QLineEdit;

namespace orvane {

// "NC file name" (127, "Browse" 176) and "Object scale" (128, 0 to 10000, "<" 175 opening the
// scale choice).
class CShowNcDialog : public QDialog {
public:
    CShowNcDialog(CShowNcRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CShowNcRequest& m_request;
    QLineEdit* m_fileName = nullptr;
    QLineEdit* m_scale = nullptr;
};

}  // namespace orvane
