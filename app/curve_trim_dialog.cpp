// CCurveTrimDialog: the two sides to keep, OK and Cancel.
#include "curve_trim_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

// Asks which side of a projected curve a surface keeps and stores the answer in the request. The
// radio ids are the TrimKeep values themselves, so the constructor and accept convert by a plain
// cast, and the request changes on OK only.
CCurveTrimDialog::CCurveTrimDialog(CCurveTrimRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Trim by Curve", "以曲線修剪"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        LocalText("The curve is projected along the active view.", "曲線沿作用中的視圖投影。"),
        this));
    static constexpr RadioChoice kSides[] = {
        {static_cast<int>(TrimKeep::kOutside), "Keep the outside (an opening)", "保留外側（開孔）",
         "keepOutside"},
        {static_cast<int>(TrimKeep::kInside), "Keep the inside", "保留內側", "keepInside"},
    };
    // The outside is the fallback for a stored value that matches neither choice, so one button
    // starts checked and accept does not meet checkedId's -1.
    m_keep = AddRadioChoices(*this, *layout, kSides, static_cast<int>(request.m_keep),
                             static_cast<int>(TrimKeep::kOutside));
    AddOkCancelButtons(*this, *layout);
}

void CCurveTrimDialog::accept() {
    m_request.m_keep = static_cast<TrimKeep>(m_keep->checkedId());
    QDialog::accept();
}

int CCurveTrimDialog::Run(CDialogRequest& request, QWidget* parent) {
    CCurveTrimDialog dialog(static_cast<CCurveTrimRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
