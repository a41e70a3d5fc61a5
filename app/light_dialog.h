// CLightDialog: dialog 157, "LIGHT": the light colour, Highlite, and Create, Edit or "<-".
#pragma once

#include <QDialog>
#include <array>

#include "interaction/commands/text_light_dialogs.h"

class QLineEdit;
class QRadioButton;

namespace orvane {

class CLightDialog : public QDialog {
public:
    CLightDialog(CLightRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CLightRequest); the code of Create, Edit or "<-",
    // or 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

private:
    void StoreControls();
    void ShowRequest();
    void CloseWith(int code);

    CLightRequest& m_request;
    std::array<QLineEdit*, 3> m_colours{};
    QRadioButton* m_on = nullptr;
    QRadioButton* m_off = nullptr;
};

}  // namespace orvane
