// CPlaceStoneDialog: "Place stone", the stone's size across the girdle and how it is held.
#pragma once

#include <QDialog>
#include <memory>

#include "interaction/commands/stone_dialogs.h"

class QLineEdit;

namespace orvane {

class CStoneFields;

class CPlaceStoneDialog : public QDialog {
public:
    CPlaceStoneDialog(CPlaceStoneRequest& request, QWidget* parent = nullptr);
    ~CPlaceStoneDialog() override;
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CPlaceStoneRequest& m_request;
    QLineEdit* m_size = nullptr;
    std::unique_ptr<CStoneFields> m_fields;
};

}  // namespace orvane
