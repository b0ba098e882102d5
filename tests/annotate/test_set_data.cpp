// "Set Data" through its button on plan.dxf after "Start", "Get Data" and
// "Solve": the texts of every line where the line's geometry puts them, the
// depth colours, the "IN-OUT" block of the outlet, the carriers written
// again, a second run, a line no longer where the table says, Esc, and
// "Get Data" reading back what was written.
#include "annotate/messages.h"
#include "model/numtext.h"
#include "plan_fixture.h"
#include "platform/cad/block.h"

#include "model/rows.h"
#include "town_generator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

using namespace plantest;

// The texts of `layer` whose string is `text`.
std::vector<std::string> textsOf(const View& v, const std::string& layer, const std::string& text)
{
    std::vector<std::string> out;
    for (const std::string& e : v.texts(layer))
        if (View::tail(e) == text)
            out.push_back(e);
    return out;
}

// A text of `layer` with string `text` stands at (x, y), `height` high and
// turned by `rotation` degrees.
void expectText(const View& v, const std::string& layer, const std::string& text, double x,
                double y, double rotation, double height)
{
    for (const std::string& e : textsOf(v, layer, text)) {
        const auto [tx, ty] = xy(View::word(e, 3));
        if (std::abs(tx - x) > 1e-4 || std::abs(ty - y) > 1e-4)
            continue;
        EXPECT_NEAR(number(View::word(e, 4)), height, 1e-6) << text;
        EXPECT_NEAR(number(View::word(e, 5)), rotation, 1e-3) << text;
        return;
    }
    ADD_FAILURE() << "no text " << text << " on " << layer << " at " << x << "," << y;
}

std::string num(double x) { return model::numText(x); }

TEST_F(PlanTest, setDataWritesTheTextsOfEveryLineWhereItsGeometryPutsThem)
{
    solve();
    click("Command18");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_TRUE(logged("Active Document =plan.dxf"));
    EXPECT_EQ(panel.logLines().back(), "Set data...");
    const View v = view();

    // The diagonal (0,0)-(10,10): its texts across the line at the midpoint.
    const model::SewerLine& d = line(kDiagonal);
    const double r45 = 45 * 3.14159 / 180 * 180 / M_PI; // the program's pi, saved in degrees
    const double slope = model::roundHalfEven(d.Slope * 10000.0) / 10;
    const double grow = 1 + d.Dia / 10000.0;
    expectText(v, "LATRAL", "A", 8.5299, 1.45884, r45, 1.5);
    expectText(v, "out-Dia", "%%C" + model::singleText(d.Dia), 4.29402, 5.70823, r45, 1.1);
    const double nx = -std::sin(std::atan(1.0) + 3.14), ny = std::cos(std::atan(1.0) + 3.14);
    expectText(v, "out-Slope", "S=" + num(slope), 5 + 3.2 * nx, 5 + 3.2 * ny, r45, grow);
    expectText(v, "out-Len", "L=14.14", 5 + 1.8 * nx, 5 + 1.8 * ny, r45, grow);
    expectText(v, "MH-TEXT", "M1                  ", 0, 0, 0, 1);
    expectText(v, "Cordinate", "X=0.00", 4, 4, 0, 1.5);
    expectText(v, "Cordinate", "Y=0.00", 4, 2, 0, 1.5);
    const double depth = model::roundTo(static_cast<double>(d.GrUp) - d.InvUp, 2);
    expectText(v, "OUT-TEXT", "h=" + num(depth), -2, -4, 0, d.Dia / 10000.0 + 1.05);
    EXPECT_EQ(line(kDiagonal).Latral.trimmed(), "A");
    EXPECT_EQ(line(kDiagonal).Latral.str()[0], 'A') << "the table's lateral loses its blank";

    // Straight down (270 degrees): turned by 90 degrees, the lateral to the right of it.
    const double down = 3 * 3.14159 / 2;
    expectText(v, "LATRAL", "A", 10 - 5 * std::sin(down), -15 + 5 * std::cos(down),
               90 * 3.14159 / M_PI, 1.5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(textsOf(v, "out-Dia", "%%C" + model::singleText(line(i).Dia)).size() >= 1, true)
            << i;
        EXPECT_EQ(textsOf(v, "MH-TEXT", line(i).From.str()).size(), 1U) << i;
    }
    EXPECT_EQ(v.texts("out-Dia").size(), 5U);
    EXPECT_EQ(v.texts("OUT-TEXT").size(), 5U) << "the old text of the layer is gone";
    EXPECT_EQ(v.texts("MH-TEXT").size(), 5U) << "so are the other texts on MH-TEXT";
    // Drawn right to left and down (225 degrees): upright at 45 degrees.
    const auto left = textsOf(v, "LATRAL", "B");
    ASSERT_EQ(left.size(), 1U);
    EXPECT_NEAR(number(View::word(left[0], 5)), r45, 1e-3);

    // One "IN-OUT" at the end of the outlet with the line's values.
    const auto blocks = v.with("insert", 1, "IN-OUT");
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_EQ(View::word(blocks[0], 2), "OUT-TEXT");
    EXPECT_EQ(View::word(blocks[0], 4), "90,-40");
    const model::SewerLine& o = line(kOutlet);
    const model::LineCalc& c = calc(kOutlet);
    using model::singleText;
    EXPECT_EQ(View::tail(blocks[0]),
              "DIA=" + singleText(o.Dia) + ";SLOPE=" + singleText(o.Slope)
                  + ";INV=" + singleText(o.InvDown) + ";AREA1=" + singleText(c.Area1Tot)
                  + ";AREA2=" + singleText(c.Area2Tot) + ";P1=" + singleText(c.Pop1Tot)
                  + ";P2=" + singleText(c.Pop2Tot));
    EXPECT_EQ(singleText(c.Area1Tot), "8");

    // The carriers: one circle per diameter row and the settings text.
    EXPECT_EQ(v.with("circle", 1, "KULDO").size(), static_cast<std::size_t>(st.tables.nDia));
    EXPECT_EQ(v.texts("KULDO").size(), 1U);
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
}

