// CRenderDialog: the controls of the Render dialog and the checks of its OK.
#include "render_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"
#include "shell/resource_ids.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// Edits the settings for rendering a picture to a file. The constructor shows the request's
// settings, Browse and the preset buttons change only the text of the edits, and accept gathers
// the controls into a new settings object, checks it and stores it in the request. Until that last
// step the request is untouched, so cancelling keeps the earlier settings.
QString Control(int id) {
    return QStringLiteral("control%1").arg(id);
}

}  // namespace

CRenderDialog::CRenderDialog(CRenderRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    const RenderFileSettings& s = request.m_settings;
    setWindowTitle(LocalText("Render", "彩現"));
    const auto edit = [this](const QString& text, int id) {
        auto* field = new QLineEdit(text, this);
        field->setObjectName(Control(id));
        return field;
    };
    m_fileName = edit(QString::fromStdString(s.fileName), CRenderRequest::kFileNameEdit);
    m_fileName->setMaxLength(kMaxFileNameLength);
    m_width = edit(QString::number(s.width), CRenderRequest::kWidthEdit);
    m_height = edit(QString::number(s.height), CRenderRequest::kHeightEdit);
    m_sensitivity = edit(QString::number(s.sensitivity), CRenderRequest::kSensitivityEdit);
    auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
    browse->setObjectName(Control(CRenderRequest::kBrowseButton));
    connect(browse, &QPushButton::clicked, this, &CRenderDialog::Browse);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalText("File name", "檔案名稱"), this), 0, 0);
    grid->addWidget(m_fileName, 0, 1, 1, 3);
    grid->addWidget(browse, 0, 4);
    grid->addWidget(new QLabel(LocalText("Resolution", "解析度"), this), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("x"), this), 1, 2);
    grid->addWidget(m_height, 1, 3);
    auto* presets = new QHBoxLayout;
    // The buttons are numbered upwards from this id in the order of kRenderPresets, so reordering
    // that table also changes which object name belongs to which size.
    int id = CRenderRequest::kFirstPresetButton;
    for (const RenderPreset& preset : kRenderPresets) {
        auto* button =
            new QPushButton(QStringLiteral("%1 x %2").arg(preset.width).arg(preset.height), this);
        button->setObjectName(Control(id++));
        // The preset is captured by value because the loop's reference is gone by the time the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, preset] {
            m_width->setText(QString::number(preset.width));
            m_height->setText(QString::number(preset.height));
        });
        presets->addWidget(button);
    }
    grid->addLayout(presets, 2, 0, 1, 5);
    m_antialias = new QComboBox(this);
    m_antialias->setObjectName(Control(CRenderRequest::kAntiAliasList));
    m_antialias->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The list index is one less than the setting: 3 selects index 2, and accept adds the 1 again.
    // A value outside 1 to 3 falls back to index 0, which is stored as 1 on OK.
    m_antialias->setCurrentIndex(s.antialias >= 1 && s.antialias <= 3 ? s.antialias - 1 : 0);
    grid->addWidget(new QLabel(LocalText("Anti-alias", "反鋸齒"), this), 3, 0);
    grid->addWidget(m_antialias, 3, 1);
    m_colour = new QRadioButton(LocalText("Color Image", "彩色影像"), this);
    m_colour->setObjectName(Control(CRenderRequest::kColorImageRadio));
    // The two radio buttons share the dialog as parent, so Qt makes them exclude each other
    // without a button group. A kind other than OutlineDrawing is shown as a colour image.
    m_outline = new QRadioButton(LocalText("Outline Drawing", "輪廓圖"), this);
    m_outline->setObjectName(Control(CRenderRequest::kOutlineRadio));
    (s.kind == PictureKind::OutlineDrawing ? m_outline : m_colour)->setChecked(true);
    grid->addWidget(m_colour, 4, 0, 1, 2);
    grid->addWidget(m_outline, 5, 0, 1, 2);
    grid->addWidget(m_sensitivity, 5, 3);
    LayOutWithOkCancel(*this, grid);
}

// Asks for a file through the toolkit, starting from the name now in the edit, and puts the answer
// back there; a cancelled file dialog leaves the edit alone. With CQtToolkit a bare name gets the
// suffix of the chosen filter, or bmp when that filter has no plain suffix.
void CRenderDialog::Browse() {
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "Render to file";
    dialog.filter = kBmpFilter;
    dialog.defaultName = m_fileName->text().toStdString();
    dialog.defaultSuffix = "bmp";
    if (const std::optional<std::string> chosen = Toolkit().RunFileDialog(dialog))
        m_fileName->setText(QString::fromStdString(*chosen));
}

// Checks the numbers one at a time and stops at the first refusal, so the user gets one warning
// per attempt. The sensitivity must be from 1 to 100 even when a colour image is chosen.
void CRenderDialog::accept() {
    const std::optional<int> width = WholeNumberOrWarn(this, m_width, 1, kMaxRenderSide);
    if (!width)
        return;
    const std::optional<int> height = WholeNumberOrWarn(this, m_height, 1, kMaxRenderSide);
    if (!height)
        return;
    const std::optional<int> sensitivity = WholeNumberOrWarn(this, m_sensitivity, 1, 100);
    if (!sensitivity)
        return;
    RenderFileSettings settings;
    settings.fileName = m_fileName->text().trimmed().toStdString();
    settings.width = *width;
    settings.height = *height;
    settings.antialias = m_antialias->currentIndex() + 1;
    settings.kind = m_outline->isChecked() ? PictureKind::OutlineDrawing : PictureKind::ColorImage;
    settings.sensitivity = *sensitivity;
    // Values that each pass their own range can still be refused together here. The width then
    // gets the focus with its text selected, so typing replaces it at once, and the request has
    // not been changed.
    if (!RenderSettingsProblem(settings).empty()) {
        QMessageBox::warning(this, windowTitle(), ResourceText(kStrRenderTooLarge));
        m_width->setFocus();
        m_width->selectAll();
        return;
    }
    m_request.m_settings = settings;
    QDialog::accept();
}

// The cast is unchecked, so request must be a CRenderRequest. The dialog works on it directly, and
// after kDialogOk the caller finds the new settings there.
int CRenderDialog::Run(CDialogRequest& request, QWidget* parent) {
    CRenderDialog dialog(static_cast<CRenderRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
