// The program without its window, as the benchmarks that click its buttons
// run it headless: one drawing open in the drawing host, the program state
// with a plain panel, dialogs that keep the text of every box, the command
// dispatch; and the last line of the message log.
#pragma once

#include "app/commands.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class BoxDialogs : public ui::SilentDialogs {
public:
    void message(const std::string& text, const std::string&) override { boxes.push_back(text); }
    std::vector<std::string> boxes;
};

// The program with the drawing at `path` open in its host.
struct HeadlessSession {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    BoxDialogs dialogs;
    app::Commands run = app::standardCommands();

    explicit HeadlessSession(const std::filesystem::path& path)
    {
        st.dialogs = &dialogs;
        app::initPanel(st, panel, run);
        st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
        st.cad.host = &host;
        host.Documents().Open(path);
    }
    void click(const char* button) { run.click(st, button); }
};

// The last line of the message log.
inline std::string lastLogLine(const model::Panel& panel)
{
    const std::string& log = panel.LogBox();
    const std::size_t end = log.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return {};
    const std::size_t start = log.find_last_of("\r\n", end);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return log.substr(from, end - from + 1);
}

} // namespace bench
