// CRenderDialog: "Render", the file, size, anti-alias and kind of Misc > Render to file.
#pragma once

#include <QDialog>

#include "interaction/commands/render_dialogs.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orvane {

// The file name with "Browse", the width and height with six preset sizes, the anti-alias
// factor, Color Image or Outline Drawing and the outline sensitivity. OK keeps the values when
// each lies in its range and the picture fits a bitmap file; otherwise a warning keeps the
// dialog open.
class CRenderDialog : public QDialog {
public:
    CRenderDialog(CRenderRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void Browse();

    CRenderRequest& m_request;
    QLineEdit* m_fileName = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_sensitivity = nullptr;
    QComboBox* m_antialias = nullptr;
    QRadioButton* m_colour = nullptr;
    QRadioButton* m_outline = nullptr;
};

}  // namespace orvane
