// The program without its windows, for tests of the panel's commands on
// drawings: a running drawing host, the state with a recorder panel set up
// as the panel starts, scripted dialogs, every command, and the settings file
// of the fixtures (read, never written). Clicks and choices go through the
// command dispatch as a user's would.
#pragma once

#include "app/commands.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <algorithm>
#include <sstream>

namespace testsupport {

struct Program {
    cad::Application host;
    model::State st;
    RecorderPanel panel;
    ScriptedDialogs dialogs;
    app::Commands commands = app::standardCommands();

    Program()
    {
        st.dialogs = &dialogs;
        app::initPanel(st, panel, commands);
        st.run.CfgFile = fixture("kuldo_default.cfg").string();
        st.cad.host = &host;
    }

    void click(const std::string& control) { commands.click(st, control); }

    // The user picks entry `index` of `list`: the list shows it, then its
    // choice handling runs as a click (also when it was chosen already).
    void userChooses(const std::string& list, int index)
    {
        panel.setChoiceHook(nullptr);
        panel.choose(list, index);
        panel.setChoiceHook([this](const std::string& l) { commands.raise(st, l); });
        click(list);
    }

    bool logged(const std::string& entry) const
    {
        const auto lines = panel.logLines();
        return std::find(lines.begin(), lines.end(), entry) != lines.end();
    }

    // The drawing saved in the test's scratch folder, as the independent
    // reader dumps it, one line per item.
    std::vector<std::string> savedDump(cad::Document& doc, const std::string& name = "saved.dxf")
    {
        const auto path = scratchDir() / name;
        doc.SaveAs(path);
        std::istringstream in(ezdxf("dump", path));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

// The lines of a dump that contain `part`.
inline std::vector<std::string> containing(const std::vector<std::string>& dump,
                                           const std::string& part)
{
    std::vector<std::string> out;
    std::copy_if(dump.begin(), dump.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return out;
}

} // namespace testsupport
