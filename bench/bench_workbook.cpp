// The workbook exchange as the user runs it: a generated town
// (town_generator.h) of about 10,000 and 100,000 sewer lines written as DXF,
// opened, "Start" and "Get Data" clicked; then "Set Excel" into a new
// workbook, "Set Excel" again over it, and "Get Excel" of the file written,
// each through its button with the file dialog answered. Prints the times,
// the file's size and the time python3-openpyxl takes to read every cell of
// the same file. Target at 100,000 lines: "Set Excel" and "Get Excel" each
// under 3 s.
// Then "Set Excel" over a workbook of the 10,000-line town, with and without
// 20 sheets of its user's of 100 MB of XML each, which it leaves as they
// are (tests/platform/sheet/make_workbooks.py adds them: about 10 MB on
// disk); prints both times and their ratio (`bench_workbook large` runs
// this part alone). Target: the large sheets cost
// no more than 1.5 times the run without them.
#include "app/commands.h"
#include "app/large_pages.h"
#include "headless_session.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "town_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The seconds python3-openpyxl takes to read every cell (read-only mode, its
// fastest), or -1 when it cannot be run.
double openpyxlSeconds(const std::filesystem::path& book)
{
    const std::string cmd = "/usr/bin/python3 -c \"import openpyxl, sys, time; t = time.time(); "
                            "wb = openpyxl.load_workbook(sys.argv[1], read_only=True); "
                            "n = sum(1 for ws in wb.worksheets for row in ws.iter_rows("
                            "values_only=True) for v in row if v is not None); "
                            "print(time.time() - t)\" '"
                            + book.string() + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    double s = -1;
    if (std::fscanf(p, "%lf", &s) != 1)
        s = -1;
    pclose(p);
    return s;
}

void measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto drawing = dir / "kuldo-bench-workbook.dxf";
    const auto book = dir / "kuldo-bench-workbook.xlsx";
    std::filesystem::remove(book);
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::writeTown(drawing, o);

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    bench::OneFileDialogs dialogs(book.string());
    st.dialogs = &dialogs;
    const app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.run.CfgFile = (dir / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(drawing);
    app::Commands run = app::standardCommands();
    run.click(st, "Command10"); // Start
    run.click(st, "Command16"); // Get Data
    const std::int32_t read = st.tables.nL;

    const auto timed = [&](const char* button) {
        const auto t0 = Clock::now();
        run.click(st, button);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    const double setNew = timed("Command49");
    const std::string setLog = bench::lastLogLine(panel);
    const double setAgain = timed("Command49");
    const double get = timed("Command50");
    const std::string getLog = bench::lastLogLine(panel);
    const double megabytes = static_cast<double>(std::filesystem::file_size(book)) / 1e6;
    std::printf("%7d lines (%d read): Set Excel %.3f s new (%s), %.3f s over the file; "
                "Get Excel %.3f s (%s, %d lines); %.1f MB; openpyxl reads it in %.2f s\n",
                written, read, setNew, setLog.c_str(), setAgain, get, getLog.c_str(), st.tables.nL,
                megabytes, openpyxlSeconds(book));
    std::fflush(stdout);
    std::filesystem::remove(drawing);
    std::filesystem::remove(book);
}

// The shortest of three "Set Excel" runs over `book` (a copy of `original`
// before each), s.
double setExcelOver(model::State& st, app::Commands& run, const std::filesystem::path& original,
                    const std::filesystem::path& book)
{
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        std::filesystem::copy_file(original, book,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto t0 = Clock::now();
        run.click(st, "Command49");
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        best = i == 0 ? s : std::min(best, s);
    }
    return best;
}

void measureLargeUnchanged(int lines, int sheets, int megabytes)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto drawing = dir / "kuldo-bench-workbook.dxf";
    const auto book = dir / "kuldo-bench-workbook.xlsx";
    const auto plain = dir / "kuldo-bench-workbook-plain.xlsx";
    const auto large = dir / "kuldo-bench-workbook-large.xlsx";
    std::filesystem::remove(book);
    bench::TownOptions o;
    o.lines = lines;
    bench::writeTown(drawing, o);

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    bench::OneFileDialogs dialogs(book.string());
    st.dialogs = &dialogs;
    app::Commands run = app::standardCommands();
    app::initPanel(st, panel, run);
    st.run.CfgFile = (dir / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(drawing);
    run.click(st, "Command10"); // Start
    run.click(st, "Command16"); // Get Data
    run.click(st, "Command49"); // Set Excel into a new workbook
    std::filesystem::copy_file(book, plain, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(book, large, std::filesystem::copy_options::overwrite_existing);
    const std::string cmd = std::string("/usr/bin/python3 '") + KULDO_SOURCE_DIR
                            + "/tests/platform/sheet/make_workbooks.py' large-sheets '"
                            + large.string() + "' " + std::to_string(sheets) + " "
                            + std::to_string(megabytes);
    if (std::system(cmd.c_str()) != 0) {
        std::printf("the workbook with large sheets could not be made\n");
        return;
    }
    const double withoutThem = setExcelOver(st, run, plain, book);
    const std::string log = bench::lastLogLine(panel);
    const double withThem = setExcelOver(st, run, large, book);
    const std::string largeLog = bench::lastLogLine(panel);
    std::printf("Set Excel over a workbook of %d lines: %.3f s (%s, %.1f MB); with %d unchanged "
                "sheets of %d MB of XML: %.3f s (%s, %.1f MB): %.2f times\n",
                lines, withoutThem, log.c_str(),
                static_cast<double>(std::filesystem::file_size(plain)) / 1e6, sheets, megabytes,
                withThem, largeLog.c_str(),
                static_cast<double>(std::filesystem::file_size(large)) / 1e6,
                withThem / withoutThem);
    std::fflush(stdout);
    for (const auto& f : {drawing, book, plain, large})
        std::filesystem::remove(f);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const std::string only = argc > 1 ? argv[1] : "";
    if (only != "large") {
        measure(10000);
        measure(100000);
    }
    measureLargeUnchanged(10000, 20, 100);
    return 0;
}
