// The program state: the line tables, the project settings and run-time
// state, the settings-file arrays, and the references to the panel, the
// dialogs, the secondary windows, the keyboard and the drawing. The
// application creates one and passes it by reference to every command and
// window; tests create a fresh one. Not copyable: the references point into
// it.
#pragma once

#include "model/cfg_file.h"
#include "model/forms.h"
#include "model/panel.h"
#include "model/progress.h"
#include "model/settings.h"
#include "model/tables.h"
#include "model/windows.h"
#include "platform/cad/application.h"
#include "platform/keys/keyboard.h"
#include "platform/ui/dialogs.h"

namespace model {

// The references through which every command reaches the drawing: the
// running drawing host (set by the window that runs it; empty: no host),
// and what the connection took from it: the application, its active
// document, that document's model space and paper space. Empty until the
// connection sets them.
struct CadRefs {
    cad::Application* host = nullptr;
    cad::Application* acad = nullptr;
    cad::Document* doc = nullptr;
    cad::Block MdlSpace;
    cad::Block PSpace;
    // The drawing that was connected when the line tables were last filled
    // ("Get Data", "Get Excel", an import): the drawing whose files the
    // tables' reports belong beside. Empty for tables filled before any
    // connection (a network imported before "Start").
    const cad::Document* linesOf = nullptr;
};

struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Tables tables;
    Settings settings;
    RunState run;
    CfgData cfg;
    CadRefs cad;
    Forms forms; // the loaded secondary windows' own data

    // Panel, dialogs, windows and keyboard: the window binds its own; until
    // then (and in tests that do not replace them) the plain stand-ins answer.
    Panel* panel = &m_plainPanel;
    ui::Dialogs* dialogs = &m_silentDialogs;
    Windows* windows = &m_noWindows;
    keys::Keyboard* keyboard = &m_noKeyboard;
    // Least time between two progress updates and Esc polls of a loop; tests
    // that script the Esc key set 0, so that every new percent polls.
    Progress::Clock::duration progressInterval = Progress::kInterval;

private:
    PlainPanel m_plainPanel;
    ui::SilentDialogs m_silentDialogs;
    NoWindows m_noWindows;
    keys::NoKeyboard m_noKeyboard;
};

// The progress display and Esc poll of a command run on this state: the
// state's panel and keyboard.
inline Progress progressOf(State& st)
{
    return Progress(st.panel, st.keyboard, st.progressInterval);
}

} // namespace model
