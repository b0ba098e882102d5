// KULDO: design of gravity sewer networks. Creates the program state, the
// main window with its command panel and the drawing window (the running
// drawing host, which opens the DXF files named on the command line), binds
// the message boxes, the secondary windows and the Esc key, has the findings
// of every drawing it opens logged, opens both windows in their places and
// runs; the secondary windows open in theirs; the places are kept for the
// next start.
#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/program_windows.h"
#include "app/gui/window_places.h"
#include "app/large_pages.h"
#include "cad/drawing_findings.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/errors.h"
#include "platform/cad/gui/drawing_window.h"
#include "platform/keys/x11_keyboard.h"
#include "platform/ui/gui/qt_dialogs.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    QApplication application(argc, argv);
    model::State st;
    ui::QtDialogs dialogs;
    keys::X11Keyboard keyboard;
    st.dialogs = &dialogs;
    st.keyboard = &keyboard;
    cad::Application host;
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
    secondary.rememberOpen();
    app::gui::rememberWindows(window, drawing, places);
    return result;
}
