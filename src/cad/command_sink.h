// The reports of the engines as a command shows them: log lines in the message
// log, boxes through the dialogs, error markers drawn on layer "ERROR" (their
// text logged, cad/markers.h), status texts in status panel 1. Each report is
// shown as it comes, so the user meets them in the engines' order, a box in
// the middle of a run included; the place a report names (Report::where) is
// logged right after it. A report about a line of the tables (Report::line)
// that names no place is followed by the line's number and manhole names. A
// marker an earlier command left at the same place with the same number is
// not drawn again; its text is logged all the same.
#pragma once

#include "cad/markers.h"
#include "model/report.h"

namespace model {
struct State;
}

namespace cad {

class CommandSink : public model::Sink {
public:
    explicit CommandSink(model::State& st) : m_st(st), m_standing(st) {}
    void report(model::Report r) override;

private:
    model::State& m_st;
    StandingMarkers m_standing;
};

} // namespace cad
