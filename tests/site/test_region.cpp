#include "zone_fixture.h"

#include "platform/cad/block.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using zonetest::near;
using zonetest::Zones;

// The lines of one zone and the zone's area, shared out to them.
struct Share {
    std::vector<int> lines;
    double hectares;
};

// Each zone's lines share its area and carry its number, a number of its
// own.
void expectShares(Zones& z, const std::string& fixture, const std::vector<Share>& zones)
{
    std::set<double> numbers;
    for (const Share& zone : zones) {
        double hectares = 0;
        for (int own : zone.lines) {
            hectares += z.item(own, "SEWER", 4);
            EXPECT_DOUBLE_EQ(z.item(own, "MAA", 10), z.item(zone.lines[0], "MAA", 10))
                << fixture << " line " << own;
        }
        EXPECT_NEAR(hectares, zone.hectares, 1e-12) << fixture << " line " << zone.lines[0];
        numbers.insert(z.item(zone.lines[0], "MAA", 10));
    }
    EXPECT_EQ(numbers.size(), zones.size()) << fixture << ": a number of its own each";
}

// The saved drawing against the zones computed apart from the fixture's
// boundary lines (check_zones.py).
void expectCheckedApart(Zones& z, const std::string& fixture)
{
    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::pythonScript(
                  "tests/site/check_zones.py",
                  {testsupport::fixture(fixture).string(), saved.string(), zonetest::kSewerLayer}),
              "ok\n")
        << fixture;
}

TEST(Region, aRectangleSplitInTwoGivesTwoZonesSharedOutByLength)
{
    Zones z("zones_split.dxf");
    z.d.doc().Layers().Add("area-pline").setLayerOn(false);
    z.d.doc().Layers().Add("SEWER1").setLayerOn(false);
    z.region();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_TRUE(z.d.doc().Layers().Item("AREA-PLine").LayerOn());
    EXPECT_FALSE(z.d.doc().Layers().Item("SEWER1").LayerOn());
    for (const auto& [layer, colour] :
         {std::pair{"AREA-PLine", 60}, std::pair{"Den-Pline", 5}, std::pair{"AREA-BLOCK", 4}})
        EXPECT_EQ(z.d.doc().Layers().Item(layer).Color(), colour) << layer;

    // The outline of the two halves is no zone: zones 1 (west) and 2 (east).
    EXPECT_DOUBLE_EQ(z.item(1, "MAA", 10), 1);
    EXPECT_DOUBLE_EQ(z.item(3, "MAA", 10), 1);
    EXPECT_DOUBLE_EQ(z.item(2, "MAA", 10), 2);
    // 2500 m2 per half over 30 + 10 m (west) and 30 m (east).
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 4), 0.1875);
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 5), 0.1875);
    EXPECT_DOUBLE_EQ(z.item(3, "SEWER", 4), 0.0625);
    EXPECT_DOUBLE_EQ(z.item(2, "SEWER", 4), 0.25);
    for (int own : {1, 2, 3})
        for (std::size_t item : {6U, 7U})
            EXPECT_DOUBLE_EQ(z.item(own, "SEWER", item), 0) << "no density texts";

    const auto statuses = z.d.panel.statusHistory;
    for (const char* s : {"1 from 3", "2 from 3", "3 from 3"})
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), s), statuses.end()) << s;
    EXPECT_EQ(z.log(),
              (std::vector<std::string>{
                  "Active Document =zones_split.dxf", "Region", "Set Area And Population to sewer",
                  "Set Pipe Number ", "Check Area & Density Line", "Analiz Regions dataPass 1",
                  "3 Regions: 2 zones, 1 outline", "Check Area & Pop Line",
                  "Analiz Regions dataPass 3", "3 Regions: 2 zones, 1 outline", "Region..."}));
    EXPECT_TRUE(z.markers().empty());
    EXPECT_EQ(z.d.panel.StatusPane(), "");

    // Guide step 9, the network-edit stage: the result commands off, the
    // focus on "Start".
    EXPECT_EQ(z.d.st.run.GuideStep, 9);
    for (const char* c : {"Command12", "Command13", "Command14", "Command17"})
        EXPECT_FALSE(z.d.panel.enabled(c)) << c;
    EXPECT_EQ(z.d.panel.focused(), "Command10");

    // The drawing lacked the zone block: it was defined and the run went on.
    const auto blocks = z.on("AREA-BLOCK", "INSERT");
    ASSERT_EQ(blocks.size(), 2U);
    for (const cad::Entity& b : blocks) {
        EXPECT_EQ(Zones::attribute(b, "AREA1"), "2500");
        EXPECT_EQ(Zones::attribute(b, "AREA2"), "2500");
        EXPECT_EQ(Zones::attribute(b, "DEN1"), "0");
    }
    EXPECT_EQ(Zones::attribute(blocks[0], "ZONE"), "1");
    EXPECT_EQ(Zones::attribute(blocks[1], "ZONE"), "2");
    EXPECT_EQ(z.on("DEN-TXT", "LINE").size(), 4U) << "a leader per zone in passes 1 and 3";
    const auto outlines = z.on("AREA-Pline", "POLYLINE");
    ASSERT_EQ(outlines.size(), 2U);
    EXPECT_EQ(outlines[0].Coordinates().size(), 15U) << "closed by its first vertex again";
    double start = 0;
    double end = 0;
    outlines[0].GetWidth(0, start, end);
    EXPECT_DOUBLE_EQ(start, 0.3);

    const auto texts = z.on(zonetest::kSewerLayer, "TEXT");
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].TextString(), "1");
    EXPECT_TRUE(near(texts[0].InsertionPoint(), 25, 20));
    EXPECT_DOUBLE_EQ(texts[0].Height(), 0.01);
    EXPECT_EQ(texts[0].Color(), 130) << "counted in its zone";
    const auto tsewer = texts[0].GetXData("TSEWER");
    ASSERT_TRUE(tsewer.has_value());
    ASSERT_EQ(tsewer->size(), 6U);
    EXPECT_DOUBLE_EQ((*tsewer)[1].number(), 1);
    EXPECT_DOUBLE_EQ((*tsewer)[2].number(), 30);

    for (const char* layer : {"TEMP", "T-REGION", "A-REGION"})
        EXPECT_TRUE(z.on(layer, "LINE").empty()) << layer;

    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    const std::string dump = testsupport::ezdxf("dump", saved);
    EXPECT_EQ(dump.find("\"type\": \"REGION\""), std::string::npos) << "regions are not saved";
    EXPECT_NE(dump.find("{\"block\": \"Areablock\", \"color\": 0, \"flags\": 0, \"height\": 0.1, "
                        "\"insert\": [0.0, 0.3, 0.0], \"layer\": \"AREA-BLOCK\", \"prompt\": "
                        "\"Zone#\""),
              std::string::npos)
        << dump;
}

