// Hostile workbooks given to "Get Excel" through its button, each in a
// process of its own so that its peak memory is its own: a part of 10 KB of
// XML that states 4 GB, a zip bomb of about 3 MB that inflates to 3 GB and
// says so, the same bomb stating 10 KB (each as the part of "sewer" in a
// workbook of the three sheets), and parts laid over each other. The files
// are written by tests/platform/sheet/make_workbooks.py. Prints
// for each the file's size, the time to the refusal, the peak memory of the
// process and the message (for the sound workbook read beside them, the
// last log line). Target: each refused in well under 1 s, the lying size
// with a peak under 100 MB.
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/panel.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "peak_memory.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    const char* how; // how make_workbooks.py spoils "sewer"; null: it stays sound
};

const Case kCases[] = {
    {"the workbook, sound", nullptr},
    {"10 KB part stating 4 GB", "lying-size"},
    {"3 GB bomb, stated", "bomb:3000"},
    {"3 GB bomb stating 10 KB", "grows:3000"},
};

// make_workbooks.py with `args`; false when it failed.
bool makeWorkbook(const std::string& args)
{
    const std::string cmd = std::string("/usr/bin/python3 '") + KULDO_SOURCE_DIR
                            + "/tests/platform/sheet/make_workbooks.py' " + args;
    return std::system(cmd.c_str()) == 0;
}

// The child: "Get Excel" on `file`, one line of figures.
int runCase(const std::string& file)
{
    model::State st;
    model::PlainPanel panel;
    bench::OneFileDialogs dialogs(file);
    st.dialogs = &dialogs;
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    const auto t0 = Clock::now();
    commands.click(st, "Command50");
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const std::string log = panel.LogBox().substr(panel.LogBox().rfind('\n') + 1);
    std::printf("%.3f s, peak %.0f MB: %s\n", seconds, bench::peakMb(),
                dialogs.shown.empty() ? log.c_str() : dialogs.shown.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc == 2)
        return runCase(argv[1]);
    const auto dir = std::filesystem::temp_directory_path();
    const auto print = [&](const char* name, const std::filesystem::path& file) {
        std::printf("%-26s %8.1f KB: ", name,
                    static_cast<double>(std::filesystem::file_size(file)) / 1024);
        std::fflush(stdout);
        const std::string child = std::string("'") + argv[0] + "' '" + file.string() + "'";
        if (std::system(child.c_str()) != 0)
            std::printf("the run failed\n");
        std::fflush(stdout);
        std::filesystem::remove(file);
    };
    for (const Case& c : kCases) {
        const auto file = dir / "kuldo-bench-hostile.xlsx";
        if (!makeWorkbook("sewer '" + file.string() + "' 10")
            || (c.how && !makeWorkbook("spoil '" + file.string() + "' sewer " + c.how))) {
            std::printf("%s: the file could not be made\n", c.name);
            continue;
        }
        print(c.name, file);
    }
    const auto overlap = dir / "kuldo-bench-overlap.xlsx";
    if (makeWorkbook("overlap '" + overlap.string() + "'"))
        print("parts laid over each other", overlap);
    return 0;
}
