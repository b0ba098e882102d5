// What one design run says, as the user meets it: the design run of "Solve"
// and "Latral", the quick pass of "Qsolve", a re-design of the profile
// window. A run designs a line many times (in each pass of the storm flow,
// in each slope step, in both passes over the paths), and a box about a
// line would be shown as often, for line after line: such boxes are
// gathered, and each kind is shown once, at the run's end, naming its lines;
// every line keeps its log line (or its error marker, whose text is logged),
// with the last text the run gave it. A line that ends the run carrying its
// design flow is not named as overloaded, whatever a design on the way
// reported. Every other report goes on as it comes, each the first time only.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace design {

// The kinds of box a run gathers (model::Report::gather).
enum class RunBox : std::int32_t {
    Overload = 1,   // "Q/Qf = ": no table row carries the design flow (with marker 49)
    NoDiameter,     // "error  in line": no diameter could be chosen
    Failed,         // "error no:": a computation of the line failed
    DiaBeyondTable, // "Error:Defined or calculated  diameter is greater than diameter data"
    GroundSlope,    // "Gr-Slope= ": ground steeper than 0.5 either way
};

// One line of a gathered box: the line and the last text it got.
struct RunBoxRow {
    std::int32_t line = 0;
    std::string text;
};

// A box of `kind` about `line`: gathered by a RunReports, shown at once by
// any other sink.
void runBox(model::Sink& out, RunBox kind, std::string text, std::int32_t line);
// The error marker that goes with a gathered box of `kind` about `line`.
void runMarker(model::Sink& out, RunBox kind, const cad::Point& at, std::int32_t number,
               std::string text, std::int32_t line);

class RunReports : public model::Sink {
public:
    // Gathers the reports of a run on the lines of `t`.
    RunReports(model::Sink& inner, const model::Tables& t) : m_inner(inner), m_t(t) {}
    void report(model::Report r) override;

    // Plays what was gathered into the inner sink and forgets it, kind by
    // kind in the order first met: each line's marker (its text logged) or
    // its log line, in the order the lines were first met, then one box
    // (runBoxText). The lines of the overload box that carry their design
    // flow as the tables stand now (carriesDesignFlow) are left out, with
    // their markers; a kind left without lines shows no box.
    void flush();

private:
    struct Entry {
        std::int32_t line = 0;
        std::string text;     // the box's last text
        model::Report marker; // the last marker, when one came (number > 0)
    };
    struct Group {
        RunBox kind = RunBox::Overload;
        std::vector<Entry> entries;
        std::unordered_map<std::int32_t, std::size_t> at; // line -> entry
    };

    Entry& entry(RunBox kind, std::int32_t line);

    model::Sink& m_inner;
    const model::Tables& m_t;
    std::vector<Group> m_groups;
    std::set<std::tuple<int, std::int32_t, std::string>> m_seen;
};

} // namespace design