TEST(Region, sharesTheWorkedExampleAsAreasAndPopulationsOrDensities)
{
    // Sub-zones of 12000 and 8000 m2 with 120 persons each (densities 100
    // and 150) in one area zone: W1 = 120 over the lines of 100 and 300 m.
    Zones persons("zones_example.dxf");
    persons.region();
    EXPECT_DOUBLE_EQ(persons.item(1, "SEWER", 4), 0.5);
    EXPECT_DOUBLE_EQ(persons.item(2, "SEWER", 4), 1.5);
    EXPECT_DOUBLE_EQ(persons.item(1, "SEWER", 6), 60);
    EXPECT_DOUBLE_EQ(persons.item(2, "SEWER", 6), 180);
    EXPECT_DOUBLE_EQ(persons.item(1, "SEWER", 5), 0.5);
    EXPECT_DOUBLE_EQ(persons.item(2, "SEWER", 7), 0) << "no density 2";
    std::vector<std::string> den1s;
    for (const cad::Entity& b : persons.on("AREA-BLOCK", "INSERT")) {
        den1s.push_back(Zones::attribute(b, "DEN1S"));
        EXPECT_EQ(Zones::attribute(b, "DEN1"), "120");
        EXPECT_EQ(Zones::attribute(b, "ZONE"), "0") << "one region: no outer one";
    }
    EXPECT_EQ(den1s, (std::vector<std::string>{"100", "150"}));
    expectCheckedApart(persons, "zones_example.dxf");

    // The same zones with the densities written as densities.
    Zones densities("zones_example.dxf");
    auto texts = densities.on("DENSITY", "TEXT");
    texts[0].setTextString("D1=100");
    texts[1].setTextString("d1:150");
    densities.region();
    EXPECT_DOUBLE_EQ(densities.item(1, "SEWER", 4), 0.5);
    EXPECT_DOUBLE_EQ(densities.item(1, "SEWER", 6), 120);
    EXPECT_DOUBLE_EQ(densities.item(2, "SEWER", 6), 120);
}

