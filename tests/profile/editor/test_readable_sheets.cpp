// The profile sheets as a contractor reads them: the shown sheet and every
// sheet of the solved sample drawing and of a generated town of 1,000 lines
// written through the DXF buttons of the profile window ("DXF" of the window
// and of the draw panel), and drawn by "Draw All" into the drawing; the
// sheets of a generated network on steep ground (short pipes, deep and
// negative drops, existing pipes) in every target: the screen, the DXF file,
// "Draw" as lines and texts, as attribute blocks and as blocks exploded.
// Each file read with python3-ezdxf by check_readable.py: level labels on
// the lines of their levels at every profile scale, no label twice, no texts
// over each other, nothing but the row labels in the row-label column, the
// key plan clear of the bands and tables, every layer declared; every value
// of the data table inside its row and in its own manhole's column (or its
// pipe's span), every drop in its cell, no pipe through the table.
#include "model/status_text.h"
#include "platform/cad/application.h"
#include "sheets_fixture.h"
#include "town_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using testsupport::Sheets;

// The verdict line of a check, and that it read level labels at all.
void expectReadable(const std::string& report, const std::string& what)
{
    EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "ok\n") << what << '\n'
                                                                                << report;
    EXPECT_EQ(report.find("levels 0\n"), std::string::npos) << what;
}

