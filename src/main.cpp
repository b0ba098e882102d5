// KULDO: design of gravity sewer networks. Creates the program state, the
// main window with its command panel and the drawing window (the running
// drawing host, which opens the DXF files named on the command line), binds
// the message boxes, the secondary windows and the Esc key, has the findings
// of every drawing it opens logged, opens both windows in their places and
// runs; the secondary windows open in theirs; the places are kept for the
// next start. A file that grows past the process's file-size limit fails to
// be written as on a full disk. An error that escapes every command boundary
// ends the run through the last resort: the user is told, and drawings with
// unsaved changes can be saved under a new name.
#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/program_application.h"
#include "app/gui/program_windows.h"
#include "app/gui/window_places.h"
#include "app/large_pages.h"
#include "app/last_resort.h"
#include "cad/drawing_findings.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/errors.h"
#include "platform/cad/gui/drawing_window.h"
#include "platform/files/replace_file.h"
#include "platform/keys/x11_keyboard.h"
#include "platform/ui/gui/qt_dialogs.h"

#include <QSettings>
#include <QStringList>

namespace {

// The program's windows over `host`, run until the user ends the program,
// or until an error escapes an event handler: the windows are then hidden
// and the last resort runs while they still stand.
int runProgram(app::gui::ProgramApplication& application, ui::Dialogs& dialogs,
               cad::Application& host)
{
    model::State st;
    keys::X11Keyboard keyboard;
    st.dialogs = &dialogs;
    st.keyboard = &keyboard;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window(st, commands);
    cad::gui::DrawingWindow drawing(host, &st.cad.host, dialogs);
    QSettings places(app::gui::windowPlacesFile(), QSettings::IniFormat);
    app::gui::SecondaryPlaces secondary(window, places);
    app::gui::ProgramWindows windows(st);
    st.windows = &windows;
    cad::logFindingsOnOpen(st, host);
    const QStringList files = QApplication::arguments().mid(1);
    for (const QString& file : files) {
        try {
            host.Documents().Open(file.toStdString());
        } catch (const cad::Error& e) {
            dialogs.message(e.description());
        }
    }
    app::gui::openWindows(window, drawing, places);
    const int result = application.exec();
    if (const std::exception_ptr escaped = application.takeEscaped()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        return app::lastResort(host, dialogs, escaped);
    }
    secondary.rememberOpen();
    app::gui::rememberWindows(window, drawing, places);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    files::failWritesPastFileSizeLimit();
    app::gui::ProgramApplication application(argc, argv);
    ui::QtDialogs dialogs;
    cad::Application host;
    try {
        return runProgram(application, dialogs, host);
    } catch (...) {
        // What failed outside the event loop: making the windows, opening
        // the files named, remembering the places.
        return app::lastResort(host, dialogs, std::current_exception());
    }
}
