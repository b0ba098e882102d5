// The network definition of "Edit" on small drawn networks: outlets and
// their names, lines turned and joined towards them, lines met again on a
// second route, and the loops the route rule must not close.
#include "capture/messages.h"
#include "edit_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using capture::EditEnd;
using capturetest::Edit;
using capturetest::expectEnds;

// The manhole-name text of "SEWER" item 2 of a line.
std::string toName(const cad::Entity& line) { return line.GetXData("SEWER")->at(2).text(); }

TEST(NetDefine, aLineDrawnFromTheOutletIsTurnedToEndThereAndTakesTheOutletsName)
{
    struct Case {
        std::string tag;
        std::string to; // "0": not named
    };
    // The drawing keeps tags upper-cased; the tag once had to match exactly.
    const Case cases[] = {{"MhName", "OUT-7"},
                          {"MHNAME", "OUT-7"},
                          {"mhname", "OUT-7"},
                          {"MH-NAME", "0"},
                          {"NAME", "0"}};
    for (const Case& c : cases) {
        Edit e;
        e.outlet({10, 20, 1.5}, "OUT-7", c.tag);
        const cad::Entity line = e.line({10, 20, 5}, {60, 20, 7});
        EXPECT_EQ(e.edit(), EditEnd::Done) << c.tag;
        expectEnds(line, {60, 20, 7}, {10, 20, 1.5});
        EXPECT_EQ(toName(line), c.to) << c.tag;
    }
}

TEST(NetDefine, anOutletLineWhoseLineDataIsTooShortForTheNameIsStillTurnedAndWalked)
{
    Edit e;
    e.outlet({0, 0, 0}, "OUT");
    cad::Entity line = e.line({0, 0, 1}, {40, 0, 2});
    line.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "MH1")});
    const cad::Entity up = e.line({80, 0, 3}, {40, 0, 2});
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_TRUE(e.logged(capture::outletNameNotSet(1)));
    EXPECT_EQ(line.GetXData("SEWER")->size(), 2U);
    expectEnds(line, {40, 0, 2}, {0, 0, 0});
    expectEnds(up, {80, 0, 3}, {40, 0, 2});
    EXPECT_TRUE(e.out.markers().empty());
}

TEST(NetDefine, aChainDrawnAgainstTheFlowEndsLineByLineAtTheOutletAndNearEndsAreSnapped)
{
    Edit e;
    e.outlet({0, 0, 0}, "OUT");
    const cad::Entity a = e.line({0, 0, 1}, {40, 0, 2});
    const cad::Entity b = e.line({40, 0, 2}, {80, 0, 3});
    const cad::Entity c = e.line({80, 0, 3}, {120, 0, 4});
    const cad::Entity d = e.line({160, 0, 5}, {120.08, 0.08, 4.4});
    EXPECT_EQ(e.edit(), EditEnd::Done);
    expectEnds(a, {40, 0, 2}, {0, 0, 0});
    expectEnds(b, {80, 0, 3}, {40, 0, 2});
    expectEnds(c, {120, 0, 4}, {80, 0, 3});
    expectEnds(d, {160, 0, 5}, {120, 0, 4});
    EXPECT_TRUE(e.out.markers().empty());
    EXPECT_EQ(toName(a), "OUT");
    EXPECT_EQ(toName(b), "0") << "only outlet lines are named";
    EXPECT_EQ(e.out.logs().back(), "EDIT...");
    EXPECT_EQ(e.out.lastStatus(), "");
}

