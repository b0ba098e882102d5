// "Region" on zones drawn the many ways users draw them (written by
// tests/fixtures/make_zones_dxf.py): thin, round, crowded and needle zones,
// a zone holding a density zone, zones drawn as polylines and arcs, density
// texts that disagree, sides stopping short of their corners and zones
// crossing a frame. Every line's share is checked against an independent
// computation (check_zones.py) and the log against what it should name.
#include "zone_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using zonetest::expectMarkersPlaced;
using zonetest::near;
using zonetest::Zones;

// The log's entries other than the steps every run logs.
std::vector<std::string> named(const Zones& z)
{
    static const std::set<std::string> steps{"Region",
                                             "Set Area And Population to sewer",
                                             "Set Pipe Number ",
                                             "Check Area & Density Line",
                                             "Check Area & Pop Line",
                                             "Region..."};
    std::vector<std::string> out;
    for (const std::string& entry : z.log())
        if (!steps.contains(entry) && entry.rfind("Active Document =", 0) != 0
            && entry.rfind("Analiz Regions data", 0) != 0
            && entry.find(" Regions: ") == std::string::npos)
            out.push_back(entry);
    return out;
}

struct Marker {
    int number;
    double x, y;
};

TEST(RegionDrawn, everyZoneKeepsItsAreaAndDensityAndTheLogNamesWhatItReadsOtherwise)
{
    struct Case {
        const char* fixture;
        std::vector<std::string> named;
        std::vector<Marker> markers;
    };
    const Case cases[] = {
        // Thin, round (72 and 36 chords), crowded and needle zones keep their
        // blocks: no zone lies in no density zone. A zone 1.5 m wide cannot
        // hold its block wholly; its lines get their values all the same.
        {"zones_shapes.dxf",
         {"sub-zone 8 at 761300.75,4200030.00 is too narrow for its zone block (1.50 m across "
          "where it stands): the block reaches over its side, and its values reach its lines all "
          "the same"},
         {}},
        // Zones on AREA-DENSITY holding a density zone on DENSITY: both keep
        // their 4 ha, the one without a text of its own is named.
        {"zones_island_sub.dxf",
         {"density zone 3 at 770316.69,4200016.69 has no D1/D2/P1/P2 text: its 3.00 ha count as "
          "density 0 in the densities of 4 lines: add a D1/D2/P1/P2 text inside it"},
         {}},
        {"zones_polylines.dxf",
         {"1 circle on AREA is not read as zone sides: draw zones with lines, polylines or arcs "
          "(at 780200.00,4200150.00)",
          "polyline on AREA-DENSITY at 780150.00,4200020.00: its 2 arcs are read as the straight "
          "lines between their ends (up to 17.50 m off the curve)",
          "arc on AREA-DENSITY at 780020.00,4200160.00 is read as the straight line between its "
          "ends (up to 20.71 m off the curve)",
          // Zones with a text of one group only, where others have a text
          // of the other.
          "density zone 4 at 780288.36,4200025.86 has no D1 or P1 text, though other density "
          "zones have one: its lines get density 1 of 0: add one inside it",
          "density zone 0 at 780033.36,4200016.69 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 1 at 780028.36,4200155.86 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 2 at 780028.36,4200025.86 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 3 at 780158.36,4200025.86 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 5 at 780306.69,4200115.86 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it"},
         {}},
        // A divider on layer 0, and a D1 text added to a frame round zones
        // drawn on AREA alone.
        {"zones_texts.dxf",
         {"density zone 0 at 790008.36,4200008.36 holds 2 texts of density 1 that disagree: "
          "\"D1=120\" at 790020.00,4200080.00, \"D1=60\" at 790120.00,4200080.00: the last read, "
          "\"D1=60\" at 790120.00,4200080.00, counts for the whole zone: draw a DENSITY line "
          "between zones of other densities",
          "density zone 1 at 790325.02,4200016.69 holds 3 texts of density 1 that disagree: "
          "\"D1=120\" at 790320.00,4200170.00, \"D1=80\" at 790470.00,4200170.00, \"D1=60\" at "
          "790441.00,4200100.00: the last read, \"D1=60\" at 790441.00,4200100.00, counts for the "
          "whole zone: draw a DENSITY line between zones of other densities"},
         {}},
        // What the zone layers hold besides zone sides and density texts, by
        // kind, with the texts as drawn; the zones keep their own densities.
        {"zones_unread.dxf",
         {"1 block insert on AREA is not read as zone sides: move them to another layer (at "
          "820150.00,4200020.00)",
          "1 arc on AREA is not read as zone sides: drawn in another plane than the drawing's; "
          "draw zones in plan (at 0.00,0.00)",
          "2 texts on DENSITY are not read as density texts: write D1=, D2=, P1= or P2= and the "
          "value, or move them to another layer (\"Zone A\" at 820030.00,4200070.00 and \"park\" "
          "at 820130.00,4200070.00)",
          "1 multiline text on DENSITY is not read as zone sides or density texts: write them as "
          "single-line texts (TEXT), or explode them (at 820040.00,4200020.00)",
          "1 circle on DENSITY is not read as zone sides or density texts: draw zones with "
          "lines, polylines or arcs (at 820300.00,4200050.00)",
          "1 text on AREA-DENSITY is not read as zone sides: write density texts on DENSITY, and "
          "move other texts to another layer (\"north\" at 820050.00,4200010.00)"},
         {}},
        // 0.05 short of its corner: joined; 0.6 short: named at both ends.
        {"zones_gaps.dxf",
         {"Line intersection (error #12)",
          "AREA-DENSITY line from 800500.00,4200100.00 to 800400.00,4200100.00: its end at "
          "800500.00,4200100.00 lies 0.60 m from the end of an AREA-DENSITY line at "
          "800500.00,4200099.40: ends join only less than 0.5 apart in x and in y",
          "Line intersection (error #12)",
          "AREA-DENSITY line from 800500.00,4200000.00 to 800500.00,4200099.40: its end at "
          "800500.00,4200099.40 lies 0.60 m from the end of an AREA-DENSITY line at "
          "800500.00,4200100.00: ends join only less than 0.5 apart in x and in y",
          // The zone lost: its text and its line in none.
          "density text \"D1=50\" at 800410.00,4200080.00 lies in no density zone, or across a "
          "zone line: it is not read: put it wholly inside its zone",
          "1 sewer line in no area zone keeps the areas and densities it had: draw the zones "
          "round it (at 800450.00,4200030.00)"},
         {{12, 800500, 4200100}, {12, 800500, 4200099.4}}},
        // A zone across a frame's side: named at both crossings, the frame
        // keeps its density and its area less the zone. Zones 5 mm and 8 cm
        // over a frame's sides and a zone touching one at a corner: nothing.
        {"zones_crossing.dxf",
         {"intersection error (error #13)",
          "AREA-DENSITY line from 810300.00,4200000.00 to 810300.00,4200200.00 crosses an "
          "AREA-DENSITY line at 810300.00,4200050.00: both are cut there, and the zones they "
          "bound end at the crossing",
          "intersection error (error #13)",
          "AREA-DENSITY line from 810300.00,4200000.00 to 810300.00,4200200.00 crosses an "
          "AREA-DENSITY line at 810300.00,4200150.00: both are cut there, and the zones they "
          "bound end at the crossing",
          "intersection error (error #13)",
          "AREA-DENSITY line from 810250.00,4200050.00 to 810350.00,4200050.00 crosses an "
          "AREA-DENSITY line at 810300.00,4200050.00: both are cut there, and the zones they "
          "bound end at the crossing",
          "intersection error (error #13)",
          "AREA-DENSITY line from 810350.00,4200150.00 to 810250.00,4200150.00 crosses an "
          "AREA-DENSITY line at 810300.00,4200150.00: both are cut there, and the zones they "
          "bound end at the crossing",
          "density zone 3 at 810304.19,4200141.69: its 1 line gets density 0: add a D1/D2/P1/P2 "
          "text inside it"},
         {{13, 810300, 4200050},
          {13, 810300, 4200150},
          {13, 810300, 4200050},
          {13, 810300, 4200150}}},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << c.fixture;
        EXPECT_EQ(z.log().back(), "Region...") << c.fixture;
        EXPECT_EQ(named(z), c.named) << c.fixture;
        expectMarkersPlaced(z);
        const auto markers = z.markers();
        ASSERT_EQ(markers.size(), c.markers.size()) << c.fixture;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_EQ(markers[i].first, c.markers[i].number) << c.fixture;
            EXPECT_TRUE(near(markers[i].second, c.markers[i].x, c.markers[i].y)) << c.fixture;
        }
        const auto saved = z.d.save();
        EXPECT_EQ(testsupport::pythonScript("tests/site/check_zones.py",
                                            {testsupport::fixture(c.fixture).string(),
                                             saved.string(), zonetest::kSewerLayer}),
                  "ok\n")
            << c.fixture;
    }
}

