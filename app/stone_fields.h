// CStoneFields: the controls "Place stone" and "Pavé" share: the cut, and how the stone is held
// (seat, clearance, prongs, prong diameter, tapered pins), with the stone's depth.
#pragma once

#include <QObject>

#include "interaction/commands/stone_dialogs.h"

class QComboBox;
class QCheckBox;
class QDialog;
class QFormLayout;
class QLineEdit;

namespace orvane {

class CStoneFields {
public:
    // Adds the rows to form, filled from cutButton and setting.
    CStoneFields(QDialog& dialog, QFormLayout& form, int cutButton, const StoneSetting& setting);
    // Reads the typed values back into cutButton and setting; false (after a warning that keeps
    // the dialog open) when one is not a number in range.
    bool Read(int& cutButton, StoneSetting& setting) const;

private:
    QDialog& m_dialog;
    QComboBox* m_cut = nullptr;
    QLineEdit* m_depth = nullptr;
    QCheckBox* m_seat = nullptr;
    QLineEdit* m_clearance = nullptr;
    QComboBox* m_prongs = nullptr;
    QLineEdit* m_prongDiameter = nullptr;
    QCheckBox* m_tapered = nullptr;
};

}  // namespace orvane
