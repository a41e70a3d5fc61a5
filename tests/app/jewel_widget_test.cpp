// Misc > Jewel on the real main window: the dialog's cuts in order, a new stone drawn white
// at the origin, and Edit giving the picked stone the cut chosen next.
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>

#include "jewel_dialog.h"
#include "model/gem_library_loader.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {

namespace {

// Drives the jewel command through its dialog and looks at the stone at the tail of the object
// list. The menu tests arm WhenDialogOpens with a handler that finds radio buttons by object name,
// then call Choose and read the result once it returns. A chosen cut carries over to the next
// dialog, so the order of the runs within a test matters. The Chinese test builds the dialog
// directly and needs no command.
QRadioButton* Radio(QDialog& dialog, const char* name) {
    return dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
}

// The texts of the Shape group's buttons, in the order they are laid out.
QStringList CutTexts(QDialog& dialog) {
    QStringList texts;
    for (const JewelCut& cut : kJewelCuts) {
        QRadioButton* button =
            dialog.findChild<QRadioButton*>(QStringLiteral("cut%1").arg(cut.buttonId));
        // A missing button adds an empty text, so the comparison fails at that position instead of
        // the test crashing on a null pointer.
        texts << (button ? button->text() : QString());
    }
    return texts;
}

int WhitePixels(QWidget* view) {
    // grab renders the widget into a picture; a pixel counts when it is exactly (255, 255, 255),
    // so near-whites are left out.
    const QImage picture = view->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
    }
    return count;
}

}  // namespace

class JewelWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    void init() {
        // The gem library is loaded in the start callback, before the command states are refreshed
        // and the frame is shown.
        StartProgram([] { LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName); });
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void newJewelFromTheMiscMenuIsDrawnWhite() {
        // The view may hold white pixels already, so the test compares with this count and does
        // not expect a fixed number.
        const int whiteBefore = WhitePixels(m_frame->View());
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Jewel"));
            QCOMPARE(CutTexts(dialog), QStringList({"Round", "Oval", "Marquise", "Pear", "Heart",
                                                    "Square", "Rectangle", "Taper"}));
            QStringList groups;
            for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
                groups << group->title();
            QCOMPARE(groups, QStringList({"Shape", "New/Edit"}));
            QVERIFY(Radio(dialog, "cut155")->isChecked());
            QVERIFY(Radio(dialog, "new")->isChecked());
            Radio(dialog, "cut156")->click();
        });
        Choose(kCmdMiscJewel);
        auto* jewel = dynamic_cast<CJewel*>(ObjectList().Tail());
        QVERIFY(jewel);
        // The gem index does not follow the button numbers: cut156 gives 6, while cut162 gives 5
        // in the next test.
        QCOMPARE(jewel->m_gemIndex, 6);
        QCOMPARE(QString::fromStdString(jewel->m_materialName), QStringLiteral("R_WHITE.MTL"));
        // A new stone is left picked, which is what lets Edit find it in a later run of the
        // dialog.
        QCOMPARE(jewel->m_state, kStatePicked);
        QVERIFY(WhitePixels(m_frame->View()) > whiteBefore);
    }

    void editGivesThePickedJewelTheNextCut() {
        WhenDialogOpens([](QDialog&) {});
        Choose(kCmdMiscJewel);  // a round stone
        CModelObject* first = ObjectList().Tail();
        WhenDialogOpens([](QDialog& dialog) {
            Radio(dialog, "cut162")->click();
            Radio(dialog, "edit")->click();
        });
        Choose(kCmdMiscJewel);
        // The same pointer at the tail shows that Edit changed the stone in place and appended
        // nothing.
        QCOMPARE(ObjectList().Tail(), first);
        QCOMPARE(static_cast<CJewel*>(first)->m_gemIndex, 5);
        // Taper is kept; New comes back.
        WhenDialogOpens([](QDialog& dialog) {
            QVERIFY(Radio(dialog, "cut162")->isChecked());
            QVERIFY(Radio(dialog, "new")->isChecked());
        });
        Choose(kCmdMiscJewel);
        QCOMPARE(static_cast<CJewel*>(ObjectList().Tail())->m_gemIndex, 5);
        // No button was clicked this time: the kept cut gives 5 again, and the kept New makes a
        // second object.
        QVERIFY(ObjectList().Tail() != first);
    }

    void chineseTexts() {
        SetLanguage(Language::TraditionalChinese);
        CJewelRequest request;
        CJewelDialog dialog(request);
        // English returns before the checks, because a failed QCOMPARE leaves the slot at once and
        // would keep Chinese on for later code. The dialog must therefore have fixed its texts
        // while it was built.
        SetLanguage(Language::English);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("寶石"));
        QCOMPARE(CutTexts(dialog), QStringList({"圓形", "橢圓形", "馬眼形", "梨形", "心形", "方形",
                                                "長方形", "梯形"}));
        QCOMPARE(Radio(dialog, "edit")->text(), QStringLiteral("編輯"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::JewelWidgetTest)
#include "jewel_widget_test.moc"
