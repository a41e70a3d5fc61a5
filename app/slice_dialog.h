// CSliceDialog: "Cutting into slices...", the file, units, thickness and offsets of a run.
#pragma once

#include <QDialog>

#include "interaction/commands/slice_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace orvane {

// OK keeps the settings when the thickness is a number of at least 0.00001 mm and the file
// name is not empty; otherwise a warning keeps the dialog open.
class CSliceDialog : public QDialog {
public:
    CSliceDialog(CSliceRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void Browse();

    CSliceRequest& m_request;
    QLineEdit* m_file = nullptr;
    QComboBox* m_objectUnit = nullptr;
    QComboBox* m_outputUnit = nullptr;
    QComboBox* m_thickness = nullptr;
    QCheckBox* m_autoXY = nullptr;
    QCheckBox* m_autoZ = nullptr;
};

}  // namespace orvane
