#include "zone_fixture.h"

#include <gtest/gtest.h>

namespace {

using zonetest::near;
using zonetest::Zones;

// Item 1 of the "PACKAGE" data of each sewer line 1..9.
std::vector<std::string> packageNames(Zones& z)
{
    std::vector<std::string> names;
    for (int own = 1; own <= 9; ++own)
        names.push_back(z.text(own, "PACKAGE", 1));
    return names;
}

const std::vector<std::string> kExpected{
    " North=1", // middle in A: the first name text, all after the first "="
    "South",    // in A and in B: the old-style polyline comes last
    "South",    //
    " North=1", // both ends outside A, the middle inside
    "0",        // one end in A, the middle in no package
    "*",        // C holds no text: its lines unnamed at once
    "*",        // D holds a text that names nothing
    "0",        // passes 0.3 beside line 1's middle, its own in no package
    "0",        //
};

TEST(SetPackage, givesEveryLineThePackageHoldingItsMiddle)
{
    Zones z("packages.dxf");
    z.setPackage();
    EXPECT_TRUE(z.d.dialogs.messages.empty());
    EXPECT_EQ(packageNames(z), kExpected);
    for (int own = 1; own <= 9; ++own) {
        const auto group = z.line(own).GetXData("PACKAGE");
        ASSERT_EQ(group->size(), 21U);
        EXPECT_EQ(group->back().text(), "0");
    }
    EXPECT_EQ(z.log().back(), "Set Package...");

    // Markers 210 at the starts of the unnamed lines.
    const auto m = z.markers();
    ASSERT_EQ(m.size(), 2U);
    EXPECT_EQ(m[0].first, 210);
    EXPECT_TRUE(near(m[0].second, 320, 50));
    EXPECT_TRUE(near(m[1].second, 520, 50));

    // The placeholder in C only; the name texts that named a package in 110.
    const auto placeholders = z.on("package", "TEXT");
    std::vector<std::pair<std::string, int>> texts;
    for (const cad::Entity& t : placeholders)
        texts.emplace_back(t.TextString(), t.Color());
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, int>>{{"pack= North=1", 110},
                                                               {"Pack=Second", 256},
                                                               {"Pack=South", 110},
                                                               {"Package D", 256},
                                                               {"Pack=*", 256}}));
    EXPECT_GT(placeholders.back().InsertionPoint().x, 300);
    EXPECT_LT(placeholders.back().InsertionPoint().x, 330);

    EXPECT_TRUE(z.on(zonetest::kSewerLayer, "TEXT").empty()) << "markers and other texts erased";
    EXPECT_TRUE(z.on("temp", "LINE").empty());

    const auto saved = z.d.save();
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    const std::string dump = testsupport::ezdxf("dump", saved);
    EXPECT_NE(dump.find("\"PACKAGE\": [[1000, \" North=1\"], [1000, \"0\"], [1000, \"0\"]"),
              std::string::npos)
        << dump;

    // A second run, the placeholder now in C, names the lines the same.
    z.setPackage();
    EXPECT_EQ(packageNames(z), kExpected);
    EXPECT_EQ(z.on("package", "TEXT").size(), 5U);
}

// Package polylines written mirrored (extrusion 0,0,-1) were read in their
// own coordinates, on the other side of the y axis: every line's middle lay
// in no package. The mirrored twin of the drawing names its lines as the
// plain one does, and puts the placeholder where it stands on the screen.
TEST(SetPackage, aDrawingWrittenMirroredNamesTheLinesAsItsPlainTwin)
{
    Zones z("packages_mirrored.dxf");
    z.setPackage();
    EXPECT_EQ(packageNames(z), kExpected);
    const auto placeholders = z.on("package", "TEXT");
    EXPECT_GT(placeholders.back().InsertionPoint().x, 300);
    EXPECT_LT(placeholders.back().InsertionPoint().x, 330);
}

