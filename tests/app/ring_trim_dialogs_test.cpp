// The Ring Blank and Trim by Curve dialogs: they open on the request's values, show the inner
// diameter of the size as it is typed, keep a width or thickness out of range from OK, and OK
// stores every control.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "curve_trim_dialog.h"
#include "ring_blank_dialog.h"

namespace orvane {

// The tests share nothing: each builds its own request and then a dialog on it. The request is
// declared first so that it outlives the dialog, whose accept() writes into it.
class RingTrimDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void ringBlankShowsTheDiameterAndStoresEverything() {
        CRingBlankRequest request;
        CRingBlankDialog dialog(request);
        auto* diameter = dialog.findChild<QLabel*>(QStringLiteral("diameter"));
        QCOMPARE(diameter->text(), QStringLiteral("17.32 mm"));
        // Index 2 is the EU system, as the stored value confirms below. It is chosen before the
        // size is typed because the same text gives another diameter in another system. An EU size
        // is the inner circumference in millimetres, so 54 gives 54 / 3.14159 = 17.19.
        dialog.findChild<QComboBox*>(QStringLiteral("system"))->setCurrentIndex(2);
        auto* size = dialog.findChild<QLineEdit*>(QStringLiteral("size"));
        size->setText(QStringLiteral("54"));
        QCOMPARE(diameter->text(), QStringLiteral("17.19 mm"));
        // 54.3 is no size of this system, so the label shows a dash instead of a diameter, while
        // 54.5 is accepted below.
        size->setText(QStringLiteral("54.3"));
        QCOMPARE(diameter->text(), QStringLiteral("-"));
        size->setText(QStringLiteral("54.5"));
        dialog.findChild<QLineEdit*>(QStringLiteral("width"))->setText(QStringLiteral("2.5"));
        dialog.findChild<QLineEdit*>(QStringLiteral("thickness"))->setText(QStringLiteral("2"));
        dialog.findChild<QRadioButton*>(QStringLiteral("dShaped"))->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(request.m_system, RingSizeSystem::kEu);
        // The size is kept as the typed text, not as a number, so the comparison is with a string.
        QCOMPARE(request.m_size, std::string("54.5"));
        QCOMPARE(request.m_width, 2.5);
        QCOMPARE(request.m_thickness, 2.0);
        QCOMPARE(request.m_profile, RingProfile::kDShaped);
    }

    void ringBlankKeepsAnAbsurdWidthOrThicknessFromOk() {
        CRingBlankRequest request;
        CRingBlankDialog dialog(request);
        // The dialog is shown because isVisible() is the test for it having stayed open; on a
        // dialog never shown that would be false from the start.
        dialog.show();
        for (const char* name : {"width", "thickness"}) {
            // One text for each way to fail: zero, negative, far too large, and not a number.
            for (const char* text : {"0", "-1", "1e6", "wide"}) {
                dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
                // Queued before accept() so that it fires inside the warning's event loop and
                // closes the box; otherwise accept() would not return.
                QTimer::singleShot(0, [] {
                    if (QWidget* box = QApplication::activeModalWidget())
                        box->close();
                });
                dialog.accept();
                QVERIFY(dialog.isVisible());
                // Both fields are checked each time, so a good value beside a bad one must not be
                // stored either.
                QCOMPARE(request.m_width, 4.0);
                QCOMPARE(request.m_thickness, 1.6);
            }
            // One dialog serves all eight cases. Without a valid value put back here, the bad
            // width would go on blocking OK and the thickness cases would prove nothing.
            dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText("2");
        }
    }

    void trimByCurveStoresTheSideToKeep() {
        CCurveTrimRequest request;
        CCurveTrimDialog dialog(request);
        // Outside is the initial choice, so the test picks the other side to show that the control
        // is really read.
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("keepOutside"))->isChecked());
        dialog.findChild<QRadioButton*>(QStringLiteral("keepInside"))->setChecked(true);
        dialog.accept();
        QCOMPARE(request.m_keep, TrimKeep::kInside);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::RingTrimDialogsTest)
#include "ring_trim_dialogs_test.moc"