TEST_F(PlanTest, depthTextsTakeTheColourOfTheirBandAndNoneIsWrittenWithoutInvert)
{
    solve();
    // depth (m) -> colour; an invert of 0 gives no depth text.
    const std::vector<std::pair<double, std::string>> cases{
        {1.5, "6"}, {2, "6"}, {3, "5"}, {4, "4"}, {5, "3"}, {6, "2"}, {6.01, "1"}, {8, "1"}};
    for (std::size_t first = 0; first < cases.size(); first += 4) {
        for (int i = 1; i <= 4; ++i) {
            const auto& [depth, colour] = cases[first + static_cast<std::size_t>(i) - 1];
            line(i).InvUp = 90;
            line(i).GrUp = static_cast<float>(90 + depth);
        }
        line(kUp).InvUp = 0;
        click("Command18");
        const View v = view();
        ASSERT_EQ(v.texts("OUT-TEXT").size(), 4U) << "none for the line without invert";
        for (int i = 1; i <= 4; ++i) {
            const auto& [depth, colour] = cases[first + static_cast<std::size_t>(i) - 1];
            const auto t = textsOf(v, "OUT-TEXT", "h=" + num(depth));
            ASSERT_EQ(t.size(), 1U) << depth;
            EXPECT_EQ(View::word(t[0], 2), colour) << depth;
        }
    }
}

TEST_F(PlanTest, aSecondRunLeavesOneSetAndGetDataReadsTheSameDesignBack)
{
    solve();
    const model::Tables before = st.tables;
    const model::Settings settings = st.settings;
    // Line 2 is no longer where the table says (1 unit off): its data stays.
    line(kLeftDown).X1 += 1;
    const auto oldSewer = ent(kLeftDown).GetXData("SEWER");
    click("Command18");
    const View first = view("first.dxf");
    click("Command18");
    const View second = view("second.dxf");
    EXPECT_EQ(first.entries, second.entries);
    EXPECT_EQ(second.with("insert", 1, "IN-OUT").size(), 1U);
    EXPECT_EQ(second.texts("LATRAL").size(), 5U);
    EXPECT_EQ(ent(kLeftDown).GetXData("SEWER")->size(), oldSewer->size());
    EXPECT_EQ(ent(kLeftDown).GetXData("SEWER")->at(9).number(), 0) << "item 9 as it was";
    EXPECT_EQ(textsOf(second, "out-Dia", "%%C0").size(), 1U) << "its texts follow its data";
    // The design of the outlet as the drawing now holds it.
    const auto asbuilt = ent(kDown).GetXData("asbilt");
    ASSERT_TRUE(asbuilt.has_value());
    EXPECT_EQ(asbuilt->at(9).number(), static_cast<double>(line(kDown).Dia));
    EXPECT_EQ(asbuilt->at(1).text(), "OLD-UP  ");

    click("Command16");
    EXPECT_EQ(st.tables.nDia, before.nDia);
    for (int r = 1; r <= before.nDia; ++r) {
        EXPECT_EQ(st.tables.DiaTab[r].Dia, before.DiaTab[r].Dia) << r;
        EXPECT_EQ(st.tables.DiaTab[r].Mins, before.DiaTab[r].Mins) << r;
    }
    EXPECT_EQ(st.settings.LPCD1, settings.LPCD1);
    EXPECT_EQ(st.settings.CValu, settings.CValu);
    EXPECT_EQ(st.settings.InfiltOption, settings.InfiltOption);
    for (int i : {kDiagonal, kDown, kOutlet, kUp}) {
        EXPECT_EQ(line(i).Dia, before.Lines[i].Dia) << i;
        EXPECT_EQ(line(i).Slope, before.Lines[i].Slope) << i;
    }
}

