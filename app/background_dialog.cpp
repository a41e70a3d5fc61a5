// CBackgroundDialog: the controls of the Background dialog.
#include "background_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_buttons.h"
#include "interaction/commands/render_dialogs.h"
#include "local_text.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// Shows a background request as Qt controls and writes the user's choices back into it. The
// constructor fills the controls from the request; while the user works on the file name, the
// event filter and Browse tick the picture radio. The request is changed in accept alone, so
// Cancel leaves it as it came. Run builds the dialog on the stack, runs it modally and turns Qt's
// result into the program's dialog codes.
QString Control(int id) {
    return QStringLiteral("control%1").arg(id);
}

// Read with the same index as kFitModeTexts, so both keep the order of the FitMode values 0 to 4.
const char* const kFitModeChinese[] = {"實際大小", "符合檢視寬度", "符合檢視高度",
                                       "符合檢視寬度和高度", "自動符合(保持長寬比)"};

}  // namespace

CBackgroundDialog::CBackgroundDialog(CBackgroundRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Background image...", "背景影像..."));
    m_picture = new QRadioButton(this);
    m_picture->setObjectName(Control(CBackgroundRequest::kPictureRadio));
    m_fileName = new QLineEdit(QString::fromStdString(request.m_fileName), this);
    m_fileName->setObjectName(Control(CBackgroundRequest::kFileNameEdit));
    m_fileName->setMaxLength(kMaxBackgroundNameLength);
    // Lets eventFilter see the edit gain focus without a line edit class of its own. The filter
    // uses m_picture, which therefore exists by now.
    m_fileName->installEventFilter(this);
    auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
    browse->setObjectName(Control(CBackgroundRequest::kBrowseButton));
    connect(browse, &QPushButton::clicked, this, &CBackgroundDialog::Browse);
    m_blank = new QRadioButton(LocalText(" Blank Screen", " 空白畫面"), this);
    m_blank->setObjectName(Control(CBackgroundRequest::kBlankRadio));
    // A group of their own, so the fit radios do not take the choice away from them.
    auto* kind = new QButtonGroup(this);
    kind->addButton(m_picture);
    kind->addButton(m_blank);
    (request.m_picture ? m_picture : m_blank)->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(m_picture, 0, 0);
    grid->addWidget(m_fileName, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(m_blank, 1, 0, 1, 2);
    m_fit = new QButtonGroup(this);
    int row = 2;
    for (int mode = 0; mode < 5; ++mode) {
        auto* radio = new QRadioButton(LocalText(kFitModeTexts[mode], kFitModeChinese[mode]), this);
        radio->setObjectName(Control(CBackgroundRequest::kFirstFitRadio + mode));
        radio->setChecked(static_cast<int>(request.m_fit) == mode);
        // The mode is the button's id, so checkedId in accept gives the FitMode value straight
        // back.
        m_fit->addButton(radio, mode);
        grid->addWidget(radio, row++, 0, 1, 3);
    }
    LayOutWithOkCancel(*this, grid);
}

bool CBackgroundDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_fileName && event->type() == QEvent::FocusIn)
        m_picture->setChecked(true);
    // The event is passed on, not swallowed, so the edit still takes the focus.
    return QDialog::eventFilter(watched, event);
}

void CBackgroundDialog::Browse() {
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Open;
    dialog.filter = kBmpFilter;
    dialog.defaultName = m_fileName->text().toStdString();
    // No chosen file leaves both the name and the radio choice alone.
    if (const std::optional<std::string> chosen = Toolkit().RunFileDialog(dialog)) {
        m_fileName->setText(QString::fromStdString(*chosen));
        m_picture->setChecked(true);
    }
}

void CBackgroundDialog::accept() {
    m_request.m_fileName = m_fileName->text().trimmed().toStdString();
    m_request.m_picture = m_picture->isChecked();
    const int mode = m_fit->checkedId();
    // checkedId is -1 when no fit radio is checked, and that is stored as mode 0; a checked 3
    // stays 3.
    m_request.m_fit = static_cast<FitMode>(mode >= 0 && mode <= 4 ? mode : 0);
    QDialog::accept();
}

int CBackgroundDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked: request has to be a CBackgroundRequest, which the id lookup in the
    // dialog table provides for.
    CBackgroundDialog dialog(static_cast<CBackgroundRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
