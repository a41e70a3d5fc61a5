// CMaterialEditorDialog: dialog 137, the material editor ("Creating Material...", or the
// material file's name as its caption).
#pragma once

#include <QDialog>
#include <array>

#include "interaction/commands/material_dialogs.h"

class QLineEdit;

namespace orvane {

// Three colour rows, four picture rows, shininess and transparency; Save and Save As write the
// file through the core and close with OK once it is written.
class CMaterialEditorDialog : public QDialog {
public:
    CMaterialEditorDialog(CMaterialEditorRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request; 1 when a file was written, 2 otherwise.
    static int Run(CDialogRequest& request, QWidget* parent);

private:
    // The edits into the request, and back.
    void Store();
    void Show();
    void Save(bool saveAs);

    CMaterialEditorRequest& m_request;
    std::array<QLineEdit*, 9> m_colours{};
    std::array<QLineEdit*, 4> m_maps{};
    QLineEdit* m_shininess = nullptr;
    QLineEdit* m_transparency = nullptr;
};

}  // namespace orvane
