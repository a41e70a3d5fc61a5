// The Background and Project Mapping dialogs: each radio group keeps its own choice, the file
// edit and the direction edits select what they belong to, OK and Setup keep what was chosen.
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "background_dialog.h"
#include "projmap_dialog.h"

namespace orvane {

namespace {

// Controls are found by object name built from the numeric id, so id 5 means a child called
// "control5". findChild returns null when no child has both that name and the type Widget, and the
// callers use the result unchecked, so id and Widget must fit together.
template <typename Widget>
Widget* Control(QDialog& dialog, int id) {
    return dialog.findChild<Widget*>(QStringLiteral("control%1").arg(id));
}

}  // namespace

class MappingWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Both kinds are tried, so neither can pass just by being the default. accept() stores into
    // the request the dialog was built on, which is why the final checks read request and not the
    // dialog.
    void backgroundKeepsTheKindAndTheFitApart() {
        for (const bool picture : {false, true}) {
            CBackgroundRequest request;
            request.m_picture = picture;
            request.m_fit = FitMode::AutoFit;
            request.m_fileName = "backdrop.bmp";
            CBackgroundDialog dialog(request);
            QCOMPARE(Control<QRadioButton>(dialog, CBackgroundRequest::kBlankRadio)->isChecked(),
                     !picture);
            // The fit radios have ids counted up from kFirstFitRadio: offset 4 stands for AutoFit
            // here, and offset 1 below is stored as FitWidth.
            QVERIFY(
                Control<QRadioButton>(dialog, CBackgroundRequest::kFirstFitRadio + 4)->isChecked());
            // Choosing a fit leaves the kind as it is.
            Control<QRadioButton>(dialog, CBackgroundRequest::kFirstFitRadio + 1)->setChecked(true);
            dialog.accept();
            QCOMPARE(request.m_picture, picture);
            QCOMPARE(request.m_fit, FitMode::FitWidth);
        }
    }

    void clickingIntoTheFileNameSelectsThePicture() {
        CBackgroundRequest request;
        CBackgroundDialog dialog(request);
        dialog.show();
        // The synthetic click below needs a window that is really on the screen, so the test waits
        // for it first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = Control<QLineEdit>(dialog, CBackgroundRequest::kFileNameEdit);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setText("backdrop.bmp");
        dialog.accept();
        QVERIFY(request.m_picture);
        QCOMPARE(request.m_fileName, std::string("backdrop.bmp"));
    }

    void projMapKeepsItsChoicesAndSetupSelectsArbitrary() {
        CProjMapRequest request;
        CProjMapDialog dialog(request);
        // These two radios belong to different groups. If the groups were merged, checking the
        // second would clear the first and the Minimum check below would fail.
        Control<QRadioButton>(dialog, CProjMapRequest::kMinimumRadio)->setChecked(true);
        Control<QRadioButton>(dialog, CProjMapRequest::kJustTouchRadio)->setChecked(true);
        // No direction radio is touched in this test, so Arbitrary must come from the edits or
        // from Setup. The third component is not typed either, and y is expected to keep 1.
        Control<QLineEdit>(dialog, CProjMapRequest::kHorizontalEdit)->setText("2");
        Control<QLineEdit>(dialog, CProjMapRequest::kInOutEdit)->setText("-1.5");
        QTest::mouseClick(Control<QPushButton>(dialog, CProjMapRequest::kSetupButton),
                          Qt::LeftButton);
        // Setup ends the dialog with its own button id as the result, so a caller can tell it from
        // OK, yet it stores the controls as OK does.
        QCOMPARE(dialog.result(), CProjMapRequest::kSetupButton);
        QCOMPARE(request.m_settings.meeting, ProjMeeting::Minimum);
        QCOMPARE(request.m_settings.placing, ProjPlacing::JustTouch);
        QCOMPARE(request.m_settings.direction, ProjDirection::Arbitrary);
        QCOMPARE(request.m_settings.arbitrary.x, 2.0f);
        QCOMPARE(request.m_settings.arbitrary.y, 1.0f);
        QCOMPARE(request.m_settings.arbitrary.z, -1.5f);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::MappingWidgetTest)
#include "mapping_widget_test.moc"
