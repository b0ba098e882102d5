// Small design fixtures: a fresh program state with a diameter table and a
// few lines filled by hand, the panel and dialogs recording what the engine
// shows.
#pragma once

#include "model/state.h"
#include "support/recorder.h"

#include <cstdint>
#include <initializer_list>

namespace designtest {

struct Row {
    float dia; // mm
    float mins = 0.003F;
    float n = 0.013F;
    float hdMax = 0.8F;
    float maxvel = 3.0F;
};

struct Fixture {
    model::State s;
    testsupport::RecorderPanel panel;
    testsupport::ScriptedDialogs dialogs;

    explicit Fixture(std::int32_t lines = 3)
    {
        s.panel = &panel;
        s.dialogs = &dialogs;
        model::Tables& t = s.tables;
        model::resizeEmpty(t.Lines, lines);
        model::resizeEmpty(t.Links, lines);
        model::resizeEmpty(t.Calc, lines);
        t.nL = lines;
    }

    void table(std::initializer_list<Row> rows)
    {
        std::int32_t k = 0;
        for (const Row& r : rows) {
            model::DiaRow& d = s.tables.DiaTab[static_cast<std::size_t>(++k)];
            d.Dia = r.dia;
            d.Mins = r.mins;
            d.n = r.n;
            d.HdMax = r.hdMax;
            d.Maxvel = r.maxvel;
        }
        s.tables.nDia = k;
    }

    model::SewerLine& line(std::int32_t i) { return s.tables.Lines[static_cast<std::size_t>(i)]; }
    model::LineCalc& calc(std::int32_t i) { return s.tables.Calc[static_cast<std::size_t>(i)]; }
    model::LineLink& link(std::int32_t i) { return s.tables.Links[static_cast<std::size_t>(i)]; }
};

} // namespace designtest
