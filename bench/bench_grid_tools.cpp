// The grid window's tools as the user clicks them, on a solved generated
// town (town_generator.h; about 10,000 and 100,000 lines written as DXF and
// opened from disk, "Start", "Get Data" and "Solve" untimed), each size in a
// process of its own, the real windows offscreen: "Latral" on the panel
// (the design run again, the paths by lateral name, the lateral table in
// the grid window), the grid window's "Asbuilt" (the as-built table), a
// click on a cell of a row of it (the editor placed and the row sketched;
// per click, over 1,000 rows), "SEWER" on the panel, the calculator
// ("Function" from the Edit menu, the diameters doubled with "&Ok", every
// changed row stored into the drawing), "Find" of a text no cell holds and
// "Info". Prints each time (and the processor time), the peak memory and
// the 100,000 / 10,000 ratio. Targets at 100,000 lines: the as-built table
// under 0.5 s, the calculator under 2 s, Find and Info under 50 ms.
#include "app/gui/program_windows.h"
#include "app/large_pages.h"
#include "each_size.h"
#include "peak_memory.h"
#include "platform/cad/document.h"
#include "stopwatch.h"
#include "tables/gui/function_frame.h"
#include "tables/gui/grid_window.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr int kClicks = 1000;

const char* const kTools[] = {"Latral",     "Asbuilt", "row click", "SEWER",
                              "calculator", "Find",    "Info"};
constexpr std::size_t kToolCount = std::size(kTools);
using Seconds = std::array<double, kToolCount>;

void processEvents() { QApplication::processEvents(); }

// A left click on the cell (`row`, `col`) of the grid (data rows and
// columns from 0), scrolled into view first as the user scrolls to it.
void clickCell(QTableView& grid, int row, int col)
{
    const QModelIndex at = grid.model()->index(row, col);
    grid.scrollTo(at);
    const QPoint p = grid.visualRect(at).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, grid.viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, grid.viewport()->mapToGlobal(p),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
}

QPushButton& button(tables::gui::Form3Window& w, const char* name)
{
    return *static_cast<QPushButton*>(w.rowChildren.at(name));
}

// The grid's data column whose title holds `title` (-1 when none does).
int columnTitled(const tables::gui::Form3Window& w, const std::string& title)
{
    const tables::GridModel& g = w.form()->FLEX11.MSFlexGrid1;
    for (std::int32_t c = tables::kFixedCols; c < g.Cols(); ++c)
        for (std::int32_t r = 0; r < tables::kFixedRows; ++r)
            if (g.text(r, c).find(title) != std::string::npos)
                return c - tables::kFixedCols;
    return -1;
}

Seconds measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "kuldo-bench-grid-tools-" + std::to_string(getpid());
    const auto drawing = dir / (stem + ".dxf");
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::inChildProcess([&] { return bench::writeTown(drawing, o); });

    const auto cfg = dir / (stem + ".cfg");
    bench::WindowedProgram program(dir / (stem + ".xlsx"), cfg);
    program.host.Documents().Open(drawing);
    for (const char* b : {"Command10", "Command16", "Command12"})
        program.click(b);
    app::gui::ProgramWindows& windows = program.windows;
    bench::OneFileDialogs& dialogs = program.dialogs;

    Seconds s{};
    std::array<double, kToolCount> cpu{};
    const auto record = [&](std::size_t k, const bench::Lap& lap) {
        s[k] = lap.wall;
        cpu[k] = lap.cpu;
    };
    record(0, bench::timed([&] { program.click("Command24"); }));
    tables::gui::Form3Window* grid = windows.form3();
    if (grid == nullptr) {
        std::printf("%7d lines: \"Latral\" opened no grid window\n", written);
        return s;
    }
    const std::int32_t lateralRows = grid->form()->FLEX11.MSFlexGrid1.Rows() - tables::kFixedRows;
    record(1, bench::timed([&] {
               button(*grid, "Command16").click();
               processEvents();
           }));
    const std::int32_t rows = grid->form()->FLEX11.MSFlexGrid1.Rows() - tables::kFixedRows;
    record(2, bench::timed([&] {
               for (int k = 0; k < kClicks; ++k)
                   clickCell(*grid->MSFlexGrid1, (k * 97) % rows, 5);
               processEvents();
           }));
    s[2] /= kClicks;
    cpu[2] /= kClicks;

    record(3, bench::timed([&] { program.click("Command14"); }));
    grid = windows.form3();
    const int dia = columnTitled(*grid, "Dia");
    clickCell(*grid->MSFlexGrid1, 0, dia < 0 ? 0 : dia);
    for (QAction* a : grid->mnuedit->actions())
        if (a->objectName() == QLatin1String("mnufun"))
            a->trigger();
    processEvents();
    grid->Frame2->Combo2->setEditText("2");
    grid->Frame2->Combo3->setEditText(" *");
    record(4, bench::timed([&] {
               grid->Frame2->Command7->click();
               processEvents();
           }));
    const std::string doubled =
        grid->form()->FLEX11.MSFlexGrid1.text(tables::kFixedRows, dia + tables::kFixedCols);

    static_cast<QLineEdit*>(grid->rowChildren.at("Text1"))->setText("no such");
    const std::size_t boxes = dialogs.count;
    record(5, bench::timed([&] {
               button(*grid, "Command10").click();
               processEvents();
           }));
    const std::string found = dialogs.count > boxes ? dialogs.shown : "no box";
    record(6, bench::timed([&] {
               button(*grid, "Command2").click();
               processEvents();
           }));

    std::printf("%7d lines, %d lateral rows, %d as-built rows:\n", written, lateralRows, rows);
    for (std::size_t k = 0; k < kToolCount; ++k)
        std::printf("  %-11s %9.3f ms (%9.3f ms CPU)%s\n", kTools[k], s[k] * 1e3, cpu[k] * 1e3,
                    k == 2 ? " per click" : "");
    std::printf("  the first diameter after the calculator: %s; Find said: %s\n", doubled.c_str(),
                found.c_str());
    std::printf("  peak memory %.0f MB\n", bench::peakMb());
    std::fflush(stdout);
    for (const auto& file : {drawing, cfg})
        std::filesystem::remove(file);
    return s;
}

} // namespace

// Without an argument 10,000 and 100,000 lines; with one, that many only.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    bench::printRatios("100,000 / 10,000", kTools,
                       bench::eachSizeApart(argc, argv, {10000, 100000}, measure));
    return 0;
}
