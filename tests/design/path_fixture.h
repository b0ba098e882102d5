// Small networks for the path design: a diameter table of 200 to 600 mm, the
// settings of a sanitary design (system type 0, strategy 3, minimum cover
// 1 m), lines given by length, ground levels and added flow, linked by hand,
// and the path table. The flows are computed as the design run computes
// them; Esc comes from a scripted keyboard.
#pragma once

#include "design/flows.h"
#include "design/path_design.h"
#include "design/path_walk.h"
#include "design_fixture.h"
#include "model/progress.h"
#include "support/recorder.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace designtest {

struct PathFixture : Fixture {
    testsupport::RecorderPanel panel;
    testsupport::ScriptedKeyboard keyboard;
    model::Progress progress{&panel, &keyboard, std::chrono::milliseconds(0)};

    explicit PathFixture(std::int32_t lines = 3) : Fixture(lines)
    {
        table({{200, 0.004F}, {250, 0.0035F}, {300, 0.003F}, {400, 0.002F}, {600, 0.0012F}});
        st.LoadFactor = 1;
        st.MinCover = 1;
        st.DiaSelect = 3;
        st.MhHeadloss = 0.03;
        mode = model::Calculation::Design;
    }

    // Line i: its length, ground levels up and down and the flow it adds (l/s).
    void lay(std::int32_t i, float length, float grUp, float grDown, float flow = 0)
    {
        model::SewerLine& l = line(i);
        l.Length = length;
        l.GrUp = grUp;
        l.GrDown = grDown;
        l.CoverMin = 1;
        l.Qadd = flow;
        calc(i).QaddTot = flow;
    }

    // Line i drains into line down: the first line entering is down's main
    // upstream line, the others its Join2 and Join3. Added flows accumulate.
    void drain(std::int32_t i, std::int32_t down)
    {
        link(i).Down = down;
        model::LineLink& d = link(down);
        if (d.Up == 0) {
            d.Up = i;
        } else {
            model::LineLink& u = link(d.Up);
            (u.Join2 == 0 ? u.Join2 : u.Join3) = i;
        }
        for (std::int32_t k = down; k > 0; k = link(k).Down)
            calc(k).QaddTot += calc(i).QaddTot;
    }

    // Path p of the given lines, first to last.
    void path(std::int32_t p, std::initializer_list<std::int32_t> lines)
    {
        if (static_cast<std::int32_t>(t.Path.size()) <= p)
            t.Path.resize(static_cast<std::size_t>(p) + 1);
        t.nPath = std::max(t.nPath, p);
        t.Path[static_cast<std::size_t>(p)][1] = *lines.begin();
        t.Path[static_cast<std::size_t>(p)][2] = *(lines.end() - 1);
        for (const std::int32_t i : lines)
            link(i).PathNo = p;
    }

    // The flows of every line, as the design run computes them first.
    void flows()
    {
        for (std::int32_t i = 1; i <= t.nL; ++i)
            design::calcflow(t, st, i);
    }

    design::PathResult solve(std::int32_t start, design::PathMode m = design::PathMode::Network,
                             bool price = true)
    {
        return design::solvepath(ctx(), out, progress, start, m, price);
    }

    // A walk of the path design on its own, for its steps.
    design::PathWalk walk(design::PathMode m, std::int32_t given, int s)
    {
        kept.emplace(ctx());
        return design::PathWalk{*kept, out, progress, m, given, s};
    }

    std::optional<design::Context> kept;
};

} // namespace designtest
