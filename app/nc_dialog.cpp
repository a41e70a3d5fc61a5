// CNcDialog and CNcScaleDialog.
#include "nc_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"
#include "shell/toolkit.h"

namespace orvane {

namespace {

// Edits the settings of an NC run in a modal dialog, with a second small dialog that offers unit
// conversions for the scale field. The constructor fills the controls from the request, and the
// request is not written until TakeFields has read every number; both OK and "Setup..." go through
// it. ChooseScale and Browse change only the text of a field, so a choice made there is lost if
// the dialog is then cancelled. The Run functions turn Qt's results into the codes the core
// expects.
constexpr double kLargestStep = 1000000.0;

QLabel* Label(QWidget* parent, const char* english, const char* chinese) {
    return new QLabel(LocalText(english, chinese), parent);
}

}  // namespace

// The id becomes the object name, so AddEdit(127, ...) makes "control127"; the caller places the
// edit in the grid.
QLineEdit* CNcDialog::AddEdit(int id, double value) {
    auto* edit = new QLineEdit(NumberText(value), this);
    edit->setObjectName(QStringLiteral("control%1").arg(id));
    return edit;
}

CNcDialog::CNcDialog(CNcRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("NC Machining...", "NC 加工..."));
    const NcSettings& s = request.m_settings;
    auto* grid = new QGridLayout;
    grid->addWidget(Label(this, "X", "X"), 0, 1);
    grid->addWidget(Label(this, "Y", "Y"), 0, 2);
    grid->addWidget(Label(this, "Z", "Z"), 0, 3);
    grid->addWidget(Label(this, "Box corner 1", "範圍角點 1"), 1, 0);
    grid->addWidget(Label(this, "Box corner 2", "範圍角點 2"), 2, 0);
    for (int k = 0; k < 6; ++k) {
        // The six edits run through corner 1 and then corner 2. For k = 4 this is id 131, showing
        // corner2[1], in row 2 and column 2, under "Y".
        m_corners[k] = AddEdit(127 + k, (k < 3 ? s.corner1 : s.corner2)[k % 3]);
        grid->addWidget(m_corners[k], 1 + k / 3, 1 + k % 3);
    }
    // The order here is shared with ids below, with the grid rows and with TakeFields, which reads
    // the fields back by index; ChooseScale also relies on the scale being entry 8. A new value
    // has to be added in all of these places.
    const float values[9] = {s.fineX,        s.fineY,        s.fineZ,    s.roughY, s.roughZ,
                             s.toolDiameter, s.offsetRadius, s.rounding, s.scale};
    const int ids[9] = {133, 134, 135, 136, 137, 144, 145, 146, 147};
    for (int k = 0; k < 9; ++k)
        m_values[k] = AddEdit(ids[k], values[k]);
    grid->addWidget(Label(this, "Fine cutting", "精加工"), 3, 0);
    for (int k = 0; k < 3; ++k)
        grid->addWidget(m_values[k], 3, 1 + k);
    grid->addWidget(Label(this, "Roughing out", "粗加工"), 4, 0);
    // Roughing has no X step, so its two edits start in column 2 to stand under "Y" and "Z".
    grid->addWidget(m_values[3], 4, 2);
    grid->addWidget(m_values[4], 4, 3);
    const char* const names[4][2] = {{"Cutting tool dia.", "刀具直徑"},
                                     {"Offset radius", "偏移半徑"},
                                     {"Rounding off", "取整步距"},
                                     {"Object scale", "物件比例"}};
    // Entries 5 to 8 of m_values fill rows 5 to 8: k = 3 puts "Object scale" in row 8 beside
    // m_values[8], where the "<" button joins it.
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(Label(this, names[k][0], names[k][1]), 5 + k, 0);
        grid->addWidget(m_values[5 + k], 5 + k, 1);
    }
    auto* scale = new QPushButton(QStringLiteral("<"), this);
    scale->setObjectName(QStringLiteral("control176"));
    connect(scale, &QPushButton::clicked, this, &CNcDialog::ChooseScale);
    grid->addWidget(scale, 8, 2);
    m_tool = new QComboBox(this);
    m_tool->setObjectName(QStringLiteral("control148"));
    m_tool->addItem(LocalText("Ball Point", "球頭"));
    m_tool->addItem(LocalText("Flat End", "平頭"));
    // The enum's number serves as the item index, and TakeFields reads index 1 back as FlatEnd, so
    // the two items must keep this order.
    m_tool->setCurrentIndex(static_cast<int>(s.tool));
    grid->addWidget(m_tool, 5, 2, 1, 2);
    m_fileName = new QLineEdit(QString::fromStdString(s.fileName), this);
    m_fileName->setObjectName(QStringLiteral("control138"));
    auto* browse = new QPushButton(LocalText("Browse...", "瀏覽..."), this);
    browse->setObjectName(QStringLiteral("control177"));
    connect(browse, &QPushButton::clicked, this, &CNcDialog::Browse);
    grid->addWidget(Label(this, "NC file name", "NC 檔名"), 9, 0);
    grid->addWidget(m_fileName, 9, 1, 1, 2);
    grid->addWidget(browse, 9, 3);

    auto* passesBox = new QGroupBox(LocalText("Rough / Fine", "粗 / 精"), this);
    auto* passesLayout = new QVBoxLayout(passesBox);
    // The leading numbers are the button ids that TakeFields casts straight to NcPasses, so they
    // must match that enum.
    const RadioChoice passes[] = {{0, "Altogether", "全部", "control155"},
                                  {1, "Roughing", "粗加工", "control156"},
                                  {2, "Fine cut", "精加工", "control157"}};
    m_passes = AddRadioChoices(*this, *passesLayout, passes, static_cast<int>(s.passes), 0);
    auto* mouldBox = new QGroupBox(LocalText("Molding", "模具"), this);
    auto* mouldLayout = new QVBoxLayout(mouldBox);
    const RadioChoice moulds[] = {{0, "Positive", "正模", "control158"},
                                  {1, "Negative", "負模", "control159"}};
    m_mould = AddRadioChoices(*this, *mouldLayout, moulds, s.negative ? 1 : 0, 0);
    grid->addWidget(passesBox, 10, 0, 1, 2);
    grid->addWidget(mouldBox, 10, 2, 1, 2);
    // Closes the dialog with the fields kept, for the machining-box tool to set the box.
    auto* setup = new QPushButton(LocalText("Setup...", "設定..."), this);
    setup->setObjectName(QStringLiteral("control175"));
    // Ends with its own code instead of accept(), so that Run can tell it from OK. A refused field
    // leaves the dialog open.
    connect(setup, &QPushButton::clicked, this, [this] {
        if (TakeFields())
            done(CNcRequest::kSetupCode);
    });
    grid->addWidget(setup, 11, 3);
    LayOutWithOkCancel(*this, grid);
}

