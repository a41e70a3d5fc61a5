// CXformDialog: dialog 106, "XForm": Move, Size, Flip or Roll about the chosen origin.
#pragma once

#include <QDialog>

#include "interaction/commands/deform_dialogs.h"

class QRadioButton;

namespace orvane {

// Each of the four transform buttons closes the dialog at once with its code after storing
// the origin choice; Cancel closes it with kDialogCancel and stores nothing.
class CXformDialog : public QDialog {
public:
    CXformDialog(CXformRequest& request, QWidget* parent = nullptr);

    static int Run(CDialogRequest& request, QWidget* parent);

private:
    void Choose(int code);

    CXformRequest& m_request;
    QRadioButton* m_world = nullptr;
    QRadioButton* m_objectOrigin = nullptr;
    QRadioButton* m_objectAxis = nullptr;
};

}  // namespace orvane
