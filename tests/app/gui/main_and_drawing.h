// The program's main window and drawing window over a fresh state, with
// scripted dialogs and every command, for the tests that open them in their
// places on a screen.
#pragma once

#include "app/commands.h"
#include "app/gui/main_window.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/gui/drawing_window.h"
#include "support/recorder.h"

namespace testsupport {

struct MainAndDrawing {
    model::State st;
    ScriptedDialogs dialogs;
    cad::Application host;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window{st, commands};
    cad::gui::DrawingWindow drawing{host, &st.cad.host, dialogs};

    MainAndDrawing() { st.dialogs = &dialogs; }
};

} // namespace testsupport
