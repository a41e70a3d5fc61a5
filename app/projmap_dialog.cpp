// CProjMapDialog: the controls of the Project Mapping dialog.
#include "projmap_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {
namespace {

// Lets the user choose how a projection mapping meets, places and directs its points, with three
// numbers for an arbitrary direction. The constructor builds groups of radio buttons whose ids are
// the values of the matching enums, and Store casts the checked ids back, so the order of the
// labels must follow the enums. OK and Setup both go through Store and close the dialog only when
// it succeeds; Run then tells the caller which of them it was.
QString Control(int id) {
    return QStringLiteral("control%1").arg(id);
}

struct RadioText {
    const char* english;
    const char* chinese;
};

// A box of radio buttons with ids from firstId, the one of index checked selected.
QGroupBox* RadioBox(QDialog* dialog, const QString& title, QButtonGroup* group,
                    std::initializer_list<RadioText> texts, int firstId, int checked) {
    auto* box = new QGroupBox(title, dialog);
    auto* layout = new QVBoxLayout(box);
    int index = 0;
    for (const RadioText& text : texts) {
        auto* radio = new QRadioButton(LocalText(text.english, text.chinese), box);
        // Each button has two numbers: its object name counts from firstId, while its group id
        // counts from 0. The third direction button is named from kFirstDirectionRadio + 2 but has
        // the group id 2, which is what Store reads.
        radio->setObjectName(Control(firstId + index));
        radio->setChecked(index == checked);
        group->addButton(radio, index++);
        layout->addWidget(radio);
    }
    return box;
}

}  // namespace

CProjMapDialog::CProjMapDialog(CProjMapRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    const ProjMapSettings& s = request.m_settings;
    setWindowTitle(LocalText("Project Mapping", "投影貼圖"));
    m_meeting = new QButtonGroup(this);
    m_placing = new QButtonGroup(this);
    m_direction = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    grid->addWidget(
        RadioBox(this, QString(), m_meeting, {{"Maximum", "最大值"}, {"Minimum", "最小值"}},
                 CProjMapRequest::kMaximumRadio, static_cast<int>(s.meeting)),
        0, 0);
    grid->addWidget(
        RadioBox(this, QString(), m_placing, {{"Superimpose", "疊加"}, {"Just touch", "剛好接觸"}},
                 CProjMapRequest::kSuperimposeRadio, static_cast<int>(s.placing)),
        0, 1);
    grid->addWidget(RadioBox(this, LocalText("Direction", "方向"), m_direction,
                             {{"Vertical Axis", "垂直軸"},
                              {"Horizontal Axis", "水平軸"},
                              {"In / Out Axis", "內 / 外軸"},
                              {"Arbitrary", "任意"}},
                             CProjMapRequest::kFirstDirectionRadio, static_cast<int>(s.direction)),
                    1, 0, 1, 2);
    const int ids[3] = {CProjMapRequest::kHorizontalEdit, CProjMapRequest::kVerticalEdit,
                        CProjMapRequest::kInOutEdit};
    const float values[3] = {s.arbitrary.x, s.arbitrary.y, s.arbitrary.z};
    auto* edits = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        // Seven significant digits are about what a float holds, so a third shows as 0.3333333
        // without stray digits behind it.
        m_edits[k] = new QLineEdit(QString::number(values[k], 'g', 7), this);
        m_edits[k]->setObjectName(Control(ids[k]));
        // Lets the dialog's eventFilter see the edit gain the focus, which QLineEdit has no signal
        // for.
        m_edits[k]->installEventFilter(this);
        edits->addWidget(m_edits[k]);
    }
    grid->addLayout(edits, 2, 0, 1, 2);
    auto* setup = new QPushButton(LocalText("Setup", "設定"), this);
    setup->setObjectName(Control(CProjMapRequest::kSetupButton));
    // Arbitrary is selected before Store runs, so the stored direction is the one Setup is about.
    // If an edit is refused, the dialog stays open with Arbitrary still selected. Closing through
    // done with the button's own code goes past accept and lets Run tell Setup from OK.
    connect(setup, &QPushButton::clicked, this, [this] {
        m_direction->button(static_cast<int>(ProjDirection::Arbitrary))->setChecked(true);
        if (Store())
            done(CProjMapRequest::kSetupButton);
    });
    grid->addWidget(setup, 3, 0);
    LayOutWithOkCancel(*this, grid);
}

// Only watches: the event is always passed on to the base class, so the edit still takes the focus
// as usual.
bool CProjMapDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* edit : m_edits)
            if (watched == edit)
                m_direction->button(static_cast<int>(ProjDirection::Arbitrary))->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

bool CProjMapDialog::Store() {
    // The numbers are gathered here first, so a refused third edit leaves the whole request
    // unchanged. They are checked whichever direction is selected.
    float values[3] = {};
    for (int k = 0; k < 3; ++k) {
        const std::optional<double> value = NumberOrWarn(this, m_edits[k], -1e6, 1e6);
        if (!value)
            return false;
        values[k] = static_cast<float>(*value);
    }
    ProjMapSettings& s = m_request.m_settings;
    // checkedId is -1 when no button of a group is checked; max turns that into 0, the first
    // choice, so a negative value is never cast to the enum.
    s.meeting = static_cast<ProjMeeting>(std::max(0, m_meeting->checkedId()));
    s.placing = static_cast<ProjPlacing>(std::max(0, m_placing->checkedId()));
    s.direction = static_cast<ProjDirection>(std::max(0, m_direction->checkedId()));
    s.arbitrary = {values[0], values[1], values[2]};
    return true;
}

void CProjMapDialog::accept() {
    if (Store())
        QDialog::accept();
}

int CProjMapDialog::Run(CDialogRequest& request, QWidget* parent) {
    CProjMapDialog dialog(static_cast<CProjMapRequest&>(request), parent);
    const int code = dialog.exec();
    // The Setup code is passed through before the rest is reduced to OK or Cancel; otherwise it
    // would count as Cancel.
    if (code == CProjMapRequest::kSetupButton)
        return CProjMapRequest::kSetupButton;
    return code == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
