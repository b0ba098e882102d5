// A generated town or deep tree (town_generator.h), its laterals named or
// not, solved for the window benchmarks: written to a temporary drawing,
// opened in the drawing host, "Start", "Get Data" and "Solve" clicked, the
// program's windows bound; "View" is left to the benchmark. The drawing and
// the settings file are removed at the end.
#pragma once

#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "town_generator.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

struct SolvedWindowTown {
    std::filesystem::path path;
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    ui::SilentDialogs dialogs;
    app::Commands commands = app::standardCommands();
    std::unique_ptr<app::gui::ProgramWindows> windows;
    int written = 0; // lines written

    // The town of `o`; `name` names the temporary files.
    SolvedWindowTown(const TownOptions& o, const std::string& name)
    {
        const auto dir = std::filesystem::temp_directory_path();
        path = dir / (name + ".dxf");
        written = writeTown(path, o);
        app::initPanel(st, panel, commands);
        st.dialogs = &dialogs;
        st.run.CfgFile = (dir / (name + ".cfg")).string();
        std::filesystem::remove(st.run.CfgFile);
        st.cad.host = &host;
        host.Documents().Open(path);
        for (const char* button : {"Command10", "Command16", "Command12"})
            commands.click(st, button);
        windows = std::make_unique<app::gui::ProgramWindows>(st);
        st.windows = windows.get();
    }
    ~SolvedWindowTown()
    {
        windows.reset();
        std::filesystem::remove(path);
        std::filesystem::remove(st.run.CfgFile);
    }
    SolvedWindowTown(const SolvedWindowTown&) = delete;
    SolvedWindowTown& operator=(const SolvedWindowTown&) = delete;
};

} // namespace bench