TEST(Region, agreesWithAnIndependentComputationAndConservesTheZoneTotals)
{
    Zones z("zones_town.dxf");
    z.region();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_TRUE(z.logged("Region..."));
    // The area zone east of x 400 and north of y 150 holds no line.
    EXPECT_EQ(z.markerNumbers(), std::vector<int>{11});
    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::pythonScript("tests/site/check_zones.py",
                                        {testsupport::fixture("zones_town.dxf").string(),
                                         saved.string(), zonetest::kSewerLayer}),
              "ok\n");

    // A second run gives the same values and zone blocks.
    const double item4 = z.item(5, "SEWER", 4);
    const auto blocks = z.on("AREA-BLOCK", "INSERT").size();
    z.region();
    EXPECT_DOUBLE_EQ(z.item(5, "SEWER", 4), item4);
    EXPECT_EQ(z.on("AREA-BLOCK", "INSERT").size(), blocks);
    EXPECT_EQ(z.markerNumbers(), std::vector<int>{11});
}

TEST(Region, marksBoundaryFaultsAndZonesItCannotShareAndGoesOn)
{
    Zones z("zones_faults.dxf");
    // A numbered line on "EDIT" in the square: numbered, but no share.
    cad::Entity edit = z.d.st.cad.MdlSpace.AddLine({10, 70, 0}, {30, 70, 0});
    edit.setLayer("EDIT");
    auto maa = z.line(1).GetXData("MAA").value();
    maa[1].value = 9.0;
    edit.SetXData(maa);
    // Line 3's "MAA" group lacks item 10.
    auto short3 = z.line(3).GetXData("MAA").value();
    short3.resize(6);
    z.line(3).SetXData(short3);
    z.region();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_TRUE(z.logged("Region..."));

    const auto m = z.markers();
    std::vector<int> numbers;
    for (const auto& [number, at] : m)
        numbers.push_back(number);
    // 10: the stray line through line 1's text; 12: the stray line and the
    // two crossing lines have open ends; 13: the crossing, once from each
    // line; 11: the square without lines; 14: the square whose line has no
    // length; 15: a population in a zone of no area; 50: line 2's short
    // "SEWER" group and line 3's short "MAA" group.
    EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12, 12, 12, 13, 13, 14, 15, 50, 50}));
    zonetest::expectMarkersPlaced(z);
    EXPECT_TRUE(near(m[0].second, 25, 50));
    EXPECT_TRUE(near(m[2].second, 25, 40));
    EXPECT_TRUE(near(m[5].second, 200, 50));
    EXPECT_TRUE(near(m[6].second, 200, 50));
    EXPECT_TRUE(near(m[8].second, 700.1, 0.25));
    EXPECT_TRUE(near(m[9].second, 75, 20) || near(m[10].second, 75, 20));
    EXPECT_TRUE(near(m[9].second, 75, 80) || near(m[10].second, 75, 80));
    EXPECT_GT(m[1].second.x, 500);
    EXPECT_GT(m[7].second.x, 300);
    EXPECT_LT(m[7].second.x, 400);

    // The user's lines stay as drawn: the right side still ends 0.3 above
    // the top's end (joined to it for the run alone), and the left side drawn
    // twice stays twice, named and read once.
    bool asDrawn = false;
    int leftSides = 0;
    for (const cad::Entity& l : z.on("AREA", "LINE")) {
        asDrawn = asDrawn || near(l.EndPoint(), 100, 100.3);
        leftSides += l.StartPoint().x == 0 && l.EndPoint().x == 0 ? 1 : 0;
    }
    EXPECT_TRUE(asDrawn);
    EXPECT_EQ(leftSides, 2);
    EXPECT_TRUE(z.logged("AREA line from 0.00,100.00 to 0.00,0.00 is drawn twice, also as an "
                         "AREA line: it is read once"));

    // Its text names no line on the sewer layer: the note "A= 0" on the
    // current layer, which defining the zone block made "AREA-BLOCK".
    std::vector<std::string> notes;
    for (const cad::Entity& t : z.on("AREA-BLOCK", "TEXT"))
        if (near(t.InsertionPoint(), 20, 70))
            notes.push_back(t.TextString());
    EXPECT_EQ(notes, std::vector<std::string>{"A= 0"});

    // Lines 1 and 3 share the square (10000 m2: the right side's end joins
    // the top's); line 2 keeps its group.
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 4), 10000.0 / 60 * 30 / 10000);
    EXPECT_DOUBLE_EQ(z.item(3, "SEWER", 4), 10000.0 / 60 * 30 / 10000) << "its share all the same";
    EXPECT_EQ(z.line(2).GetXData("SEWER")->size(), 5U);
    EXPECT_EQ(z.item(2, "MAA", 10), z.item(1, "MAA", 10));
    EXPECT_DOUBLE_EQ(z.item(4, "SEWER", 4), 9.9) << "skipped";
}

