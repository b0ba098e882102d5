#include "zone_fixture.h"

#include <gtest/gtest.h>

namespace {

using zonetest::near;
using zonetest::Zones;

struct Shares {
    double area1, area2, den1, den2;
};

void expectShares(Zones& z, int own, const Shares& s)
{
    EXPECT_NEAR(z.item(own, "SEWER", 4), s.area1, 1e-12) << "line " << own;
    EXPECT_NEAR(z.item(own, "SEWER", 5), s.area2, 1e-12) << "line " << own;
    EXPECT_NEAR(z.item(own, "SEWER", 6), s.den1, 1e-12) << "line " << own;
    EXPECT_NEAR(z.item(own, "SEWER", 7), s.den2, 1e-12) << "line " << own;
}

TEST(SetArea, sharesEachPolygonsAreasAndWeightedDensitiesOutToItsLines)
{
    Zones z("areas.dxf");
    z.setArea();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    const auto log = z.log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Set Area");
    EXPECT_EQ(log.back(), "Set Area...");

    // Polygon 1: 3100 m2 over lines of 10.4 and 20.6; its single block takes
    // the density text D1=150 inside; the line on EDIT takes no share.
    expectShares(z, 1, {0.104, 0.104, 150, 40});
    expectShares(z, 2, {0.206, 0.206, 150, 40});
    expectShares(z, 5, {0, 0, 0, 0});
    // Polygon 3, an old-style polyline read vertex by vertex: two blocks
    // weigh 100 and 200 over 1000 and 3000 m2 (D1=999 is ignored).
    expectShares(z, 3, {0.4, 0.4, 175, 17.5});
    // Polygon 4 had no block: a new one with the polyline's area.
    expectShares(z, 4, {0.5, 0.5, 0, 0});
    // Polygon 2: its block's areas, 1000 and 3000 m2.
    expectShares(z, 6, {0.1, 0.3, 50, 0});
    // A line in no polygon is reset.
    expectShares(z, 7, {0, 0, 0, 0});

    std::vector<std::string> den1;
    std::vector<std::string> zone;
    for (const cad::Entity& b : z.on("AREA-BLOCK", "INSERT")) {
        den1.push_back(Zones::attribute(b, "DEN1"));
        zone.push_back(Zones::attribute(b, "ZONE"));
    }
    EXPECT_EQ(den1, (std::vector<std::string>{"150", "175", "175", "50", ""}));
    EXPECT_EQ(zone, (std::vector<std::string>{"", "", "", "", "*4"}));
    const cad::Entity added = z.on("AREA-BLOCK", "INSERT").back();
    EXPECT_EQ(Zones::attribute(added, "AREA1"), "5000");
    EXPECT_EQ(Zones::attribute(added, "DEN1S"), "0");
    EXPECT_EQ(z.on("Area-pline", "LINE").size(), 1U) << "the pointer line to the new block";
    EXPECT_EQ(z.on("area-pline", "POINT").size(), 14U) << "the vertices, two moved to temp";
    EXPECT_EQ(z.on("temp", "POINT").size(), 2U);

    // 21: a vertex of polygons 2 and 4 inside the other; 22, 23: the new
    // block; 23, 24, 25: polygon 2's block holds 1000 and 3000 m2 of 4000,
    // no density 2.
    EXPECT_EQ(z.markerNumbers(), (std::vector<int>{21, 21, 22, 23, 23, 24, 25}));
    const auto m = z.markers();
    EXPECT_TRUE(near(m[0].second, 500, 50));
    EXPECT_TRUE(near(m[1].second, 480, 20));
    EXPECT_TRUE(near(m[5].second, 540, 40));
    EXPECT_TRUE(near(m[6].second, 540, 40));
    for (const char* place :
         {"a vertex of another area polygon at 500.00,50.00 lies inside area polygon 2 at "
          "486.69,65.86",
          "area polygon 2 at 486.69,65.86: the Area1 of its zone blocks add up to 1000 m2 of its "
          "4000 m2",
          "area polygon 4 at 408.36,45.86: its zone block holds its area and density 0"})
        EXPECT_TRUE(z.logged(place)) << place;

    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    const std::string dump = testsupport::ezdxf("dump", saved);
    EXPECT_NE(dump.find("[[1000, \"MH-A\"], [1000, \"MH-B\"], [1040, 0.0], [1040, 0.104], [1040, "
                        "0.104], [1040, 150.0], [1040, 40.0], [1000, \"L1\"]"),
              std::string::npos)
        << dump;
}

TEST(SetArea, densityTextsOfOnePolygonThatDisagreeAreNamedAndTheLastReadCounts)
{
    Zones z("areas.dxf");
    z.d.st.cad.MdlSpace.AddText("D1=90", {20, 27, 0}, 2).setLayer("DENSITY");
    z.setArea();
    expectShares(z, 1, {0.104, 0.104, 90, 40});
    EXPECT_TRUE(z.logged("area polygon 1 at 8.36,28.44 holds 2 texts of density 1 that disagree: "
                         "\"D1=150\" at 60.00,27.00, \"D1=90\" at 20.00,27.00: the last read, "
                         "\"D1=90\" at 20.00,27.00, counts for the whole zone: draw a DENSITY "
                         "line between zones of other densities"));
}

// The user types a zone block's values: one with words after it is read up
// to them, one that is no number reads 0; each is named at its block with
// the text as typed.
TEST(SetArea, aZoneBlockValueNotReadWholeIsNamedAtItsBlock)
{
    Zones z("areas_notes.dxf");
    z.setArea();
    EXPECT_EQ(z.log().back(), "Set Area...");
    for (const char* note :
         {"zone block AREA2 \"3100 m2\" at 80.00,25.00 is read as 3100: \"m2\" is not read",
          "zone block DEN1S \"8O\" at 80.00,25.00 is no number: Set Area skipped it"})
        EXPECT_TRUE(z.logged(note)) << note;
    expectShares(z, 1, {0.104, 0.104, 0, 40});
    expectShares(z, 2, {0.206, 0.206, 0, 40});
}

TEST(SetArea, aShortSewerGroupIsMarkedAndTheCommandGoesOn)
{
    Zones z("areas.dxf");
    auto sewer = z.line(7).GetXData("SEWER").value();
    sewer.resize(6);
    z.line(7).SetXData(sewer);
    z.setArea();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_EQ(z.log().back(), "Set Area...");
    const auto m = z.markers();
    EXPECT_EQ(m.back().first, 50);
    EXPECT_TRUE(near(m.back().second, 705, 0));
    EXPECT_EQ(z.line(7).GetXData("SEWER")->size(), 6U);
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 4), 0.104);
}

