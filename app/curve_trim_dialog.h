// CCurveTrimDialog: "Trim by Curve", which side of the curve the surface keeps.
#pragma once

#include <QDialog>

#include "interaction/commands/ring_trim_dialogs.h"

class QButtonGroup;

namespace orvane {

class CCurveTrimDialog : public QDialog {
public:
    CCurveTrimDialog(CCurveTrimRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CCurveTrimRequest& m_request;
    QButtonGroup* m_keep = nullptr;
};

}  // namespace orvane