TEST(Region, aZoneHoldingIslandsKeepsItsSharesWithoutThemAndEachIslandIsAZone)
{
    // A zone holding an island (a park with its own line and densities, a
    // pond joined to the boundary by a line) was taken for the outline of a
    // group of zones and skipped: its lines kept their old areas and zone
    // number, and it got no zone block. Now the zone is its outer boundary
    // less its islands.
    Zones z("zones_islands.dxf");
    z.region();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_TRUE(z.logged("Region..."));

    // West: 200 x 200 less the park's 3600 m2, over lines 1 to 5.
    double west = 0;
    for (int own : {1, 2, 3, 4, 5})
        west += z.item(own, "SEWER", 4);
    EXPECT_NEAR(west, 3.64, 1e-12);
    EXPECT_NE(z.item(1, "MAA", 10), z.item(7, "MAA", 10));
    // The park: its own 3600 m2, D1=40 and P2=30 on its line alone.
    EXPECT_DOUBLE_EQ(z.item(7, "SEWER", 4), 0.36);
    EXPECT_DOUBLE_EQ(z.item(7, "SEWER", 6), 40);
    EXPECT_NEAR(z.item(7, "SEWER", 7), 30, 0.01);
    // East: less the pond's 1600 m2, over lines 6, 8 and 9.
    EXPECT_NEAR(z.item(6, "SEWER", 4) + z.item(8, "SEWER", 4) + z.item(9, "SEWER", 4), 3.84, 1e-12);
    EXPECT_DOUBLE_EQ(z.item(10, "SEWER", 4), 9.9) << "outside every zone";

    // The pond holds no line: marker 11, and the log names its zone.
    const auto m = z.markers();
    ASSERT_EQ(z.markerNumbers(), std::vector<int>{11});
    EXPECT_GT(m[0].second.x, 600280);
    EXPECT_LT(m[0].second.x, 600320);
    const auto log = z.log();
    const auto at = std::find(log.begin(), log.end(), "No Pipe in Zone (Error #11)");
    ASSERT_NE(at, log.end());
    ASSERT_NE(at + 1, log.end());
    EXPECT_EQ((at + 1)->rfind("area zone ", 0), 0U) << *(at + 1);

    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::pythonScript("tests/site/check_zones.py",
                                        {testsupport::fixture("zones_islands.dxf").string(),
                                         saved.string(), zonetest::kSewerLayer}),
              "ok\n");
}

// The log's entries naming an outline whose lines keep their values.
std::vector<std::string> outlinesNamed(const Zones& z)
{
    std::vector<std::string> out;
    for (const std::string& entry : z.log())
        if (entry.find(" outline at ") != std::string::npos)
            out.push_back(entry);
    return out;
}