// A zone block standing on the side two area polygons share counts in one
// of them, the one east of a side running north, north of a side running
// east: its areas are neither lost nor counted twice.
TEST(SetArea, aZoneBlockOnASideTwoPolygonsShareCountsInOneOfThem)
{
    for (const bool eastSide : {true, false}) {
        Zones z("areas.dxf");
        cad::Block& ms = z.d.st.cad.MdlSpace;
        // Polygon 5 east of polygon 1 ((0,0)-(100,31)) or north of it, with
        // the sewer line 8; a block on the side they share.
        cad::Entity five = eastSide ? ms.AddLightWeightPolyline({100, 0, 150, 0, 150, 31, 100, 31})
                                    : ms.AddLightWeightPolyline({0, 31, 100, 31, 100, 62, 0, 62});
        five.setClosed(true);
        five.setLayer("SubArea");
        z.addSewer(8, eastSide ? cad::Point{110, 10, 0} : cad::Point{10, 40, 0},
                   eastSide ? cad::Point{130, 10, 0} : cad::Point{30, 40, 0});
        cad::Entity block = ms.InsertBlock(eastSide ? cad::Point{100, 12, 0} : cad::Point{40, 31, 0},
                                           "Areablock", 1, 1, 1, 0);
        block.setLayer("AREA-BLOCK");
        for (cad::Entity a : block.GetAttributes()) {
            const std::string tag = Zones::upper(a.TagString());
            a.setTextString(tag == "AREA1" || tag == "AREA2" ? "1550" : tag == "DEN1S" ? "60" : "0");
        }
        z.setArea();
        // Polygon 1 keeps its own block alone; polygon 5 takes the block on
        // the side and gets no block of its own.
        expectShares(z, 1, {0.104, 0.104, 150, 40});
        expectShares(z, 8, {0.155, 0.155, 60, 0});
        EXPECT_EQ(Zones::attribute(block, "DEN1"), "60") << eastSide;
        EXPECT_EQ(z.on("AREA-BLOCK", "INSERT").size(), 6U) << "one block added, for polygon 4";
    }
}

TEST(SetArea, aSecondRunGivesTheSameValuesAndFindsTheBlockItAdded)
{
    Zones z("areas.dxf");
    z.setArea();
    const double item4 = z.item(4, "SEWER", 4);
    z.setArea();
    EXPECT_DOUBLE_EQ(z.item(4, "SEWER", 4), item4);
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 4), 0.104);
    EXPECT_EQ(z.on("AREA-BLOCK", "INSERT").size(), 5U);
    EXPECT_EQ(z.markerNumbers(), (std::vector<int>{21, 21, 23, 23, 24, 25}))
        << "no new block; the old markers erased";
    EXPECT_EQ(z.on(zonetest::kSewerLayer, "TEXT").size(), 7U)
        << "line-number texts made anew, the EDIT line's included";
}

} // namespace

