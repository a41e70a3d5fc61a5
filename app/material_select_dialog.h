// CMaterialSelectDialog: dialog 143, "Select Material...", the material name with Browse,
// Create and "<-".
#pragma once

#include <QDialog>

#include "interaction/commands/material_dialogs.h"

class QLineEdit;

namespace orvane {

// The buttons run the core's actions on the request; "<-" ends the dialog with code 177.
class CMaterialSelectDialog : public QDialog {
public:
    CMaterialSelectDialog(CSelectMaterialRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request; 1 OK, 2 Cancel, 177 "<-".
    static int Run(CDialogRequest& request, QWidget* parent);

    void accept() override;

private:
    // Runs action on the request with the edit's text, then shows the request's name.
    void WithName(void (*action)(CSelectMaterialRequest&));

    CSelectMaterialRequest& m_request;
    QLineEdit* m_name = nullptr;
};

}  // namespace orvane
