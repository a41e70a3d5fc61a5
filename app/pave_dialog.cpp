// CPaveDialog: count, sizes and gap, then the shared stone fields, above OK and Cancel.
#include "pave_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"
#include "stone_fields.h"

namespace orvane {

// Edits a pavé request: the stone count, the size range and the gap have their own fields, and
// CStoneFields adds the cut and setting to the same form. The controls start from the request, and
// accept() checks them one after another, writing back only when all have passed. A refused field
// therefore keeps the dialog open with the request unchanged.
CPaveDialog::CPaveDialog(CPaveRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Pav\u00e9", "密釘鑲"));
    auto* form = new QFormLayout;
    m_count = new QLineEdit(QString::number(request.m_pave.count), this);
    m_count->setObjectName(QStringLiteral("count"));
    m_minSize = new QLineEdit(NumberText(request.m_pave.minSize), this);
    m_minSize->setObjectName(QStringLiteral("minSize"));
    m_maxSize = new QLineEdit(NumberText(request.m_pave.maxSize), this);
    m_maxSize->setObjectName(QStringLiteral("maxSize"));
    m_gap = new QLineEdit(NumberText(request.m_pave.gap), this);
    m_gap->setObjectName(QStringLiteral("gap"));
    form->addRow(LocalText("Stones (0: as many as fit):", "寶石數（0：盡量放滿）："), m_count);
    form->addRow(LocalText("Smallest size (mm):", "最小尺寸（公釐）："), m_minSize);
    form->addRow(LocalText("Largest size (mm):", "最大尺寸（公釐）："), m_maxSize);
    form->addRow(LocalText("Gap between girdles (mm):", "腰圍間距（公釐）："), m_gap);
    m_fields = std::make_unique<CStoneFields>(*this, *form, request.m_cutButton, request.m_setting);
    LayOutWithOkCancel(*this, form);
}

// Defined here because deleting the CStoneFields held by m_fields needs its complete type, which
// stone_fields.h provides.
CPaveDialog::~CPaveDialog() = default;

void CPaveDialog::accept() {
    const std::optional<int> count = WholeNumberOrWarn(this, m_count, 0, kMaxPaveStones);
    if (!count)
        return;
    const std::optional<double> low = NumberOrWarn(this, m_minSize, kMinStoneSize, kMaxStoneSize);
    if (!low)
        return;
    // The accepted smallest size is the lower limit here: after 1.5, a largest size of 1.2 is
    // refused, while 1.5 passes and gives stones of a single size.
    const std::optional<double> high = NumberOrWarn(this, m_maxSize, *low, kMaxStoneSize);
    if (!high)
        return;
    const std::optional<double> gap = NumberOrWarn(this, m_gap, 0.0, kMaxPaveGap);
    if (!gap)
        return;
    // Read works on copies, so a failure there cannot leave the request half changed.
    StoneSetting setting = m_request.m_setting;
    int cut = m_request.m_cutButton;
    if (!m_fields->Read(cut, setting))
        return;
    m_request.m_setting = setting;
    m_request.m_cutButton = cut;
    m_request.m_pave.count = *count;
    m_request.m_pave.minSize = *low;
    m_request.m_pave.maxSize = *high;
    m_request.m_pave.gap = *gap;
    // The depth comes from the stone fields and is kept in both the setting and the pavé data, so
    // the two agree.
    m_request.m_pave.depth = setting.depth;
    QDialog::accept();
}

int CPaveDialog::Run(CDialogRequest& request, QWidget* parent) {
    CPaveDialog dialog(static_cast<CPaveRequest&>(request), parent);
    // Any result other than Accepted, such as closing the window, counts as Cancel.
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
