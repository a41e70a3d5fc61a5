// The Render dialog: the preset buttons fill both sides, values out of range and a picture
// whose bitmap would pass 4 GB keep the dialog open, and OK keeps what was chosen.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "render_dialog.h"

namespace orvane {

namespace {

// The name carries only the id, and Widget does the rest: the result is null if the child called
// "control<id>" is of another type. Callers use the pointer without a check.
template <typename Widget>
Widget* Control(QDialog& dialog, int id) {
    return dialog.findChild<Widget*>(QStringLiteral("control%1").arg(id));
}

// Answers the warning the next accept opens and keeps its text.
void AcceptWarning(QString& text) {
    // Arm this before calling accept(). The warning runs its own event loop inside accept(), and
    // the zero timer fires there; armed afterwards, it would come too late and accept() would wait
    // for a user. The string is captured by reference, so it must still exist when the timer
    // fires. It stays empty if no message box is up.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
}

}  // namespace

class RenderWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void presetsFillBothSidesAndOkKeepsTheChoice() {
        CRenderRequest request;
        CRenderDialog dialog(request);
        // Preset buttons have consecutive ids, and offset 3, the fourth button, fills in 1024 x
        // 768.
        QTest::mouseClick(Control<QPushButton>(dialog, CRenderRequest::kFirstPresetButton + 3),
                          Qt::LeftButton);
        QCOMPARE(Control<QLineEdit>(dialog, CRenderRequest::kWidthEdit)->text(),
                 QStringLiteral("1024"));
        QCOMPARE(Control<QLineEdit>(dialog, CRenderRequest::kHeightEdit)->text(),
                 QStringLiteral("768"));
        // The stored value is not the list position: index 2 arrives in the settings as 3.
        Control<QComboBox>(dialog, CRenderRequest::kAntiAliasList)->setCurrentIndex(2);
        Control<QRadioButton>(dialog, CRenderRequest::kOutlineRadio)->setChecked(true);
        Control<QLineEdit>(dialog, CRenderRequest::kSensitivityEdit)->setText("55");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(request.m_settings.width, 1024);
        QCOMPARE(request.m_settings.height, 768);
        QCOMPARE(request.m_settings.antialias, 3);
        QCOMPARE(request.m_settings.kind, PictureKind::OutlineDrawing);
        QCOMPARE(request.m_settings.sensitivity, 55);
    }

    // Each case gets a fresh request and dialog, so a refusal can only come from the value that
    // case types.
    void sizesOutOfRangeOrPastFourGigabytesKeepTheDialogOpen() {
        const struct {
            int edit;
            const char* text;
        } cases[] = {{CRenderRequest::kWidthEdit, "0"},
                     {CRenderRequest::kHeightEdit, "1000001"},
                     {CRenderRequest::kSensitivityEdit, "101"},
                     // Each side in range, but 54 + 3 x 40000 x 40000 bytes pass 32 bits.
                     {CRenderRequest::kWidthEdit, "40000"}};
        for (const auto& c : cases) {
            CRenderRequest request;
            CRenderDialog dialog(request);
            // This case needs both sides large: 3 x 40000 x 40000 + 54 = 4800000054, above the
            // 32-bit limit of 4294967295. The text is compared as well because the "0" case also
            // edits the width, and there the height must stay as it was.
            if (c.edit == CRenderRequest::kWidthEdit && QString(c.text) == "40000")
                Control<QLineEdit>(dialog, CRenderRequest::kHeightEdit)->setText("40000");
            Control<QLineEdit>(dialog, c.edit)->setText(QString::fromLatin1(c.text));
            QString warning;
            AcceptWarning(warning);
            dialog.accept();
            QVERIFY2(dialog.result() != QDialog::Accepted, c.text);
            // A non-empty text proves that the warning appeared and was answered, not merely that
            // the dialog failed to close.
            QVERIFY2(!warning.isEmpty(), c.text);
            // In the width cases this shows that the typed 0 or 40000 was not copied into the
            // request before the check refused it.
            QCOMPARE(request.m_settings.width, 640);
        }
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::RenderWidgetTest)
#include "render_widget_test.moc"