namespace {

// A polygon whose side bulges out was read by its chord: the line in the
// bulge took no share, and the density text standing there was not read.
// The polygon is now the curve as drawn.
TEST(SetArea, aPolygonsBulgeIsPartOfIt)
{
    Zones z("areas_curved.dxf");
    z.setArea();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    // 2680 m2 over the lines of 40 and 10 m; D1=70 from the bulge.
    EXPECT_NEAR(z.item(1, "SEWER", 4), 0.2144, 1e-12);
    EXPECT_NEAR(z.item(2, "SEWER", 4), 0.0536, 1e-12);
    EXPECT_DOUBLE_EQ(z.item(2, "SEWER", 6), 70);
    EXPECT_TRUE(z.markers().empty()) << "the block's areas are the polygon's";
}

} // namespace

namespace {

// "Set Area" marked the vertices of area polylines written mirrored
// (extrusion 0,0,-1, as CAD programs write a mirrored polyline) in the
// polylines' own coordinates: the overlaps on the screen went unnamed, and
// vertices where nothing is drawn were named inside another polygon
// ("a vertex of another area polygon at -320.00,0.00 lies inside area
// polygon 3"). A drawing and its mirrored twin (tests/fixtures, written by
// make_zones_dxf.py) now give the same markers at the same places, each
// real overlap named and none elsewhere, and the same shares, a bulged span
// turned the other way included.
TEST(SetArea, aDrawingWrittenMirroredGivesWhatItsPlainTwinGives)
{
    const std::vector<std::string> overlaps{
        "a vertex of another area polygon at 80.00,20.00 lies inside area polygon 1 at "
        "8.36,55.02",
        "a vertex of another area polygon at 100.00,60.00 lies inside area polygon 2 at "
        "86.69,75.03"};
    // Per drawing: the vertex points, then items 4 to 7 of each line.
    std::vector<std::vector<double>> shares;
    for (const char* fixture : {"areas_overlap.dxf", "areas_overlap_mirrored.dxf"}) {
        Zones z(fixture);
        z.setArea();
        EXPECT_EQ(z.log().back(), "Set Area...") << fixture;
        std::vector<std::string> named;
        for (const std::string& entry : z.log())
            if (entry.rfind("a vertex of another area polygon", 0) == 0)
                named.push_back(entry);
        EXPECT_EQ(named, overlaps) << fixture;
        const auto m = z.markers();
        ASSERT_EQ(m.size(), 2U) << fixture << ": the polygons' areas are their blocks'";
        EXPECT_EQ(m[0].first, 21);
        EXPECT_TRUE(near(m[0].second, 80, 20)) << fixture;
        EXPECT_TRUE(near(m[1].second, 100, 60)) << fixture;
        std::vector<double> s;
        for (const char* layer : {"area-pline", "temp"})
            for (const cad::Entity& p : z.on(layer, "POINT"))
                s.insert(s.end(), {p.InsertionPoint().x, p.InsertionPoint().y});
        for (int own = 1; own <= 5; ++own)
            for (std::size_t item = 4; item <= 7; ++item)
                s.push_back(z.item(own, "SEWER", item));
        shares.push_back(s);
    }
    EXPECT_EQ(shares[1], shares[0]) << "the vertex points and the lines' values";
    // Line 5 stands in polygon 4's bulge: 1480 m2 over 20 and 10 m.
    EXPECT_NEAR(shares[0][shares[0].size() - 4], 1480.0 / 3 / 10000, 1e-12);
}

} // namespace

