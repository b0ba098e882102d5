// What the line design works on: the line tables, the project settings (the
// design repairs a few of them in place: see calcflow and QCalc), the
// calculation mode, how the network was given and whether the pipes stand as
// they are. A command binds one from the program state; tests bind one to
// tables and settings of their own.
#pragma once

#include "model/drawing_mistakes.h"
#include "model/settings.h"
#include "model/tables.h"

#include <vector>

namespace model {
struct State;
}

namespace design {

struct Context {
    model::Tables& t;
    model::Settings& settings;
    model::Calculation calc = model::Calculation::Other; // CalcMode
    bool fromWorkbook = false; // ExcelNet set: the network came from a workbook
    // Every line keeps its diameter and slope: the line design sizes no pipe,
    // it computes the flows and velocities of the pipe as it stands (the
    // quick hydraulic pass of "Qsolve").
    bool keepPipes = false;
    // The mistakes the commands reading the drawing found there: the design
    // lacks what they hold (none for a network from a workbook).
    std::vector<model::DrawingMistake> mistakes = {};
    // What they found at the line ends they left without a value.
    model::EndNotes endNotes = {};
};

// The design's view of the program state: its tables and settings, the
// calculation mode of CalcMode as it reads now, a workbook network when
// ExcelNet is set, the mistakes found in the drawing the tables were read
// from and at its line ends.
[[nodiscard]] Context contextOf(model::State& st);

} // namespace design
