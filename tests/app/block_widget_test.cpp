// Misc > Block on the real main window: the dialog's texts and start values, a block drawn
// white from the picked outline, kept choices, and typed texts that are not numbers refused.
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include "block_dialog.h"
#include "model/block.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {

namespace {

// Drives the block dialog both through the menu command and as a dialog built directly, then
// checks the request, the resulting object and the drawn picture. Controls are found by object
// name, "control" followed by the number, so 155 looks for "control155"; a missing one gives
// nullptr. The menu test hands its dialog checks over before choosing the command, and the direct
// tests call accept themselves.
QRadioButton* Radio(QDialog& dialog, int control) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("control%1").arg(control));
}

QLineEdit* Edit(QDialog& dialog, int control) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(control));
}

// Counts only pixels that are exactly 255, 255, 255, so blended edge shades are left out.
int WhitePixels(QWidget* view) {
    const QImage picture = view->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
    }
    return count;
}

QStringList Texts(QDialog& dialog, std::initializer_list<int> controls) {
    QStringList texts;
    // A missing button adds an empty text instead of being dereferenced, so the comparison fails
    // at that position rather than crashing the test.
    for (int control : controls)
        texts << (Radio(dialog, control) ? Radio(dialog, control)->text() : QString());
    return texts;
}

}  // namespace

class BlockWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test slot and cleanup after it, so every test gets a freshly
    // started program.
    void init() {
        StartProgram();
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void blockFromTheMiscMenuReplacesThePickedOutline() {
        CModelObject* outline =
            AppendObject(testing::MakeCurve({{-3, -3, -3}, {3, -3, -3}, {3, 3, 3}, {-3, 3, 3}}));
        outline->m_state = kStateShown;  // drawn grey, not white, before the command
        RedrawAll();
        outline->m_state = kStatePicked;
        const int whiteBefore = WhitePixels(m_frame->View());
        // Registered before Choose, because the checks need the dialog that the command opens. A
        // failing QCOMPARE in here leaves only the lambda; the test function itself goes on.
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Creating a Block from curves..."));
            QStringList groups;
            for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
                groups << group->title();
            QCOMPARE(groups, QStringList({"Front end", "Rear end"}));
            QCOMPARE(Texts(dialog, {155, 156, 157, 163, 164, 165}),
                     QStringList({"Sharp", "Fillet", "Chamfer", "Sharp", "Fillet", "Chamfer"}));
            QCOMPARE(Edit(dialog, 127)->text(), QStringLiteral("1"));
            QCOMPARE(Edit(dialog, 128)->text(), QStringLiteral("1"));
            QVERIFY(Radio(dialog, 155)->isChecked());
            QVERIFY(Radio(dialog, 163)->isChecked());
            // The two numbers and the two ends all differ from the start values and from each
            // other, so swapped fields would show up below. Both 0.25 and 2.5 are exact in binary,
            // which suits the float comparisons.
            Edit(dialog, 127)->setText(QStringLiteral("0.25"));
            Edit(dialog, 128)->setText(QStringLiteral("2.50"));
            Radio(dialog, 156)->click();
            Radio(dialog, 165)->click();
        });
        Choose(kCmdMiscBlock);
        QCOMPARE(outline->m_state, kStateDeleted);
        // The cast gives nullptr if the last object is of another type, and QVERIFY then ends the
        // test before block is used.
        auto* block = dynamic_cast<CBlock*>(ObjectList().Tail());
        QVERIFY(block);
        QCOMPARE(block->m_state, kStatePicked);
        QCOMPARE(block->m_frontEnd, std::int32_t(kEndFillet));
        QCOMPARE(block->m_rearEnd, std::int32_t(kEndChamfer));
        QCOMPARE(block->m_extendLength, 2.5f);
        QCOMPARE(block->m_radius, 0.25f);
        QCOMPARE(block->m_generatedSurfaces.size(), size_t(3));
        QVERIFY(WhitePixels(m_frame->View()) > whiteBefore);

        // The texts as typed and both ends come back next time.
        WhenDialogOpens([](QDialog& dialog) {
            // The trailing zero matters: a text rebuilt from the number 2.5 would not read "2.50".
            QCOMPARE(Edit(dialog, 128)->text(), QStringLiteral("2.50"));
            QCOMPARE(Edit(dialog, 127)->text(), QStringLiteral("0.25"));
            QVERIFY(Radio(dialog, 156)->isChecked());
            QVERIFY(Radio(dialog, 165)->isChecked());
        });
        Choose(kCmdMiscBlock);
    }

    void textsThatAreNotNumbersKeepTheDialogOpen() {
        CBlockRequest request;
        CBlockDialog dialog(request);
        dialog.show();
        // Each field is refused in turn. In the second pass 127 already holds a valid " 3 " while
        // 128 holds "two", so the unchanged "1" in m_radiusText shows that a refused accept stores
        // neither field.
        for (int control : {127, 128}) {
            Edit(dialog, control)->setText(QStringLiteral("two"));
            // Queued before accept, since a modal message box opened there runs its own event
            // loop; the timer fires inside that loop and closes the box, without which accept
            // would not return.
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            dialog.accept();
            QVERIFY(dialog.isVisible());
            QCOMPARE(request.m_radiusText, std::string("1"));
            QCOMPARE(request.m_lengthText, std::string("1"));
            Edit(dialog, control)->setText(QStringLiteral(" 3 "));
        }
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Both fields now hold " 3 ", so blanks around a number are accepted.
        QCOMPARE(request.m_length, 3.0);
        QCOMPARE(request.m_radius, 3.0);
    }

    void chineseTexts() {
        SetLanguage(Language::TraditionalChinese);
        CBlockRequest request;
        CBlockDialog dialog(request);
        // Reset before the comparisons, because a failing one returns at once and would leave
        // Chinese set for later tests. It also means the dialog must have taken its texts while
        // being built.
        SetLanguage(Language::English);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("由曲線建立塊體..."));
        QCOMPARE(Texts(dialog, {155, 156, 157}), QStringList({"尖角", "圓角", "倒角"}));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::BlockWidgetTest)
#include "block_widget_test.moc"
