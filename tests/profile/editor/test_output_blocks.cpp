// "Draw All" with "Block-Attrib" and "Plan Draw" on the solved sample
// drawing, picked at (0, 0) into a drawing without profile blocks, saved:
// python3-ezdxf reads the layout back and check_table_blocks.py recomputes
// each pipe's "text2" and "TEXT1" values (or, with "Explode Attrib", the
// texts in their place) from the line values written beside it, each
// strip's "kadr" summary, and each path run's viewport, name and "North".
#include "editor_fixture.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/first_pass.h"
#include "profile/editor/output.h"
#include "support/picks.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct BlockSample : testsupport::EditorSample {
    testsupport::ScriptedPicks picks;
    std::unique_ptr<profile::editor::ProfileOutput> output;
    std::ofstream o;
    double firstSheetAt = 0; // the y the first sheet was drawn at

    explicit BlockSample(const std::filesystem::path& inputs) : o(inputs)
    {
        o.precision(17);
        host.setPickSource(&picks);
        open();
        output = std::make_unique<profile::editor::ProfileOutput>(*ed);
        ed->c.Check5 = 1;
        st.run.PlanH = 20;
        writeLines();
        // Each strip's lines, placement and diameter counts as the run has them.
        ed->steps.tableBlocks = [this, blocks = ed->steps.tableBlocks](profile::Run& r) {
            const profile::ProfileState& p = r.ps;
            if (firstSheetAt == 0)
                firstSheetAt = p.InsPt.y;
            o << "pipe|" << p.CurLine << '|' << p.XFrom << '|' << p.XTo << '|' << p.BaseY << '|'
              << p.InsPt.x << '|' << p.InsPt.y << '\n';
            blocks(r);
        };
        ed->steps.planStrip = [this, plan = ed->steps.planStrip](profile::Run& r) {
            if (r.ps.DrawMode == profile::kCadBlocks)
                writeStrip(r);
            plan(r);
        };
    }

    void writeLines()
    {
        const model::Tables& t = st.tables;
        for (std::int32_t i = 1; i <= t.nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            const model::LineLink& k = model::row(t.Links, i);
            const bool last = network::pathCell(t, k.PathNo, network::kPathLast) == i;
            o << "line|" << i << '|' << l.To.str() << '|' << l.Latral.str() << '|' << l.Length
              << '|' << l.Slope << '|' << l.Dia << '|' << l.GrUp << '|' << l.GrDown << '|'
              << l.InvDown << '|' << k.Down << '|' << model::row(t.Lines, k.Down).InvUp << '|'
              << model::row(t.Calc, k.Down).Chainage << '|' << (last ? 1 : 0) << '|' << l.X1 << '|'
              << l.Y1 << '|' << l.X2 << '|' << l.Y2 << '\n';
        }
    }

    void writeStrip(const profile::Run& r)
    {
        const model::Tables& t = st.tables;
        const profile::ProfileState& p = r.ps;
        const std::int32_t head = model::row(t.Links, p.PosFrom).Order;
        o << "strip|" << p.BaseY << '|' << p.InsPt.x << '|' << p.InsPt.y << '|' << p.HScale << '|'
          << st.run.PlanH << '|' << network::pathCell(t, model::row(t.Links, head).PathNo, 5) << '|'
          << model::toInt(model::row(t.Calc, head).Sheet + p.SheetBase) << '|';
        for (std::int32_t k = p.PosFrom; k >= p.PosTo; --k)
            o << model::row(t.Links, k).Order << ',';
        o << '|';
        for (std::int32_t i = 1; i <= t.nDia; ++i) {
            const model::DiaRow& d = model::row(t.DiaTab, i);
            if (profile::Acc(d, 8) > 0)
                o << d.Dia << ' ' << profile::Acc(d, 8) << ' ' << profile::Acc(d, 0) << ',';
        }
        o << '\n';
    }

    void drawAll(bool exploded, const std::filesystem::path& file)
    {
        ed->draw.check2 = exploded;
        picks.answers = {cad::Point{0, 0, 0}};
        output->Command44_Click();
        // The sheets stand as far apart as they reach, the first drawn that
        // far above the point.
        const auto sheets = static_cast<double>(ed->c.Combo1.items.size());
        o << "spread|" << firstSheetAt << '|' << ed->ps.InsPt.y / sheets << '\n';
        o.close();
        doc.SaveAs(file);
    }
};

TEST(ProfileOutputBlocks, drawAllFillsTheTableBlocksFramesAndPlanViewportsOfEverySheet)
{
    for (const bool exploded : {false, true}) {
        const auto dir = testsupport::scratchDir();
        const auto inputs = dir / "blocks.txt";
        const auto file = dir / "blocks.dxf";
        {
            BlockSample s(inputs);
            ASSERT_FALSE(s.doc.Blocks().exists("TEXT2"));
            s.drawAll(exploded, file);
            EXPECT_TRUE(s.dialogs.messages.empty()) << s.dialogs.messages.front();
        }
        EXPECT_EQ(testsupport::pythonScript(
                      "tests/profile/editor/check_table_blocks.py",
                      {file.string(), inputs.string(), exploded ? "exploded" : "attributes"}),
                  "ok\n")
            << exploded;
    }
}

} // namespace
