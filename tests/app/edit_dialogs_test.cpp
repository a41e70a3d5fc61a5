// The Divide curves, Divide Surface and Surface Step dialogs: they open on the request's
// values, keep the division text to two characters, and OK stores the controls' values.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "divide_curves_dialog.h"
#include "divide_surface_dialog.h"
#include "surface_step_dialog.h"

namespace orvane {

// Each dialog is built directly on a request, without the main window, and is never shown. The
// tests find its controls by object name, change them as a user would, and end with accept or
// reject. The dialog refers to the caller's request and writes to it on accept, so the request is
// declared first and outlives the dialog. Checks made after the end read the request, not the
// controls.
class EditDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void divideCurvesOffersTwoToTenAndStoresTypedText() {
        CDivideCurvesRequest request;
        // Differs from the "2" that a new request holds for surfaces, so the dialog must really
        // show the request's text.
        request.m_divisionText = "7";
        CDivideCurvesDialog dialog(request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Divide curves..."));
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("divisionNumber"));
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        // The entries run from 2 to 10, which makes nine, and index i holds the number i + 2.
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->itemText(0), QStringLiteral("2"));
        QCOMPARE(combo->itemText(8), QStringLiteral("10"));
        QCOMPARE(combo->currentText(), QStringLiteral("7"));
        // The field still holds "7", so it is emptied first; otherwise the typed digits would
        // follow it.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("123"));
        // The third typed digit is dropped by the limit of two characters.
        QCOMPARE(combo->currentText(), QStringLiteral("12"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(request.m_divisionText), QStringLiteral("12"));
    }

    void cancelLeavesTheRequestAlone() {
        CDivideSurfaceRequest request;
        CDivideSurfaceDialog dialog(request);
        dialog.findChild<QComboBox*>(QStringLiteral("divisionNumber"))->setEditText("5");
        // Both values are moved away from their defaults, so the checks after reject would notice
        // either one being stored.
        dialog.findChild<QRadioButton*>(QStringLiteral("divideUCurve"))->setChecked(true);
        dialog.reject();
        QCOMPARE(QString::fromStdString(request.m_divisionText), QStringLiteral("2"));
        // The cast gives both sides the type int, which QCOMPARE needs to compare them.
        QCOMPARE(request.m_directions, int(kDivideBoth));
    }

    void divideSurfaceStoresTextAndDirections() {
        CDivideSurfaceRequest request;
        // Starts from a choice other than the default, so storing kDivideBoth later proves that
        // the radio button was read.
        request.m_directions = kDivideVCurve;
        CDivideSurfaceDialog dialog(request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Divide Surface..."));
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("divideVCurve"))->isChecked());
        auto* both = dialog.findChild<QRadioButton*>(QStringLiteral("divideBoth"));
        QCOMPARE(both->text(), QStringLiteral("Divide Both"));
        both->setChecked(true);
        // Index 1 is the second entry, "3", so picking from the list is stored just like typed
        // text.
        dialog.findChild<QComboBox*>(QStringLiteral("divisionNumber"))->setCurrentIndex(1);
        dialog.accept();
        QCOMPARE(QString::fromStdString(request.m_divisionText), QStringLiteral("3"));
        QCOMPARE(request.m_directions, int(kDivideBoth));
    }

    void surfaceStepLimitsItsNumbersAndStoresEverything() {
        CSurfaceStepRequest request;
        CSurfaceStepDialog dialog(request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Surface Step"));
        auto* u = dialog.findChild<QCheckBox*>(QStringLiteral("uStep"));
        auto* v = dialog.findChild<QCheckBox*>(QStringLiteral("vStep"));
        auto* uNumber = dialog.findChild<QSpinBox*>(QStringLiteral("uNumber"));
        auto* vNumber = dialog.findChild<QSpinBox*>(QStringLiteral("vNumber"));
        // findChild returns null for an unknown name, so all four pointers are checked before use.
        QVERIFY(u && v && uNumber && vNumber);
        QVERIFY(!u->isChecked() && !v->isChecked());
        QCOMPARE(u->text(), QStringLiteral("U-Step"));
        QCOMPARE(uNumber->value(), 8);
        QCOMPARE(vNumber->value(), 8);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("assign"))->isChecked());
        // The spin box pulls a value above its range down to the maximum, so 1000 becomes 256.
        uNumber->setValue(1000);
        QCOMPARE(uNumber->value(), 256);
        v->setChecked(true);
        vNumber->setValue(3);
        dialog.findChild<QRadioButton*>(QStringLiteral("divide"))->setChecked(true);
        dialog.accept();
        QVERIFY(!request.m_uStep);
        QVERIFY(request.m_vStep);
        // The number is stored even though the U-Step box is unchecked: the box and its number are
        // kept independently.
        QCOMPARE(request.m_uNumber, 256);
        QCOMPARE(request.m_vNumber, 3);
        QCOMPARE(request.m_method, int(kStepDivide));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::EditDialogsTest)
#include "edit_dialogs_test.moc"
