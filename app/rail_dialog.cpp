// CRailDialog: three boxes of radio buttons above Default, OK and Cancel.
#include "rail_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {
namespace {

// A radio button named for the tests, added to its group.
QRadioButton* Radio(const QString& text, const char* name, QButtonGroup* group, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // The group makes its buttons exclusive, and a button in a group is no longer tied to others
    // that merely share its parent.
    group->addButton(button);
    return button;
}

}  // namespace

CRailDialog::CRailDialog(CRailRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Rail Surface", "軌道曲面"));

    auto* railBox = new QGroupBox(this);
    auto* railGrid = new QGridLayout(railBox);
    // One group spans both columns, so a single rail kind is chosen across the whole box.
    auto* railGroup = new QButtonGroup(this);
    railGrid->addWidget(new QLabel(LocalText("1 Rail", "1 軌道"), railBox), 0, 0);
    railGrid->addWidget(new QLabel(LocalText("2 Rails", "2 軌道"), railBox), 0, 1);
    // Each entry gives the kind, both labels, the object name and the grid cell; row 0 holds the
    // column headings.
    const struct {
        RailKind kind;
        const char* english;
        const char* chinese;
        const char* name;
        int row, column;
    } rails[] = {
        {RailKind::Vertical, "Vertical", "垂直", "vertical", 1, 0},
        {RailKind::Horizontal, "Horizontal", "水平", "horizontal", 2, 0},
        {RailKind::Loop, "Loop", "環形", "loop", 3, 0},
        {RailKind::FixedSize, "Fixed Size", "固定大小", "fixedSize", 1, 1},
        {RailKind::Scale, "Scale", "比例", "scale", 2, 1},
        {RailKind::SemiScale, "Semi-scale", "半比例", "semiScale", 3, 1},
        {RailKind::ThreeRails, "3 Rails", "3 軌道", "threeRails", 4, 0},
    };
    for (const auto& r : rails) {
        QRadioButton* button = Radio(LocalText(r.english, r.chinese), r.name, railGroup, railBox);
        // The slot comes from the enum value, not the table position, so entries can be reordered
        // freely. Show and Read need the seven kinds to fill slots 0 to 6 without gaps.
        m_rails[static_cast<int>(r.kind)] = button;
        railGrid->addWidget(button, r.row, r.column);
        // Choosing a rail can change other settings, so the buttons are read into a scratch
        // request, ChooseRail applies the kind, and the result is shown again. m_request stays
        // untouched until OK. The signal is clicked, which setChecked does not emit, so Show
        // cannot start this again. The kind is captured by value because the table is gone once
        // the constructor returns.
        connect(button, &QRadioButton::clicked, this, [this, kind = r.kind] {
            CRailRequest values;
            Read(values);
            ChooseRail(values, kind);
            Show(values);
        });
    }
    // The button is hidden but still created, because Show and Read use every slot of m_rails
    // without a null test.
    m_rails[static_cast<int>(RailKind::FixedSize)]->hide();

    auto* sectionBox = new QGroupBox(LocalText("Section", "截面"), this);
    auto* sectionColumn = new QVBoxLayout(sectionBox);
    auto* sectionGroup = new QButtonGroup(this);
    const struct {
        const char* english;
        const char* chinese;
        const char* name;
    } sections[] = {{"Single", "單一", "single"},
                    {"Dual", "雙重", "dual"},
                    {"Mirror", "鏡射", "mirror"},
                    {"Multiple", "多重", "multiple"},
                    {"Circular", "圓形", "circular"}};
    // The index is also the RailSection value in Show and Read, so the table must follow the
    // enum's order: the "mirror" button at index 2 is read as static_cast<RailSection>(2).
    for (int i = 0; i < 5; ++i) {
        m_sections[i] = Radio(LocalText(sections[i].english, sections[i].chinese), sections[i].name,
                              sectionGroup, sectionBox);
        sectionColumn->addWidget(m_sections[i]);
    }

    auto* extentBox = new QGroupBox(LocalText("Section Extent", "截面範圍"), this);
    auto* extentGrid = new QGridLayout(extentBox);
    // The six buttons share one parent, so without three separate groups choosing a height would
    // clear the width choice.
    auto* widthGroup = new QButtonGroup(this);
    auto* heightGroup = new QButtonGroup(this);
    auto* byGroup = new QButtonGroup(this);
    m_widthFull = Radio(QStringLiteral("|<-->|"), "widthFull", widthGroup, extentBox);
    m_widthFromZero = Radio(QStringLiteral("-|-->|"), "widthFromZero", widthGroup, extentBox);
    m_heightFull = Radio(QStringLiteral("|<-->|"), "heightFull", heightGroup, extentBox);
    m_heightFromZero = Radio(QStringLiteral("-|-->|"), "heightFromZero", heightGroup, extentBox);
    m_byWidth = Radio(LocalText("Width", "寬度"), "byWidth", byGroup, extentBox);
    m_byHeight = Radio(LocalText("Height", "高度"), "byHeight", byGroup, extentBox);
    extentGrid->addWidget(m_widthFull, 0, 0);
    extentGrid->addWidget(m_widthFromZero, 0, 1);
    extentGrid->addWidget(m_heightFull, 1, 0);
    extentGrid->addWidget(m_heightFromZero, 1, 1);
    extentGrid->addWidget(m_byWidth, 2, 0);
    extentGrid->addWidget(m_byHeight, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // ResetRole is neither an accept nor a reject role, so pressing Default leaves the dialog
    // open.
    QPushButton* defaults =
        buttons->addButton(LocalText("Default", "預設"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("default"));
    // The defaults only reach the buttons; the caller's request changes when OK is pressed.
    connect(defaults, &QPushButton::clicked, this, [this] {
        CRailRequest values;
        SetRailDefaults(values);
        Show(values);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QHBoxLayout;
    choices->addWidget(railBox);
    choices->addWidget(sectionBox);
    choices->addWidget(extentBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Show uses all the buttons, so it can only run once they are all made.
    Show(request);
}

// Checks one button in each of the five groups and lets the groups clear the others. The rail and
// section values index the arrays directly, so they must lie within 0 to 6 and 0 to 4.
void CRailDialog::Show(const CRailRequest& values) {
    m_rails[static_cast<int>(values.m_rail)]->setChecked(true);
    m_sections[static_cast<int>(values.m_section)]->setChecked(true);
    (values.m_widthFromZero ? m_widthFromZero : m_widthFull)->setChecked(true);
    (values.m_heightFromZero ? m_heightFromZero : m_heightFull)->setChecked(true);
    (values.m_byHeight ? m_byHeight : m_byWidth)->setChecked(true);
}

// The reverse of Show, used both by OK and by the rail buttons' handler. A rail or section group
// with nothing checked leaves that value as it was.
void CRailDialog::Read(CRailRequest& values) const {
    for (int i = 0; i < 7; ++i)
        if (m_rails[i]->isChecked())
            values.m_rail = static_cast<RailKind>(i);
    for (int i = 0; i < 5; ++i)
        if (m_sections[i]->isChecked())
            values.m_section = static_cast<RailSection>(i);
    // Each of these pairs is exclusive, so one button tells the whole choice.
    values.m_widthFromZero = m_widthFromZero->isChecked();
    values.m_heightFromZero = m_heightFromZero->isChecked();
    values.m_byHeight = m_byHeight->isChecked();
}

void CRailDialog::accept() {
    // This is the only place where the dialog writes to the caller's request, so Cancel leaves it
    // as it was.
    Read(m_request);
    QDialog::accept();
}

int CRailDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked, so the request must be a CRailRequest.
    CRailDialog dialog(static_cast<CRailRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
