// The program's entry: start-up in the order of the single-document frame, the event loop,
// then shut-down in reverse.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "interaction/document.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "qt_toolkit.h"
#include "shell/build_info.h"
#include "shell/resource_strings.h"

namespace {

// Keeps the Qt toolkit installed for a scope; afterwards the core falls back to the null one.
class CInstalledToolkit {
public:
    explicit CInstalledToolkit(orvane::CToolkit* toolkit) { orvane::SetToolkit(toolkit); }
    ~CInstalledToolkit() { orvane::SetToolkit(nullptr); }
    CInstalledToolkit(const CInstalledToolkit&) = delete;
    CInstalledToolkit& operator=(const CInstalledToolkit&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window-system connection, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("orvane %s\n", orvane::kProgramVersion);
        return 0;
    }
    QApplication application(argc, argv);
    // Qt sets the C locale from the environment; numbers in files and prompts use '.'.
    std::setlocale(LC_NUMERIC, "C");
    orvane::SetLanguage(orvane::LanguageFromEnvironment());
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    // Qt's own buttons and file dialogs follow the program's language when Qt's translations
    // are installed; without them they stay English.
    QTranslator qtTexts;
    if (orvane::CurrentLanguage() == orvane::Language::TraditionalChinese &&
        qtTexts.load(QStringLiteral("qtbase_zh_TW"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    orvane::CQtToolkit toolkit;
    CInstalledToolkit installed(&toolkit);

    // The view's single instances: object list, pick mode, command handlers.
    orvane::CProgram program;
    orvane::StartUndoHistory();

    // The frame with its menus, accelerators, toolbar, prompt line and view.
    orvane::CMainFrame frame;
    toolkit.AttachFrame(&frame);

    // Start-up document: the design named on the command line, otherwise a new document.
    // A file that cannot be opened ends the program here, before the window is shown.
    if (!orvane::OpenStartupDocument(argc > 1 ? argv[1] : ""))
        return 1;

    frame.ShowMaximisedOnScreen();
    const int result = application.exec();

    // Shut-down: closing the document writes the backup and empties the model while the view
    // still exists; the program's state (modes, gem library, undo files) goes after it.
    orvane::CloseDocument();
    return result;
}
