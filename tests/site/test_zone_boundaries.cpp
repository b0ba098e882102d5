// The boundary checks of "Region" on drawings read from disk (written by
// tests/fixtures/make_zones_grown_dxf.py and make_zones_dxf.py), the
// command clicked through the panel's dispatch and the saved drawing checked
// independently (check_zones.py): drawings whose line ends lie in so many
// tiles of the end grid that its table grows, and how the places where a
// zone line ends on the middle of another are counted.
#include "zone_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

using zonetest::Zones;

// The lines of the log that count each pass's regions.
std::vector<std::string> regionCounts(const Zones& z)
{
    std::vector<std::string> out;
    for (const std::string& entry : z.log())
        if (entry.find(" Regions: ") != std::string::npos)
            out.push_back(entry);
    return out;
}

// The drawing saved as `saved` and checked against the drawing as it was
// before the run.
void expectSavedZonesRight(Zones& z, const std::filesystem::path& before,
                           const std::filesystem::path& saved)
{
    z.d.doc().SaveAs(saved);
    EXPECT_EQ(testsupport::pythonScript("tests/site/check_zones.py",
                                        {before.string(), saved.string(), zonetest::kSewerLayer}),
              "ok\n")
        << before;
}

// The end grid's table, once grown, laid one tile's ends in another's range
// and past its end: on zone lines drawn on AREA, DENSITY and AREA-DENSITY
// the run ended in "free(): invalid pointer", on four overlapping
// rectangles of LINEs in a segmentation fault.
TEST(ZoneBoundaries, drawingsWhoseLineEndsGrowTheEndGridEndWithTheirZonesDrawn)
{
    struct Case {
        const char* fixture;
        std::vector<std::string> regions; // per pass
        std::vector<int> markers;
    };
    const Case cases[] = {
        // Eight cells, two density zones, six area zones, each pass with
        // the frame's outline.
        {"zones_layers_grown.dxf",
         {"9 Regions: 8 zones, 1 outline", "3 Regions: 2 zones, 1 outline",
          "7 Regions: 6 zones, 1 outline"},
         {}},
        // The first two rectangles overlap, the fourth lies against the
        // second's east side: five pieces, each a zone, and the outline of
        // the three.
        {"zones_overlapping.dxf",
         {"6 Regions: 5 zones, 1 outline", "6 Regions: 5 zones, 1 outline"},
         {}},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << c.fixture;
        EXPECT_EQ(z.log().back(), "Region...") << c.fixture;
        EXPECT_EQ(regionCounts(z), c.regions) << c.fixture;
        zonetest::expectMarkersPlaced(z);
        expectSavedZonesRight(z, testsupport::fixture(c.fixture),
                              testsupport::scratchDir() / "saved.dxf");
    }
}

// Six rectangles each drawn with one line stopping 0.3 short of its corner:
// the end grid grown over their corners missed one end, the gap stayed
// open ("its end at 37.00,91.00 lies 0.30 m from the end of an AREA line at
// 37.00,91.30") and a rectangle lost its zone and its line its area, while
// the same drawing 1,000 m away gave six zones. Every gap is joined wherever
// the drawing stands.
TEST(ZoneBoundaries, sixRectanglesWithAGapAtACornerAreSixZonesWhereverTheyStand)
{
    constexpr const char* kFixture = "zones_corner_gaps.dxf";
    // The rectangles (width by height) in the order of their lines 1 to 6.
    const double areas[] = {11 * 8, 11 * 16, 8 * 11, 16 * 17, 9 * 17, 11 * 17};
    const cad::Point moves[] = {
        {0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {2500000, 6700000, 0}, {-2500000, -6700000, 0}};
    for (const cad::Point& by : moves) {
        const std::string where = std::to_string(by.x) + "," + std::to_string(by.y);
        Zones z(kFixture);
        for (cad::Entity& e : z.d.st.cad.MdlSpace.entities())
            e.Move({0, 0, 0}, by);
        const auto before = z.d.save("moved.dxf");
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << where;
        EXPECT_EQ(z.log().back(), "Region...") << where;
        EXPECT_EQ(regionCounts(z),
                  (std::vector<std::string>{"6 Regions: 6 zones", "6 Regions: 6 zones"}))
            << where;
        EXPECT_TRUE(z.markers().empty()) << where << ": every gap joined";
        for (int own = 1; own <= 6; ++own)
            EXPECT_DOUBLE_EQ(z.item(own, "SEWER", 4), areas[own - 1] / 10000)
                << where << ", line " << own;
        expectSavedZonesRight(z, before, before.parent_path() / "saved.dxf");
    }
}

// A zone line ending on the middle of another (a T junction) was counted
// twice for the closing check of a design: as a place where zone lines
// meet off their ends (marker 13) and as a zone line with an open end
// (marker 12): "9 mistakes" for 4 places drawn. It is counted once, as a
// line ending on another's middle; both markers still show it. A line with
// a T at one end and an end joining nothing at the other counts both.
TEST(ZoneBoundaries, aLineEndingOnTheMiddleOfAnotherIsOneMistake)
{
    struct Case {
        const char* name;
        bool stub; // a line from the frame's bottom into the first zone
        std::int64_t places;
        std::int64_t openEnds;
        std::vector<int> markers;
    };
    const Case cases[] = {
        {"two lines across a frame", false, 4, 0, {12, 12, 13, 13, 13, 13, 13, 13, 13, 13}},
        {"and a line ending in a zone",
         true,
         5,
         1,
         {12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
    };
    for (const Case& c : cases) {
        Zones z("zones_tees.dxf");
        if (c.stub)
            z.d.st.cad.MdlSpace.AddLine({905050, 4200000, 0}, {905050, 4200030, 0})
                .setLayer("AREA");
        z.region();
        EXPECT_EQ(z.log().back(), "Region...") << c.name;
        EXPECT_EQ(z.markerNumbers(), c.markers) << c.name;
        std::int64_t places = 0;
        std::int64_t openEnds = 0;
        std::int64_t all = 0;
        for (const model::DrawingMistake& m : z.d.st.run.mistakes.in(&z.d.doc())) {
            if (m.command != "Region")
                continue;
            all += m.count;
            if (m.text.find("cross or one ends on the middle of another") != std::string::npos)
                places += m.count;
            if (m.text.find("with an open end") != std::string::npos)
                openEnds += m.count;
        }
        EXPECT_EQ(places, c.places) << c.name;
        EXPECT_EQ(openEnds, c.openEnds) << c.name;
        EXPECT_EQ(all, c.places + c.openEnds) << c.name << ": nothing else is counted";
    }
}

} // namespace
