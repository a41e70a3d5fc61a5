// Edit > Material in the real window: the Select Material dialog names the picked object, "<-"
// waits for a pick, and the material editor takes a colour from the colour dialog and saves.
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "interaction/commands/material_dialogs.h"
#include "material_editor_dialog.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

// Checks the material dialogs against the model and the disk. The select test runs the menu
// command twice on the curve from init, first entering a name and then leaving by the pick button.
// The editor test builds its dialog directly, with a request for a file in a temporary folder, and
// loads the result back. A handler for a modal dialog has to be queued before the call that opens
// it, since the results are read as soon as that call returns.
class MaterialDialogsWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private slots:
    void init() {
        StartProgram();
        m_frame->RefreshCommandStates();
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints({{0, 0, 0}, {3, 2, 0}});
        m_curve = AppendObject(std::move(curve));
    }

    void cleanup() { StopProgram(); }

    void selectDialogNamesThePickedObject() {
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Material..."));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("materialName"));
            QCOMPARE(name->text(), QStringLiteral("GOLD.MTL"));
            name->setText(QStringLiteral("SILVER.MTL"));
        });
        Choose(kCmdEditMaterial);
        QCOMPARE(QString::fromStdString(m_curve->m_materialName), QStringLiteral("SILVER.MTL"));

        // The zero timer fires inside the dialog's own event loop, when it is the active modal
        // widget. The click itself has to end the dialog, as nothing else here closes it.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("pickMaterial"))->click();
        });
        Choose(kCmdEditMaterial);
        // Choose has returned with this prompt showing: the command is now waiting for a pick.
        QCOMPARE(QString::fromStdString(PromptText()),
                 QString::fromUtf8(LoadResourceString(kStrPickMaterial)));
    }

    void editorTakesAColourAndSaves() {
        QTemporaryDir folder;
        // No such file exists in the new folder yet, so the texts checked below are the editor's
        // starting values.
        const std::string path = folder.filePath(QStringLiteral("NEW.MTL")).toStdString();
        CMaterialEditorRequest request;
        request.m_fileName = path;
        CMaterialEditorDialog dialog(request, m_frame.get());
        QCOMPARE(dialog.windowTitle(), QString::fromStdString(path));
        auto edit = [&](const QString& name) { return dialog.findChild<QLineEdit*>(name); };
        QCOMPARE(edit(QStringLiteral("colour3"))->text(), QStringLiteral("128"));
        QCOMPARE(edit(QStringLiteral("colour3"))->maxLength(), 4);
        QCOMPARE(edit(QStringLiteral("shininess"))->text(), QStringLiteral("100"));

        QTimer::singleShot(0, [] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(colours);
            QCOMPARE(colours->currentColor(), QColor(255, 255, 255));
            colours->setCurrentColor(QColor(200, 150, 100));
            colours->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("browseColour2"))->click();
        // The edits are numbered three to a colour: button 2 starts at 2 * 3 = 6, so 200, 150, 100
        // go to colour6, colour7 and colour8.
        QCOMPARE(edit(QStringLiteral("colour6"))->text(), QStringLiteral("200"));
        QCOMPARE(edit(QStringLiteral("colour8"))->text(), QStringLiteral("100"));

        edit(QStringLiteral("map0"))->setText(QStringLiteral("WOOD.BMP"));
        dialog.findChild<QPushButton*>(QStringLiteral("save"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::optional<MaterialFileRecord> saved = LoadMaterialFile(path, MaterialFolder());
        // An empty optional means the file could not be loaded; this check has to precede the
        // accesses below.
        QVERIFY(saved);
        // The values from colour6 and colour8 arrive as the first and third specular components.
        QCOMPARE(saved->specular[0], 200);
        QCOMPARE(saved->specular[2], 100);
        QCOMPARE(QString::fromStdString(saved->maps[kTextureMap]), QStringLiteral("WOOD.BMP"));
    }

private:
    // Not owned: the object itself was handed to AppendObject, and init sets this pointer anew
    // before each slot.
    CModelObject* m_curve = nullptr;
};

}  // namespace orvane

QTEST_MAIN(orvane::MaterialDialogsWidgetTest)
#include "material_dialogs_widget_test.moc"