TEST(NetDefine, anOutletTouchingNoLineIsMarkedAndWithoutAnOutletLineTheCommandEnds)
{
    Edit e;
    e.outlet({500, 500, 0}, "OUT");
    e.line({0, 0, 0}, {50, 0, 0});
    EXPECT_EQ(e.edit(), EditEnd::NoOutletLine);
    EXPECT_EQ(e.markers(capture::kMarkOutlet), (std::vector<cad::Point>{{500, 500, 0}}));
    EXPECT_EQ(e.out.markers().at(0).where,
              R"(Endblock "OUT" at 500.00,500.00 touches no sewer line: put it on the end of )"
              R"(the outlet line)");
    EXPECT_TRUE(e.markers(capture::kMarkNotConnected).empty());
    EXPECT_EQ(e.out.boxes(), std::vector<std::string>{"Endpoint/sewer line Not found"});
    EXPECT_EQ(e.out.logs().back(), "Endpoint/sewer line Not found");
    EXPECT_TRUE(e.logged("Endblock count = 1"));
    EXPECT_TRUE(e.logged("Endblock X= 500 Y=500"));
}

TEST(NetDefine, aLineOnTwoOutletsIsQueuedAtTheFirstAndMarkedAtTheSecondWhichNamesIt)
{
    Edit e;
    e.outlet({0, 0, 0}, "A");
    e.outlet({50, 0, 0.5}, "B");
    const cad::Entity line = e.line({0, 0, 1}, {50, 0, 2});
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_EQ(e.markers(capture::kMarkOutlet), (std::vector<cad::Point>{{50, 0, 0.5}}));
    EXPECT_EQ(e.out.markers().at(0).where,
              R"(Endblock "B" at 50.00,0.00 stands on line 1, which an Endblock drains already: )"
              R"(erase one of them)");
    expectEnds(line, {0, 0, 0}, {50, 0, 0.5});
    EXPECT_EQ(toName(line), "B");
}

// Follows every line of `lines` to the line starting exactly at its end,
// at most lines.size() times: the number of lines that reach `outlet`.
std::size_t reachingOutlet(const std::vector<cad::Entity>& lines, const cad::Point& outlet)
{
    std::size_t reaching = 0;
    for (cad::Entity line : lines) {
        for (std::size_t step = 0; step <= lines.size(); ++step) {
            const cad::Point end = line.EndPoint();
            if (end.x == outlet.x && end.y == outlet.y) {
                ++reaching;
                break;
            }
            const auto next = std::find_if(lines.begin(), lines.end(), [&](const cad::Entity& o) {
                return o.StartPoint() == end;
            });
            if (next == lines.end())
                break;
            line = *next;
        }
    }
    return reaching;
}

TEST(NetDefine, aLineMetAgainTakesTheBetterRouteUnlessThatClosesALoopOfTheDrawnLines)
{
    // Two squares 50 units wide side by side, drawn in all directions, with
    // uneven ground levels; the outlet at (-50, 0). The walk meets line 6
    // again from line 8 and turns it into 8. It would then turn line 3 into
    // line 6 as well, but 6 drains through 8 and 2 to line 3's far end: the
    // four lines of the right square would drain into each other for ever.
    Edit e;
    e.outlet({-50, 0, 0}, "OUT");
    const cad::Point o{0, 0, 0.8};
    const cad::Point a{50, 0, 7.6};
    const cad::Point b{100, 0, 3.2};
    const cad::Point c{0, 50, 0.5};
    const cad::Point d{50, 50, 4.6};
    const cad::Point f{100, 50, 2.4};
    const std::vector<cad::Entity> lines{
        e.line({-50, 0, 0}, o), e.line(a, d), e.line(b, a), e.line(a, o),
        e.line(c, o),           e.line(f, b), e.line(c, d), e.line(d, f),
    };
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_TRUE(e.out.markers().empty());
    EXPECT_EQ(e.out.logs().at(e.out.logs().size() - 2), capture::routeKept(3));
    EXPECT_EQ(reachingOutlet(lines, {-50, 0, 0}), lines.size());
    const std::vector<std::pair<cad::Point, cad::Point>> ends{
        {o, {-50, 0, 0}}, {d, a}, {b, a}, {a, o}, {c, o}, {b, f}, {d, c}, {f, d},
    };
    for (std::size_t k = 0; k < lines.size(); ++k)
        expectEnds(lines[k], ends[k].first, ends[k].second);
}

} // namespace
