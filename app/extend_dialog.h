// CExtendDialog: "Extend", the count and offsets of a step that repeats a section.
#pragma once

#include <QDialog>

#include "interaction/commands/curve_creation_dialogs.h"

class QLineEdit;

namespace orvane {

// "No. to extend :" and the offsets "Horizonal :", "Vertical :", "In / Out :" with OK, Cancel
// and "Setup..." (closes with CExtendRequest::kSetupCode). OK stores the four values; text
// that is not a number, or a count above CExtendRequest::kMaxCount, keeps the dialog open.
class CExtendDialog : public QDialog {
public:
    CExtendDialog(CExtendRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CExtendRequest& m_request;
    QLineEdit* m_count = nullptr;
    QLineEdit* m_offsets[3] = {};
};

}  // namespace orvane
