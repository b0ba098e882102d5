// The sheets of the solved sample in every target the profile window writes
// them to, through its buttons: the shown sheet and every sheet into DXF
// files, "Draw All" into the drawing as lines and texts and as attribute
// blocks (exploded into texts, as the window starts, or not). Each result is
// read with python3-ezdxf (check_targets.py) and the texts compared: the same
// drops at the same manholes (the arriving pipe's InvDown less the next
// pipe's InvUp; none at a head manhole), the same level labels, no text
// without a character, no two texts of one value at one point; the file and
// the drawing of plain texts carry the very same texts.
#include "sheets_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

namespace {

using testsupport::Sheets;

const std::filesystem::path kSample =
    std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf";

// The sample's window with the data table under the band (Alt+T), the
// profile "Draw All" draws.
struct TableSheets : Sheets {
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys{*ed, std::make_unique<testsupport::RecordedRedesign>(calls)};

    TableSheets() : Sheets(kSample)
    {
        if (ed->ps.ProfType != 2.0)
            (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
        EXPECT_EQ(ed->ps.ProfType, 2.0);
    }

    // "Draw All" at `at`; the pipes noted where the sheets stand in the end
    // (each sheet was drawn at a rise over the one before, all spread
    // further apart where they reach further).
    void drawAll(const cad::Point& at)
    {
        stations.str("");
        pipes.clear();
        picks.answers = {at};
        output->Command44_Click();
        std::set<double> drawnAt;
        for (const auto& [key, p] : pipes)
            drawnAt.insert(p.oy);
        if (drawnAt.empty())
            return;
        const double rise = *drawnAt.begin() - at.y;
        const double stands = (ed->ps.InsPt.y - at.y) / static_cast<double>(drawnAt.size());
        for (auto& [key, p] : pipes)
            p.oy = at.y + std::round((p.oy - at.y) / rise) * stands;
    }
};

// The files of the targets with the pipes noted as each was drawn, kept
// apart from the scratch folder that each fixture clears, and the manifest
// of check_targets.py naming them.
struct Targets {
    std::filesystem::path folder;
    std::string manifest;

    Targets() : folder(testsupport::scratchDir().parent_path() / "sheet-targets")
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // Takes `file` (the paper space of `layout` in a drawing) as the target `name`.
    void add(const std::string& name, const std::filesystem::path& file, const Sheets& s,
             const std::string& layout = {})
    {
        const auto kept = folder / (name + ".dxf");
        std::filesystem::copy_file(file, kept);
        const auto pipes = folder / (name + ".pipes");
        s.writePipes(pipes);
        manifest +=
            "target " + name + " " + kept.string() + " " + pipes.string() + " " + layout + "\n";
    }

    // "Draw All" into the fixture's drawing at the origin, saved, as `name`.
    void drawAll(const std::string& name, TableSheets& s)
    {
        s.drawAll({0, 0, 0});
        const auto drawn = s.folder() / "drawn.dxf";
        s.doc.SaveAs(drawn);
        add(name, drawn, s, "Profile");
    }

    // Asks that the targets `a` and `b`, both drawn as plain texts, carry
    // the same texts.
    void same(const std::string& a, const std::string& b)
    {
        manifest += "same " + a + " " + b + "\n";
    }

    std::string check() const
    {
        const auto list = folder / "targets.txt";
        std::ofstream(list) << manifest;
        return testsupport::pythonScript("tests/profile/editor/check_targets.py", {list.string()});
    }
};

TEST(SheetTargets, everyTargetCarriesTheSameDropsAndLevelLabelsOnceEach)
{
    Targets targets;
    {
        TableSheets s;
        targets.add("all-sheets-DXF", s.dxf("all.dxf", true), s);
        targets.add("shown-sheet-DXF", s.dxf("shown.dxf", false), s);
        s.output->Option6_Click();
        targets.drawAll("Line-Text", s);
        targets.same("all-sheets-DXF", "Line-Text");
    }
    for (const bool exploded : {true, false}) {
        TableSheets s;
        ASSERT_FALSE(s.output->c.Option6);
        s.ed->draw.check2 = exploded;
        targets.drawAll(exploded ? "Block-Attrib-exploded" : "Block-Attrib", s);
    }
    const std::string report = targets.check();
    EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "ok\n") << report;
    EXPECT_EQ(report.find(" drops 0 "), std::string::npos) << report;
    EXPECT_EQ(report.find(" levels 0\n"), std::string::npos) << report;
}

} // namespace
