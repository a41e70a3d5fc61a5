// CBlockDialog: "Creating a Block from curves...", the radius, the length and both end kinds.
#pragma once

#include <QDialog>
#include <array>

#include "interaction/commands/block_dialogs.h"

class QButtonGroup;
class QLineEdit;

namespace orvane {

// "Fillet/Chamfer radius:" and "Extending length:" as typed, and the "Front end" and "Rear end"
// groups of "Sharp", "Fillet" and "Chamfer"; OK stores them all, a text that is not a number
// keeps the dialog open.
class CBlockDialog : public QDialog {
public:
    CBlockDialog(CBlockRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CBlockRequest& m_request;
    QLineEdit* m_radius = nullptr;
    QLineEdit* m_length = nullptr;
    QButtonGroup* m_front = nullptr;
    QButtonGroup* m_rear = nullptr;
};

}  // namespace orvane
