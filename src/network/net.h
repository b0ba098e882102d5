// What the network operations work on and where they report: the line tables,
// the project settings, how the network was given, the report sink and the
// progress of the running command; and the options by which sheets are cut.
// A command (or a window that re-runs the operations) binds them from the
// program state with netOf and sheetOptionsOf; tests bind a Net to a Recorder
// and a Progress without panel.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>

namespace model {
struct State;
}

namespace network {

// How the lines of the network are joined.
enum class Mode {
    Points, // line ends that meet in the plan (a network read from the drawing)
    Names,  // a line's upstream manhole name to another's downstream name (a
            // network from a workbook, ExcelNet set)
};

struct Net {
    model::Tables& t;
    const model::Settings& settings;
    Mode mode = Mode::Points;
    model::Calculation calc = model::Calculation::Other; // CalcMode
    model::Sink& out;
    model::Progress& progress;
};

// The operations' view of the program state: its tables and settings, Names
// when ExcelNet is set, the calculation mode of CalcMode.
Net netOf(model::State& st, model::Sink& out, model::Progress& progress);

// How the paths are cut into drawing sheets (setsheet.h).
struct SheetOptions {
    // Sheet length: 0 700 m, 2 280 m, 3 customLength, any other 1400 m; 60 m
    // allowed per path started on a strip with 2 and 4, else 50 m.
    std::int32_t SheetOpt = 1;
    float customLength = 0; // m, whole metres taken
    // Profile strips per sheet: 0.5 two strips per sheet, any other value one.
    double MonoSheet = 0.5;
};

// The options of the profile window: SheetOpt, and record 27 of the settings
// file (Rotate the custom length, DivLen the "Mono sheet" value; MonoSheet
// is DivLen, 0.5 when that is 0).
SheetOptions sheetOptionsOf(const model::State& st);

} // namespace network
