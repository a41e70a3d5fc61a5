// CVolumeDialog: "Estimate Volume and Mass", the grid step and the density of the estimate.
#pragma once

#include <QDialog>

#include "interaction/commands/volume_dialogs.h"

class QComboBox;
class QLineEdit;

namespace orvane {

// "Resolution" (127) and "Density" (128) with, beside the density, a choice of the built-in
// alloys that fills the density in; typing a density afterwards wins over the choice. OK keeps
// both numbers when the resolution is above 0 and the density not below 0; otherwise a warning
// keeps the dialog open.
class CVolumeDialog : public QDialog {
public:
    CVolumeDialog(CVolumeRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void ChooseAlloy(int index);
    void DensityTyped();

    CVolumeRequest& m_request;
    QLineEdit* m_resolution = nullptr;
    QLineEdit* m_density = nullptr;
    QComboBox* m_alloy = nullptr;
};

}  // namespace orvane
