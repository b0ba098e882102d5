// The commands that write the design into the plan, as their buttons run
// them on a solved generated town (town_generator.h) of about 100,000 sewer
// lines in projected coordinates: "Start", "Get Data" and "Solve" clicked
// before the clock runs, then "Set Data" (twice: the second run also clears
// the first's 800,000 texts), "Direct", "DS Block" (every line of its
// colour), "Color Reset", "Set Length" and "Draw Plan", headless, with the
// peak memory after each. Targets:
// "Set Data" under 5 s, the others under 3 s each.
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "town_generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

class CountingDialogs : public ui::SilentDialogs {
public:
    void message(const std::string& text, const std::string&) override
    {
        if (count++ == 0)
            first = text;
    }
    std::size_t count = 0;
    std::string first;
};

void measure(int lines)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-plan.dxf";
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::writeTown(path, o);

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    CountingDialogs dialogs;
    st.dialogs = &dialogs;
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(path);
    for (const char* c : {"Command10", "Command16", "Command12"})
        commands.click(st, c);
    std::printf("%d lines written, %d read, %s; %.0f MB peak\n", written, st.tables.nL,
                st.run.Solved == 2 ? "solved" : "NOT SOLVED", bench::peakMb());
    if (!st.tables.Ent[1].isNull())
        panel.setText("Text1", std::to_string(st.tables.Ent[1].Color()));

    const std::pair<const char*, const char*> steps[] = {
        {"Set Data", "Command18"},  {"Set Data again", "Command18"}, {"Direct", "Command20"},
        {"DS Block", "Command21"},  {"Color Reset", "Command19"},    {"Set Length", "Command30"},
        {"Draw Plan", "Command47"},
    };
    for (const auto& [name, control] : steps) {
        const auto at = Clock::now();
        commands.click(st, control);
        std::printf("  %-15s %.3f s, then %.0f MB peak\n", name, seconds(at), bench::peakMb());
    }
    if (dialogs.count > 0)
        std::printf("  %zu boxes, the first: %s\n", dialogs.count, dialogs.first.c_str());
    std::filesystem::remove(path);
}

} // namespace

// Without an argument 10,000 and 100,000 lines; with one, that many.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc > 1) {
        measure(std::atoi(argv[1]));
        return 0;
    }
    measure(10000);
    measure(100000);
    return 0;
}