void CNcDialog::ChooseScale() {
    CNcScaleRequest scale;
    // A choice that yields no scale leaves the field as it was; otherwise the factor replaces the
    // old text and is not multiplied with it.
    if (const std::optional<float> chosen = ScaleForChoice(Toolkit().RunDialog(scale)))
        m_values[8]->setText(NumberText(*chosen));
}

void CNcDialog::Browse() {
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "NC Program";
    dialog.filter = "NC Files (*.nc)|*.nc|All Files (*.*)|*.*|";
    dialog.defaultName = m_fileName->text().toStdString();
    dialog.defaultSuffix = "nc";
    // A cancelled file dialog returns nothing and the typed name stays.
    if (const std::optional<std::string> path = Toolkit().RunFileDialog(dialog))
        m_fileName->setText(QString::fromStdString(*path));
}

void CNcDialog::accept() {
    if (TakeFields())
        QDialog::accept();
}

// Reads all fifteen numbers into local arrays first and stops at the first refused one, so a false
// result leaves the request exactly as it was.
bool CNcDialog::TakeFields() {
    // Corners may be negative, but must fit a float because they are narrowed below; converting a
    // larger double would be undefined.
    constexpr double kAny = std::numeric_limits<float>::max();
    float corners[6];
    for (int k = 0; k < 6; ++k) {
        const std::optional<double> v = NumberOrWarn(this, m_corners[k], -kAny, kAny);
        if (!v)
            return false;
        corners[k] = static_cast<float>(*v);
    }
    float values[9];
    for (int k = 0; k < 9; ++k) {
        // Zero and 1000000 themselves are accepted, and the same limits serve the steps, the
        // diameter, the radius and the scale.
        const std::optional<double> v = NumberOrWarn(this, m_values[k], 0.0, kLargestStep);
        if (!v)
            return false;
        values[k] = static_cast<float>(*v);
    }
    // Nothing can be refused from here on, so the settings change together. The corners are stored
    // as typed, without sorting them into minimum and maximum.
    NcSettings& s = m_request.m_settings;
    s.corner1 = {corners[0], corners[1], corners[2]};
    s.corner2 = {corners[3], corners[4], corners[5]};
    s.fineX = values[0];
    s.fineY = values[1];
    s.fineZ = values[2];
    s.roughY = values[3];
    s.roughZ = values[4];
    s.toolDiameter = values[5];
    s.offsetRadius = values[6];
    s.rounding = values[7];
    s.scale = values[8];
    s.tool = m_tool->currentIndex() == 1 ? NcToolShape::FlatEnd : NcToolShape::BallPoint;
    s.passes = static_cast<NcPasses>(m_passes->checkedId());
    s.negative = m_mould->checkedId() == 1;
    s.fileName = m_fileName->text().toStdString();
    return true;
}

int CNcDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked: the caller must pass a CNcRequest.
    CNcDialog dialog(static_cast<CNcRequest&>(request), parent);
    const int result = dialog.exec();
    // The setup code has to be tested first, since the line below would turn it into a Cancel.
    if (result == CNcRequest::kSetupCode)
        return CNcRequest::kSetupCode;
    return result == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

CNcScaleDialog::CNcScaleDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(LocalText("Object scale", "物件比例"));
    auto* layout = new QVBoxLayout(this);
    struct Choice {
        int code;
        const char* text;
    };
    const Choice choices[] = {{kDialogOk, "1"},    {175, "cm -> mm"},       {176, "mm -> cm"},
                              {177, "inch -> mm"}, {178, "mm -> inch"},     {179, "inch -> cm"},
                              {180, "cm -> inch"}, {kDialogCancel, nullptr}};
    // Each button closes the dialog at once with its own code; there is no separate OK. The entry
    // with a null text is Cancel, the one label that is translated.
    for (const Choice& choice : choices) {
        auto* button = new QPushButton(
            choice.text ? QString::fromLatin1(choice.text) : LocalText("Cancel", "取消"), this);
        button->setObjectName(QStringLiteral("control%1").arg(choice.code));
        // The handler runs long after the loop has ended, so it captures a copy of the code and
        // not the loop's reference.
        const int code = choice.code;
        connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
        layout->addWidget(button);
    }
}

// The request receives nothing; the answer is the returned code alone, which ChooseScale passes to
// ScaleForChoice.
int CNcScaleDialog::Run(CDialogRequest& /*request*/, QWidget* parent) {
    CNcScaleDialog dialog(parent);
    const int code = dialog.exec();
    // Closing the window is a Cancel.
    return code == QDialog::Rejected ? kDialogCancel : code;
}

}  // namespace orvane
