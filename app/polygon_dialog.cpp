// CPolygonDialog: the sides combo and the across choice above OK and Cancel.
#include "polygon_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

#include "circle_dialog.h"
#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

// The number of sides and the across choice are filled in from a caller's request and written back
// only when the dialog is accepted. Run wraps this in a modal call and turns Qt's result into the
// core's dialog codes.
CPolygonDialog::CPolygonDialog(CPolygonRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Making a polygon...", "正在繪製多邊形..."));
    auto* form = new QFormLayout;
    m_sides = MakeShapeCountCombo(request.m_sides, this);
    m_sides->setObjectName(QStringLiteral("sides"));
    form->addRow(LocalText("No. of Sides:", "邊數："), m_sides);
    m_vertex = AddAcrossChoice(form, request.m_acrossVertex, this);
    LayOutWithOkCancel(*this, form);
}

void CPolygonDialog::accept() {
    // The count comes from the item's data, not its label, so each combo entry must carry its
    // number there.
    m_request.m_sides = m_sides->currentData().toInt();
    // One button is enough to read the pair: vertex unchecked means flat.
    m_request.m_acrossVertex = m_vertex->isChecked();
    QDialog::accept();
}

int CPolygonDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The request must really be a CPolygonRequest, as the cast does not check it.
    CPolygonDialog dialog(static_cast<CPolygonRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