namespace {

// Item 4 to 7 of each of the lines 1..5, then the points of the vertices.
std::vector<double> valuesAndVertices(Zones& z)
{
    std::vector<double> out;
    for (int own = 1; own <= 5; ++own)
        for (std::size_t item = 4; item <= 7; ++item)
            out.push_back(z.item(own, "SEWER", item));
    for (const char* layer : {"area-pline", "temp"})
        for (const cad::Entity& p : z.on(layer, "POINT"))
            out.insert(out.end(), {p.InsertionPoint().x, p.InsertionPoint().y});
    return out;
}

// A polyline drawn in a tilted plane (its normal not along z) was read as
// the polygon the plan shows of it, and a mesh as the polygon of its
// vertices, both in silence: each was one more area polygon, with a zone
// block of its own and its vertices inside the polygons it stands over.
// Each is named where the plan shows it, with its own reason, counted for
// the closing check of a design, and read as no polygon: the drawing gives
// what it gives without them.
TEST(SetArea, aPolylineOutOfPlanAndAMeshAreNamedAtTheirPlacesAndNotRead)
{
    const std::vector<std::string> unread{
        "1 polyline on SubArea is not read as area polygons: drawn in another plane than the "
        "drawing's; draw area polygons in plan (at 20.00,8.00)",
        "1 polyline on Area-pline is not read as area polygons: it is a mesh, a surface, not a "
        "curve; draw area polygons as closed polylines (at -320.00,0.00)"};
    Zones plain("areas_overlap.dxf");
    plain.setArea();
    Zones z("areas_tilted.dxf");
    z.setArea();

    std::vector<std::string> log = z.log();
    for (const std::string& line : unread) {
        const auto at = std::find(log.begin(), log.end(), line);
        ASSERT_NE(at, log.end()) << line;
        log.erase(at);
    }
    EXPECT_EQ(log, plain.log()) << "the other polygons' findings";
    EXPECT_EQ(z.markers(), plain.markers());
    EXPECT_EQ(valuesAndVertices(z), valuesAndVertices(plain));
    EXPECT_EQ(z.on("AREA-BLOCK", "INSERT").size(), plain.on("AREA-BLOCK", "INSERT").size())
        << "no zone block for either";

    EXPECT_TRUE(plain.findings().empty());
    EXPECT_EQ(z.findings(),
              (std::vector<std::string>{
                  "Set Area 1 1 polyline on SubArea not read as area polygons (at 20.00,8.00)",
                  "Set Area 1 1 polyline on Area-pline not read as area polygons (at "
                  "-320.00,0.00)"}));
}

} // namespace

namespace {

// A zone block inserted mirrored (extrusion 0,0,-1, its insertion point at
// (-x, y) of its own plane, as CAD programs write a mirrored drawing) lay,
// for "Set Area", where its own coordinates put it, outside its polygon:
// the polygon got a new block and its lines shared the polyline's area at
// density 0 instead of the areas and densities the user wrote, and the
// density texts written mirrored were read in no polygon. The drawing with
// its texts and blocks written mirrored (areas_texts_mirrored.dxf) gives
// every line, block and marker what its plain twin gives, with the same
// log: it saves what its twin saves, as an independent reader reads it.
TEST(SetArea, zoneBlocksAndDensityTextsWrittenMirroredGiveWhatTheirPlainTwinGives)
{
    Zones plain("areas.dxf");
    plain.setArea();
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Zones mirrored("areas_texts_mirrored.dxf");
    mirrored.setArea();
    expectShares(mirrored, 6, {0.1, 0.3, 50, 0});
    EXPECT_EQ(mirrored.log(), plain.log());
    EXPECT_EQ(mirrored.findings(), plain.findings());
    EXPECT_EQ(testsupport::sortedDump(mirrored.d.save()), plainSaved);
}

// A zone block inserted in a tilted plane, and a density text written in
// one, were read where their projections fall, in silence. Each is named
// where the plan shows it, with its own reason, counted for the closing
// check of a design, and read by no polygon: polygon 2 is one without a
// block, which gets a block of its own with the polyline's area; polygon 1
// keeps its density text. What else lies on "DENSITY" is "Region"'s to
// name.
TEST(SetArea, aZoneBlockAndADensityTextOutOfPlanAreNamedAtTheirPlacesAndNotRead)
{
    Zones z("areas_out_of_plan.dxf");
    z.setArea();
    for (const char* unread :
         {"1 text on DENSITY is not read as density texts: written in another plane than the "
          "drawing's; write them in plan (\"D1=999\" at 20.00,5.00)",
          "1 Areablock insert is not read as zone blocks: inserted in another plane than the "
          "drawing's; insert them in plan (at 540.00,40.00)"})
        EXPECT_TRUE(z.logged(unread)) << unread;
    EXPECT_EQ(z.findings(),
              (std::vector<std::string>{
                  "Set Area 1 1 text on DENSITY not read as density texts (\"D1=999\" at "
                  "20.00,5.00)",
                  "Set Area 1 1 Areablock insert not read as zone blocks (at 540.00,40.00)"}));
    // Polygon 2, 80 x 50, without a block: line 6 takes its 4000 m2.
    expectShares(z, 6, {0.4, 0.4, 0, 0});
    expectShares(z, 1, {0.104, 0.104, 150, 40});
    std::vector<std::string> zones;
    for (const cad::Entity& b : z.on("AREA-BLOCK", "INSERT"))
        zones.push_back(Zones::attribute(b, "ZONE") + " " + Zones::attribute(b, "DEN1"));
    EXPECT_EQ(zones, (std::vector<std::string>{" 150", " 175", " 175", " ", "*2 ", "*4 "}))
        << "the tilted block left as it was, a new one for polygon 2";
}

} // namespace
