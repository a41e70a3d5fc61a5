// CShowSlicesDialog: the slice file with Browse, the showing unit and the delay choice.
#include "show_slices_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "dialog_buttons.h"
#include "local_text.h"
#include "shell/toolkit.h"

namespace orvane {

// Edits the path, unit and delay of a CShowSlicesRequest. The constructor copies them into the
// controls, Browse() replaces only the path text, and accept() checks the delay before it stores
// all three. Run() shows the dialog modally and maps the outcome to kDialogOk or kDialogCancel.
CShowSlicesDialog::CShowSlicesDialog(CShowSlicesRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Show slices...", "顯示薄片..."));
    m_file = new QLineEdit(QString::fromStdString(request.m_path), this);
    m_file->setObjectName(QStringLiteral("control127"));
    auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
    browse->setObjectName(QStringLiteral("control176"));
    connect(browse, &QPushButton::clicked, this, &CShowSlicesDialog::Browse);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("control148"));
    m_unit->addItems({QStringLiteral("mm"), QStringLiteral("inch")});
    // Row 0 is mm and row 1 inch. The rows are mapped by hand here and in accept(), so both places
    // must change with the list; a unit other than Inch shows as mm.
    m_unit->setCurrentIndex(request.m_unit == SliceUnit::Inch ? 1 : 0);
    m_delay = new QComboBox(this);
    m_delay->setObjectName(QStringLiteral("control149"));
    m_delay->setEditable(true);
    // Offers 0, 5, 10 and so on up to 50. The stored delay is set as text after the loop because
    // adding the first item selects it and would overwrite the text; this way a delay outside the
    // list, such as 12, still shows.
    for (int d = 0; d <= 50; d += 5)
        m_delay->addItem(QString::number(d));
    m_delay->setEditText(QString::number(request.m_delay));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalText("Slice file", "薄片檔"), this), 0, 0);
    grid->addWidget(m_file, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(LocalText("Showing unit", "顯示單位"), this), 1, 0);
    grid->addWidget(m_unit, 1, 1);
    grid->addWidget(new QLabel(LocalText("Delay (1/100 s)", "延遲 (1/100 秒)"), this), 2, 0);
    grid->addWidget(m_delay, 2, 1);
    LayOutWithOkCancel(*this, grid);
}

void CShowSlicesDialog::Browse() {
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Open;
    dialog.title = "Show Slice";
    dialog.filter = "Slices Files (*.slc)|*.slc|All Files (*.*)|*.*|";
    dialog.defaultName = m_file->text().toStdString();
    if (const std::optional<std::string> path = Toolkit().RunFileDialog(dialog))
        m_file->setText(QString::fromStdString(*path));
}

void CShowSlicesDialog::accept() {
    bool isNumber = false;
    // toInt() clears isNumber for empty text, for a fraction such as "2.5" and for a value too
    // large for an int, while " 25 " is trimmed and gives 25.
    const int delay = m_delay->currentText().trimmed().toInt(&isNumber);
    // The limits are inclusive: 0 means no delay, and 10000 hundredths are 100 seconds.
    if (!isNumber || delay < 0 || delay > 10000) {
        QMessageBox::warning(this, windowTitle(),
                             LocalText("The delay must be a whole number from 0 to 10000!",
                                       "延遲必須是 0 到 10000 的整數!"));
        m_delay->setFocus();
        return;
    }
    m_request.m_path = m_file->text().trimmed().toStdString();
    m_request.m_unit = m_unit->currentIndex() == 1 ? SliceUnit::Inch : SliceUnit::Millimetre;
    m_request.m_delay = delay;
    QDialog::accept();
}

int CShowSlicesDialog::Run(CDialogRequest& request, QWidget* parent) {
    CShowSlicesDialog dialog(static_cast<CShowSlicesRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
