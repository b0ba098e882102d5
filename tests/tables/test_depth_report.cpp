// The depth-length report on small networks: the file byte for byte and the
// log for one 40 m line, and which lines count where.
#include "model/state.h"
#include "support/drawing.h"
#include "support/fixtures.h"
#include "tables/depth_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets a drawing saved as net1.dxf, a recorder for the report's log and message boxes,
// and a diameter table whose entries 1 to 3 hold 300 mm with base depth 1.2, 400 mm with 1.5 and
// 600 mm with 2.0, while entry 0 is left empty.
struct Report {
    testsupport::DrawingState d;
    model::Recorder out;
    // This member is built after d because members are built in the order they are declared;
    // placed above d, it would save a state that does not exist yet.
    std::filesystem::path drawing = d.save("net1.dxf");

    Report()
    {
        model::Tables& t = d.st.tables;
        // The three tables get room for six lines, which is the highest line index these tests
        // use.
        model::resizeEmpty(t.Lines, 6);
        model::resizeEmpty(t.Links, 6);
        model::resizeEmpty(t.Calc, 6);
        for (const auto& [k, dia, base] : {std::tuple{1, 300.0F, 1.2F}, std::tuple{2, 400.0F, 1.5F},
                                           std::tuple{3, 600.0F, 2.0F}}) {
            t.DiaTab[static_cast<std::size_t>(k)].Dia = dia;
            t.DiaTab[static_cast<std::size_t>(k)].BaseDepth = base;
        }
        // The report reads only the three table rows filled above.
        t.nDia = 3;
    }

    // Line i: diameter, length, status, end depths (ground 10 at both ends).
    void line(std::int32_t i, float dia, float length, const char* status, float depthUp = 1.5F,
              float depthDown = 1.5F)
    {
        model::Tables& t = d.st.tables;
        model::SewerLine& l = t.Lines[static_cast<std::size_t>(i)];
        l.Dia = dia;
        l.Length = length;
        l.Status = status;
        l.GrUp = 10;
        l.GrDown = 10;
        // Inverts are ground level minus depth, so depths of 1.7 and 3.7 give inverts of 8.3 and
        // 6.3.
        l.InvUp = 10 - depthUp;
        l.InvDown = 10 - depthDown;
        t.nL = std::max(t.nL, i);
    }

    // The report writes net1.out beside the drawing, and file() reads that file back.
    tables::DepthEnd run() { return tables::DepthReport(d.st.tables, d.st.run, d.st.cad.doc, out); }
    std::string file() const { return testsupport::readFile(drawing.parent_path() / "net1.out"); }
};

// A line of values at the given 1-based columns, blanks between.
std::string columns(const std::vector<std::pair<std::size_t, std::string>>& values)
{
    std::string s;
    for (const auto& [column, text] : values) {
        // Blanks pad the line up to the column before each text is appended, so columns must rise
        // and each text must end before the next column, or resize cuts it short.
        s.resize(column - 1, ' ');
        s += text;
    }
    return s;
}

