// "Region" on zones drawn the many ways users draw them (written by
// tests/fixtures/make_zones_dxf.py): thin, round, crowded and needle zones,
// a zone holding a density zone, zones drawn as polylines and arcs, density
// texts that disagree, sides stopping short of their corners and zones
// crossing a frame. Every line's share is checked against an independent
// computation (check_zones.py) and the log against what it should name.
#include "zone_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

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
          // Zones with a text of one group only, where others have a text
          // of the other.
          "density zone 4 at 780288.36,4200025.86 has no D1 or P1 text, though other density "
          "zones have one: its lines get density 1 of 0: add one inside it",
          "density zone 0 at 780033.36,4200016.69 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 1 at 780070.00,4200145.35 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 2 at 780028.36,4200025.86 has no D2 or P2 text, though other density "
          "zones have one: its lines get density 2 of 0: add one inside it",
          "density zone 3 at 780202.62,4200055.00 has no D2 or P2 text, though other density "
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
        // Curves in upright planes were named where their own planes'
        // coordinates put them, the polyline counted with the mesh under
        // the mesh's reason: each is named where the plan shows it, with
        // its own reason.
        {"zones_unread.dxf",
         {"1 block insert on AREA is not read as zone sides: move them to another layer (at "
          "820150.00,4200020.00)",
          "1 arc on AREA is not read as zone sides: drawn in another plane than the drawing's; "
          "draw zones in plan (at 820060.00,4199970.00)",
          "1 polyline on AREA is not read as zone sides: drawn in another plane than the "
          "drawing's; draw zones in plan (at 820240.00,4199980.00)",
          "1 polyline on AREA is not read as zone sides: it is a mesh, a surface, not a curve; "
          "draw zones with lines, polylines or arcs (at 820300.00,4199970.00)",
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
        // Zones bounded by curves, counted as drawn: nothing to name.
        {"zones_curves.dxf", {}, {}},
        // A circle of four arcs, a crescent of two bulged spans and a side
        // bulged 25 m out, drawn as a polyline of its own.
        {"zones_arcs.dxf", {}, {}},
        // The zones of curves drawn mirrored, as CAD programs write them.
        {"zones_curves_mirrored.dxf", {}, {}},
        // Two zones whose bulged sides touch at one point were logged as
        // "drawn twice ... read once (and 1 more of its side)", the second
        // zone's chords there set aside; with those read, the chords' points
        // just outside each curve overlapped into a sliver zone of its own
        // (marker 11). Touching is neither; an arc drawn twice is named as
        // before.
        {"zones_touching.dxf",
         {"arc on AREA-DENSITY from 880320.00,4200000.00 to 880260.00,4200060.00 is drawn "
          "twice, also as an arc on AREA-DENSITY: it is read once (and 43 more of its sides)"},
         {}},
        // Outlines of surveyed spans down to 3 cm: every zone read.
        {"zones_survey.dxf", {}, {}},
        // A star of 600 spikes and a comb of 150 teeth in a frame: every
        // zone read, the frame an outline; a zone line left open.
        {"zones_star_comb.dxf",
         {"Line intersection (error #12)",
          "AREA line from 890020.00,4200480.00 to 890060.00,4200470.00: its end at "
          "890020.00,4200480.00 joins no zone line; its end at 890060.00,4200470.00 joins no "
          "zone line",
          "area outline at 890083.36,4200041.69 holds 2 zones: its 1 line lies in no zone and "
          "keeps its values: add a D1/D2/P1/P2 text inside it if it is a zone"},
         {{12, 890020, 4200480}}},
        // The frame's sides drawn twice stay in the drawing and are read
        // once; a mesh is no zone side.
        {"zones_layers.dxf",
         {"1 polyline on AREA is not read as zone sides: it is a mesh, a surface, not a curve; "
          "draw zones with lines, polylines or arcs (at 850500.00,4200000.00)",
          "AREA line from 850000.00,4200000.00 to 850100.00,4200000.00 is drawn twice, also as "
          "an AREA-DENSITY line: it is read once",
          "AREA-DENSITY line from 850400.00,4200200.00 to 850400.00,4200100.00 is drawn twice, "
          "also as an AREA-DENSITY line: it is read once"},
         {}},
        // Zones drawn as open polylines whose last vertex stops 0.05 short
        // of the first or beyond it, along the first side or across it, or
        // 0.2 short along it, are closed; one 0.6 short is named at its
        // ends, and its text and line in no zone.
        {"zones_open.dxf",
         {"Line intersection (error #12)",
          "polyline on AREA-DENSITY from 860750.00,4200000.00 to 860750.00,4200000.60: its end "
          "at 860750.00,4200000.00 lies 0.60 m from the end of a side of a polyline on "
          "AREA-DENSITY at 860750.00,4200000.60: ends join only less than 0.5 apart in x and in "
          "y; its end at 860750.00,4200000.60 lies 0.60 m from the end of a side of a polyline "
          "on AREA-DENSITY at 860750.00,4200000.00: ends join only less than 0.5 apart in x and "
          "in y",
          "density text \"D1=50\" at 860760.00,4200080.00 lies in no density zone, or across a "
          "zone line: it is not read: put it wholly inside its zone",
          "1 sewer line in no area zone keeps the areas and densities it had: draw the zones "
          "round it (at 860800.00,4200040.00)"},
         {{12, 860750, 4200000}}},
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
            EXPECT_TRUE(near(markers[i].second, c.markers[i].x, c.markers[i].y))
                << c.fixture << " " << markers[i].second.x << "," << markers[i].second.y;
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
        // The frame less its zones as drawn, the arc's 1427 m2 beyond its
        // chord with the zone it bounds.
        {"zones_polylines.dxf", {6, 7}, 4.5618, 20},
        {"zones_polylines.dxf", {5}, 0.6427, 90},
        {"zones_gaps.dxf", {2}, 0.9998, 50},
        {"zones_crossing.dxf", {1}, 5.5, 20},
        {"zones_crossing.dxf", {2}, 0.5, 150},
        // Zones bounded by curves lost 2 to 100 % of their areas, and the
        // lines between chord and curve (four in the cul-de-sac's head, one
        // beyond the sector's chord, one in a bulge) took the frame's
        // density, as did the lines of the zone whose text stands in its
        // bulge.
        {"zones_curves.dxf", {3, 4, 5, 6, 7, 8}, 0.4261, 200},
        {"zones_curves.dxf", {9, 10}, 0.1414, 150},
        {"zones_curves.dxf", {11, 12}, 0.2827, 120},
        {"zones_curves.dxf", {13, 14}, 0.2827, 90},
        {"zones_curves.dxf", {15, 16}, 0.4229, 300},
        // Survey outlines stopped the run, or lost their zones.
        {"zones_survey.dxf", {1, 2, 3, 4, 5, 6}, 7.0686, 75},
        {"zones_survey.dxf", {7, 8, 9}, 0.216, 60},
        {"zones_survey.dxf", {10, 11}, 0.32, 45},
        {"zones_survey.dxf", {12, 13}, 0.12, 30},
        // An area column holding a density island: its whole 2 ha, the
        // island's 3600 m2 at D1=300 and the 6400 m2 round it at D1=50 in
        // its densities with the 10000 m2 below at D1=100.
        {"zones_layers.dxf", {3, 4, 9}, 2, 120},
        {"zones_layers.dxf", {1, 2}, 2, 75},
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

namespace {

using zonetest::Zones;

// The entities on the zone layers as drawn: handle, type, layer and points.
std::vector<std::string> drawnZones(Zones& z)
{
    std::vector<std::string> out;
    for (const cad::Entity& e : z.d.st.cad.MdlSpace.entities()) {
        const std::string layer = Zones::upper(e.Layer());
        if (layer != "AREA" && layer != "DENSITY" && layer != "AREA-DENSITY")
            continue;
        const std::string type = e.EntityType();
        std::ostringstream s;
        s.precision(17);
        s << e.Handle() << ' ' << type << ' ' << e.Layer();
        const auto point = [&](const cad::Point& p) {
            s << ' ' << p.x << ',' << p.y << ',' << p.z;
        };
        if (type == "LINE") {
            point(e.StartPoint());
            point(e.EndPoint());
        } else if (type == "ARC") {
            point(e.Center());
            s << ' ' << e.Radius() << ' ' << e.StartAngle() << ' ' << e.EndAngle();
        } else if (type == "LWPOLYLINE" || type == "POLYLINE") {
            for (const cad::geom::PolyVertex& v : e.Vertices().vertices) {
                point(v.p);
                s << ' ' << v.bulge;
            }
        } else if (type == "TEXT") {
            point(e.InsertionPoint());
            s << ' ' << e.TextString();
        }
        out.push_back(s.str());
    }
    return out;
}

// Every entity of the model space in drawing order: handle, type, layer,
// colour, points and text (an insert's name and its attributes).
std::vector<std::string> everything(Zones& z)
{
    std::vector<std::string> out;
    for (const cad::Entity& e : z.d.st.cad.MdlSpace.entities()) {
        const std::string type = e.EntityType();
        std::ostringstream s;
        s.precision(17);
        s << e.Handle() << ' ' << type << ' ' << e.Layer() << ' ' << e.Color();
        const auto point = [&](const cad::Point& p) {
            s << ' ' << p.x << ',' << p.y << ',' << p.z;
        };
        if (type == "LINE") {
            point(e.StartPoint());
            point(e.EndPoint());
        } else if (type == "LWPOLYLINE" || type == "POLYLINE") {
            for (const cad::geom::PolyVertex& v : e.Vertices().vertices)
                point(v.p);
        } else if (type == "TEXT") {
            point(e.InsertionPoint());
            s << ' ' << e.TextString();
        } else if (type == "INSERT") {
            point(e.InsertionPoint());
            s << ' ' << e.Name();
            for (const char* tag : {"ZONE", "AREA1", "DEN1S", "DEN2S", "DEN1", "DEN2"})
                s << ' ' << Zones::attribute(e, tag);
        }
        out.push_back(s.str());
    }
    return out;
}

// Entities of a run's own making that must not outlive it: anything on
// "TEMP", "T-REGION" or "A-REGION", and regions.
std::size_t scratch(Zones& z)
{
    std::size_t n = 0;
    for (const cad::Entity& e : z.d.st.cad.MdlSpace.entities()) {
        const std::string layer = Zones::upper(e.Layer());
        n += layer == "TEMP" || layer == "T-REGION" || layer == "A-REGION"
                     || e.EntityType() == "REGION"
                 ? 1
                 : 0;
    }
    return n;
}

// The areas and densities of the lines, "SEWER" items 4 to 7 and "MAA" item 10.
std::vector<double> values(Zones& z, int lines)
{
    std::vector<double> out;
    for (int own = 1; own <= lines; ++own) {
        for (std::size_t item : {4U, 5U, 6U, 7U})
            out.push_back(z.item(own, "SEWER", item));
        out.push_back(z.item(own, "MAA", 10));
    }
    return out;
}

// A zone line left open beside the zones of curves: a finding of each run.
void addOpenLine(Zones& z)
{
    z.d.st.cad.MdlSpace.AddLine({830700, 4200000, 0}, {830720, 4200010, 0}).setLayer("AREA");
}

// Esc, or a failure of the drawing, stopped a second "Region" anywhere: the
// curves it had drawn as lines stayed on their layers (27 lines on TEMP in
// a saved file), a copy of a zone line was erased, and Esc put the stopped
// run's partial findings in place of the last complete run's. Now the
// zones stay as drawn, nothing of the run stays, the lines keep their
// values and the findings of the last complete run stay with the stop; the
// drawing is the last complete run's, its zone outlines, blocks, leaders,
// markers and line-number texts (the stopped run had erased them and drawn
// some of its own).
TEST(RegionDrawn, whateverStopsARunTheDrawnZonesAndTheLastCompleteRunsFindingsStay)
{
    constexpr int kLines = 16;
    Zones probe("zones_curves.dxf");
    addOpenLine(probe);
    probe.region();
    const int start = probe.d.keyboard.reads;
    probe.region();
    const int reads = probe.d.keyboard.reads - start;
    ASSERT_GT(reads, 20);
    const std::vector<std::string> complete = probe.findings();
    ASSERT_EQ(complete.size(), 1U) << "the open end";
    std::vector<std::string> stopped = complete;
    stopped.push_back(std::string("Region 1 ") + site::kRegionStopped);
    for (const bool failure : {false, true})
        for (int k = 1; k < reads; k += reads / 7) {
            Zones z("zones_curves.dxf");
            addOpenLine(z);
            const std::vector<std::string> drawn = drawnZones(z);
            const bool saved = k == 1 + reads / 7 * 3;
            // Kept beside the test's scratch folder, which each save empties.
            const auto keep = [&](const char* name) {
                const auto file = z.d.save(std::string(name) + ".dxf");
                const auto kept = file.parent_path().parent_path()
                                  / (std::string(failure ? "failure-" : "esc-") + name + ".dxf");
                std::filesystem::copy_file(file, kept,
                                           std::filesystem::copy_options::overwrite_existing);
                return kept.string();
            };
            std::string before;
            if (saved)
                before = keep("drawn");
            z.region();
            const std::vector<double> written = values(z, kLines);
            const std::vector<std::string> lastRun = everything(z);
            std::string lastRunFile;
            if (saved)
                lastRunFile = keep("last-run");
            if (failure)
                z.d.keyboard.failAtRead = z.d.keyboard.reads + k;
            else
                z.d.keyboard.escAtRead = z.d.keyboard.reads + k;
            z.region();
            const std::string at =
                (failure ? "failure at read " : "Esc at read ") + std::to_string(k);
            EXPECT_EQ(z.d.dialogs.messages.size(), failure ? 1U : 0U) << at;
            EXPECT_EQ(drawnZones(z), drawn) << at;
            EXPECT_EQ(scratch(z), 0U) << at;
            EXPECT_EQ(everything(z), lastRun) << at << ": the last complete run's drawing";
            EXPECT_EQ(values(z, kLines), written) << at;
            EXPECT_EQ(z.findings(), stopped) << at;
            if (saved) {
                EXPECT_EQ(testsupport::pythonScript("tests/site/check_user_zones.py",
                                                    {before, z.d.save().string(), lastRunFile}),
                          "ok\n")
                    << at;
            }
            z.d.keyboard.escAtRead = 0;
            z.region();
            EXPECT_EQ(z.findings(), complete) << "run to its end after the " << at;
        }
}

// A run over a star of 400 vertices and a comb of 200 was stopped by Esc
// only between its long steps over the zone sides (a star of 100,000
// vertices went 45 s without reading the key). The key is now read within
// each of them, and a run stopped anywhere stops at the read that found Esc
// down, leaving the drawing, the lines' values and the findings of the last
// complete run. Every poll of the progress reads the key here.
TEST(RegionDrawn, escStopsARunOverAStarAndACombAtOnceAndTheLastCompleteRunStays)
{
    constexpr int kLines = 9;
    Zones probe("zones_star_comb.dxf");
    probe.d.st.progressInterval = {};
    probe.region();
    const int start = probe.d.keyboard.reads;
    probe.region();
    const int reads = probe.d.keyboard.reads - start;
    ASSERT_GT(reads, 200);
    const std::vector<std::string> complete = probe.findings();
    std::vector<std::string> stopped = complete;
    stopped.push_back(std::string("Region 1 ") + site::kRegionStopped);
    for (int k = 1; k < reads; k += reads / 11) {
        Zones z("zones_star_comb.dxf");
        z.d.st.progressInterval = {};
        z.region();
        const std::vector<double> written = values(z, kLines);
        const std::vector<std::string> lastRun = everything(z);
        z.d.keyboard.escAtRead = z.d.keyboard.reads + k;
        z.region();
        const std::string at = "Esc at read " + std::to_string(k);
        EXPECT_EQ(z.d.keyboard.reads, z.d.keyboard.escAtRead) << at << ": no read after it";
        EXPECT_EQ(everything(z), lastRun) << at;
        EXPECT_EQ(scratch(z), 0U) << at;
        EXPECT_EQ(values(z, kLines), written) << at;
        EXPECT_EQ(z.findings(), stopped) << at;
    }
}

// The drawing refused a value "Region" wrote into a line (its "SEWER" item 4
// holds a point) after the lines before it had taken theirs; the closing
// check then said the zone values were those of before. It now says they
// may be partly written, until a run goes to its end.
TEST(RegionDrawn, aFailureWhileTheLinesValuesAreWrittenSaysTheyMayBePartlyWritten)
{
    constexpr int kLines = 16;
    constexpr int kRefusing = 8; // written after lines of other zones
    Zones z("zones_curves.dxf");
    cad::Entity refusing = z.line(kRefusing);
    cad::XData sewer = refusing.GetXData("SEWER").value();
    sewer[4] = cad::XItem{1010, cad::Point{0, 0, 0}};
    refusing.SetXData(sewer);
    const std::vector<double> before = values(z, kLines);
    z.region();
    EXPECT_EQ(z.d.dialogs.messages.size(), 1U);
    EXPECT_NE(values(z, kLines), before) << "the lines written before line " << kRefusing;
    EXPECT_EQ(z.findings(),
              std::vector<std::string>{std::string("Region 1 ") + site::kRegionStoppedWriting});
    sewer[4] = cad::xReal(1040, 0.0);
    refusing.SetXData(sewer);
    z.region();
    EXPECT_EQ(z.findings(), std::vector<std::string>{}) << "run to its end";
}

} // namespace

namespace {

using zonetest::Zones;

// Zones whose curves are drawn mirrored (extrusion 0,0,-1, their points in
// their own planes' coordinates) give every line the values their plain
// twin gives it.
TEST(RegionDrawn, aDrawingWrittenMirroredGivesTheZoneValuesOfItsPlainTwin)
{
    constexpr int kLines = 16;
    Zones plain("zones_curves.dxf");
    plain.region();
    Zones mirrored("zones_curves_mirrored.dxf");
    mirrored.region();
    EXPECT_EQ(mirrored.log().back(), "Region...");
    EXPECT_EQ(values(mirrored, kLines), values(plain, kLines));
    EXPECT_EQ(mirrored.findings(), plain.findings());
}

// The closing check of a design counts what the zone layers hold unread by
// kind and reason: a curve out of plan apart from a mesh.
TEST(RegionDrawn, aCurveOutOfPlanAndAMeshAreCountedApart)
{
    Zones z("zones_unread.dxf");
    z.region();
    const std::vector<std::string> found = z.findings();
    for (const char* kind :
         {"Region 1 1 arc on AREA not read as zone sides (at 820060.00,4199970.00)",
          "Region 1 1 polyline on AREA not read as zone sides (at 820240.00,4199980.00)",
          "Region 1 1 polyline on AREA not read as zone sides (at 820300.00,4199970.00)"})
        EXPECT_NE(std::find(found.begin(), found.end(), kind), found.end()) << kind;
}

// Each of two zone lines meeting off their ends marks the place (marker 13),
// and "Region" counted each marker as a zone line: "2 zone lines crossing
// another or ending on its middle" where two lines cross once. It counts
// the places.
TEST(RegionDrawn, zoneLinesMeetingOffTheirEndsAreCountedOnceAPlace)
{
    struct Case {
        const char* fixture;
        std::size_t places;
        const char* at;
    };
    const Case cases[] = {
        {"zones_faults.dxf", 1, "200.00,50.00"},
        {"zones_crossing.dxf", 2, "810300.00,4200050.00 and 810300.00,4200150.00"},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        z.region();
        const auto markers = z.markers();
        EXPECT_EQ(std::count_if(markers.begin(), markers.end(),
                                [](const auto& m) { return m.first == 13; }),
                  static_cast<std::ptrdiff_t>(2 * c.places))
            << c.fixture << ": each line marks the place";
        const std::vector<std::string> found = z.findings();
        const std::string counted =
            "Region " + std::to_string(c.places) + " " + std::to_string(c.places)
            + (c.places == 1 ? " place where zone lines cross or one ends on the middle of another"
                             : " places where zone lines cross or one ends on the middle of "
                               "another")
            + " (at " + c.at + ")";
        EXPECT_NE(std::find(found.begin(), found.end(), counted), found.end()) << c.fixture;
    }
}

// A density zone of area 0 holding a population text only, beside a zone
// with texts of both groups: named for each group it has no text of, and
// counted twice as "density zones without a text of a group the other zones
// have". It is one zone.
TEST(RegionDrawn, aDensityZoneWithoutTextsOfEitherGroupIsCountedOnce)
{
    Zones z("zones_faults.dxf");
    const cad::Point corners[] = {{1000, 0, 0}, {1100, 0, 0}, {1100, 100, 0}, {1000, 100, 0}};
    for (std::size_t k = 0; k < 4; ++k)
        z.d.st.cad.MdlSpace.AddLine(corners[k], corners[(k + 1) % 4]).setLayer("DENSITY");
    for (const auto& [text, y] : {std::pair{"D1=50", 60.0}, std::pair{"D2=20", 40.0}})
        z.d.st.cad.MdlSpace.AddText(text, {1050, y, 0}, 2).setLayer("DENSITY");
    z.region();
    const std::vector<std::string> log = z.log();
    for (const char* group : {"has no D1 or P1 text", "has no D2 or P2 text"})
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& e) {
                                    return e.starts_with("density zone ")
                                           && e.find(group) != std::string::npos;
                                }),
                  1)
            << group;
    const std::vector<std::string> found = z.findings();
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const std::string& f) {
                                return f.starts_with("Region 1 1 density zone without a text of "
                                                     "a group the other zones have (at ");
                            }),
              1)
        << "one zone";
}

} // namespace

