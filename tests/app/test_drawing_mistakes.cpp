// A new user's own drawing (tests/app/own_drawing.py) with one typical
// mistake, worked through the panel's buttons as the README's road runs
// them: each mistake is named once, where it is, with what to do. Before,
// a 0.30 m gap gave "Net Connection Error #1" and a start point 60 m away,
// a missing level text three reports at points up to 60 m from it, and a
// zone without a density text nothing at all while its lines took density 0.
#include "model/rows.h"
#include "own_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using owndrawing::kX0;
using owndrawing::kY0;

struct OwnDrawing : owndrawing::OwnDrawing {
    using owndrawing::OwnDrawing::OwnDrawing;

    // Whether the drawn line `k` of "Edit" has an end at (x, y) from the origin.
    bool endsAt(std::int32_t k, double x, double y) const
    {
        const cad::Entity& line = model::row(st.tables.Ent, k);
        const auto at = [&](const cad::Point& p) {
            return std::abs(p.x - kX0 - x) < 1e-6 && std::abs(p.y - kY0 - y) < 1e-6;
        };
        return at(line.StartPoint()) || at(line.EndPoint());
    }
};

TEST(DrawingMistakes, editNamesAGapWithBothLinesAndItsLengthAndTheLinesCutOffWithIt)
{
    OwnDrawing p({"--gap"});          // D3-D4 ends 0.30 m short of T8, at (420, -0.30)
    p.run({"Command10", "Command1"}); // Start, Edit
    EXPECT_TRUE(p.dialogs.messages.empty());
    const std::vector<std::string> named = p.after("Net Connection Error #1");
    ASSERT_EQ(named.size(), 3U) << "the three lines of run D";

    std::smatch m;
    const std::regex gap(R"(line (\d+) ends 0\.30 m from line (\d+) at 512420\.00,4306999\.70: )"
                         R"(join the ends)");
    const auto gapLine = std::find_if(named.begin(), named.end(), [&](const std::string& t) {
        return std::regex_match(t, m, gap);
    });
    ASSERT_NE(gapLine, named.end()) << named.front();
    const std::int32_t loose = std::stoi(m[1]);
    const std::int32_t trunk = std::stoi(m[2]);
    EXPECT_TRUE(p.endsAt(loose, 420, -0.3));
    EXPECT_TRUE(p.endsAt(trunk, 420, 0)) << "a line of the trunk at T8";
    const std::regex cut(R"(line (\d+) reaches no outlet: it is cut off with line )"
                         + std::to_string(loose) + R"( at 512420\.00,4306999\.70)");
    for (const std::string& t : named)
        if (&t != &*gapLine) {
            EXPECT_TRUE(std::regex_match(t, cut)) << t;
        }

    // Marker 1 for each line (a line from the reference point), the gap's at
    // the loose end.
    const std::vector<std::string> markers = p.markers(1);
    EXPECT_EQ(markers.size(), 3U);
    EXPECT_EQ(std::count_if(markers.begin(), markers.end(),
                            [](const std::string& l) {
                                return l.find("\"end\": [512420.0, 4306999.7") != std::string::npos;
                            }),
              1);
}

TEST(DrawingMistakes, editNamesALineEndingOnAnotherLinesMiddle)
{
    OwnDrawing p({"--on-line"}); // run D ends on the middle of T8-T9, at (450, 0)
    p.run({"Command10", "Command1"});
    std::smatch m;
    const std::regex onLine(R"(line (\d+) ends on the middle of line (\d+) at )"
                            R"(512450\.00,4307000\.00: lines join only at their ends, split line )"
                            R"((\d+) there)");
    const std::vector<std::string> named = p.after("Net Connection Error #1");
    ASSERT_EQ(named.size(), 3U);
    ASSERT_TRUE(std::any_of(named.begin(), named.end(), [&](const std::string& t) {
        return std::regex_match(t, m, onLine);
    })) << named.front();
    EXPECT_TRUE(p.endsAt(std::stoi(m[1]), 450, 0));
    EXPECT_TRUE(p.endsAt(std::stoi(m[2]), 420, 0) && p.endsAt(std::stoi(m[2]), 480, 0));
    EXPECT_EQ(m[3], m[2]);
}

TEST(DrawingMistakes, gelvNamesAMissingLevelTextOnceAtItsPlaceWithEveryLineEndThere)
{
    OwnDrawing p({"--no-level", "T7"}); // T6-T7 and C4-T7 end at (360, 0), T7-T8 begins
    p.run({"Command10", "Command1", "Command2", "Command4"}); // Start, Edit, Match, Gelv
    const std::vector<std::string> named = p.after("Error Gr.El.=0 (Error #5)");
    ASSERT_EQ(named.size(), 1U);
    const std::regex place(
        R"(no level text at 512360\.00,4307000\.00 for the (end|start) of )"
        R"(sewer line \d+ \(.*\), the (end|start) of sewer line \d+ \(.*\) )"
        R"(and the (end|start) of sewer line \d+ \(.*\): put a GELV text there)");
    EXPECT_TRUE(std::regex_match(named.front(), place)) << named.front();
    for (const char* end : {"the start of", "the end of"})
        EXPECT_NE(named.front().find(end), std::string::npos) << end;
    const std::vector<std::string> markers = p.markers(5);
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_NE(markers.front().find("\"end\": [512360.0, 4307000.0"), std::string::npos);

    // The three lines then lie on steep ground, which is said to come from
    // the missing level.
    const std::vector<std::string> steep = p.after("Gr.Slope <-.1");
    EXPECT_EQ(steep.size(), 3U);
    for (const std::string& t : steep)
        EXPECT_TRUE(t.ends_with("(no level at its end)") || t.ends_with("(no level at its start)"))
            << t;
}

TEST(DrawingMistakes, regionNamesAZoneWithoutADensityTextWithItsLines)
{
    OwnDrawing p({"--no-density"}); // the zone east of x = 200 (17 lines) has no "D2=" text
    p.run({"Command10", "Command1", "Command2", "Command4", "Command8"}); // .. Region
    const auto log = p.panel.logLines();
    const std::regex zone(R"(density zone \d+ at (\d+\.\d+),(\d+\.\d+): its 17 lines get )"
                          R"(density 0: add a D1/D2/P1/P2 text inside it)");
    std::smatch m;
    std::vector<std::string> named;
    std::copy_if(log.begin(), log.end(), std::back_inserter(named),
                 [&](const std::string& t) { return t.find("density 0") != std::string::npos; });
    ASSERT_EQ(named.size(), 1U) << "the west zone has its text";
    ASSERT_TRUE(std::regex_match(named.front(), m, zone)) << named.front();
    const double x = std::stod(m[1]) - kX0;
    const double y = std::stod(m[2]) - kY0;
    EXPECT_TRUE(x > 200 && x < 540 && y > -300 && y < 360) << "the label in the east zone";
    EXPECT_EQ(log.back(), "Region...");
}

} // namespace
