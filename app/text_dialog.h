// CTextDialog: dialog 134, "Text": the line of characters and "Set font...".
#pragma once

#include <QDialog>

#include "interaction/commands/text_light_dialogs.h"

class QLineEdit;

namespace orvane {

class CTextDialog : public QDialog {
public:
    CTextDialog(CTextRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CTextRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    void accept() override;

private:
    CTextRequest& m_request;
    QLineEdit* m_text = nullptr;
};

}  // namespace orvane
