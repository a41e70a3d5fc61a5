// CSliceDialog: the slice file with Browse, the two unit choices, the thickness and the offsets.
#include "slice_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"
#include "shell/resource_ids.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

// Collects the settings of a slicing run in a CSliceRequest. UnitCombo() builds both unit lists,
// whose row index doubles as the SliceUnit value, and the constructor fills the other controls
// from the request. Browse() changes only the file text. accept() tests the thickness, then the
// file name, and writes the settings after both pass, so a refused OK or a Cancel leaves the
// request untouched.
QComboBox* UnitCombo(QWidget* parent, int id, bool withNone, SliceUnit unit) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("control%1").arg(id));
    combo->addItems({QStringLiteral("mm"), QStringLiteral("inch")});
    if (withNone)
        combo->addItem(QString());
    // A unit without a row falls back to row 0, mm. With value 2, a list with the blank row has
    // three rows and selects it, while a list without it has two, and 2 < 2 fails.
    combo->setCurrentIndex(static_cast<int>(unit) < combo->count() ? static_cast<int>(unit) : 0);
    return combo;
}

}  // namespace

CSliceDialog::CSliceDialog(CSliceRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    const SliceSettings& s = request.m_settings;
    setWindowTitle(LocalText("Cutting into slices...", "切成薄片..."));
    m_file = new QLineEdit(QString::fromStdString(s.path), this);
    m_file->setObjectName(QStringLiteral("control138"));
    auto* browse = new QPushButton(LocalText("Browse...", "瀏覽..."), this);
    browse->setObjectName(QStringLiteral("control177"));
    connect(browse, &QPushButton::clicked, this, &CSliceDialog::Browse);
    // Only the object unit gets the blank third row; the output unit has to be mm or inch.
    m_objectUnit = UnitCombo(this, CSliceRequest::kObjectUnit, true, s.objectUnit);
    m_outputUnit = UnitCombo(this, CSliceRequest::kOutputUnit, false, s.outputUnit);
    m_thickness = new QComboBox(this);
    m_thickness->setObjectName(QStringLiteral("control189"));
    m_thickness->setEditable(true);
    for (const char* choice : kSliceThicknessChoices)
        m_thickness->addItem(QString::fromLatin1(choice));
    // Set after the choices are added, because the first item added becomes current and replaces
    // the text. A stored thickness outside the list is shown as well.
    m_thickness->setEditText(NumberText(s.thickness));
    m_autoXY = new QCheckBox(LocalText("Automatic XY offset", "自動 XY 位移"), this);
    m_autoXY->setObjectName(QStringLiteral("control188"));
    m_autoXY->setChecked(s.autoXY);
    m_autoZ = new QCheckBox(LocalText("Automatic Z Offset", "自動 Z 位移"), this);
    m_autoZ->setObjectName(QStringLiteral("control190"));
    m_autoZ->setChecked(s.autoZ);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalText("Slice file", "薄片檔"), this), 0, 0);
    grid->addWidget(m_file, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(LocalText("Object unit", "物件單位"), this), 1, 0);
    grid->addWidget(m_objectUnit, 1, 1);
    grid->addWidget(new QLabel(LocalText("Output unit", "輸出單位"), this), 2, 0);
    grid->addWidget(m_outputUnit, 2, 1);
    grid->addWidget(new QLabel(LocalText("Slice thickness (mm)", "薄片厚度 (mm)"), this), 3, 0);
    grid->addWidget(m_thickness, 3, 1);
    grid->addWidget(m_autoXY, 4, 0, 1, 2);
    grid->addWidget(m_autoZ, 5, 0, 1, 2);
    LayOutWithOkCancel(*this, grid);
}

// Asks with the Save kind, as the slice file is the output of the run. An empty result keeps the
// name already typed.
void CSliceDialog::Browse() {
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "Cut into slices";
    dialog.filter = "Slice Files (*.slc)|*.slc|All Files (*.*)|*.*|";
    dialog.defaultName = m_file->text().toStdString();
    dialog.defaultSuffix = "slc";
    if (const std::optional<std::string> path = Toolkit().RunFileDialog(dialog))
        m_file->setText(QString::fromStdString(*path));
}

void CSliceDialog::accept() {
    bool isNumber = false;
    const double thickness = m_thickness->currentText().trimmed().toDouble(&isNumber);
    if (!isNumber || !(thickness >= kMinSliceThickness)) {
        QMessageBox::warning(this, windowTitle(), ResourceText(kStrSliceBadThickness));
        m_thickness->setFocus();
        return;
    }
    // Trimmed first, so a name of spaces alone counts as empty; the path stored below is trimmed
    // the same way.
    if (m_file->text().trimmed().isEmpty()) {
        m_file->setFocus();
        return;
    }
    SliceSettings& s = m_request.m_settings;
    s.path = m_file->text().trimmed().toStdString();
    // Casts the row index straight back, so the order of the items in UnitCombo() must follow the
    // enum.
    s.objectUnit = static_cast<SliceUnit>(m_objectUnit->currentIndex());
    s.outputUnit = static_cast<SliceUnit>(m_outputUnit->currentIndex());
    s.thickness = thickness;
    s.autoXY = m_autoXY->isChecked();
    s.autoZ = m_autoZ->isChecked();
    QDialog::accept();
}

// The cast is unchecked, so request has to be a CSliceRequest.
int CSliceDialog::Run(CDialogRequest& request, QWidget* parent) {
    CSliceDialog dialog(static_cast<CSliceRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
