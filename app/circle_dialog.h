// CCircleDialog: "Making a circle...", the CVs, the across choice and the size of a circle.
#pragma once

#include <QDialog>

#include "interaction/commands/curve_creation_dialogs.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

namespace orvane {

// "No. of CV's:" (3 to 48), "Across" "Vertex" or "Flat", the size with "Diameter" or "Radius";
// OK stores them all, a size that is not a number keeps the dialog open.
class CCircleDialog : public QDialog {
public:
    CCircleDialog(CCircleRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CCircleRequest& m_request;
    QComboBox* m_count = nullptr;
    QRadioButton* m_vertex = nullptr;
    QLineEdit* m_size = nullptr;
    QComboBox* m_sizeKind = nullptr;
};

// The combo of kShapeCounts showing count (or its nearest choice above).
QComboBox* MakeShapeCountCombo(int count, QWidget* parent);
// The "Across" group with "Vertex" and "Flat"; returns the "Vertex" button.
QRadioButton* AddAcrossChoice(QFormLayout* form, bool acrossVertex, QWidget* parent);

}  // namespace orvane
