// CGridSettingsDialog: dialog 177, "Grid settings...": grid spacing or no grid.
#pragma once

#include <QDialog>

#include "display/grid_settings.h"

class QLineEdit;
class QRadioButton;

namespace orvane {

// The radio buttons "Grid spacing" and "No grid" and the spacing field. OK refuses a spacing
// that is not a number from 0.01 to 100 and stays open.
class CGridSettingsDialog : public QDialog {
public:
    CGridSettingsDialog(CGridSettingsRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CGridSettingsRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    void accept() override;

private:
    CGridSettingsRequest& m_request;
    QRadioButton* m_spacingChoice = nullptr;
    QRadioButton* m_noGrid = nullptr;
    QLineEdit* m_spacing = nullptr;
};

}  // namespace orvane