TEST_F(PlanTest, setDataReplacesItsOutletBlocksThatGetDataMovedToTheSewerLayer)
{
    solve();
    click("Command18");
    click("Command16");
    const View moved = view("moved.dxf");
    const auto outlets = moved.with("insert", 1, "IN-OUT");
    ASSERT_EQ(outlets.size(), 1U);
    EXPECT_NE(View::upper(View::word(outlets[0], 2)), "OUT-TEXT") << "Get Data moved it";

    click("Command12");
    click("Command18");
    const View again = view("again.dxf");
    const auto blocks = again.with("insert", 1, "IN-OUT");
    ASSERT_EQ(blocks.size(), 1U) << "one block per outlet after two runs";
    EXPECT_EQ(View::word(blocks[0], 2), "OUT-TEXT");
}

TEST_F(PlanTest, setDataDefinesAMissingOutletBlockAndStopsOnEscBeforeIt)
{
    solve();
    doc.Blocks().Item("IN-OUT").Delete();
    click("Command18");
    View v = view();
    EXPECT_EQ(v.with("insert", 1, "IN-OUT").size(), 1U);
    EXPECT_EQ(v.with("block", 1, "IN-OUT").size(), 9U) << "circle, seven attributes, line";

    keyboard.escAtRead = keyboard.reads + 1;
    click("Command18");
    v = view("esc.dxf");
    EXPECT_TRUE(v.with("insert", 1, "IN-OUT").empty()) << "no block left without its values";
    EXPECT_EQ(panel.StatusPane(), "Ready");
    EXPECT_NE(panel.logLines().back(), "Set data...");
}

TEST_F(PlanTest, aLineWhoseEntityIsGoneIsPassedOverAndNoTablesChangeNothing)
{
    click("Command10");
    click("Command18");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], annotate::kNoLinesInTables);
    EXPECT_EQ(view("untouched.dxf").texts("MH-TEXT").size(), 1U);

    click("Command16");
    click("Command12");
    ent(kDiagonal).Erase();
    click("Command18");
    EXPECT_TRUE(logged("Set Data: line passed over, its drawing entity is gone"));
    EXPECT_TRUE(logged("sewer line 1 (M1 - M2)"));
    EXPECT_EQ(view().texts("out-Dia").size(), 4U);
}

// A town of more lines than the command gathers texts for at once: each
// line's texts stand once on their layers, none lost or doubled where one
// batch of texts ends and the next begins, and the layer active before is
// active again.
TEST(SetDataOnATown, everyLineHasItsTextsOnceAcrossTheBatchesTheyAreAddedIn)
{
    testsupport::Program p;
    const std::filesystem::path scratch = testsupport::scratchDir();
    bench::TownOptions o;
    o.lines = 4400;
    o.mhTextEvery = 2;
    bench::writeTown(scratch / "town.dxf", o);
    cad::Document& doc = p.host.Documents().Open(scratch / "town.dxf");
    for (const char* command : {"Command10", "Command16", "Command12"})
        p.click(command);
    const model::Tables& t = p.st.tables;
    ASSERT_GT(t.nL, 4096 + 100) << "lines of more than one batch";
    ASSERT_EQ(p.st.run.Solved, 2);
    const std::string active = doc.ActiveLayer().Name();
    p.click("Command18");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(doc.ActiveLayer().Name(), active);

    doc.SaveAs(scratch / "set-data.dxf");
    const testsupport::ViewEntries v =
        testsupport::viewEntries("tests/annotate/plan_view.py", scratch / "set-data.dxf");
    std::map<std::string, std::vector<std::string>> texts; // by layer (upper case)
    for (const std::string& e : v.of("text"))
        texts[View::upper(View::word(e, 1))].push_back(View::tail(e));
    const auto n = static_cast<std::size_t>(t.nL);
    std::size_t deep = 0;
    std::vector<std::string> lengths;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        deep += l.InvUp != 0 ? 1 : 0;
        lengths.push_back("L=" + num(model::roundTo(l.Length, 2)));
    }
    const struct {
        const char* layer;
        const char* start;
        std::size_t count;
    } kLayers[] = {{"OUT-TEXT", "h=", deep}, {"LATRAL", "", n},     {"OUT-DIA", "%%C", n},
                   {"OUT-SLOPE", "S=", n},   {"OUT-LEN", "L=", n},  {"MH-TEXT", "", n},
                   {"CORDINATE", "", 2 * n}};
    for (const auto& c : kLayers) {
        const std::vector<std::string>& on = texts[c.layer];
        EXPECT_EQ(on.size(), c.count) << c.layer;
        EXPECT_EQ(std::count_if(on.begin(), on.end(),
                                [&](const std::string& s) { return s.starts_with(c.start); }),
                  static_cast<std::ptrdiff_t>(on.size()))
            << c.layer;
    }
    std::vector<std::string> written = texts["OUT-LEN"];
    std::sort(written.begin(), written.end());
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(written, lengths);
}

} // namespace
