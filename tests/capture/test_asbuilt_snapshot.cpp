// The as-built snapshot ("Command39") through its button on writeback.dxf
// after "Get Data": each line of the table into its own entity's "asbilt"
// group, also with a package filter and after lines were erased or drawn.
#include "capture/asbuilt_snapshot.h"
#include "writeback_fixture.h"

namespace {

using writebacktest::View;
using writebacktest::WriteBackTest;
namespace wb = writebacktest;

// The expected design values of one sewer line, found by the text of its start point.
struct Design {
    const char* start;
    double length, dia, slope, grUp, grDown, invUp;
};
// The fixture's lines as "Get Data" reads them.
const std::vector<Design> kDesign{
    {wb::B2, 10, 200, 0.004, 101, 100.6, 99.5},     {wb::A2, 10, 400, 0.003, 100.5, 100.2, 98.9},
    {wb::B1, 10, 399.9, 0.005, 100.6, 100.5, 99.2}, {wb::A1, 10, 400, 0.002, 100.2, 100, 98.8},
    {wb::A3, 10, 450, 0.006, 100.8, 100.5, 99.4},
};

// The "ASBILT" items of a snapshot of `l`.
std::vector<std::string> snapshotOf(const Design& l)
{
    std::vector<std::string> items;
    // A snapshot has 20 items. Items 1, 2, 8, 15 and 20 are text (code 1000) and the rest are
    // reals (code 1040), each "0" unless a design value is placed. Length goes to item 7, diameter
    // to 9, slope to 10, the two ground levels to 11 and 12, and the upstream invert to 14.
    for (int k = 1; k <= 20; ++k) {
        const bool text = k == 1 || k == 2 || k == 8 || k == 15 || k == 20;
        std::string value = "0";
        const std::pair<int, double> design[] = {{7, l.length}, {9, l.dia},     {10, l.slope},
                                                 {11, l.grUp},  {12, l.grDown}, {14, l.invUp}};
        for (const auto& [item, v] : design)
            if (item == k)
                value = writebacktest::single(v);
        items.push_back((text ? "1000:" : "1040:") + value);
    }
    return items;
}

// An unknown start point throws, so a mistyped key fails the test instead of comparing against
// arbitrary values.
const Design& design(const char* start)
{
    for (const Design& l : kDesign)
        if (std::string(l.start) == start)
            return l;
    throw std::logic_error("no such line");
}

// After "Get Data", each line's "ASBILT" group must match its own row, and ezdxf's audit of the
// saved file must report no errors.
TEST_F(WriteBackTest, snapshotWritesEachLinesDesignIntoItsOwnAsBuiltGroup)
{
    click("Command16");
    click("Command39");
    const View v = view();
    for (const Design& l : kDesign)
        EXPECT_EQ(View::group(v.lineAt(l.start), "ASBILT"), snapshotOf(l)) << l.start;
    // Values pass through single precision, so 0.005 is written as 0.004999999888241291; the
    // expected items are formatted the same way.
    EXPECT_EQ(writebacktest::single(0.005), "0.004999999888241291");
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

// With package "B" chosen, "Get Data" reads only 2 lines. The snapshot writes those two, and the A
// lines keep the group they had before.
TEST_F(WriteBackTest, snapshotWithAPackageFilterWritesOnlyThePackagesLines)
{
    const View before = view();
    d.panel.setEntries("Combo2", {"All", "B"});
    d.panel.choose("Combo2", 1);
    click("Command16");
    ASSERT_EQ(d.st.tables.nL, 2);
    click("Command39");
    const View v = view();
    for (const char* start : {wb::B2, wb::B1})
        EXPECT_EQ(View::group(v.lineAt(start), "ASBILT"), snapshotOf(design(start))) << start;
    for (const char* start : {wb::A2, wb::A1, wb::A3})
        EXPECT_EQ(View::group(v.lineAt(start), "ASBILT"),
                  View::group(before.lineAt(start), "ASBILT"))
            << start;
    // The snapshot logs nothing about lines outside the package.
    EXPECT_EQ(log().back(), "Get data...") << "the outer lines are not reported";
}

// A row whose line was erased is reported with its line number and manholes. A line drawn after
// "Get Data" is reported with its number and position and gets no group. The other rows still
// reach their own entities.
TEST_F(WriteBackTest, snapshotAfterLinesWereErasedAndDrawnPairsEachRowWithItsOwnLine)
{
    click("Command16");
    line(wb::A2).Erase();
    cad::Entity drawn = d.st.cad.MdlSpace.AddLine({40, 0, 0}, {30, 0, 0});
    drawn.setLayer(wb::kSewerLayer);
    // Only the lines logged by the snapshot itself are compared.
    const std::size_t logged = log().size();
    click("Command39");
    const View v = view();
    for (const char* start : {wb::B2, wb::B1, wb::A1, wb::A3})
        EXPECT_EQ(View::group(v.lineAt(start), "ASBILT"), snapshotOf(design(start))) << start;
    EXPECT_TRUE(View::group(v.lineAt("40,0"), "ASBILT").empty());
    const std::vector<std::string> all = log();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(logged), all.end()),
              (std::vector<std::string>{
                  "As-built snapshot: the line is no longer in the drawing; run Get Data again",
                  "sewer line 2 (MH-A2 - MH-A1)",
                  "As-built snapshot: the line is not in the line table (drawn since Get Data), "
                  "it is left as it was",
                  "sewer line 5 at 40.00,0.00"}));
}

// Without a line table the snapshot leaves the saved dump unchanged and logs nothing.
TEST_F(WriteBackTest, snapshotBeforeGetDataChangesNothing)
{
    const std::string before = testsupport::ezdxf("dump", d.save("before.dxf"));
    click("Command39");
    EXPECT_EQ(testsupport::ezdxf("dump", d.save("after.dxf")), before);
    EXPECT_TRUE(log().empty());
}

} // namespace
