// "Set Sheet" clicked on annotate.dxf after "Start", the saved drawing read
// back with python3-ezdxf: a new layout from the settings, the user's sheet
// blocks kept, frames, the grid, the sheet name of the lines that start on
// a sheet, and the settings stored on the settings text.
#include "annotate_fixture.h"

#include "cad/block_set.h"
#include "platform/cad/document.h"

namespace {

using annotatetest::having;
using annotatetest::Lines;
using testsupport::ViewEntries;

struct Sheets : Lines {
    Sheets() { (void)cad::defineProgramBlock(doc, "sheetBlock"); }

    // A sheet block placed by the user.
    void place(double x, double y, const std::string& name, const std::string& length,
               const std::string& height)
    {
        cad::Entity b = doc.ModelSpace().InsertBlock({x, y, 0}, "Sheetblock", 1, 1, 1, 0);
        for (cad::Entity a : b.GetAttributes()) {
            const std::string tag = a.TagString();
            a.setTextString(tag == "NAME" ? name : tag == "LENGTH=" ? length : height);
        }
    }

    // Item 8 of the "MAA" group of the SEWER lines, in drawing order.
    static std::vector<std::string> sheetsOfLines(const ViewEntries& v)
    {
        std::vector<std::string> out;
        for (const std::string& e : having(v, "line", 1, "SEWER")) {
            const auto at = e.find("MAA[");
            std::istringstream items(e.substr(at + 4, e.find(']', at) - at - 4));
            std::vector<std::string> words;
            for (std::string w; items >> w;)
                words.push_back(w);
            out.push_back(words.size() > 7 ? words[7].substr(5) : "?");
        }
        return out;
    }
};

// The stored "Sheetindex" group of the settings text.
std::string storedIndex(const ViewEntries& v)
{
    const std::string text = v.of("text").front();
    const auto at = text.find("SHEETINDEX[");
    return at == std::string::npos ? "" : text.substr(at, text.find(']', at) - at + 1);
}

// A drawing with its own "Endblock" (for which "Start" defines none of the
// program's blocks) stopped "Set Sheet" with "Key not found: block
// sheetblock", and only the next click laid the index out. The block is
// now defined and the index laid out at once.
TEST(SetSheet, withoutTheDefinitionItDefinesItAndLaysTheIndexOut)
{
    Lines d;
    d.click("Command35");
    EXPECT_TRUE(d.dialogs.messages.empty());
    const auto v = d.saved();
    EXPECT_EQ(having(v, "block", 1, "sheetBlock").size(), 1U);
    EXPECT_EQ(v.of("insert").size(), 1U);
    EXPECT_TRUE(d.logged("Setsheet..."));
}

// The base point is the lines' lower-left corner, each coordinate rounded
// to the nearest hundred (x 1140 -> 1100, y 2164 -> 2200).
TEST(SetSheet, aDrawingWithoutSheetsGetsOneSheetFromTheDefaults)
{
    Sheets d;
    d.click("Command35");
    const ViewEntries v = d.saved();
    EXPECT_EQ(v.of("insert"), (std::vector<std::string>{"insert sheetBlock SEWER 256 1100,2200 0 "
                                                        "NAME=*A1|LENGTH==600|HEIGHT==400"}))
        << "on the current layer";
    EXPECT_EQ(v.of("polyline"), (std::vector<std::string>{"polyline sheet-index 1100,2200 "
                                                          "1100,2600 1700,2600 1700,2200 "
                                                          "1100,2200"}));
    // Lines 1 to 8 start on the sheet, the ninth (y 2170) below it.
    EXPECT_EQ(Sheets::sheetsOfLines(v), (std::vector<std::string>{"*A1", "*A1", "*A1", "*A1", "*A1",
                                                                  "*A1", "*A1", "*A1", "L1"}));
    EXPECT_EQ(storedIndex(v),
              "SHEETINDEX[1040:1100 1040:2200 1040:600 1040:400 1040:0 1040:1 1040:1]");
    const auto log = d.logLines();
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Setsheet", "sheetlock count = 0", "Setsheet..."}));
}

// The zone number (item 10) and the own number (item 9) that other commands
// wrote stay; the group has 11 entries with the sheet name as item 8.
TEST(SetSheet, aLineKeepsItsAddressAndZoneBesideTheSheetName)
{
    Sheets d;
    d.click("Command35");
    const std::string first = having(d.saved(), "line", 1, "SEWER").front();
    EXPECT_NE(first.find("MAA[1040:1 1040:0 1040:0 1040:0 1040:0 1040:0 1040:1 1000:*A1 1040:1 "
                         "1040:7]"),
              std::string::npos)
        << first;
}

TEST(SetSheet, aLayoutHasItsSheetsInBandsDownwards)
{
    const struct {
        float rows, cols;
        std::vector<std::string> names;
    } cases[] = {
        {3, 2, {"*A1", "*A2", "*A3", "*B1", "*B2", "*B3"}},
        {30, 1, {"*1-1", "*1-2"}},
    };
    for (const auto& c : cases) {
        Sheets d;
        d.st.settings.SheetRows = c.rows;
        d.st.settings.SheetCols = c.cols;
        d.click("Command35");
        const auto inserts = d.saved().of("insert");
        ASSERT_EQ(inserts.size(), static_cast<std::size_t>(c.rows * c.cols));
        for (std::size_t k = 0; k < c.names.size(); ++k)
            EXPECT_NE(inserts[k].find("NAME=" + c.names[k] + "|"), std::string::npos) << inserts[k];
        if (c.cols == 2) {
            EXPECT_EQ(ViewEntries::word(inserts[2], 4), "2300,2200");
            EXPECT_EQ(ViewEntries::word(inserts[3], 4), "1100,1800");
        }
    }
}

// A line that starts on a sheet's edge belongs to it; one that only crosses
// a sheet keeps the name it has.
TEST(SetSheet, theUsersSheetsAreKeptAndLinesTakeTheSheetTheyStartOn)
{
    Sheets d;
    d.place(1150, 2200, "*U1", "20", "500");
    d.place(1141, 2231, "*U2", "8", "20");
    d.click("Command35");
    const ViewEntries v = d.saved();
    EXPECT_EQ(v.of("insert").size(), 2U);
    EXPECT_EQ(v.of("polyline").front(),
              "polyline sheet-index 1150,2200 1150,2700 1170,2700 1170,2200 1150,2200");
    EXPECT_EQ(Sheets::sheetsOfLines(v),
              (std::vector<std::string>{"*U1", "*U1", "*U1", "L1", "L1", "L1", "L1", "L1", "L1"}));
    EXPECT_NE(storedIndex(v).find("1040:20 1040:0 1040:0 1040:0]"), std::string::npos)
        << "the size of the sheet handled last: " << storedIndex(v);
    EXPECT_TRUE(d.logged("sheetlock count = 2"));
}

// A size that is no number ("6OO" once read 6) reads 0; words after a size
// are named and the size taken.
TEST(SetSheet, aSheetWithoutSizeIsLoggedAndSkipped)
{
    Sheets d;
    d.place(1150, 2200, "*Z", "0", "400");
    d.place(1150, 2200, "*O", "6OO", "400");
    d.place(1150, 2200, "*M", "600 m", "400");
    d.click("Command35");
    EXPECT_EQ(d.saved().of("polyline").size(), 1U);
    EXPECT_TRUE(d.logged("Sheet block *Z skipped: LENGTH=0 HEIGHT=400 (a size must be above 0)"));
    EXPECT_TRUE(d.logged("Sheet block *O skipped: LENGTH=6OO HEIGHT=400 (a size must be above 0)"));
    EXPECT_TRUE(d.logged(R"(sheet block *M LENGTH= "600 m" at 1150.00,2200.00 is read as 600: )"
                         R"("m" is not read)"));
    EXPECT_TRUE(d.logged("Setsheet..."));
}

TEST(SetSheet, theGridCountsItsColumnsFromTheBasePoint)
{
    Sheets d;
    d.st.settings.GridSpace = 100;
    d.place(650, 0, "*G", "600", "400");
    d.click("Command35");
    const ViewEntries v = d.saved();
    std::vector<std::string> columns;
    std::vector<std::string> rows;
    for (const std::string& t : having(v, "text", 1, "grid"))
        (ViewEntries::word(t, 3).ends_with(",-30") ? columns : rows)
            .push_back(ViewEntries::word(t, 2) + "@" + ViewEntries::word(t, 3));
    EXPECT_EQ(columns, (std::vector<std::string>{"G@650,-30", "H@750,-30", "I@850,-30", "J@950,-30",
                                                 "K@1050,-30", "L@1150,-30", "M@1250,-30"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"1@620,-50", "0@620,50", "-1@620,150", "-2@620,250",
                                              "-3@620,350"}));
    EXPECT_EQ(having(v, "line", 1, "grid").size(), 12U);
    // A second run replaces the grid.
    d.click("Command35");
    EXPECT_EQ(having(d.saved("second.dxf"), "line", 1, "grid").size(), 12U);
}

// A line without "MAA" data that starts on a sheet goes to layer EDIT and
// receives no "MAA" group.
TEST(SetSheet, aLineWithoutAddressGoesToEdit)
{
    Sheets d;
    cad::Entity line = d.doc.ModelSpace().AddLine({1300, 2300, 0}, {1310, 2300, 0});
    line.setLayer("SEWER");
    d.click("Command35");
    const auto edit = having(d.saved(), "line", 3, "1300,2300");
    ASSERT_EQ(edit.size(), 1U);
    EXPECT_EQ(ViewEntries::word(edit.front(), 1), "EDIT");
    EXPECT_EQ(edit.front().find("MAA["), std::string::npos);
}

// A coordinate that rounds to 0 keeps the base point at 0: the next line
// does not start it again.
TEST(SetSheet, theBasePointIsDerivedOnceOverAllLines)
{
    Sheets d;
    for (const double x : {30.0, 1200.0}) {
        cad::Entity line = d.doc.ModelSpace().AddLine({x, 2300, 0}, {x + 10, 2300, 0});
        line.setLayer("SEWER");
    }
    d.click("Command35");
    EXPECT_EQ(ViewEntries::word(d.saved().of("insert").front(), 4), "0,2200");
}

} // namespace
