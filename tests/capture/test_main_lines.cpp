// "C" and "Main" through their buttons on writeback.dxf after "Get Data" and
// the accumulation of a design run: the main lines coloured 7 and copied to
// "SEWER-Main" with the load of their branches.
#include "model/rows.h"
#include "network/accumulate.h"
#include "network/connect.h"
#include "network/net.h"
#include "writeback_fixture.h"

namespace {

using writebacktest::View;
namespace wb = writebacktest;

// The fixture read by "Get Data", linked and accumulated as a design run
// leaves it, with density input for population 1.
struct MainLinesTest : writebacktest::WriteBackTest {
    // The run sets population 1 to density input before the net is built, so accumulation works
    // from densities; connect and accumulate must both complete, or the totals below and every
    // later expectation would rest on a partial net.
    void SetUp() override
    {
        click("Command16");
        d.st.settings.Pop1Option = 1;
        model::Recorder out;
        model::Progress progress(nullptr, nullptr);
        network::Net net = network::netOf(d.st, out, progress);
        ASSERT_EQ(network::connect(net), network::Outcome::Completed);
        ASSERT_EQ(network::accumulate(net), network::Outcome::Completed);
        // Row 3 is the branch into A2, and its totals are what Main folds into A2's copy; if they
        // drift, the fold expectations in the first test fail without saying why.
        const model::LineCalc& b1 = model::row(d.st.tables.Calc, 3);
        ASSERT_FLOAT_EQ(b1.Area1Tot, 3);
        ASSERT_FLOAT_EQ(b1.Pop1Tot, 400);
    }
    // `from` must not exceed the log's size. The cast is there because iterator arithmetic takes a
    // signed offset.
    std::vector<std::string> logSince(std::size_t from) const
    {
        const std::vector<std::string> all = log();
        return {all.begin() + static_cast<long>(from), all.end()};
    }
};

TEST_F(MainLinesTest, cColoursTheLargeLinesAndMainCopiesThemWithTheBranchLoad)
{
    // The view before "C" is the reference for both the colour change and the data of the copies
    // made by "Main".
    const View before = view();
    // Only entries added after this count is taken are compared, so whatever "Get Data" logged in
    // SetUp stays out.
    std::size_t from = log().size();
    click("Command36");
    View v = view();
    for (const char* main : {wb::A2, wb::A1, wb::A3})
        EXPECT_EQ(View::word(v.lineAt(main), 2), "7") << main;
    // B1, at 399.9 mm, keeps colour 256, so it is not among the lines that "C" colours 7.
    EXPECT_EQ(View::word(v.lineAt(wb::B1), 2), "256") << "399.9 mm";
    EXPECT_EQ(View::word(v.lineAt(wb::B2), 2), "3");
    const std::string howTo = "Make SEWER-Main Layer for Use  after make press Start And Select "
                              "Sewer-main in Sewer Layer textbox ";
    EXPECT_EQ(logSince(from), (std::vector<std::string>{howTo, "Main color Changed to 7 "}));
    EXPECT_TRUE(d.doc().Layers().exists("SEWER-Main"));

    // The mark is taken again so that only the output of "Main" is compared, which is the how-to
    // line alone.
    from = log().size();
    click("Command41");
    v = view();
    EXPECT_EQ(logSince(from), std::vector<std::string>{howTo});
    std::vector<std::string> copies;
    for (const std::string& e : v.of("line"))
        if (View::word(e, 1) == "SEWER-Main")
            copies.push_back(View::word(e, 3));
    // The copies are listed by start point in the order they appear in the drawing.
    EXPECT_EQ(copies, (std::vector<std::string>{"20,0,100.5", "10,0,100.2", "30,0,100.8"}));

    // A2: its branch L2 (area 3 ha, 400 persons) folded in.
    const std::string a2 = v.lineAt(wb::A2, "SEWER-Main");
    // The expected group of A2's copy is A2's own group with items 3 and 5 replaced by the folded
    // branch values; every other item must match unchanged.
    std::vector<std::string> sewer = View::group(before.lineAt(wb::A2), "SEWER");
    sewer[3] = "1040:5";
    sewer[5] = "1040:100";
    EXPECT_EQ(View::group(a2, "SEWER"), sewer);
    EXPECT_EQ(View::word(a2, 2), "7");
    for (const char* app : {"PACKAGE", "MAA"})
        EXPECT_EQ(View::group(a2, app), View::group(before.lineAt(wb::A2), app)) << app;
    // A1: its upstream line is a main line; A3 has none. Both unchanged.
    for (const char* start : {wb::A1, wb::A3})
        EXPECT_EQ(View::group(v.lineAt(start, "SEWER-Main"), "SEWER"),
                  View::group(before.lineAt(start), "SEWER"))
            << start;
    // A3 has no such groups before the copy, so its copy carries none.
    EXPECT_TRUE(View::group(v.lineAt(wb::A3, "SEWER-Main"), "PACKAGE").empty());
    EXPECT_TRUE(View::group(v.lineAt(wb::A3, "SEWER-Main"), "ASBILT").empty());
    // The original A2 differs from its earlier state only by the colour that "C" set: " 256 " (5
    // characters) becomes " 7 ".
    EXPECT_EQ(v.lineAt(wb::A2), [&] {
        std::string e = before.lineAt(wb::A2);
        return e.replace(e.find(" 256 "), 5, " 7 ");
    }()) << "the main line itself keeps its data";
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

TEST_F(MainLinesTest, mainLeavesOutADensityFoldOverNoAreaAndNamesTheLine)
{
    d.st.settings.Pop2Option = 1;
    // With density input and no area 2, folding 40 persons would divide over an area of 0, so item
    // 7 of the copy stays 0.
    model::row(d.st.tables.Calc, 3).Pop2Tot = 40; // the branch into A2, no area 2
    click("Command36");
    const std::size_t from = log().size();
    click("Command41");
    const std::vector<std::string> all = log();
    // The `+ 1` skips the how-to line that "Main" logs first.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(from) + 1, all.end()),
              (std::vector<std::string>{"Main: density 2 of 1 branch not folded in, own area and "
                                        "branch area together are 0 or less",
                                        "sewer line 2 (MH-A2 - MH-A1)"}));
    EXPECT_EQ(view().item(wb::A2, "SEWER", 7), "1040:0");
}

TEST_F(MainLinesTest, cAndMainPassOverLinesTheyCannotUseAndNameThem)
{
    // A3 is erased and A1 keeps only the SEWER name item, so "C" and "Main" each meet one line
    // missing from the drawing and one without complete data.
    line(wb::A3).Erase();
    line(wb::A1).SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "MH-A1")});
    click("Command36");
    EXPECT_TRUE(logged("C: the line is no longer in the drawing; run Get Data again"));
    EXPECT_TRUE(logged("sewer line 5 (MH-A3 - MH-A2)"));
    const std::size_t from = log().size();
    click("Command41");
    const std::vector<std::string> all = log();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(from) + 1, all.end()),
              (std::vector<std::string>{
                  "Main: no SEWER data, the line is left as it was", "sewer line 4 (MH-A1 - OUT)",
                  "Main: the line is no longer in the drawing; run Get Data again",
                  "sewer line 5 (MH-A3 - MH-A2)"}));
    std::vector<std::string> copies;
    for (const std::string& e : view().of("line"))
        if (View::word(e, 1) == "SEWER-Main")
            copies.push_back(View::word(e, 3));
    EXPECT_EQ(copies, std::vector<std::string>{"20,0,100.5"});
}

TEST_F(MainLinesTest, mainDoesNothingForANetworkFromAWorkbook)
{
    click("Command36");
    // With `ExcelNet` at -1, "Main" must leave both the saved drawing and the log exactly as they
    // were.
    d.st.run.ExcelNet = -1;
    const std::string before = testsupport::ezdxf("dump", d.save("before.dxf"));
    const std::size_t from = log().size();
    click("Command41");
    EXPECT_EQ(testsupport::ezdxf("dump", d.save("after.dxf")), before);
    EXPECT_EQ(log().size(), from);
}

} // namespace
