// CNcDialog: "NC Machining...", every setting of an NC program run, and CNcScaleDialog, the
// object scale's choice of unit conversions.
#pragma once

#include <QDialog>
#include <array>

#include "interaction/commands/nc_dialogs.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace orvane {

// The box corners (127-132), fine cutting (133-135), roughing out (136, 137), the tool's
// diameter, offset radius, rounding and object scale (144-147, "<" 176 opening the scale
// choice), the tool shape (148), the passes (155-157), the mould (158, 159) and the file name
// (138, "Browse..." 177). OK keeps them when every step lies in 0..1000000; otherwise a warning
// keeps the dialog open on the field. "Setup..." (175) keeps them the same way and closes the
// dialog with its code, for the machining-box tool.
class CNcDialog : public QDialog {
public:
    CNcDialog(CNcRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    QLineEdit* AddEdit(int id, double value);
    // The fields into the request; false (with a warning on the field) when one is refused.
    bool TakeFields();
    void ChooseScale();
    void Browse();

    CNcRequest& m_request;
    std::array<QLineEdit*, 6> m_corners{};
    std::array<QLineEdit*, 9> m_values{};  // 133-137, 144-147
    QLineEdit* m_fileName = nullptr;
    QComboBox* m_tool = nullptr;
    QButtonGroup* m_passes = nullptr;
    QButtonGroup* m_mould = nullptr;
};

// Dialog 164: "1" (OK), "cm -> mm" (175) ... "cm -> inch" (180), "Cancel"; returns the code.
class CNcScaleDialog : public QDialog {
public:
    explicit CNcScaleDialog(QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
};

}  // namespace orvane