// A catchment frame drawn round zones it does not fill (a margin round
// them, a strip between them, or slivers where they were drawn 0.3 short
// of it) was taken for a zone of what they leave: its area went to the
// lines of the first zone, whose zone block stood there with the frame's
// and took its number, the line in the strip got nothing, and the slivers
// were a zone without lines (marker 11). The frame is the outline of the
// plan unless a density text stands in what is left; then it is a zone of
// what is left, with its own block, number and lines.
TEST(Region, aFrameRoundZonesItDoesNotFillIsNoZoneUnlessADensityTextStandsInWhatIsLeft)
{
    struct Case {
        const char* fixture;
        std::vector<Share> zones;
        std::vector<int> untouched;     // in no zone
        std::vector<std::string> named; // the outlines whose lines keep their values
    };
    const Case cases[] = {
        {"zones_frame.dxf",
         {{{1, 2}, 2.16}, {{3, 4}, 2.52}},
         {5, 6, 7},
         {"area outline at 700140.04,4200087.70 holds 2 zones: its 2 lines lie in no zone and "
          "keep their values: add a D1/D2/P1/P2 text inside it if it is a zone"}},
        {"zones_frame_text.dxf", {{{1, 2}, 2.16}, {{3, 4}, 2.52}, {{5, 6}, 1.32}}, {7}, {}},
        // Slivers without lines: nothing is lost there.
        {"zones_slivers.dxf", {{{1, 2}, 2.979}, {{3, 4}, 2.979}}, {}, {}},
        // A zone drawn inside the frame and holding a pond stays a zone of
        // what the pond leaves, with no density text of its own.
        {"zones_frame_pond.dxf", {{{1, 2}, 1.8}, {{3}, 4.0}, {{4}, 0.2}}, {}, {}},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << c.fixture;
        EXPECT_TRUE(z.logged("Region...")) << c.fixture;
        EXPECT_TRUE(z.markers().empty()) << c.fixture;
        EXPECT_EQ(outlinesNamed(z), c.named) << c.fixture;
        expectShares(z, c.fixture, c.zones);
        for (int own : c.untouched) {
            EXPECT_DOUBLE_EQ(z.item(own, "SEWER", 4), 9.9) << c.fixture << " line " << own;
            EXPECT_DOUBLE_EQ(z.item(own, "MAA", 10), 0) << c.fixture << " line " << own;
        }
        std::set<std::string> blockZones;
        for (const cad::Entity& b : z.on("AREA-BLOCK", "INSERT"))
            blockZones.insert(Zones::attribute(b, "ZONE"));
        EXPECT_EQ(blockZones.size(), c.zones.size()) << c.fixture;
        expectCheckedApart(z, c.fixture);
    }

    // The strip's texts give the zone of what is left its densities: D1=60
    // as a density, P2=40 as the population of its 13200 m2 (30.3 persons
    // per hectare, as its zone block holds it).
    Zones z("zones_frame_text.dxf");
    z.region();
    EXPECT_DOUBLE_EQ(z.item(5, "SEWER", 6), 60);
    EXPECT_NEAR(z.item(5, "SEWER", 7) + z.item(6, "SEWER", 7), 1.32 * 30.3, 1e-9);
}

