// Misc > NC program on the real main window: "Setup..." keeps the typed box and starts the
// machining-box tool over it, and the right button in the view reopens the dialog with the box.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "interaction/mode_manager.h"
#include "interaction/nc/nc_box_tool.h"
#include "main_window.h"
#include "program_window_test.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {

namespace {

QLineEdit* Edit(QDialog& dialog, int id) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
}

// The posted command opens its dialog later: look again until it is up.
void WhenDialogIsUp(std::function<void(QDialog&)> read) {
    QTimer::singleShot(10, [read] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenDialogIsUp(read);
            return;
        }
        read(*dialog);
    });
}

}  // namespace

class NcWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    void init() {
        StartProgram();
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void setupStartsTheBoxToolAndTheRightButtonReopensTheDialog() {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const char* corners[6] = {"-3", "-2", "-1", "3", "2", "1"};
            for (int k = 0; k < 6; ++k)
                Edit(*dialog, 127 + k)->setText(QString::fromLatin1(corners[k]));
            auto* setup = dialog->findChild<QPushButton*>(QStringLiteral("control175"));
            QVERIFY(setup);
            setup->click();
        });
        Choose(kCmdMiscNcProgram);
        auto* tool = dynamic_cast<CNcBoxTool*>(CurrentMode());
        QVERIFY(tool);
        QCOMPARE(tool->Corner1().x, -3.0f);
        QCOMPARE(tool->Corner2().y, 2.0f);
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Determine NC machining box... Press right mouse button to "
                                "finish!"));

        QString reopenedCorner;
        WhenDialogIsUp([&](QDialog& dialog) {
            reopenedCorner = Edit(dialog, 127)->text();
            dialog.reject();
        });
        QWidget* view = m_frame->View();
        QTest::mouseClick(view, Qt::RightButton, {}, view->rect().center());
        QTRY_COMPARE(reopenedCorner, QStringLiteral("-3"));
        QVERIFY(dynamic_cast<CNcBoxTool*>(CurrentMode()) == nullptr);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::NcWidgetTest)
#include "nc_widget_test.moc"
