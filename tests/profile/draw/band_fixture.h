// The hand-entered path of profile_fixture.h (three 10.5 m pipes of 300 mm,
// line i at position 4 - i) set up for single steps of the profile band in
// the entity target at InsPt (0, 0): the strip's positions, BaseY 58.2, text
// height 2.5, the engine's steps, and a pipe placed at a station with its
// ground at a given y.
#pragma once

#include "paper_items.h"
#include "profile/draw/engine_steps.h"
#include "profile_fixture.h"

namespace testsupport {

struct BandRun : ProfileRun {
    BandRun() { setUpBand(); }
    explicit BandRun(const std::filesystem::path& file) : ProfileRun(file) { setUpBand(); }

    void setUpBand()
    {
        ps.DrawMode = profile::kCadEntities;
        ps.BaseY = 58.2F;
        ps.TxtH = 2.5F;
        ps.PosFrom = 3;
        ps.PosTo = 1;
        run.steps = profile::engineSteps();
        run.cfgplot = [this] { doc().Blocks().Add({0, 0, 0}, "RL"); };
        model::Tables& t = st.tables;
        for (std::int32_t i = 1; i <= 3; ++i) {
            model::row(t.DiaTab, i).n = 0.013F;
            model::row(t.Calc, i).Chainage = 10.5F * static_cast<float>(4 - i);
        }
    }

    model::SewerLine& line(std::int32_t i) { return model::row(st.tables.Lines, i); }

    // Line i drawn from x: its position, XFrom, XTo (by DrawDir), its ground
    // at groundY and the datum that gives.
    void at(std::int32_t i, double x, double groundY)
    {
        ps.CurLine = i;
        ps.DrawPos = 4 - i;
        ps.XFrom = x;
        ps.RunX = static_cast<float>(x);
        const double dx = line(i).Length / ps.HScale;
        ps.XTo = ps.DrawDir == 2 ? x - dx : x + dx;
        ps.GroundY = groundY;
        ps.Datum = line(i).GrUp - groundY;
        model::row(st.tables.Calc, i).Station = static_cast<float>(x);
    }

    PaperItems paper() const { return PaperItems(st.cad.PSpace); }
};

} // namespace testsupport