// A frame whose sides were split where zones drawn against them touch them
// (along a stretch or at one point), and two frames sharing a side, were
// taken for zones of their margins: the margins' lines got 1.8 to 5.5 ha
// each, the frames' zone blocks stood in no zone, and the log counted
// every region ("5 Regions" for three zones). Zones drawn over the frame's
// own sides stopped "Region" with "The curves close no loop: no region
// made" and marked every overlap as a crossing. The frames are now the
// outline of the plan, the zones drawn over them are cut where they meet
// them, and the log names the zones among the regions.
TEST(Region, framesTouchedByZonesOrSharingASideAreTheOutlineOfThePlan)
{
    struct Case {
        const char* fixture;
        std::vector<Share> zones;
        std::vector<int> margin;          // lines in no zone
        std::vector<std::string> regions; // the log's counts of passes 1 to 3
        std::vector<std::string> named;   // the frames whose lines keep their values
    };
    const Case cases[] = {
        {"zones_frame_split.dxf",
         {{{1, 2}, 1.56}, {{3, 4}, 1.12}, {{5}, 0.12}},
         {6, 7, 8},
         {"5 Regions: 3 zones, 2 outlines", "4 Regions: 2 zones, 2 outlines",
          "5 Regions: 3 zones, 2 outlines"},
         // Lines 6 and 7; line 8 lies outside the frame.
         {"area outline at 730016.69,4200196.69 holds 3 zones: its 2 lines lie in no zone and "
          "keep their values: add a D1/D2/P1/P2 text inside it if it is a zone"}},
        {"zones_frames_shared.dxf",
         {{{1}, 1.92}, {{2}, 0.96}, {{3}, 3.36}},
         {4, 5, 6, 7},
         {"6 Regions: 3 zones, 3 outlines", "6 Regions: 3 zones, 3 outlines",
          "6 Regions: 3 zones, 3 outlines"},
         {"area outline at 740025.02,4200016.69 holds 2 zones: its 2 lines lie in no zone and "
          "keep their values: add a D1/D2/P1/P2 text inside it if it is a zone",
          "area outline at 740317.58,4200017.58 holds 1 zone: its 1 line lies in no zone and "
          "keeps its values: add a D1/D2/P1/P2 text inside it if it is a zone"}},
        // The frame lies on DENSITY alone: the area pass has no outline.
        {"zones_frame_edges.dxf",
         {{{1, 2}, 2.4}, {{3}, 1.5}},
         {4, 5, 6},
         {"4 Regions: 2 zones, 2 outlines", "1 Regions: 1 zone", "2 Regions: 2 zones"},
         {}},
    };
    for (const Case& c : cases) {
        Zones z(c.fixture);
        const std::size_t drawn = z.on("AREA", "LINE").size() + z.on("DENSITY", "LINE").size();
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << c.fixture;
        EXPECT_TRUE(z.logged("Region...")) << c.fixture;
        EXPECT_TRUE(z.markers().empty()) << c.fixture;
        std::vector<std::string> regions;
        for (const std::string& entry : z.log())
            if (entry.find(" Regions:") != std::string::npos)
                regions.push_back(entry);
        EXPECT_EQ(regions, c.regions) << c.fixture;
        EXPECT_EQ(outlinesNamed(z), c.named) << c.fixture;
        expectShares(z, c.fixture, c.zones);
        for (int own : c.margin) {
            for (std::size_t item : {4U, 5U, 6U, 7U})
                EXPECT_DOUBLE_EQ(z.item(own, "SEWER", item), 9.9) << c.fixture << " line " << own;
            EXPECT_DOUBLE_EQ(z.item(own, "MAA", 10), 0) << c.fixture << " line " << own;
        }
        EXPECT_EQ(z.on("AREA-BLOCK", "INSERT").size(), c.zones.size()) << c.fixture;
        if (std::string(c.fixture) == "zones_frame_edges.dxf") {
            EXPECT_EQ(z.on("AREA", "LINE").size() + z.on("DENSITY", "LINE").size(), drawn)
                << "the lines drawn over one another stay as drawn";
        }
        expectCheckedApart(z, c.fixture);
    }
}

