// The design run over all paths ("Invert Calculation", solveall): starting
// slopes on very steep or rising ground, the design flows of every line, every
// path designed twice by the path design (the second time after the storm
// part of each line was brought up to date), then the manhole types and the
// drawing sheets (src/network). Also the strategy search of one path
// (beststrat).
#pragma once

#include "design/context.h"
#include "design/undesigned.h"
#include "model/progress.h"
#include "model/report.h"
#include "network/net.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace design {

enum class RunEnd {
    Completed, // every path designed, manhole types and sheets made, "Solve..." logged
    Cancelled, // Esc: status "Ready", the bar cleared, "Cancel" and kRunCancelled logged;
               // no manhole types, no sheets
    Stopped,   // a path design stopped on a design flow below the peak flow: its box, the
               // log line of runStoppedText, status kNotSolved; no manhole types, no sheets
};

struct RunResult {
    RunEnd end = RunEnd::Completed;
    // Stopped: the line whose flows stopped the run.
    std::int32_t stoppedAt = 0;
    // The cost per metre of the path designed last, when it was priced.
    std::optional<double> pathCost;
    // Completed: the lines the run left without a design (undesigned.h).
    std::vector<Undesigned> undesigned;
};

// Runs the design of lines 1..nL (linked, checked and accumulated, paths
// built): (1) every line whose ground slope, to three decimals, lies above
// 0.4 or below -0.1 gets marker 151 (not for a network from a workbook) and,
// unless existing, in design mode without "S" or with a slope of 0 or less,
// the starting slope of its ground (0.001 on rising ground); (2) the status
// and the log "Invert Calculation"; (3) calcflow of every line; (4) two
// passes over the paths, each path after the paths that join it, with
// DiaSelect 3 when it is 0: solvepath in PathMode::Network, the second pass
// first running QCalc on the lines the path's walk designs (not for SysType
// 3); a line below a junction is designed once in each pass, by the path of
// its main upstream line, after every path entering there; (5) the status
// cleared, the lines left undesigned noted, mhtype, setsheet with `sheets`,
// "Solve..." logged. Esc (in the ground slopes or in any path) or a stopped
// path ends the run at once, saying so in the log (RunEnd). The same report
// about the same line is made once in a run, and the boxes it would show
// line by line are gathered (RunReports) and shown once each, before
// "Solve..." or the log line of a stop. The bar shows the paths designed.
[[nodiscard]] RunResult solveall(const Context& d, model::Sink& out, model::Progress& progress,
                                 const network::SheetOptions& sheets);

// Designs path p (mode Network) with the strategies 10, 5, 4, 3, 2 and 1 and
// once more with the cheapest (equal costs: the one tried later); DiaSelect
// is left as it was. Polls no key. The cheapest strategy.
[[nodiscard]] int beststrat(const Context& d, model::Sink& out, std::int32_t p);

} // namespace design