// A package polyline drawn in a tilted plane (its normal not along z) was
// read, in silence, as the polygon the plan shows of it: line 9, standing in
// that polygon, took its name "Tilted". It is named where the plan shows it,
// with its reason, and read as no package. What "Set Package" leaves unread
// chooses which lines a design takes, not how it designs them: it is named
// only, as the rest of what the layer holds unread is, and the closing check
// of a design does not count it.
TEST(SetPackage, aPolylineOutOfPlanIsNamedAtItsPlaceAndNotRead)
{
    const std::string unread = "1 polyline on Package is not read as packages and their names: "
                               "drawn in another plane than the drawing's; draw packages in plan "
                               "(at 180.00,-10.00)";
    Zones plain("packages.dxf");
    plain.setPackage();
    Zones z("packages_tilted.dxf");
    z.setPackage();
    std::vector<std::string> log = z.log();
    const auto at = std::find(log.begin(), log.end(), unread);
    ASSERT_NE(at, log.end()) << unread;
    log.erase(at);
    EXPECT_EQ(log, plain.log());
    EXPECT_EQ(packageNames(z), kExpected);
    EXPECT_EQ(z.markers(), plain.markers());
    EXPECT_EQ(z.on("package", "TEXT").size(), plain.on("package", "TEXT").size() + 1)
        << "the name text in the tilted polyline, and no placeholder";
    EXPECT_EQ(z.findings(), plain.findings());
    EXPECT_TRUE(z.findings().empty());
}

// A package's arcs were read as their chords: the lines in a lobe bulged out
// of the outline got "0" and those in a bite cut into it the package's name,
// without a word. The outline is read as drawn, as a zone's is, and the
// mirrored twin of the drawing names every line alike.
TEST(SetPackage, followsTheArcsOfAPackageAsDrawn)
{
    std::vector<std::string> expected;
    for (const char* name : {"Lobe", "0", "Lobe", "0"}) // lobe, bite, inside, outside
        expected.insert(expected.end(), 10, name);
    for (const char* drawing : {"packages_curved.dxf", "packages_curved_mirrored.dxf"}) {
        SCOPED_TRACE(drawing);
        Zones z(drawing);
        z.setPackage();
        std::vector<std::string> names;
        for (int own = 1; own <= 40; ++own)
            names.push_back(z.text(own, "PACKAGE", 1));
        EXPECT_EQ(names, expected);
        EXPECT_EQ(z.log(), (std::vector<std::string>{"Set Package..."}));
        EXPECT_TRUE(z.markers().empty());
        const auto saved = z.d.save();
        EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    }
}

TEST(SetPackage, escEndsWithReadyAndNoLogLine)
{
    Zones z("packages.dxf");
    z.d.keyboard.escAtRead = 1;
    z.setPackage();
    EXPECT_EQ(z.d.panel.StatusPane(), "Ready");
    EXPECT_FALSE(z.logged("Set Package..."));
    EXPECT_EQ(z.text(1, "PACKAGE", 1), "old") << "nothing half-written: the packages as they were";
}

} // namespace

namespace {

// Name texts written mirrored (extrusion 0,0,-1, at (-x, y) of their own
// plane, as CAD programs write a mirrored drawing) lay in no package where
// their own coordinates put them: every package was unnamed. The drawing
// with its texts written mirrored (packages_named_texts_mirrored.dxf:
// packages.dxf with room for its names to read backwards) names the lines
// and colours the texts as its plain twin does, with the same log: it saves
// what its twin saves, as an independent reader reads it.
TEST(SetPackage, nameTextsWrittenMirroredNameTheLinesAsTheirPlainTwins)
{
    Zones plain("packages_named.dxf");
    plain.setPackage();
    EXPECT_EQ(packageNames(plain), kExpected);
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Zones mirrored("packages_named_texts_mirrored.dxf");
    mirrored.setPackage();
    EXPECT_EQ(packageNames(mirrored), kExpected);
    EXPECT_EQ(mirrored.log(), plain.log());
    EXPECT_EQ(testsupport::sortedDump(mirrored.d.save()), plainSaved);
}

} // namespace
