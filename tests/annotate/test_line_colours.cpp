// " C INV", "Asbuilt- dia" and "Color Zone" clicked on annotate.dxf after
// "Start", the saved drawing read back with python3-ezdxf: the colour of
// every line by its own data, the log, and nothing changed but colours.
#include "annotate_fixture.h"

#include "platform/cad/document.h"
#include "platform/cad/selection.h"

namespace {

using annotatetest::lineColours;
using annotatetest::Lines;
using annotatetest::withoutColour;

// The lines of annotate.dxf in drawing order: nine on SEWER (the last
// without an invert), the eighth of them... see make_annotate_dxf.py.
const std::vector<int> kUntouched(11, 7);

// Every entry of a saved drawing but for the colours of its lines.
std::vector<std::string> shapes(const testsupport::ViewEntries& v)
{
    std::vector<std::string> out;
    for (const std::string& e : v.entries)
        out.push_back(testsupport::ViewEntries::word(e, 0) == "line" ? withoutColour(e) : e);
    return out;
}

TEST(CInv, coloursEachLineByItsInvertInFiveMetreBandsAboveTheBase)
{
    Lines d;
    const auto before = shapes(d.saved("before.dxf"));
    d.panel.setText("Text3", "100");
    d.click("Command40");
    const auto after = d.saved();
    // 100, 100.01, 105, 105.01, 130, 130.01, 98.6, 120; 110 on EDIT, 90 on
    // sewer1; the last line has no invert and keeps its colour.
    EXPECT_EQ(lineColours(after), (std::vector<int>{21, 151, 151, 6, 2, 1, 21, 4, 6, 21, 7}));
    EXPECT_EQ(shapes(after), before) << "colours only";
    const auto log = d.logLines();
    const std::vector<std::string> expected{"Min Inv.el=90",
                                            "Max Inv.el=130.01",
                                            "color=21 for inv <= 100",
                                            "color=151 for  100inv <=105",
                                            "color=6 for  105 => Inv < 110",
                                            "color=5 for  110 => Inv < 115",
                                            "color=4 for 115 => Inv < 120",
                                            "color=3 for 120 => Inv < 125",
                                            "color=2 for  125 => Inv < 130",
                                            "color=1 for inv > 130",
                                            "1 line without upstream invert level (\"SEWER\" "
                                            "item 14): colour kept"};
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<long>(expected.size()), log.end()),
              expected);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(CInv, readsTheBaseByItsLeadingNumber)
{
    const struct {
        const char* text;
        std::vector<int> colours;
    } cases[] = {
        {"98.6abc", {151, 151, 6, 6, 1, 1, 21, 3, 5, 21, 7}},
        {"", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7}},
    };
    for (const auto& c : cases) {
        Lines d;
        d.panel.setText("Text3", c.text);
        d.click("Command40");
        EXPECT_EQ(lineColours(d.saved()), c.colours) << c.text;
        EXPECT_TRUE(d.logged(c.text[0] ? "color=21 for inv <= 98.6" : "color=21 for inv <= 0"));
    }
}

// With a line in the tables, the lowest and highest invert start from its
// upstream invert.
TEST(CInv, theLowestAndHighestStartFromLineOneOfTheTables)
{
    Lines d;
    d.st.tables.Lines.resize(2);
    d.st.tables.nL = 1;
    d.st.tables.Lines[1].InvUp = 80.5F;
    d.click("Command40");
    EXPECT_TRUE(d.logged("Min Inv.el=80.5"));
    EXPECT_TRUE(d.logged("Max Inv.el=130.01"));
}

TEST(AsbuiltDia, comparesTheDesignWithTheAsbuiltDiameter)
{
    Lines d;
    const auto before = shapes(d.saved("before.dxf"));
    d.click("Command42");
    const auto after = d.saved();
    // equal, design larger, design smaller, no "asbilt", as-built 0, no
    // "asbilt" ... (EDIT and sewer1 included)
    EXPECT_EQ(lineColours(after), (std::vector<int>{1, 21, 151, 6, 6, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(shapes(after), before) << "colours only";
    const auto log = d.logLines();
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Asbuilt Dia Compare", "if Dia>asbuilt color=21 ",
                                        "if Dia<asbilt  color=151  color=6 and  No asbilt "
                                        "color=6  "}));
    EXPECT_EQ(d.panel.PBar(), 0);
}

TEST(ColorZone, coloursEachLineByItsZone)
{
    Lines d;
    const auto before = shapes(d.saved("before.dxf"));
    d.click("Command45");
    const auto after = d.saved();
    // zones 7 8 9 10 11 12 16 0, 18 on EDIT; the line on sewer1 is not visited.
    EXPECT_EQ(lineColours(after), (std::vector<int>{7, 141, 151, 5, 1, 6, 141, 151, 151, 7, 7}));
    EXPECT_EQ(shapes(after), before) << "colours only";
    EXPECT_TRUE(d.dialogs.messages.empty());
}

// "Set Sheet" writes an empty text as the zone of a line that had none:
// such a line is zone 0, it does not stop the run.
TEST(ColorZone, anEmptyZoneTextIsZoneZero)
{
    Lines d;
    cad::SelectionSet set = d.doc.SelectionSets().Add("probe");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, "SEWER"}});
    cad::XData maa = *set.Item(0).GetXData("MAA");
    maa[10] = cad::xText(1000, "");
    set.Item(0).SetXData(maa);
    d.click("Command45");
    EXPECT_EQ(lineColours(d.saved()).front(), 151);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(ColorZone, aLineWithoutZoneStopsItWithAMessage)
{
    Lines d;
    cad::SelectionSet set = d.doc.SelectionSets().Add("probe");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, "SEWER"}});
    set.Item(3).SetXData({cad::xText(1001, "MAA")});
    d.click("Command45");
    EXPECT_EQ(lineColours(d.saved()), (std::vector<int>{7, 141, 151, 7, 7, 7, 7, 7, 7, 7, 7}));
    ASSERT_EQ(d.dialogs.messages.size(), 1U);
    EXPECT_EQ(d.dialogs.messages.front(), "The line carries no zone number (\"MAA\" item 10)");
}

} // namespace