TEST(DepthReport, writesTheBandsOfAFortyMetreLineAndLogsThem)
{
    Report r;
    r.line(1, 300, 40, "", 1.7F, 3.7F);
    ASSERT_EQ(r.run(), tables::DepthEnd::Written);

    const std::string header =
        std::string(168, '-') + "\r\n" + std::string(45, ' ')
        + "Summery of Pipe Length  in Depth (m)\r\n" + std::string(14, ' ') + std::string(125, '-')
        + std::string(12, ' ') + "Exist" + std::string(8, ' ') + "Total\r\n"
        + "(mm)   (m)                d<dp        d<dp+1        d<dp+2        d<dp+3          "
          "d<dp+4        d<dp+5         d<dp6           d>dp6\r\n"
        + std::string(167, '-') + "\r\n";
    // From 1.7 m to 3.7 m over 40 m the line deepens 1 m every 20 m. With base depth 1.2, the
    // bands below 2.2, 3.2 and 4.2 take 10 m (1.7 to 2.2), 20 m (2.2 to 3.2) and 10 m (3.2 to
    // 3.7).
    const std::string lengths = columns({{1, " 300 "},
                                         {15, " 1.2 "},
                                         {29, " 0 "},
                                         {43, " 10 "},
                                         {57, " 20 "},
                                         {71, " 10 "},
                                         {85, " 0 "},
                                         {99, " 0 "},
                                         {113, " 0 "},
                                         {127, " 0 "},
                                         {141, " 0 "},
                                         {155, " 40 "}});
    // A piece that goes on below its band is weighted with its own mean depth:
    // 3.45 for the piece from 3.2 to 3.7, not the band's 3.95.
    const std::string depths = columns({{1, "    DEP        "},
                                        {29, " 0 "},
                                        {43, " 1.95 "},
                                        {57, " 2.7 "},
                                        {71, " 3.45 "},
                                        {85, " 0 "},
                                        {99, " 0 "},
                                        {113, " 0 "},
                                        {127, " 0 "}});
    // The page ends with a form feed on a line of its own.
    EXPECT_EQ(r.file(), header + lengths + "\r\n" + depths + "\r\n\f\r\n");
    // Only bands that hold length are logged, and the log prints their depths with two decimals
    // (2.70) where the file prints 2.7.
    EXPECT_EQ(r.out.logs(), (std::vector<std::string>{"Length of Pipe in Depth :",
                                                      "Dia =  300           Base Depth(m)=  1.2",
                                                      "L=10 Depth=1.95", "L=20 Depth=2.70",
                                                      "L=10 Depth=3.45", "Total Len 300=  40 m"}));
}

TEST(DepthReport, existingLinesCountApartFullLinesNowhereAndOddLinesDoNotStopIt)
{
    Report r;
    r.line(1, 300, 10, "");            // 1.5 m deep: band 1 of 300
    r.line(2, 300, 25, "e");           // existing
    r.line(3, 300, 7, "EF");           // existing, left out of the total
    r.line(4, 600, 30, "F");           // counted nowhere, not a printed row
    r.line(5, 400, 0, "", 1.0F, 5.0F); // zero length: nothing in the bands
    r.line(6, 800, 50, "");            // above every table diameter
    ASSERT_EQ(r.run(), tables::DepthEnd::Written);
    const model::Tables& t = r.d.st.tables;
    const auto& row1 = t.DiaTab[1].LenDp;
    // Band index 1 covers depths from the base of 1.2 up to 2.2, which takes in the 1.5 m line.
    EXPECT_FLOAT_EQ(row1[1], 10);
    // The e line and the EF line both count as existing: 25 + 7 = 32.
    EXPECT_FLOAT_EQ(row1[model::kLenExist], 32);
    // The total takes the plain line and the e line, 10 + 25 = 35, but not the EF line.
    EXPECT_FLOAT_EQ(row1[model::kLenTotal], 35);
    EXPECT_EQ(t.Lines[2].Status.trimmed(), "E") << "stored upper-cased";
    for (const float v : t.DiaTab[2].LenDp)
        EXPECT_EQ(v, 0.0F);
    for (const float v : t.DiaTab[0].LenDp)
        EXPECT_EQ(v, 0.0F) << "no row for a line above the table";
    const std::vector<std::string> logs = r.out.logs();
    EXPECT_EQ(logs.back(), "Total Len 400=  0 m") << "rows up to 400; 600 only has an F line";
    const std::string file = r.file();
    // Lines with no table row or no length still let the file close with its form feed.
    EXPECT_EQ(file.substr(file.size() - 3), "\f\r\n");
}

TEST(DepthReport, aNetworkFromAWorkbookWritesNothing)
{
    Report r;
    r.line(1, 300, 40, "");
    // This tally is marked so the test can show that a skipped report leaves the table's numbers
    // as they were.
    r.d.st.tables.DiaTab[1].LenDp[3] = 7;
    r.d.st.run.ExcelNet = -1;
    EXPECT_EQ(r.run(), tables::DepthEnd::Skipped);
    EXPECT_TRUE(r.out.items().empty());
    EXPECT_FALSE(std::filesystem::exists(r.drawing.parent_path() / "net1.out"));
    EXPECT_FLOAT_EQ(r.d.st.tables.DiaTab[1].LenDp[3], 7);
}

} // namespace
