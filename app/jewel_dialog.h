// CJewelDialog: dialog 159, "Jewel": the cut to place or to give the picked jewels.
#pragma once

#include <QDialog>
#include <vector>

#include "interaction/commands/jewel_dialogs.h"

class QRadioButton;

namespace orvane {

// The radio groups "Shape" (the eight cuts, in dialog order) and "New/Edit", OK and Cancel.
// OK stores the checked cut and New or Edit in the request; Cancel stores nothing.
class CJewelDialog : public QDialog {
public:
    CJewelDialog(CJewelRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CJewelRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    void accept() override;

private:
    CJewelRequest& m_request;
    std::vector<QRadioButton*> m_cuts;  // in the order of kJewelCuts
    QRadioButton* m_edit = nullptr;
};

}  // namespace orvane