// The window shows profile type `type`: 1 with level labels under the band
// (as it opens), 2 with the data table (Alt+T).
void showType(Sheets& s, profile::editor::EditPanel& keys, double type)
{
    if (s.ed->ps.ProfType != type)
        (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
    ASSERT_EQ(s.ed->ps.ProfType, type);
}

// Every scale the window offers, in either profile (the parameter). Below
// 1:1000 the level numbers of a path stood over the end texts of the run
// before it ("120" over "TO A4" at 1:2000), and the texts of neighbouring
// manholes over each other ("I.E." over "FROM" at a junction).
class ReadableSample : public ::testing::TestWithParam<double> {};

TEST_P(ReadableSample, theSheetsReadAsTheyStandInEveryFileAndAtEveryScale)
{
    const double type = GetParam();
    Sheets s(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    showType(s, keys, type);
    const int scales = static_cast<int>(s.ed->c.Combo6.items.size());
    for (int k = 0; k < scales; ++k) {
        s.ed->setCombo6(k);
        const std::string name = std::to_string(static_cast<int>(type)) + "-" + std::to_string(k);
        const std::string scale =
            s.ed->c.Combo6.items[static_cast<std::size_t>(k)] + " profile " + name;
        expectReadable(s.check(s.dxf("shown" + name + ".dxf", false)), "shown sheet " + scale);
        expectReadable(s.check(s.dxf("all" + name + ".dxf", true)), "every sheet " + scale);
    }
}

INSTANTIATE_TEST_SUITE_P(ReadableSheets, ReadableSample, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "profile" + std::to_string(static_cast<int>(info.param));
                         });

// "Draw" of each sheet at a point of its own, as lines and texts and as
// attribute blocks.
TEST(ReadableSheets, drawPutsTheSampleSheetsIntoTheDrawingAsReadableAsTheFile)
{
    for (const bool lineText : {true, false}) {
        Sheets s(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        if (lineText)
            s.output->Option6_Click();
        s.stations.str("");
        const int sheets = static_cast<int>(s.ed->c.Combo1.items.size());
        for (int k = 0; k < sheets; ++k) {
            s.ed->setCombo1(k);
            s.picks.answers = {cad::Point{0, 1000.0 * k, 0}};
            s.output->Command37_Click();
        }
        const auto saved = s.folder() / "drawn.dxf";
        s.doc.SaveAs(saved);
        const std::string report = s.check(saved, s.doc.ActiveLayout().Name());
        if (lineText)
            expectReadable(report, "Line-Text");
        else { // the attribute blocks carry the table; the level numbers are plain texts
            EXPECT_EQ(report.find("level label"), std::string::npos) << report;
            EXPECT_EQ(report.find("levels 0\n"), std::string::npos) << report;
        }
        EXPECT_EQ(report.find("layer "), std::string::npos) << report;
        EXPECT_EQ(report.find("twice"), std::string::npos) << report;
    }
}

// A network the benchmarks' generator writes into the test's scratch
// folder, its outlet at (1000, 2000).
struct Generated {
    std::filesystem::path file = testsupport::scratchDir() / "town.dxf";
    explicit Generated(bench::TownOptions o)
    {
        o.x0 = 1000;
        o.y0 = 2000;
        bench::writeTown(file, o);
    }
};

// A town of 1,000 lines.
struct Town : Generated {
    Town() : Generated(bench::TownOptions{}) {}
};

// The window on `drawing` showing profile type `type` at the scale of index
// `scale` in the window's list.
struct ShownAtScale : Sheets {
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys{*ed, std::make_unique<testsupport::RecordedRedesign>(calls)};

    ShownAtScale(const std::filesystem::path& drawing, double type, int scale) : Sheets(drawing)
    {
        showType(*this, keys, type);
        ed->setCombo6(scale);
    }
    std::string scaleName() const
    {
        return ed->c.Combo6.items[static_cast<std::size_t>(ed->c.Combo6.ListIndex)];
    }
};

// Counts by what was left out, as a sheet's note and log write them ("12
// Distance, 9 Slope").
std::map<std::string, int> countsOf(const std::string& text)
{
    std::map<std::string, int> counts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        std::istringstream words(part);
        int n = 0;
        std::string what;
        if (words >> n && std::getline(words >> std::ws, what))
            counts[what] += n;
    }
    return counts;
}

// Whether `kind` names a shown row of the data table, or a break's level
// scale left out (check_readable.py counts those by the grounds that read
// off the scale before them).
bool ofTheTable(const Sheets& s, const std::string& kind)
{
    if (kind == "level scales")
        return true;
    for (std::size_t i = 1; i <= 16; ++i)
        if (s.st.cfg.Cfg[i].Shown == -1 && s.st.cfg.Cfg[i].Name.trimmed() == kind)
            return true;
    return false;
}

// What the log lines since entry `from` count as left out by the sheets,
// of the kinds `counted` takes.
std::map<std::string, int> loggedLeftOut(const Sheets& s, std::size_t from,
                                         const std::function<bool(const std::string&)>& counted)
{
    const std::string said = ": values left out at this scale: ";
    std::map<std::string, int> counts;
    for (std::size_t k = from; k < s.panel.logHistory.size(); ++k) {
        const std::string& line = s.panel.logHistory[k];
        const std::size_t at = line.find(said);
        if (line.rfind("Sheet ", 0) == 0 && at != std::string::npos)
            for (const auto& [what, n] : countsOf(line.substr(at + said.size())))
                if (counted(what))
                    counts[what] += n;
    }
    return counts;
}

// What check_readable.py found left out in `file` (its line "left out in
// FILE: COUNTS").
std::map<std::string, int> reportedLeftOut(const std::string& report, const std::string& file)
{
    const std::string head = "left out in " + file + ": ";
    const std::size_t at = report.find(head);
    if (at == std::string::npos)
        return {{"no line for " + file, 1}};
    const std::size_t from = at + head.size();
    return countsOf(report.substr(from, report.find('\n', from) - from));
}

// A scale the window offers (its index in the scale list) and a profile type.
struct ScaleAndType {
    int scale = 0;
    double type = 1;
};

class ReadableTown : public ::testing::TestWithParam<ScaleAndType> {};

// Every sheet of the town at each scale the window offers, each scale in
// one profile type and the smallest in both (1:1000 in both below).
TEST_P(ReadableTown, everySheetReadsAsItStandsAtTheScale)
{
    const Town town;
    ShownAtScale s(town.file, GetParam().type, GetParam().scale);
    const std::size_t from = s.panel.logHistory.size();
    const std::string report = s.check(s.dxf("town.dxf", true));
    expectReadable(report, s.scaleName());
    // What a sheet leaves out, the ground levels of the labelled profile
    // among them, its strips' notes count (the check reads them), and so
    // does the log; at 1:1000 nothing is left out.
    const std::map<std::string, int> left = reportedLeftOut(report, "town.dxf");
    EXPECT_EQ(left, loggedLeftOut(s, from,
                                  [&](const std::string& kind) {
                                      return kind == "ground levels" || ofTheTable(s, kind);
                                  }))
        << report;
    if (s.ed->ps.HScale <= 1) {
        EXPECT_TRUE(left.empty()) << report;
    }
    if (GetParam().type == 1 && s.ed->ps.HScale >= 5) {
        EXPECT_EQ(left.count("ground levels"), 1U) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(ReadableSheets, ReadableTown,
                         ::testing::Values(ScaleAndType{0, 1}, ScaleAndType{1, 2},
                                           ScaleAndType{2, 1}, ScaleAndType{4, 2},
                                           ScaleAndType{5, 1}, ScaleAndType{6, 2},
                                           ScaleAndType{7, 1}, ScaleAndType{8, 2},
                                           ScaleAndType{9, 1}, ScaleAndType{10, 2},
                                           ScaleAndType{10, 1}),
                         [](const ::testing::TestParamInfo<ScaleAndType>& info) {
                             return "scale" + std::to_string(info.param.scale) + "profile"
                                    + std::to_string(static_cast<int>(info.param.type));
                         });

TEST(ReadableSheets, theSheetsOfAThousandLinesReadAsTheyStand)
{
    const Town town;
    Sheets s(town.file);
    ASSERT_GT(s.ed->c.Combo1.items.size(), 5U);
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    for (const char* type : {"1", "2"}) {
        if (s.ed->ps.ProfType != std::stod(type))
            (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
        expectReadable(s.check(s.dxf("town-shown" + std::string(type) + ".dxf", false)),
                       "town, shown sheet, profile " + std::string(type));
        expectReadable(s.check(s.dxf("town-all" + std::string(type) + ".dxf", true)),
                       "town, every sheet, profile " + std::string(type));
    }
}

// 600 lines on steep ground that rises against the flow here and there:
// every 17th pipe 4.5 to 5 m long, every 7th an existing one; its design
// drops up to some 10 m into the next pipe at a manhole and, below an
// existing pipe laid high, some metres up.
struct Steep : Generated {
    Steep() : Generated(options()) {}
    static bench::TownOptions options()
    {
        bench::TownOptions o;
        o.lines = 600;
        o.fall = 0.06;
        o.wave = 12;
        o.shortEvery = 17;
        o.longNameEvery = 17;
        o.existingEvery = 7;
        return o;
    }
};

// The sheets (their index in the sheet list) that hold what is hardest to
// draw: the most pipes under 5 m, the deepest drop, the highest rise into
// the next pipe, an existing pipe above a drop, the network's outlet.
std::vector<int> hardSheets(const Sheets& s)
{
    const model::Tables& t = s.st.tables;
    const int sheets = static_cast<int>(s.ed->c.Combo1.items.size());
    const auto sheetOf = [&](std::int32_t line) {
        for (int k = 0; k < sheets; ++k) {
            const model::SheetRec& r = t.Sheets[static_cast<std::size_t>(k)];
            for (std::int32_t pos = 1; pos < static_cast<std::int32_t>(t.Links.size()); ++pos)
                if (model::row(t.Links, pos).Order == line
                    && ((r.Start1 <= pos && pos <= r.End1) || (r.Start2 <= pos && pos <= r.End2)))
                    return k;
        }
        return -1;
    };
    std::map<int, int> shortPipes;
    std::int32_t deepest = 0, highest = 0, existing = 0, outlet = 0;
    float deep = 0, high = 0;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t down = model::row(t.Links, i).Down;
        if (l.Length < 5)
            ++shortPipes[sheetOf(i)];
        if (down == 0) {
            outlet = i;
            continue;
        }
        const float drop = l.InvDown - model::row(t.Lines, down).InvUp;
        if (drop > deep)
            std::tie(deep, deepest) = std::pair{drop, i};
        if (drop < high)
            std::tie(high, highest) = std::pair{drop, i};
        if (existing == 0 && model::hasLetter(l.Status.str(), 'E') && drop > 0.5F)
            existing = i;
    }
    EXPECT_GT(deep, 9);
    EXPECT_LT(high, -1);
    std::set<int> chosen;
    if (!shortPipes.empty())
        chosen.insert(std::max_element(shortPipes.begin(), shortPipes.end(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first);
    for (const std::int32_t line : {deepest, highest, existing, outlet})
        chosen.insert(sheetOf(line));
    chosen.erase(-1);
    return {chosen.begin(), chosen.end()};
}

class ReadableSteep : public ::testing::TestWithParam<int> {};

// Every target at each scale the window offers (the parameter). Short pipes
// and deep drops put names, inverts, distances and depths of neighbouring
// manholes over each other in the attribute blocks, a manhole's leaving
// invert in the next manhole's column, drops over 10 m and negative ones out
// of their cells (or, in the blocks, into the depth row), a pipe after a
// deep drop through the data table.
TEST_P(ReadableSteep, everyTargetReadsAsItStandsAtTheScale)
{
    const Steep steep;
    ShownAtScale s(steep.file, 2, GetParam());
    const std::vector<int> sheets = hardSheets(s);
    ASSERT_GE(sheets.size(), 3U);
    std::ofstream list(s.folder() / "files.txt");
    const auto stationsFile = [&](const std::string& name) {
        const auto path = s.folder() / (name + ".stations");
        std::ofstream o(path);
        o.precision(10);
        o << "ground " << s.st.cfg.Cfg[18].Color << '\n';
        s.writeRows(o);
        o << s.stations.str();
        s.stations.str("");
        return path.string();
    };

    // the shown sheet into a DXF file
    const std::size_t dxfLog = s.panel.logHistory.size();
    for (const int k : sheets) {
        s.ed->setCombo1(k);
        const auto file = s.dxf("dxf" + std::to_string(k) + ".dxf", false);
        list << file.string() << ' ' << stationsFile("dxf" + std::to_string(k)) << '\n';
    }

    // the screen, each sheet written 1,500 mm above the one before; the
    // canvas's texts as finely sized as the file's
    cad::Application host;
    cad::Document& screen = host.Documents().Add();
    s.canvas.pixels = 1e6;
    s.screen = true;
    for (const int k : sheets) {
        s.ed->setCombo1(k);
        s.stations.str("");
        s.ed->RedrawProfile();
        s.screenFile(s.folder() / "screen.dxf", screen);
        s.screenAt += 1500;
    }
    s.screen = false;
    list << (s.folder() / "screen.dxf").string() << ' ' << stationsFile("screen") << '\n';

    const auto tableRows = [&](const std::string& kind) { return ofTheTable(s, kind); };
    const std::map<std::string, int> dxfLogged = loggedLeftOut(s, dxfLog, tableRows);

    // "Draw" of each sheet as lines and texts, as blocks, as blocks exploded
    const std::size_t drawLog = s.panel.logHistory.size();
    double at = 0;
    for (const int target : {0, 1, 2}) {
        if (target == 0)
            s.output->Option6_Click();
        else
            s.output->Option7_Click();
        s.ed->draw.check2 = target == 2;
        for (const int k : sheets) {
            s.ed->setCombo1(k);
            s.picks.answers = {cad::Point{0, at, 0}};
            s.output->Command37_Click();
            at += 1500;
        }
    }
    const auto drawn = s.folder() / "drawn.dxf";
    s.doc.SaveAs(drawn);
    list << drawn.string() << ' ' << stationsFile("drawn") << ' ' << s.doc.ActiveLayout().Name()
         << '\n';
    const std::map<std::string, int> drawLogged = loggedLeftOut(s, drawLog, tableRows);
    // at the overview scales every sheet into one file: a break a few metres
    // after the strip's start or after another may find no room for its
    // scale, which the note and the log then count
    const std::size_t allLog = s.panel.logHistory.size();
    const bool overview = s.ed->ps.HScale >= 5;
    if (overview) {
        const auto file = s.dxf("all.dxf", true);
        list << file.string() << ' ' << stationsFile("all") << '\n';
    }
    const std::map<std::string, int> allLogged = loggedLeftOut(s, allLog, tableRows);
    list.close();
    const std::string report = testsupport::pythonScript(
        "tests/profile/editor/check_readable.py", {"--list", (s.folder() / "files.txt").string()});
    expectReadable(report, s.scaleName());
    // Every value of the table stands at 1:1000 and finer; where a sheet
    // leaves values out, its note counts them (the check reads the note)
    // and so does the log of the file and the drawing.
    if (s.ed->ps.HScale <= 1) {
        EXPECT_NE(report.find("\nleft out 0\n"), std::string::npos) << report;
    }
    // the long names at short pipes stand in notes under the table there
    if (s.ed->ps.HScale == 1) {
        EXPECT_EQ(report.find("\nin notes 0\n"), std::string::npos) << report;
    }
    std::map<std::string, int> inFiles;
    for (const int k : sheets)
        for (const auto& [row, n] : reportedLeftOut(report, "dxf" + std::to_string(k) + ".dxf"))
            inFiles[row] += n;
    EXPECT_EQ(inFiles, dxfLogged) << report;
    EXPECT_EQ(reportedLeftOut(report, "drawn.dxf"), drawLogged) << report;
    if (overview) {
        EXPECT_EQ(reportedLeftOut(report, "all.dxf"), allLogged) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(ReadableSheets, ReadableSteep, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "scale" + std::to_string(info.param);
                         });

} // namespace
