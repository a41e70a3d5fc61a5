// CPaveDialog: "Pavé", the count, size range and gap of a row, and how its stones are held.
#pragma once

#include <QDialog>
#include <memory>

#include "interaction/commands/stone_dialogs.h"

class QLineEdit;

namespace orvane {

class CStoneFields;

class CPaveDialog : public QDialog {
public:
    CPaveDialog(CPaveRequest& request, QWidget* parent = nullptr);
    ~CPaveDialog() override;
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CPaveRequest& m_request;
    QLineEdit* m_count = nullptr;
    QLineEdit* m_minSize = nullptr;
    QLineEdit* m_maxSize = nullptr;
    QLineEdit* m_gap = nullptr;
    std::unique_ptr<CStoneFields> m_fields;
};

}  // namespace orvane