// An edge zone shaped like a U with another zone in its notch holds that
// zone, and without a density text of its own it is taken as the outline
// of the plan: its line kept its old values and the log said nothing. It
// is now named with its line; a density text inside it makes it a zone.
TEST(Region, anOutlineHoldingLinesIsNamedWithThemAndADensityTextMakesItAZone)
{
    for (const bool text : {false, true}) {
        Zones z("zones_split.dxf");
        cad::Block& space = z.d.st.cad.MdlSpace;
        const std::vector<cad::Point> u{{200, 0, 0},   {300, 0, 0},   {300, 100, 0},
                                        {260, 100, 0}, {260, 50, 0},  {240, 50, 0},
                                        {240, 100, 0}, {200, 100, 0}, {200, 0, 0}};
        for (std::size_t i = 0; i + 1 < u.size(); ++i)
            space.AddLine(u[i], u[i + 1]).setLayer("AREA");
        space.AddLine({240, 100, 0}, {260, 100, 0}).setLayer("AREA"); // the notch's mouth
        z.addSewer(4, {210, 20, 0}, {290, 20, 0});
        z.addSewer(5, {245, 70, 0}, {255, 70, 0}); // in the notch
        if (text)
            space.AddText("D1=50", {210, 80, 0}, 2).setLayer("DENSITY");
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty());
        EXPECT_EQ(z.log().back(), "Region...");
        EXPECT_DOUBLE_EQ(z.item(5, "SEWER", 4), 0.1) << "the notch's 1000 m2";
        const std::vector<std::string> named = outlinesNamed(z);
        if (text) {
            EXPECT_TRUE(named.empty()) << named.front();
            EXPECT_DOUBLE_EQ(z.item(4, "SEWER", 4), 0.9) << "the U's 9000 m2";
            continue;
        }
        EXPECT_DOUBLE_EQ(z.item(4, "SEWER", 4), 9.9) << "kept";
        EXPECT_DOUBLE_EQ(z.item(4, "MAA", 10), 0) << "kept";
        ASSERT_EQ(named.size(), 1U);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            named.front(), m,
            std::regex(R"(area outline at (\d+\.\d\d),(\d+\.\d\d) holds 1 zone: its 1 line lies )"
                       R"(in no zone and keeps its values: add a D1/D2/P1/P2 text inside it if )"
                       R"(it is a zone)")))
            << named.front();
        const double x = std::stod(m[1]);
        const double y = std::stod(m[2]);
        EXPECT_TRUE(x > 200 && x < 300 && y > 0 && y < 100 && !(x > 240 && x < 260 && y > 50))
            << "a point of the U, outside its notch: " << named.front();
        const auto log = z.log();
        EXPECT_EQ(log[log.size() - 2], named.front()) << "named before \"Region...\"";
    }
}

TEST(Region, separateGroupsOfZonesAreEachCountedOnce)
{
    // A second rectangle split in two, drawn beside the first, with a line
    // in each half: its outline is no zone either.
    Zones z("zones_split.dxf");
    cad::Block& space = z.d.st.cad.MdlSpace;
    const std::vector<cad::Point> ring{{200, 0, 0},  {240, 0, 0},  {300, 0, 0}, {300, 50, 0},
                                       {240, 50, 0}, {200, 50, 0}, {200, 0, 0}};
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        space.AddLine(ring[i], ring[i + 1]).setLayer("AREA");
    space.AddLine({240, 0, 0}, {240, 50, 0}).setLayer("AREA");
    for (const auto& [own, x] : {std::pair{4, 210.0}, std::pair{5, 260.0}})
        z.addSewer(own, {x, 10, 0}, {x + 20, 10, 0});
    z.region();
    EXPECT_DOUBLE_EQ(z.item(4, "SEWER", 4), 0.2) << "the 2000 m2 of its part, once";
    EXPECT_DOUBLE_EQ(z.item(5, "SEWER", 4), 0.3);
    EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 4), 0.1875);
    EXPECT_DOUBLE_EQ(z.item(4, "MAA", 10), 4) << "after the outline at 3";
    EXPECT_DOUBLE_EQ(z.item(5, "MAA", 10), 5);
    EXPECT_EQ(z.on("AREA-Pline", "POLYLINE").size(), 4U);
}

TEST(Region, aLineTakesTheShareOfItsOwnTextOnly)
{
    // Line 6 has its middle in the west half and passes 0.2 beside line 2's
    // text in the east half.
    Zones z("zones_split.dxf");
    z.addSewer(6, {10, 30.2, 0}, {80, 30.2, 0});
    z.region();
    EXPECT_DOUBLE_EQ(z.item(6, "SEWER", 4), 2500.0 / 110 * 70 / 10000);
    EXPECT_DOUBLE_EQ(z.item(6, "MAA", 10), 1);
    EXPECT_DOUBLE_EQ(z.item(2, "SEWER", 4), 0.25);
    const double west = z.item(1, "SEWER", 4) + z.item(3, "SEWER", 4) + z.item(6, "SEWER", 4);
    EXPECT_NEAR(west, 0.25, 1e-15);
}

