// The program as the benchmarks that click through its windows run it,
// without its main window: the drawing host, the state, the command panel
// and its dispatch, the program's windows bound (offscreen), every file
// question answered with one file, every question with Yes, and every
// point pick at the drawing's origin. A click runs through the panel's
// dispatch and lets the windows catch up.
#pragma once

#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "platform/cad/application.h"
#include "platform/cad/utility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

struct OriginPicks : cad::PickSource {
    std::optional<cad::Point> pick(cad::Document&, const std::string&) override
    {
        return cad::Point{0, 0, 0};
    }
};

struct WindowedProgram {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    OneFileDialogs dialogs;
    OriginPicks picks;
    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows{st};

    // `file` answers the file questions; `cfg` is the settings file.
    WindowedProgram(const std::filesystem::path& file, const std::filesystem::path& cfg)
        : dialogs(file.string())
    {
        dialogs.answerYes = true;
        app::initPanel(st, panel, commands);
        st.dialogs = &dialogs;
        st.run.CfgFile = cfg.string();
        st.cad.host = &host;
        host.setPickSource(&picks);
        st.windows = &windows;
    }
    WindowedProgram(const WindowedProgram&) = delete;
    WindowedProgram& operator=(const WindowedProgram&) = delete;

    // The panel's button or control `name` clicked.
    void click(const char* name)
    {
        commands.click(st, name);
        QApplication::processEvents();
    }
    // The log's last line.
    std::string lastLog() const
    {
        const std::string& log = panel.LogBox();
        return log.substr(log.rfind('\n') + 1);
    }
};

// Clicks the button or option `name` of `window` (none: nothing); false
// when the window has no such control.
inline bool clickControl(QWidget* window, const char* name)
{
    auto* control = window != nullptr ? window->findChild<QAbstractButton*>(name) : nullptr;
    if (control == nullptr)
        return false;
    control->click();
    QApplication::processEvents();
    return true;
}

} // namespace bench