namespace {

using zonetest::Zones;

constexpr int kTownLines = 42;

// Density texts written mirrored (extrusion 0,0,-1, at (-x, y) of their own
// plane, as CAD programs write a mirrored drawing) were read at their own
// coordinates, across the y axis: the town's zones took no density, and a
// zone where the own coordinates fell took texts that were not in it. The
// town with its texts written mirrored (zones_town_texts_mirrored.dxf)
// gives every line what its plain twin gives, with the same log, and saves
// what its twin saves, as an independent reader reads it.
TEST(RegionDrawn, densityTextsWrittenMirroredGiveTheValuesOfTheirPlainTwin)
{
    Zones plain("zones_town.dxf");
    plain.region();
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Zones mirrored("zones_town_texts_mirrored.dxf");
    ASSERT_EQ(mirrored.on("DENSITY", "TEXT").front().Normal(), (cad::Point{0, 0, -1}));
    mirrored.region();
    EXPECT_EQ(values(mirrored, kTownLines), values(plain, kTownLines));
    EXPECT_EQ(mirrored.d.panel.logOfRun(), plain.d.panel.logOfRun());
    EXPECT_EQ(mirrored.findings(), plain.findings());
    const auto saved = mirrored.d.save();
    EXPECT_EQ(testsupport::sortedDump(saved), plainSaved);
    EXPECT_EQ(
        testsupport::pythonScript("tests/site/check_zones.py",
                                  {testsupport::fixture("zones_town_texts_mirrored.dxf").string(),
                                   saved.string(), zonetest::kSewerLayer}),
        "ok\n");
}

// Density texts in a tilted plane on DENSITY were read where their
// projection falls: "D1=60" in the town's west zone disagreed with its
// "D1=150", "P2=999" took over its population. They are named where the
// plan shows them, with their own reason, counted for the closing check of
// a design, and read by no zone.
TEST(RegionDrawn, aDensityTextOutOfPlanIsNamedAtItsPlaceAndNotRead)
{
    Zones plain("zones_town.dxf");
    plain.region();
    Zones z("texts_tilted.dxf");
    z.region();
    EXPECT_EQ(values(z, kTownLines), values(plain, kTownLines));
    const std::string places =
        "(\"D1=60\" at 500020.00,3500020.00 and \"P2=999\" at 500030.00,3500040.00)";
    std::vector<std::string> log = named(z);
    const auto unread =
        std::find(log.begin(), log.end(),
                  "2 texts on DENSITY are not read as density texts: written in another plane "
                  "than the drawing's; write them in plan "
                      + places);
    ASSERT_NE(unread, log.end());
    log.erase(unread);
    EXPECT_EQ(log, named(plain));
    std::vector<std::string> found = plain.findings();
    found.insert(found.begin(), "Region 2 2 texts on DENSITY not read as density texts " + places);
    EXPECT_EQ(z.findings(), found);
}

} // namespace
