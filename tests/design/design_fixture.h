// Small design fixtures: fresh line tables and settings with a diameter table
// and a few lines filled by hand, bound to the design as a command binds the
// program state, and a recorder keeping what the engine reports.
#pragma once

#include "design/context.h"
#include "model/report.h"
#include "model/rows.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace designtest {

struct Row {
    float dia; // mm
    float mins = 0.003F;
    float n = 0.013F;
    float hdMax = 0.8F;
    float maxvel = 3.0F;
};

// Every report of `r` in order as "kind line: text" (kind log, box, marker
// or status; the line the report names, 0 for none).
inline std::vector<std::string> reportedBy(const model::Recorder& r)
{
    static constexpr const char* kinds[] = {"log", "box", "marker", "status"};
    std::vector<std::string> items;
    for (const model::Report& i : r.items())
        items.push_back(std::string(kinds[static_cast<int>(i.kind)]) + " " + std::to_string(i.line)
                        + ": " + i.text);
    return items;
}

struct Fixture {
    model::Tables t;
    model::Settings st;
    model::Calculation mode = model::Calculation::Other; // CalcMode
    bool fromWorkbook = false;
    model::Recorder out;

    explicit Fixture(std::int32_t lines = 3)
    {
        model::resizeEmpty(t.Lines, lines);
        model::resizeEmpty(t.Links, lines);
        model::resizeEmpty(t.Calc, lines);
        t.nL = lines;
    }

    // The design's view of the fixture, as a command binds it.
    design::Context ctx() { return {t, st, mode, fromWorkbook}; }

    void table(std::initializer_list<Row> rows)
    {
        std::int32_t k = 0;
        for (const Row& r : rows) {
            model::DiaRow& d = model::row(t.DiaTab, ++k);
            d.Dia = r.dia;
            d.Mins = r.mins;
            d.n = r.n;
            d.HdMax = r.hdMax;
            d.Maxvel = r.maxvel;
        }
        t.nDia = k;
    }

    // Every report in order as "kind line: text" (reportedBy).
    std::vector<std::string> reported() const { return reportedBy(out); }

    model::SewerLine& line(std::int32_t i) { return model::row(t.Lines, i); }
    model::LineCalc& calc(std::int32_t i) { return model::row(t.Calc, i); }
    model::LineLink& link(std::int32_t i) { return model::row(t.Links, i); }
};

} // namespace designtest
