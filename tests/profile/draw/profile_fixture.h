// A drawing run on a small network entered by hand: one path of three
// 10.5 m pipes of 300 mm (line 1 at the head, line 3 the outlet) drawn at
// positions 3, 2, 1, with their plan lines in the drawing's model space and
// a diameter table of 200, 300 and 400 mm. The run draws onto a recording
// canvas, into the drawing's paper space or into a DXF file in the test's
// scratch folder, and reports into a recorder.
#pragma once

#include "model/cfg_file.h"
#include "model/rows.h"
#include "profile/draw/driver.h"
#include "support/canvas_recorder.h"
#include "support/drawing.h"
#include "support/fixtures.h"

#include <cstdint>

namespace testsupport {

struct ProfileRun : DrawingState {
    profile::ProfileState ps;
    CanvasRecorder canvas;
    profile::PlainControls controls;
    profile::DxfStream dxf;
    model::Recorder out;
    model::Progress progress{&panel, &keyboard, {}};
    profile::Run run{st, ps, canvas, controls, dxf, out, progress, {}, {}};

    explicit ProfileRun(int lines = 3) { setUp(lines); }
    // The same in the drawing `file` opened in the host.
    explicit ProfileRun(const std::filesystem::path& file, int lines = 3) : DrawingState(file)
    {
        setUp(lines);
    }

    void setUp(int lines)
    {
        st.cfg = model::defaultCfg();
        model::Tables& t = st.tables;
        model::sizeForCapture(t, lines, lines);
        t.nL = lines;
        t.Ent.resize(static_cast<std::size_t>(lines) + 1);
        for (std::int32_t i = 1; i <= lines; ++i) {
            model::SewerLine& l = model::row(t.Lines, i);
            l.X1 = 1000 + 10.5 * (i - 1);
            l.X2 = l.X1 + 10.5;
            l.Y1 = l.Y2 = 2000;
            l.Length = 10.5F;
            l.Dia = 300;
            l.GrUp = 123.7F - 0.1F * static_cast<float>(i - 1);
            l.GrDown = l.GrUp - 0.1F;
            l.InvUp = l.GrUp - 2;
            l.InvDown = l.GrDown - 2;
            l.Latral = "Main";
            l.From = "MH" + std::to_string(i);
            l.To = "MH" + std::to_string(i + 1);
            model::LineLink& k = model::row(t.Links, i);
            k.Down = i < lines ? i + 1 : 0;
            k.Up = i - 1;
            k.PathNo = 1;
            model::row(t.Links, lines + 1 - i).Order = i; // positions run upwards from the outlet
            model::row(t.Ent, i) = doc().ModelSpace().AddLine({l.X1, l.Y1, 0}, {l.X2, l.Y2, 0});
        }
        t.Path.resize(2);
        t.nPath = 1;
        model::row(t.Path, 1)[1] = 1;
        model::row(t.Path, 1)[2] = lines;
        for (std::int32_t k = 1; k <= 3; ++k)
            model::row(t.DiaTab, k).Dia = 100.0F + 100.0F * k;
        t.nDia = 3;
        ps.End1 = lines;
        ps.Start1 = 1;
        ps.KpMinX = 990;
        ps.KpMinY = 1990;
        ps.KpMaxX = 1000 + 10.5 * lines + 10;
        ps.KpMaxY = 2010;
    }

    profile::RunEnd draw(std::int16_t mode)
    {
        ps.DrawMode = mode;
        return profile::RedrawProfile(run);
    }
};

} // namespace testsupport
