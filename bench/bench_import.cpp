// "OK" of the import window ("Syncronize with Excel ") clicked as the user
// clicks it, on a workbook on disk: the program's own "Set Excel" of a
// solved generated town (town_generator.h; about 10,000 and 100,000 lines,
// written as DXF and opened from disk), each size in a process of its own,
// the drawing and the workbook written first in processes of their own.
// Measured: "Import  Syncron" and "OK" with "I M P O R T" on a new program
// (the rows read from the workbook, named by setlatralbylen, linked by
// names, paths built, sheets cut), and with "X1,Y1" on the town opened
// after "Start" and "Get Data" (each line finding its first row by its
// start point, the designed values written into the lines and their
// entities). Prints each time (and the processor time), the peak memory and
// the 100,000 / 10,000 ratio. Targets at 100,000 lines: the import under
// 4 s, the synchronisation under 2 s.
#include "apart.h"
#include "app/gui/import_window.h"
#include "app/large_pages.h"
#include "model/rows.h"
#include "peak_memory.h"
#include "platform/cad/document.h"
#include "stopwatch.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

enum class Mode { Import, X1Y1 };

struct Files {
    std::filesystem::path drawing;
    std::filesystem::path book;
    std::filesystem::path cfg;
};

Files filesOf(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem =
        "kuldo-bench-import-" + std::to_string(getpid()) + "-" + std::to_string(lines);
    return {dir / (stem + ".dxf"), dir / (stem + ".xlsx"), dir / (stem + ".cfg")};
}

// The sheet "sewer" made the workbook's active sheet, as the user leaves it
// after clicking its tab in a spreadsheet program ("Set Excel" leaves the
// last sheet it wrote active); the other parts copied as they are.
void activateSewerSheet(const std::filesystem::path& book)
{
    const std::string cmd =
        "/usr/bin/python3 -c \"import os, sys, zipfile; p = sys.argv[1]; t = p + '.tmp'\n"
        "with zipfile.ZipFile(p) as a, zipfile.ZipFile(t, 'w', zipfile.ZIP_DEFLATED) as b:\n"
        "    for i in a.infolist():\n"
        "        d = a.read(i.filename)\n"
        "        if i.filename == 'xl/workbook.xml':\n"
        "            d = d.replace(b'activeTab=\\\"2\\\"', b'activeTab=\\\"0\\\"')\n"
        "        b.writestr(i, d)\n"
        "os.replace(t, p)\" '"
        + book.string() + "'";
    if (std::system(cmd.c_str()) != 0)
        std::printf("  the sheet \"sewer\" could not be made active\n");
}

// The town written, then opened, solved and given to "Set Excel"; the lines
// written.
int writeFiles(const Files& f, int lines)
{
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::writeTown(f.drawing, o);
    bench::WindowedProgram p(f.book, f.cfg);
    p.host.Documents().Open(f.drawing);
    for (const char* button : {"Command10", "Command16", "Command12", "Command49"})
        p.click(button);
    activateSewerSheet(f.book);
    return written;
}

// "OK" of the window in `mode`; the seconds it took.
double clickOk(const Files& f, Mode mode, int written)
{
    bench::WindowedProgram p(f.book, f.cfg);
    if (mode == Mode::X1Y1) {
        p.host.Documents().Open(f.drawing);
        p.click("Command10"); // Start
        p.click("Command16"); // Get Data
    }
    p.click("Command46"); // Import  Syncron
    app::gui::Form7* form = p.windows.form7();
    if (form == nullptr) {
        std::printf("  the import window did not open\n");
        return 0;
    }
    form->Option1[mode == Mode::Import ? 4 : 2]->click();
    bench::resetPeak();
    const bench::Lap lap = bench::timed([&] {
        form->Command20->click();
        QApplication::processEvents();
    });
    const model::Tables& t = p.st.tables;
    const bool matched = t.nL > 0 && model::row(t.Lines, 1).Dia > 0;
    std::printf("  %-8s %7.3f s (%6.3f s CPU), %5.0f MB peak; %d lines%s, %zu boxes%s%s\n",
                mode == Mode::Import ? "import" : "X1,Y1", lap.wall, lap.cpu, bench::peakMb(), t.nL,
                t.nL == written ? "" : " (NOT EVERY ROW)", p.dialogs.count,
                p.dialogs.count > 0 ? ", the last: " : "", p.dialogs.shown.c_str());
    if (!matched)
        std::printf("    line 1 took no diameter from the rows\n");
    std::fflush(stdout);
    return lap.wall;
}

} // namespace

// Without an argument 10,000 and 100,000 lines; with one, that many only.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> sizes{10000, 100000};
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    std::vector<std::vector<double>> times(2);
    for (const int lines : sizes) {
        const Files f = filesOf(lines);
        const int written = bench::inChildProcess([&] {
            QApplication app(argc, argv);
            return writeFiles(f, lines);
        });
        std::printf("%7d lines, workbook %.1f MB:\n", written,
                    std::filesystem::exists(f.book)
                        ? static_cast<double>(std::filesystem::file_size(f.book)) / 1e6
                        : 0.0);
        for (const Mode mode : {Mode::Import, Mode::X1Y1}) {
            // Each click in a process of its own.
            times[mode == Mode::Import ? 0 : 1].push_back(bench::inChildProcess([&] {
                QApplication app(argc, argv);
                return clickOk(f, mode, written);
            }));
        }
        for (const auto& file : {f.drawing, f.book, f.cfg})
            std::filesystem::remove(file);
    }
    if (sizes.size() == 2)
        std::printf("100,000 / 10,000: import %.1f, X1,Y1 %.1f\n",
                    times[0][0] > 0 ? times[0][1] / times[0][0] : 0.0,
                    times[1][0] > 0 ? times[1][1] / times[1][0] : 0.0);
    return 0;
}
