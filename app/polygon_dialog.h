// CPolygonDialog: "Making a polygon...", the number of sides and the across choice.
#pragma once

#include <QDialog>

#include "interaction/commands/curve_creation_dialogs.h"

class QComboBox;
class QRadioButton;

namespace orvane {

// "No. of Sides:" (3 to 48) and "Across" "Vertex" or "Flat"; OK stores both.
class CPolygonDialog : public QDialog {
public:
    CPolygonDialog(CPolygonRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CPolygonRequest& m_request;
    QComboBox* m_sides = nullptr;
    QRadioButton* m_vertex = nullptr;
};

}  // namespace orvane