// The clearing at the start erased everything on "ERROR", the user's own
// entities with the markers of the last run.
TEST(Region, aSecondRunReplacesItsMarkersAndKeepsTheUsersEntitiesOnLayerError)
{
    Zones z("zones_faults.dxf");
    cad::Block ms = z.d.st.cad.MdlSpace;
    ms.AddLine({-50, -50, 0}, {-40, -40, 0}).setLayer("ERROR");
    ms.AddCircle({-50, -50, 0}, 3).setLayer("ERROR");
    ms.AddText("checked", {-50, -60, 0}, 2).setLayer("ERROR");
    const auto marks = [&] {
        std::vector<int> out;
        for (const cad::Entity& e : z.on("ERROR", "LINE"))
            if (e.hasXData("KULDO"))
                out.push_back(e.Color());
        std::sort(out.begin(), out.end());
        return out;
    };
    z.region();
    const std::vector<int> first = marks();
    EXPECT_FALSE(first.empty());
    z.region();
    EXPECT_EQ(marks(), first);
    EXPECT_EQ(z.on("ERROR", "LINE").size(), first.size() + 1);
    EXPECT_EQ(z.on("ERROR", "CIRCLE").size(), 1U);
    EXPECT_EQ(z.on("ERROR", "TEXT").size(), 1U);
}

TEST(Region, escEndsWithReadyAndNoLogLine)
{
    Zones z("zones_town.dxf");
    z.d.keyboard.escAtRead = 3;
    z.region();
    EXPECT_EQ(z.d.panel.StatusPane(), "Ready");
    EXPECT_EQ(z.d.panel.PBar(), 0);
    EXPECT_FALSE(z.logged("Region..."));
    EXPECT_FALSE(z.logged("Cancel"));
}

TEST(Region, aSewerLineWithoutItsNumberEndsTheCommandWithEditError)
{
    Zones z("zones_split.dxf");
    z.d.st.cad.MdlSpace.AddLine({0, -10, 0}, {20, -10, 0}).setLayer(zonetest::kSewerLayer);
    z.region();
    ASSERT_EQ(z.d.dialogs.messages.size(), 1U);
    EXPECT_EQ(z.d.dialogs.messages[0], "Edit Error");
    EXPECT_FALSE(z.logged("Region..."));
    EXPECT_TRUE(z.on(zonetest::kSewerLayer, "TEXT").empty())
        << "the texts it made for the lines before it are gone with the stopped run";
}

} // namespace

namespace {

// "P1=1e308" stopped Region with the box "Extended data real is no finite
// number", naming neither text nor place, and "D1=-5" was read without a
// word (populations of -411 in the reports). Both are named at their place,
// skipped and counted for the closing check of a design.
TEST(Region, aDensityTextOfANegativeValueOrOneTooLargeToStoreIsNamedSkippedAndCounted)
{
    struct Case {
        const char* text;
        const char* named;
        const char* counted;
    };
    const Case cases[] = {
        {"P1=1e308",
         "density text \"P1=1e308\" at 100.00,25.00 gives a value Region cannot store: Region "
         "skipped it",
         "1 density text with a value too large to store (at 100.00,25.00)"},
        {"D1=-5",
         "density text \"D1=-5\" at 100.00,25.00 gives a negative density: Region skipped it",
         "1 density text with a negative value (at 100.00,25.00)"},
        {"P1=-120",
         "density text \"P1=-120\" at 100.00,25.00 gives a negative population: Region skipped it",
         "1 density text with a negative value (at 100.00,25.00)"},
    };
    for (const Case& c : cases) {
        Zones z("zones_example.dxf");
        z.on("DENSITY", "TEXT").front().setTextString(c.text);
        z.region();
        EXPECT_TRUE(z.d.dialogs.messages.empty()) << c.text;
        EXPECT_EQ(z.log().back(), "Region...") << c.text;
        EXPECT_TRUE(z.logged(c.named)) << c.text;
        const auto found = z.d.st.run.mistakes.in(&z.d.doc());
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const model::DrawingMistake& m) {
            return m.text == c.counted;
        })) << c.text;
        // The west sub-zone without its density: 120 persons of the east's
        // 8000 m2 over both zones' 20000 m2, 30 and 90 persons.
        EXPECT_DOUBLE_EQ(z.item(1, "SEWER", 6), 30) << c.text;
        EXPECT_DOUBLE_EQ(z.item(2, "SEWER", 6), 90) << c.text;
    }
}

} // namespace
