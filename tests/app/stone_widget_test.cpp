// Misc > Setting on the real main window: the typed fields of Place stone and Pavé reach the
// kept settings and the stone modes, values out of range keep a dialog open with its request
// unchanged, and the dialogs speak Traditional Chinese.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "interaction/mode_manager.h"
#include "interaction/placement/stone_pick_mode.h"
#include "model/gem_library_loader.h"
#include "pave_dialog.h"
#include "place_stone_dialog.h"
#include "program_window_test.h"
#include "shell/program_directory.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

namespace {

// These dialogs name their controls with words, not numeric ids. A wrong name gives null, which
// Type and the tests use unchecked.
QLineEdit* Edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* Choice(QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

void Type(QDialog& dialog, const char* name, const char* text) {
    Edit(dialog, name)->setText(QString::fromLatin1(text));
}

// Dismisses the warning the next accept raises and says whether there was one.
void ExpectWarning(bool& warned) {
    // Must be queued before accept(), since it runs in the warning's own event loop. Both outcomes
    // are written to warned, which has to outlive the timer. The box is accepted here because
    // accept() on the dialog underneath cannot return while it is open.
    QTimer::singleShot(0, [&warned] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        warned = box != nullptr;
        if (box)
            box->accept();
    });
}

}  // namespace

// Only the first test goes through the menu, the kept settings and the current mode. The others
// build the dialogs directly on local requests, but still run between init and cleanup, which Qt
// Test calls around each test.
class StoneWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    void init() {
        StartProgram();
        // The stones come from the gem library beside the program, as the first view reads it.
        QCOMPARE(LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName), 8);
        // Choose fails on a disabled action, so the command states are brought up to date before a
        // test picks one.
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void placeStoneFieldsReachTheMode() {
        // The filling code is queued before Choose, because triggering the command does not return
        // until the modal dialog has closed. WhenDialogOpens accepts the dialog after this code
        // has run, so there is no accept() here.
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Place stone"));
            // The dialog opens on 6.5, so the 5.2 found later can only be the typed value.
            QCOMPARE(Edit(dialog, "size")->text(), QStringLiteral("6.5"));
            Type(dialog, "size", "5.2");
            Type(dialog, "depth", "0.4");
            dialog.findChild<QCheckBox*>(QStringLiteral("seat"))->setChecked(true);
            // The position in the list is not the number of prongs: index 3 is the entry 4, and 4
            // is what must be stored.
            Choice(dialog, "prongs")->setCurrentIndex(3);  // None, 2, 3, 4, 6
            Type(dialog, "prongDiameter", "0.7");
            // Three different numbers describe the cut: list index 1 is kept as button 156 and
            // leads to gem index 6.
            Choice(dialog, "cut")->setCurrentIndex(1);  // Oval
        });
        Choose(kCmdSettingPlaceStone);
        // Read only after Choose has returned, when the accepted dialog has stored its values in
        // the settings the program keeps for this request type.
        const auto& kept = Program().KeptDialogSettings<CPlaceStoneRequest>();
        QCOMPARE(kept.m_setting.size, 5.2);
        QCOMPARE(kept.m_setting.depth, 0.4);
        QVERIFY(kept.m_setting.options.seat);
        QCOMPARE(kept.m_setting.options.prongs, 4);
        QCOMPARE(kept.m_setting.options.prongDiameter, 0.7);
        QCOMPARE(kept.m_cutButton, 156);
        QCOMPARE(kept.m_setting.gemIndex, 6);
        // Accepting the dialog also has to start the mode that waits for a point on a surface,
        // with its prompt showing.
        QVERIFY(dynamic_cast<CPlaceStoneMode*>(CurrentMode()) != nullptr);
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Pick a point on a surface for the stone..."));
    }

    void valuesOutOfRangeKeepTheDialogOpen() {
        // Each case spoils a single field; pave says which of the two dialogs owns it.
        const struct {
            bool pave;
            const char* field;
            const char* text;
        } kCases[] = {{false, "size", "0"},          {false, "size", "-1"},
                      {false, "size", "1e9"},        {false, "clearance", "2"},
                      {false, "prongDiameter", "x"}, {true, "count", "1000000"},
                      {true, "maxSize", "0.5"},      {true, "gap", "-0.1"}};
        for (const auto& c : kCases) {
            // Both requests exist in every round although only one gets a dialog, so the checks at
            // the end need no branch. They are declared before the dialog so that they outlive it.
            CPlaceStoneRequest stone;
            CPaveRequest pave;
            std::unique_ptr<QDialog> dialog;
            if (c.pave)
                dialog = std::make_unique<CPaveDialog>(pave);
            else
                dialog = std::make_unique<CPlaceStoneDialog>(stone);
            Type(*dialog, c.field, c.text);
            bool warned = false;
            ExpectWarning(warned);
            dialog->accept();
            QVERIFY2(warned, c.text);
            QVERIFY(dialog->result() != QDialog::Accepted);
            // The expected values come from newly built requests instead of literals, so changing
            // a default does not break this test.
            QCOMPARE(stone.m_setting.size, CPlaceStoneRequest().m_setting.size);
            QCOMPARE(pave.m_pave.count, CPaveRequest().m_pave.count);
            QCOMPARE(pave.m_pave.maxSize, CPaveRequest().m_pave.maxSize);
        }
    }

    // No menu or event loop is involved: accept() is called on a dialog that was never shown, and
    // result() tells whether the values were taken.
    void paveFieldsReachTheRequest() {
        CPaveRequest request;
        CPaveDialog dialog(request);
        QCOMPARE(Edit(dialog, "gap")->text(), QStringLiteral("0.2"));
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("seat"))->isChecked());
        Type(dialog, "count", "15");
        Type(dialog, "minSize", "1.2");
        Type(dialog, "maxSize", "1.8");
        Type(dialog, "depth", "0.1");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(request.m_pave.count, 15);
        QCOMPARE(request.m_pave.minSize, 1.2);
        QCOMPARE(request.m_pave.maxSize, 1.8);
        QCOMPARE(request.m_pave.depth, 0.1);
    }

    void chineseTexts() {
        // The language only has to be Chinese while the two dialogs are built, as their texts are
        // set then. It is switched back before the checks because a failing QCOMPARE leaves the
        // function at once and would skip a reset placed after it.
        SetLanguage(Language::TraditionalChinese);
        CPlaceStoneRequest stone;
        CPlaceStoneDialog place(stone);
        CPaveRequest row;
        CPaveDialog pave(row);
        SetLanguage(Language::English);
        QCOMPARE(place.windowTitle(), QStringLiteral("放置寶石"));
        QCOMPARE(pave.windowTitle(), QStringLiteral("密釘鑲"));
        QCOMPARE(Choice(place, "cut")->itemText(0), QStringLiteral("圓形"));
    }
};

}  // namespace orvane

// Supplies main() with a QApplication and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(orvane::StoneWidgetTest)
#include "stone_widget_test.moc"
