// CRailDialog: "Rail Surface", the rail and section choices and the section extents.
#pragma once

#include <QDialog>

#include "interaction/commands/surface_construction_dialogs.h"

class QRadioButton;

namespace orvane {

// The rail choice ("1 Rail": Vertical, Horizontal, Loop; "2 Rails": Fixed Size (hidden), Scale,
// Semi-scale; "3 Rails"), the "Section" choice and the "Section Extent" pairs. Choosing a rail
// sets the extents that suit it; "Default" restores the start values; OK stores everything.
class CRailDialog : public QDialog {
public:
    CRailDialog(CRailRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void Show(const CRailRequest& values);
    void Read(CRailRequest& values) const;

    CRailRequest& m_request;
    QRadioButton* m_rails[7] = {};     // by RailKind
    QRadioButton* m_sections[5] = {};  // by RailSection
    QRadioButton* m_widthFull = nullptr;
    QRadioButton* m_widthFromZero = nullptr;
    QRadioButton* m_heightFull = nullptr;
    QRadioButton* m_heightFromZero = nullptr;
    QRadioButton* m_byWidth = nullptr;
    QRadioButton* m_byHeight = nullptr;
};

}  // namespace orvane
