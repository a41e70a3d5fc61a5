// CPrintOptionsDialog: tolerance and thin-wall edits, the parts choice, OK, Cancel.
#include "print_options_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {
namespace {

// The choice's entries in order; the index is the entry's.
constexpr PrintParts kPartsInOrder[] = {PrintParts::Both, PrintParts::Metal, PrintParts::Stones};

}  // namespace

// Only reads the request; the typed values reach it in accept, so Cancel has nothing to undo.
CPrintOptionsDialog::CPrintOptionsDialog(CPrintOptionsRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Solid Export Options", "實體匯出選項"));
    m_tolerance = new QLineEdit(NumberText(request.m_options.tolerance), this);
    m_tolerance->setObjectName(QStringLiteral("control1"));
    m_thinWall = new QLineEdit(NumberText(request.m_options.thinWall), this);
    m_thinWall->setObjectName(QStringLiteral("control2"));
    m_parts = new QComboBox(this);
    m_parts->setObjectName(QStringLiteral("parts"));
    // The entries must stand in the order of kPartsInOrder, because both the loop below and accept
    // treat the list index as an index into that array. PrintParts::Stones, for example, matches
    // at k = 2 and selects the third entry.
    m_parts->addItem(LocalText("Metal and stones", "金屬與寶石"));
    m_parts->addItem(LocalText("Metal only", "只有金屬"));
    m_parts->addItem(LocalText("Stones only", "只有寶石"));
    for (int k = 0; k < 3; ++k) {
        if (kPartsInOrder[k] == request.m_options.parts)
            m_parts->setCurrentIndex(k);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(
        new QLabel(LocalText("Tolerance (mm, 0: as displayed)", "公差 (毫米，0：依顯示)"), this), 0,
        0);
    grid->addWidget(m_tolerance, 0, 1);
    grid->addWidget(new QLabel(LocalText("Thin walls below (mm)", "薄壁低於 (毫米)"), this), 1, 0);
    grid->addWidget(m_thinWall, 1, 1);
    grid->addWidget(new QLabel(LocalText("Parts", "部分"), this), 2, 0);
    grid->addWidget(m_parts, 2, 1);
    LayOutWithOkCancel(*this, grid);
}

// Checks both numbers, each from 0 to 100, before writing anything. If the thin-wall value is
// refused, a tolerance that already passed is not stored either, and the dialog stays open.
void CPrintOptionsDialog::accept() {
    const std::optional<double> tolerance = NumberOrWarn(this, m_tolerance, 0.0, 100.0);
    if (!tolerance)
        return;
    const std::optional<double> thinWall = NumberOrWarn(this, m_thinWall, 0.0, 100.0);
    if (!thinWall)
        return;
    m_request.m_options.tolerance = *tolerance;
    m_request.m_options.thinWall = *thinWall;
    // A combo box without a selection reports -1; the clamp turns that into 0, which is
    // PrintParts::Both, and keeps the array index in range.
    m_request.m_options.parts = kPartsInOrder[std::clamp(m_parts->currentIndex(), 0, 2)];
    QDialog::accept();
}

// The cast is unchecked, so the caller must pass a CPrintOptionsRequest. Any end but Accepted,
// such as closing the window, counts as Cancel.
int CPrintOptionsDialog::Run(CDialogRequest& request, QWidget* parent) {
    CPrintOptionsDialog dialog(static_cast<CPrintOptionsRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
