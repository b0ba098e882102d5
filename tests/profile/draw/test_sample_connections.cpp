// Every sheet of a solved drawing read for one package (the sample town with
// some lines in another package, tests/fixtures/make_profile_packages.dxf.py) drawn
// as the export commands draw it: the labelled profile and the profile with
// data table as plain entities and into a DXF file, and the blocks target
// with the connection blocks defined by the test and "TEXT1" left to the
// block set-up. python3-ezdxf reads each saved file and
// tests/profile/draw/check_connections.py recomputes the connection stubs,
// the branch texts, the level labels, the outer line's package, the DEPTH
// column and the block attributes from the line values.
#include "profile/draw/driver.h"
#include "profile_blocks.h"
#include "sample_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testsupport::SolvedSample;

struct PackageSample : SolvedSample {
    // Package "0" on sheets of 280 m, so that the main line runs over two.
    PackageSample() : SolvedSample(testsupport::fixture("profile_packages.dxf"), "0", 2) {}

    // The line tables as the check script reads them.
    void writeLines(std::ofstream& o)
    {
        const model::Tables& t = st.tables;
        const model::CfgItem& depth = st.cfg.Cfg[9];
        o << "run|" << st.run.SheetOpt << '|' << ps.SheetBase << '|'
          << model::leadingNumber(depth.RowY.str()) << '|' << depth.VSpace2 << '|'
          << model::leadingNumber(depth.HPos) << '\n';
        for (std::int32_t i = 1; i <= t.nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            const model::LineLink& k = model::row(t.Links, i);
            const model::LineCalc& c = model::row(t.Calc, i);
            o << "line|" << i << '|' << l.From.str() << '|' << l.To.str() << '|' << l.Status.str()
              << '|' << l.GrUp << '|' << l.GrDown << '|' << l.InvUp << '|' << l.InvDown << '|'
              << l.Dia << '|' << l.Slope << '|' << k.Down << '|' << k.Up << '|' << k.Join2 << '|'
              << k.Join3 << '|' << k.OutUp << '|' << k.OutDown << '|' << c.Sheet << '|'
              << c.Chainage << '\n';
        }
        for (std::int32_t j = 1; j <= t.nOuter; ++j) {
            const model::SewerLine& l = model::row(t.OuterLines, j);
            o << "outer|" << j << '|' << l.From.str() << '|' << l.To.str() << '|' << l.InvDown
              << '|' << l.Dia << '|' << l.Slope << '\n';
        }
    }

    // Every sheet 800 apart into `mode`, each position written to `o`.
    void drawAll(std::int16_t mode, profile::Run& run, std::ofstream& o)
    {
        const profile::StepHooks steps = run.steps;
        const model::Tables& t = st.tables;
        run.steps.lines = [&o, steps, &t](profile::Run& r) {
            steps.lines(r);
            const profile::ProfileState& p = r.ps;
            const auto k = static_cast<std::int32_t>(p.DrawPos);
            const bool dxf = p.DrawMode == profile::kDxfFile;
            o << "pos|" << k << '|' << p.CurLine << '|' << p.Datum << '|' << p.XFrom << '|' << p.XTo
              << '|' << p.BaseY << '|' << p.TxtH << '|' << p.NextInvRel << '|' << p.PosFrom << '|'
              << p.PosTo << '|' << p.DrawDir << '|' << model::row(t.Links, k - 1).Order << '|'
              << (dxf ? r.st.run.DxfOrgX : p.InsPt.x) << '|' << (dxf ? r.st.run.DxfOrgY : p.InsPt.y)
              << '\n';
        };
        for (std::int32_t n = 0; n < t.nSheet; ++n) {
            const model::SheetRec& s = model::row(t.Sheets, n);
            if (s.Start1 <= 0 && s.Start2 <= 0)
                continue;
            ps.Start1 = s.Start1;
            ps.End1 = s.End1;
            ps.Start2 = s.Start2;
            ps.End2 = s.End2;
            ps.DrawMode = mode;
            ps.InsPt = {0, 800.0 * n, 0};
            st.run.DxfOrgY = 800.0 * n;
            ASSERT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done) << n;
        }
    }
};

std::string check(const char* mode, const char* type, const std::filesystem::path& file,
                  const std::filesystem::path& inputs)
{
    return testsupport::pythonScript("tests/profile/draw/check_connections.py",
                                     {mode, type, file.string(), inputs.string()});
}

TEST(SampleConnections, drawsTheStubsLabelsAndTableOfEverySheetAsTextsAndLines)
{
    for (const char* type : {"1", "2"})
        for (const char* mode : {"entities", "dxf"}) {
            PackageSample s;
            ASSERT_EQ(s.st.run.Solved, 2);
            ASSERT_GT(s.st.tables.nOuter, 0);
            ASSERT_EQ(s.st.cfg.Cfg[9].Name.trimmed(), "Depth");
            s.ps.ProfType = std::string(type) == "1" ? 1.0 : 2.0;
            const bool dxf = std::string(mode) == "dxf";
            const auto dir = testsupport::scratchDir();
            const auto file = dir / (std::string(mode) + type + ".dxf");
            const auto inputs = dir / "connections.txt";
            if (dxf) {
                ASSERT_TRUE(s.dxf.open(file));
            }
            {
                std::ofstream o(inputs);
                o.precision(17);
                s.writeLines(o);
                profile::Run run = s.run(s.noCanvas);
                s.drawAll(dxf ? profile::kDxfFile : profile::kCadEntities, run, o);
            }
            if (dxf) {
                ASSERT_TRUE(s.dxf.finish());
            } else {
                s.doc.SaveAs(file);
            }
            EXPECT_TRUE(s.out.boxes().empty()) << s.out.boxes().front();
            EXPECT_EQ(check(mode, type, file, inputs), "ok\n") << mode << type;
        }
}

TEST(SampleConnections, fillsTheConnectionAndStationBlocksMakingAMissingOne)
{
    PackageSample s;
    // the connection blocks' texts as high as the block set-up makes them
    // (the values of the sheet stand where they stand clear)
    testsupport::defineBlock(s.doc, "NEXT-LAST", {"MH", "DIA", "SLOPE", "DWG", "PACK"}, 0.2);
    testsupport::defineBlock(s.doc, "FROM", {"MH", "DIAS", "INV", "LATRAL", "PACK", "DWG"}, 0.18);
    for (const char* name : {"Keyplan", "RL", "text2", "kadr"})
        s.doc.Blocks().Add({0, 0, 0}, name);
    s.ps.ProfType = 2.0;
    const auto dir = testsupport::scratchDir();
    const auto file = dir / "blocks.dxf";
    const auto inputs = dir / "connections.txt";
    int setUps = 0;
    {
        std::ofstream o(inputs);
        o.precision(17);
        s.writeLines(o);
        profile::Run run = s.run(s.noCanvas);
        run.cfgplot = [&] {
            ++setUps;
            testsupport::defineBlock(s.doc, "TEXT1",
                                     {"STAITION/MANHOLE", "GROUND.ELEVATION", "INVERT1",
                                      "INVERT.ELEVATION", "KM", "DEPTH", "DEPTH1", "DROP",
                                      "COVER"});
        };
        s.drawAll(profile::kCadBlocks, run, o);
    }
    EXPECT_EQ(setUps, 1);
    s.doc.SaveAs(file);
    EXPECT_TRUE(s.out.boxes().empty()) << s.out.boxes().front();
    EXPECT_EQ(check("blocks", "2", file, inputs), "ok\n");
}

} // namespace
