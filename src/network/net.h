// What the network operations work on and where they report: the line tables,
// the project settings, how the network was given, the report sink and the
// progress of the running command. A command (or a window that re-runs the
// operations) binds one from the program state with netOf; tests bind one to
// a Recorder and a Progress without panel.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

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

} // namespace network