// What the measured drawings lost, line by line: a 9 ha round zone with
// D1=60 gave its 10 lines 0; a 4 ha zone round a density zone shared 1 ha;
// a frame round polyline zones took their D1=150 for its own D1=20; a zone
// side 0.05 short lost its zone; a frame crossed by a zone took its
// density.
TEST(RegionDrawn, theZonesTheMeasuredDrawingsLostShareTheirAreasAndDensities)
{
    struct Case {
        const char* fixture;
        std::vector<int> lines;
        double hectares; // their areas together
        double density1; // each line's density 1
    };
    const Case cases[] = {
        {"zones_shapes.dxf", {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 9.0677, 60},
        {"zones_shapes.dxf", {3, 4, 5}, 0.9975, 60},
        {"zones_island_sub.dxf", {1, 2, 3, 4}, 4, 85},
        {"zones_island_sub.dxf", {5, 6, 7, 8}, 4, 10},
        {"zones_polylines.dxf", {6, 7}, 4.84, 20},
        {"zones_polylines.dxf", {5}, 0.5, 90},
        {"zones_gaps.dxf", {2}, 0.9998, 50},
        {"zones_crossing.dxf", {1}, 5.5, 20},
        {"zones_crossing.dxf", {2}, 0.5, 150},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        z.region();
        double hectares = 0;
        for (int own : c.lines) {
            hectares += z.item(own, "SEWER", 4);
            EXPECT_DOUBLE_EQ(z.item(own, "SEWER", 6), c.density1) << c.fixture << " " << own;
            EXPECT_DOUBLE_EQ(z.item(own, "MAA", 10), z.item(c.lines[0], "MAA", 10)) << c.fixture;
        }
        EXPECT_NEAR(hectares, c.hectares, 1e-9) << c.fixture << " " << c.lines[0];
    }
}

// The lines standing for polylines and arcs during the run are gone after
// it, whether it ends or Esc stops it, and the drawing saves as drawn.
TEST(RegionDrawn, theSidesOfCurvesAreReadForTheRunAndLeaveNothingBehind)
{
    for (const int esc : {0, 60}) {
        Zones z("zones_polylines.dxf");
        const auto before = z.on("AREA-DENSITY", "LINE").size();
        z.d.keyboard.escAtRead = esc;
        z.region();
        EXPECT_EQ(z.logged("Region..."), esc == 0);
        EXPECT_TRUE(z.logged("Check Area & Density Line")) << "stopped after the curves were read";
        EXPECT_EQ(z.on("AREA-DENSITY", "LINE").size(), before) << "Esc at read " << esc;
        EXPECT_EQ(z.on("AREA-DENSITY", "LWPOLYLINE").size(), 3U);
        EXPECT_EQ(z.on("AREA-DENSITY", "ARC").size(), 1U);
    }
}

} // namespace
