// The connection to the drawing: working layers, project carriers and the
// reference point, the block set and the "Lastdate" stamp, checked in the
// saved drawing with an independent reader; the failures of the connection.
#include "cad/connect.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

using testsupport::DrawingState;

// Splits the text that testsupport::ezdxf gives back for a dump of `file` into lines. The tests
// below match whole lines or prefixes, so each record they check must sit on a line of its own.
std::vector<std::string> dumpOf(const std::filesystem::path& file)
{
    std::istringstream in(testsupport::ezdxf("dump", file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The dump lines that begin with `prefix`.
std::vector<std::string> starting(const std::vector<std::string>& dump, const std::string& prefix)
{
    // rfind(prefix, 0) can only match at position 0, so it tests the prefix without scanning the
    // rest of the line.
    std::vector<std::string> out;
    std::copy_if(dump.begin(), dump.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return out;
}

// Keeps the dump lines that hold `part` anywhere, for records whose leading fields vary, such as
// the TEXT entity's.
std::vector<std::string> containing(const std::vector<std::string>& dump, const std::string& part)
{
    std::vector<std::string> out;
    std::copy_if(dump.begin(), dump.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return out;
}

// Prints a real the way the dump does. Stream output leaves integral values bare, so ".0" is
// added: 10 becomes "10.0". 12.5 and 0.004 stay as printed, and a value in exponent form is left
// alone.
std::string num(double v)
{
    std::ostringstream s;
    s << v;
    std::string t = s.str();
    if (t.find('.') == std::string::npos && t.find('e') == std::string::npos)
        t += ".0";
    return t;
}

// Joins the values into DXF extended-data reals with group code 1040, separated by commas; {200,
// 0.5} gives "[1040, 200.0], [1040, 0.5]".
std::string reals(std::initializer_list<double> values)
{
    std::string out;
    for (double v : values)
        out += (out.empty() ? "[1040, " : ", [1040, ") + num(v) + "]";
    return out;
}

// A drawing with no sewer lines ends with the reference point at the origin, so the carriers below
// are expected at [0.0, 0.0, 0.0].
TEST(ConnectAcad, preparesANewDrawingWithLayersCarriersAndTheDateStamp)
{
    DrawingState d;
    const std::string name = d.doc().Name();
    ASSERT_TRUE(cad::ConnectAcad(d.st));
    EXPECT_EQ(d.st.tables.P0.x, 0);
    EXPECT_EQ(d.st.tables.P0.y, 0);
    EXPECT_EQ(d.doc().ActiveLayer().Name(), "sewer");
    const auto dump = dumpOf(d.save());

    // Every layer record, in order and with its colour; a missing, extra, reordered or recoloured
    // layer fails the comparison.
    EXPECT_EQ(starting(dump, "{\"color\""),
              (std::vector<std::string>{
                  R"({"color": 7, "layer": "0"})",
                  R"({"color": 7, "layer": "Pview"})",
                  R"({"color": 7, "layer": "EDIT"})",
                  R"({"color": 1, "layer": "sewer"})",
                  R"({"color": 6, "layer": "area"})",
                  R"({"color": 60, "layer": "subarea"})",
                  R"({"color": 60, "layer": "area-pline"})",
                  R"({"color": 5, "layer": "Den-pline"})",
                  R"({"color": 3, "layer": "area-density"})",
                  R"({"color": 7, "layer": "density"})",
                  R"({"color": 5, "layer": "Latral"})",
                  R"({"color": 7, "layer": "SHEET-index"})",
                  R"({"color": 7, "layer": "Grid"})",
                  R"({"color": 4, "layer": "POP-TXT"})",
                  R"({"color": 7, "layer": "Elevation"})",
                  R"({"color": 2, "layer": "GELV"})",
                  R"({"color": 7, "layer": "PACKAGE"})",
                  R"({"color": 7, "layer": "KULDO"})",
                  R"({"color": 7, "layer": "Error"})",
                  R"({"color": 7, "layer": "Defpoints"})", // the host's, made on saving
              }));

    const auto circles = starting(dump, R"({"center": [0.0, 0.0, 0.0], "layer": "KULDO")");
    // Eleven carrier circles, one for each diameter in the loop below, in that order.
    ASSERT_EQ(circles.size(), 11U);
    int k = 0;
    for (int dia : {20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100}) {
        // Each circle's radius is half the diameter, and its DIAMETER data starts with ten times
        // the diameter. The second value is 0.004 up to 40 and 0.002 above, so 50 gives radius
        // 25.0, then 500.0 and 0.002.
        const double mins = dia <= 40 ? 0.004 : 0.002;
        EXPECT_EQ(circles[static_cast<std::size_t>(k++)],
                  R"({"center": [0.0, 0.0, 0.0], "layer": "KULDO", "radius": )" + num(dia / 2.0)
                      + R"(, "space": "model", "type": "CIRCLE", "xdata": {"DIAMETER": [)"
                      + reals({10.0 * dia, mins, 3, 0.7, 0.013, 0, 0, 0, 2, 1}) + "]}}")
            << dia;
    }

    // Only one TEXT is made: the settings text at the origin on KULDO, which carries the data
    // checked next.
    const auto texts = containing(dump, R"("type": "TEXT")");
    ASSERT_EQ(texts.size(), 1U);
    const std::string text = texts[0];
    EXPECT_NE(text.find(R"("height": 100.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("halign": 4)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("align_point": [0.0, 0.0, 0.0])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("layer": "KULDO")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("text": "KULDO")"), std::string::npos) << text;
    // The settings data is matched as one substring, in the dump's key order. It mixes 1040 reals
    // with 1000 strings, so a changed value, type or count in any of the five entries fails the
    // match.
    const std::string xdata =
        R"("xdata": {"CRITERIA": [)" + reals({0, 0, 100, 100, 0, 0, 0, 0, 1, 0})
        + R"(, [1000, "N"], [1040, 5.0]], "INFILTRATION": [)"
        + reals({1, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 4, 1}) + R"(], "POPULATION": [)"
        + reals({1, 0, 0, 0, 0, 1, 0, 0, 0, 0.5, 4, 1}) + R"(], "RUNOFF": [)"
        + reals({0, 0, 0, 0, 0, 180, 0, 0, 0, 0.5, 4, 1})
        + R"(], "TITLE": [[1000, ""], [1000, ""], [1000, ""], [1000, "0"], [1000, "0"], )"
          R"([1000, "1"], )"
        + reals({0, 0, 0, 0.5, 4, 1}) + "]}";
    EXPECT_NE(text.find(xdata), std::string::npos) << text << "\nwanted " << xdata;

    // A single Lastdate dictionary record under the key projecttag holds the stamp as a group 2
    // string: two digits, dot, two digits, dot, four digits, then hours:minutes. It must also
    // contain the run's LastDate.
    const auto stamp = starting(dump, R"({"data")");
    ASSERT_EQ(stamp.size(), 1U);
    EXPECT_TRUE(std::regex_match(
        stamp[0], std::regex(R"(\{"data": \[\[2, "\d\d\.\d\d\.\d{4} \d\d:\d\d"\]\], )"
                             R"("dictionary": "Lastdate", "key": "projecttag"\})")))
        << stamp[0];
    EXPECT_NE(stamp[0].find(d.st.run.LastDate), std::string::npos);

    // The first six log lines record the connection steps in order, and the last records the stamp
    // just written.
    const auto log = d.panel.logLines();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (std::vector<std::string>{"Connect To the drawing window",
                                        "Connect to drawing window version 1.0 is ok", "Ok",
                                        "Drawing window version 1.0", "ActiveDocument=" + name,
                                        "Curent layer set to sewer"}));
    EXPECT_EQ(log.back(), "Last Set date : " + d.st.run.LastDate);
    // Saving a second time and auditing the file must report no errors.
    EXPECT_EQ(testsupport::ezdxf("audit", d.save("again.dxf")), "errors 0\n");
}

TEST(ConnectAcad, definesTheSixBlocksWithTheirAttributesInOrder)
{
    DrawingState d;
    ASSERT_TRUE(cad::ConnectAcad(d.st));
    // Only block-owned entities, in definition order: sheetBlock, Endblock, swd, MHB, SW and
    // IN-OUT. Any missing, added or moved entity or attribute changes the list.
    const auto blocks = starting(dumpOf(d.save()), R"({"block")");
    const std::vector<std::string> want{
        R"({"block": "sheetBlock", "color": 0, "end": [50.0, 0.0, 0.0], "layer": "sheet-index", "start": [0.0, 0.0, 0.0], "type": "LINE"})",
        R"({"block": "sheetBlock", "color": 0, "end": [0.0, 50.0, 0.0], "layer": "sheet-index", "start": [0.0, 0.0, 0.0], "type": "LINE"})",
        R"({"block": "sheetBlock", "color": 0, "flags": 0, "height": 20.0, "insert": [20.0, 20.0, 0.0], "layer": "sheet-index", "prompt": "SheetName", "style": "Standard", "tag": "NAME", "text": "*A", "type": "ATTDEF"})",
        R"({"block": "sheetBlock", "color": 0, "flags": 1, "height": 1.0, "insert": [0.0, -1.0, 0.0], "layer": "sheet-index", "prompt": "SheetLength", "style": "Standard", "tag": "LENGTH=", "text": "600", "type": "ATTDEF"})",
        R"({"block": "sheetBlock", "color": 0, "flags": 1, "height": 1.0, "insert": [0.0, -1.0, 0.0], "layer": "sheet-index", "prompt": "SheetHeight", "style": "Standard", "tag": "HEIGHT=", "text": "500", "type": "ATTDEF"})",
        R"({"block": "Endblock", "flags": 0, "height": 1.0, "insert": [0.0, 0.0, 0.0], "layer": "0", "prompt": "EndPoint", "style": "Standard", "tag": "MHNAME", "text": "End", "type": "ATTDEF"})",
        R"({"block": "Endblock", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 0.5, "type": "CIRCLE"})",
        R"({"block": "Endblock", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 1.0, "type": "CIRCLE"})",
        R"({"block": "swd", "end": [1.0, 0.0, 0.0], "layer": "0", "start": [0.0, 1.0, 0.0], "type": "LINE"})",
        R"({"block": "swd", "end": [1.0, 0.0, 0.0], "layer": "0", "start": [0.0, -1.0, 0.0], "type": "LINE"})",
        R"({"block": "swd", "end": [0.0, -1.0, 0.0], "layer": "0", "start": [0.0, 1.0, 0.0], "type": "LINE"})",
        R"({"block": "MHB", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 0.5, "type": "CIRCLE"})",
        R"({"block": "SW", "flags": 0, "height": 1.0, "insert": [0.0, 1.0, 0.0], "layer": "0", "prompt": "Diameter", "style": "Standard", "tag": "DIA", "text": "", "type": "ATTDEF"})",
        R"({"block": "SW", "flags": 0, "height": 1.0, "insert": [0.0, -1.0, 0.0], "layer": "0", "prompt": "Slope", "style": "Standard", "tag": "SLOPE", "text": "", "type": "ATTDEF"})",
        R"({"block": "SW", "flags": 0, "height": 1.0, "insert": [0.0, -2.0, 0.0], "layer": "0", "prompt": "Length", "style": "Standard", "tag": "LENGTH", "text": "", "type": "ATTDEF"})",
        R"({"block": "SW", "end": [0.0, -1.0, 0.0], "layer": "0", "start": [0.0, 1.0, 0.0], "type": "LINE"})",
        R"({"block": "IN-OUT", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 0.5, "type": "CIRCLE"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, 2.0, 0.0], "layer": "0", "prompt": "Diameter", "style": "Standard", "tag": "DIA", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, 1.0, 0.0], "layer": "0", "prompt": "Slope", "style": "Standard", "tag": "SLOPE", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, -1.0, 0.0], "layer": "0", "prompt": "INV.EL", "style": "Standard", "tag": "INV", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, -2.0, 0.0], "layer": "0", "prompt": "AREA1", "style": "Standard", "tag": "AREA1", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, -3.0, 0.0], "layer": "0", "prompt": "AREA2", "style": "Standard", "tag": "AREA2", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, -4.0, 0.0], "layer": "0", "prompt": "Pop1", "style": "Standard", "tag": "P1", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "flags": 0, "height": 1.0, "insert": [0.0, -5.0, 0.0], "layer": "0", "prompt": "Pop2", "style": "Standard", "tag": "P2", "text": "", "type": "ATTDEF"})",
        R"({"block": "IN-OUT", "end": [1.0, 0.0, 0.0], "layer": "0", "start": [0.0, 1.0, 0.0], "type": "LINE"})",
    };
    EXPECT_EQ(blocks, want);
}

// Where the carriers of a drawing without them go: beyond the start points of
// its first 100 lines, from the reference point the run holds.
TEST(ConnectAcad, placesNewCarriersBeyondTheFirstHundredLines)
{
    struct Line {
        cad::Point start;
        cad::Point end;
    };
    struct Case {
        const char* what;
        cad::Point p0;
        std::vector<Line> lines;
        cad::Point want;
    };
    std::vector<Line> many;
    for (int i = 0; i < 100; ++i)
        many.push_back({{double(i), double(i), 0}, {0, 0, 0}});
    many.push_back({{5000, 7000, 0}, {0, 0, 0}}); // the 101st
    // Taking the lines in turn, each start beyond the current coordinate moves it to that start
    // plus 500. Worked example: x goes 0 -> 600 (100) -> 1400 (900); y goes 0 -> 550 (50), and 20
    // then changes nothing. With many lines, (0, 0) does not move it, (1, 1) moves it to 501, and
    // later starts up to 99 stay below.
    const std::vector<Case> cases{
        {"worked example",
         {0, 0, 0},
         {{{100, 50, 0}, {0, 0, 0}}, {{900, 20, 0}, {5, 5, 0}}},
         {1400, 550, 0}},
        {"negative starts", {0, 0, 0}, {{{-100, -50, 0}, {10, 10, 0}}}, {0, 0, 0}},
        {"from the point the run holds", {2000, 0, 0}, {{{100, 50, 0}, {0, 0, 0}}}, {2000, 550, 0}},
        {"only the first 100 lines", {0, 0, 0}, many, {501, 501, 0}},
    };
    // A fresh drawing for each case; the lines go on the sewer layer before connecting.
    for (const Case& c : cases) {
        DrawingState d;
        d.st.tables.P0 = c.p0;
        for (const Line& l : c.lines)
            d.st.cad.MdlSpace.AddLine(l.start, l.end).setLayer("sewer");
        ASSERT_TRUE(cad::ConnectAcad(d.st)) << c.what;
        EXPECT_EQ(d.st.tables.P0.x, c.want.x) << c.what;
        EXPECT_EQ(d.st.tables.P0.y, c.want.y) << c.what;
        const auto circles = d.st.cad.MdlSpace.entities();
        // The first circle in model space is a new carrier, placed at the reference point just
        // computed.
        const auto first = std::find_if(circles.begin(), circles.end(), [](const auto& e) {
            return e.EntityName() == "AcDbCircle";
        });
        ASSERT_NE(first, circles.end());
        EXPECT_EQ(first->Center().x, c.want.x) << c.what;
        EXPECT_EQ(first->Center().y, c.want.y) << c.what;
    }
}

TEST(ConnectAcad, takesTheReferencePointFromAnExistingCarrierAndAddsOnlyTheMissingBlocks)
{
    // The fixture already has its carriers, so the reference point comes from its circle and its
    // stamp is read back instead of being written anew; z is not taken from the drawing.
    DrawingState d(testsupport::fixture("dxf/r2000_network.dxf"));
    d.st.tables.P0 = {5, 5, 7};
    ASSERT_TRUE(cad::ConnectAcad(d.st));
    EXPECT_EQ(d.st.tables.P0.x, 1400);
    EXPECT_EQ(d.st.tables.P0.y, 550);
    EXPECT_EQ(d.st.tables.P0.z, 7) << "z keeps its value";
    // The stamp already in the drawing becomes the run's LastDate exactly as stored, in a format
    // unlike the one a new stamp gets.
    EXPECT_EQ(d.panel.logLines().back(), "Last Set date : 12/05/2024 10:3");
    EXPECT_EQ(d.st.run.LastDate, "12/05/2024 10:3");

    const auto saved = d.save();
    const auto dump = dumpOf(saved);
    // The settings text, the circle and the complete blocks are not made again. Endblock has its
    // three entities once, while IN-OUT keeps four entities instead of the nine a new definition
    // has.
    EXPECT_TRUE(containing(dump, R"("type": "TEXT", "xdata")").empty()) << "no settings text made";
    EXPECT_EQ(containing(dump, R"("layer": "KULDO", "radius")").size(), 1U) << "no circle made";
    EXPECT_EQ(starting(dump, R"({"block": "Endblock")").size(), 3U);
    EXPECT_EQ(starting(dump, R"({"block": "IN-OUT")").size(), 4U)
        << "the drawing's own IN-OUT is kept as it was";
    EXPECT_EQ(containing(dump, R"("color": 1, "layer": "sewer")").size(), 1U)
        << "the existing sewer layer is used";

    // Everything the fixture had is still there.
    const auto before = dumpOf(testsupport::fixture("dxf/r2000_network.dxf"));
    // Connecting must not remove or change anything: each line of the fixture's own dump must
    // appear unchanged in the new one.
    for (const std::string& line : before)
        EXPECT_NE(std::find(dump.begin(), dump.end(), line), dump.end()) << line;
}

TEST(ConnectAcad, aSecondConnectionMakesNothingNewAndResetsTheLayerColours)
{
    DrawingState d;
    ASSERT_TRUE(cad::ConnectAcad(d.st));
    const auto first = dumpOf(d.save("first.dxf"));
    const std::string stamp = d.st.run.LastDate;
    // Colours are changed between runs; the second connection must set them back, because its dump
    // is compared whole with the first.
    d.doc().Layers().Item("area").setColor(33);
    d.doc().Layers().Item("GELV").setColor(9);
    // Clearing the log box makes back() the second run's last line, which must repeat the first
    // stamp rather than a new one.
    d.panel.setLogBox("");

    ASSERT_TRUE(cad::ConnectAcad(d.st));
    EXPECT_EQ(dumpOf(d.save("second.dxf")), first);
    EXPECT_EQ(d.panel.logLines().back(), "Last Set date : " + stamp);
    EXPECT_TRUE(d.dialogs.messages.empty()) << "the set TEST3 is made again without a message";
}

TEST(ConnectAcad, withoutAHostOrADrawingShowsWhatToOpenAndStops)
{
    DrawingState d;
    // Without a host, the connection stops after its first log line, before any layer is made.
    d.st.cad.host = nullptr;
    EXPECT_FALSE(cad::ConnectAcad(d.st));
    EXPECT_EQ(
        d.dialogs.messages,
        std::vector<std::string>{"The drawing window is closed: start KULDO again to open it"});
    EXPECT_EQ(d.panel.logLines(), std::vector<std::string>{"Connect To the drawing window"});
    EXPECT_FALSE(d.doc().Layers().exists("sewer"));

    // A host with no drawing open gives two messages instead.
    cad::Application empty;
    d.st.cad.host = &empty;
    d.dialogs.messages.clear();
    EXPECT_FALSE(cad::ConnectAcad(d.st));
    EXPECT_EQ(d.dialogs.messages,
              (std::vector<std::string>{
                  "No drawing is open in the drawing window\n Please open exist or new file",
                  "Please open a drawing in the drawing window (File > Open or File > New), "
                  "then click \"Start\""}));
}

} // namespace
