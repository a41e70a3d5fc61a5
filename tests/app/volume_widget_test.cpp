// Misc > Volume / Mass on the real main window: the dialog's fields, the alloy choice that
// fills in the density and yields to a typed one, the result's message box, and the texts in
// Traditional Chinese.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/resource_ids.h"
#include "solids/scan_fixtures.h"
#include "volume_dialog.h"

namespace orvane {

namespace {

QLineEdit* Edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* AlloyChoice(QDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("alloy"));
}

// The estimate looks at pending input between lines, so a timer may fire before the result's
// box is up: look again until it is.
void WhenMessageBoxOpens(std::function<void(QMessageBox&)> read) {
    QTimer::singleShot(10, [read] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            WhenMessageBoxOpens(read);
            return;
        }
        read(*box);
        box->accept();
    });
}

}  // namespace

class VolumeWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    void init() {
        StartProgram();
        AppendObject(testing::Box({0, 0, 0}, {10, 10, 10}))->m_state = kStateShown;
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void alloyFillsTheDensityAndTheResultIsShown() {
        QString message;
        QString caption;
        WhenDialogOpens([&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Estimate Volume and Mass"));
            QCOMPARE(Edit(dialog, "control127")->text(), QStringLiteral("0.05"));
            QCOMPARE(Edit(dialog, "control128")->text(), QStringLiteral("1"));
            QComboBox* alloys = AlloyChoice(dialog);
            QCOMPARE(alloys->count(), 11);
            QCOMPARE(alloys->itemText(3), QStringLiteral("18K yellow gold (15.5 g/cm3)"));
            alloys->setCurrentIndex(8);
            emit alloys->activated(8);  // Platinum 950
            QCOMPARE(Edit(dialog, "control128")->text(), QStringLiteral("20.7"));
            // A typed density wins: the choice goes back to the typed entry.
            Edit(dialog, "control128")->clear();
            QTest::keyClicks(Edit(dialog, "control128"), "19.3");
            QCOMPARE(alloys->currentIndex(), 0);
            WhenMessageBoxOpens([&](QMessageBox& box) {
                message = box.text();
                caption = box.windowTitle();
            });
        });
        Choose(kCmdMiscVolumeMass);
        QCOMPARE(caption, QStringLiteral("Orvane Windows Application"));
        QVERIFY2(message.startsWith(QStringLiteral("Estimated Volume\t= ")), qPrintable(message));
        const qsizetype mass = message.indexOf(QStringLiteral("Estimated Mass\t= "));
        QVERIFY(mass > 0);
        QVERIFY(std::abs(message.mid(mass + 17).toDouble() - 19300.0) < 19.3);
    }

    void badResolutionKeepsTheDialogOpen() {
        CVolumeRequest request;
        CVolumeDialog dialog(request);
        Edit(dialog, "control127")->setText(QStringLiteral("0"));
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("The resolution must be a number above 0!"));
            box->accept();
        });
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(request.m_settings.resolution, 0.05f);
    }

    void chineseTexts() {
        SetLanguage(Language::TraditionalChinese);
        CVolumeRequest request;
        CVolumeDialog dialog(request);
        SetLanguage(Language::English);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("估算體積與質量"));
        QCOMPARE(AlloyChoice(dialog)->itemText(1), QStringLiteral("24K 金 (19.32 g/cm3)"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::VolumeWidgetTest)
#include "volume_widget_test.moc"
