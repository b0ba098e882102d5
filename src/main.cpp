// KULDO: design of gravity sewer networks. Creates the program state and the
// main window with its command panel, binds the message boxes and the Esc
// key, and runs. Drawing files named on the command line are accepted; the
// drawing window opens them.
#include "app/commands.h"
#include "app/gui/kuldofrm.h"
#include "model/state.h"
#include "platform/keys/x11_keyboard.h"
#include "platform/ui/gui/qt_dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    model::State st;
    ui::QtDialogs dialogs;
    keys::X11Keyboard keyboard;
    st.dialogs = &dialogs;
    st.keyboard = &keyboard;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window(st, commands);
    window.show();
    return application.exec();
}
