// CMaterialEditorDialog: the grid of colour and picture rows above Save, Save As and Cancel.
#include "material_editor_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {
namespace {

// Edits a material's colours, picture names, shininess and transparency as text held in the
// request. Show fills the edits from the request and Store copies them back. Each Browse button
// runs Store, a chooser that works on the request, then Show. Save stores the edits and closes the
// dialog only when SaveMaterial succeeds. The request is held by reference, so it must outlive the
// dialog.
QLineEdit* MakeEdit(QWidget* parent, const QString& name, int length, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

CMaterialEditorDialog::CMaterialEditorDialog(CMaterialEditorRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(request.m_fileName.empty() ? LocalText("Creating Material...", "建立材質...")
                                              : QString::fromStdString(request.m_fileName));
    // Column 0 holds the row labels, columns 1 to 3 the edits and column 4 the Browse buttons. Row
    // 0 is the channel header, rows 1 to 3 the colours, rows 4 to 7 the pictures and row 8 the two
    // numbers.
    auto* grid = new QGridLayout;
    const QString colourRows[3] = {LocalText("Ambient", "環境光"), LocalText("Diffuse", "漫射光"),
                                   LocalText("Specular", "反射光")};
    const char* channels[3] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i)
        grid->addWidget(new QLabel(LocalText(channels[i], i == 0   ? "紅"
                                                          : i == 1 ? "綠"
                                                                   : "藍"),
                                   this),
                        0, i + 1);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(colourRows[row], this), row + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // A reference to the array slot, so the assignment below fills m_colours itself.
            // Colours lie row by row: Diffuse Green is row 1, c 1, so index 4, named colour4, at
            // grid row 2, column 2.
            QLineEdit*& edit = m_colours[static_cast<std::size_t>(row * 3 + c)];
            edit = MakeEdit(this, QStringLiteral("colour%1").arg(row * 3 + c),
                            CMaterialEditorRequest::kColourEditLength, 56);
            grid->addWidget(edit, row + 1, c + 1);
        }
        auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
        browse->setObjectName(QStringLiteral("browseColour%1").arg(row));
        // Store must come first: Show rewrites every edit from the request, so text typed since
        // the last Store would otherwise vanish. The row is captured by value because the loop
        // variable is gone when the click arrives.
        connect(browse, &QPushButton::clicked, this, [this, row] {
            Store();
            BrowseMaterialColour(m_request, row);
            Show();
        });
        grid->addWidget(browse, row + 1, 4);
    }
    const QString mapRows[4] = {LocalText("Texture", "紋理"), LocalText("Bump", "凹凸"),
                                LocalText("Reflect", "反射"), LocalText("Shiny", "光澤")};
    for (int map = 0; map < 4; ++map) {
        // Skips the header and the three colour rows: Texture, map 0, lands in row 4 and Shiny,
        // map 3, in row 7.
        const int row = map + 4;
        grid->addWidget(new QLabel(mapRows[map], this), row, 0);
        // Longer than the 64 typed characters a name used to allow: a picture chosen outside
        // the material folder keeps its whole path.
        QLineEdit*& edit = m_maps[static_cast<std::size_t>(map)];
        edit = MakeEdit(this, QStringLiteral("map%1").arg(map), static_cast<int>(kMaxMaterialName),
                        240);
        // Spans the three channel columns, which leaves column 4 for Browse, in line with the
        // colour rows above.
        grid->addWidget(edit, row, 1, 1, 3);
        auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
        browse->setObjectName(QStringLiteral("browseMap%1").arg(map));
        connect(browse, &QPushButton::clicked, this, [this, map] {
            Store();
            BrowseMaterialMap(m_request, map);
            Show();
        });
        grid->addWidget(browse, row, 4);
    }
    // Four characters are enough for a value such as 0.75. The limit also cuts text set by Show,
    // not just typed text.
    m_shininess = MakeEdit(this, QStringLiteral("shininess"), 4, 56);
    m_transparency = MakeEdit(this, QStringLiteral("transparency"), 4, 56);
    grid->addWidget(new QLabel(LocalText("Shininess", "光澤度"), this), 8, 0);
    grid->addWidget(m_shininess, 8, 1);
    grid->addWidget(new QLabel(LocalText("Transparency", "透明度"), this), 8, 2);
    grid->addWidget(m_transparency, 8, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // ActionRole buttons do not make the box emit accepted or rejected, so a click does not close
    // the dialog by itself; Save decides that.
    QPushButton* save = buttons->addButton(LocalText("Save", "儲存"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("save"));
    QPushButton* saveAs =
        buttons->addButton(LocalText("Save As", "另存新檔"), QDialogButtonBox::ActionRole);
    saveAs->setObjectName(QStringLiteral("saveAs"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { Save(false); });
    connect(saveAs, &QPushButton::clicked, this, [this] { Save(true); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Show();
}

// Copies text only and checks no number, so an empty or unfinished field reaches the request as it
// stands. An edit added to the dialog needs a line both here and in Show, or Browse and Save will
// miss it.
void CMaterialEditorDialog::Store() {
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_request.m_colours[i] = m_colours[i]->text().toStdString();
    for (std::size_t i = 0; i < m_maps.size(); ++i)
        m_request.m_maps[i] = m_maps[i]->text().toStdString();
    m_request.m_shininess = m_shininess->text().toStdString();
    m_request.m_transparency = m_transparency->text().toStdString();
}

void CMaterialEditorDialog::Show() {
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_colours[i]->setText(QString::fromStdString(m_request.m_colours[i]));
    for (std::size_t i = 0; i < m_maps.size(); ++i)
        m_maps[i]->setText(QString::fromStdString(m_request.m_maps[i]));
    m_shininess->setText(QString::fromStdString(m_request.m_shininess));
    m_transparency->setText(QString::fromStdString(m_request.m_transparency));
}

// Store runs first because SaveMaterial sees only the request. When it returns false the dialog
// stays open with the edits in place, so the user can change them and try again.
void CMaterialEditorDialog::Save(bool saveAs) {
    Store();
    if (SaveMaterial(m_request, saveAs))
        QDialog::accept();
}

// Accepted is reached only through a successful Save, so kDialogOk means the material was saved.
// The cast is unchecked: request must be a CMaterialEditorRequest.
int CMaterialEditorDialog::Run(CDialogRequest& request, QWidget* parent) {
    CMaterialEditorDialog dialog(static_cast<CMaterialEditorRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
