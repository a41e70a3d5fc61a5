// The base of the Qt tests that drive the real main window: the Qt toolkit, the program state
// and the frame, built in the order main() builds them and torn down in reverse.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "qt_toolkit.h"
#include "shell/resource_strings.h"
#include "shell/toolkit.h"

namespace orvane {

class CProgramWindowTest : public QObject {
protected:
    // English, the toolkit, the program; beforeFrame runs before the frame is built.
    void StartProgram(const std::function<void()>& beforeFrame = {}) {
        SetLanguage(Language::English);
        m_toolkit = std::make_unique<CQtToolkit>();
        SetToolkit(m_toolkit.get());
        m_program = std::make_unique<CProgram>();
        if (beforeFrame)
            beforeFrame();
        m_frame = std::make_unique<CMainFrame>();
        m_toolkit->AttachFrame(m_frame.get());
    }

    // Shows the frame at a fixed size and waits until it is on the screen.
    void ShowFrame() {
        m_frame->resize(900, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    // The program with its undo history in folder, shown, holding the new document's snapshot.
    void StartShownWithUndoHistory(const std::string& folder) {
        StartProgram([folder] { StartUndoHistory(folder); });
        m_frame->RefreshCommandStates();
        ShowFrame();
        WriteSnapshot();
    }

    void StopProgram() {
        m_frame.reset();
        m_program.reset();
        SetToolkit(nullptr);
        m_toolkit.reset();
    }

    // Picks the command's menu entry as a user would; it must exist and be enabled.
    void Choose(int id) {
        QAction* action = m_frame->CommandAction(id);
        QVERIFY2(action, qPrintable(QString::number(id)));
        QVERIFY2(action->isEnabled(), qPrintable(QString::number(id)));
        action->trigger();
    }

    std::unique_ptr<CQtToolkit> m_toolkit;
    std::unique_ptr<CProgram> m_program;
    std::unique_ptr<CMainFrame> m_frame;
};

// When the next modal dialog opens, fill sets its controls, then it is accepted.
inline void WhenDialogOpens(std::function<void(QDialog&)> fill) {
    QTimer::singleShot(0, [fill] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        fill(*dialog);
        dialog->accept();
    });
}

// Picks path in the next file dialog, under the entry named filter.
inline void WhenFileDialogOpens(const QString& path, const QString& filter) {
    WhenDialogOpens([path, filter](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        QVERIFY(files);
        files->selectNameFilter(filter);
        files->selectFile(path);
    });
}

}  // namespace orvane
