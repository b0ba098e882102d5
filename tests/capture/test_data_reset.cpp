// "Data Reset" through its button on writeback.dxf: after Yes every sewer
// line's levels, line data from item 2 and network address are 0 under
// their codes; No changes nothing; a line without the groups is left as it
// was and named.
#include "writeback_fixture.h"

namespace {

using writebacktest::View;
using writebacktest::WriteBackTest;
namespace wb = writebacktest;

// The case answers Yes to the confirmation, then checks each of the five sewer lines of
// writeback.dxf, keyed by start point, against a snapshot taken before the click.
TEST_F(WriteBackTest, dataResetAfterYesZeroesLevelsLineDataAndAddress)
{
    // The snapshot is taken before the click so that the kept groups and the colour can be
    // compared line by line.
    const View before = view();
    // Answers are consumed in order, so the first question, " Are You Sure ?", gets Yes.
    d.dialogs.answers = {true};
    click("Command32");
    const View after = view();
    EXPECT_EQ(d.dialogs.questions, std::vector<std::string>{" Are You Sure ?"});

    // Each start point is paired with the manhole name expected as the first item of its SEWER
    // group after the reset.
    const std::vector<std::pair<const char*, const char*>> from{{wb::B2, "MH-B2"},
                                                                {wb::A2, "MH-A2"},
                                                                {wb::B1, "MH-B1"},
                                                                {wb::A1, "MH-A1"},
                                                                {wb::A3, "MH-A3"}};
    for (const auto& [start, name] : from) {
        const std::string line = after.lineAt(start);
        // Word 3 of a line's view is its start point x,y,z: the x and y stay and the level z
        // becomes 0.
        EXPECT_EQ(View::word(line, 3), std::string(start) + ",0") << start;
        // Only the part of the end point after its last comma, the z, is compared.
        EXPECT_EQ(View::word(line, 4).substr(View::word(line, 4).rfind(',')), ",0") << start;
        std::vector<std::string> sewer{std::string("1000:") + name};
        // Each of the 14 items after the name keeps its code while its value becomes 0. Text items
        // (1000) read "0" and number items (1040) read 0.
        for (const char* code : {"1000", "1040", "1040", "1040", "1040", "1040", "1000", "1040",
                                 "1040", "1040", "1040", "1040", "1040", "1000"})
            sewer.push_back(std::string(code) + ":0");
        EXPECT_EQ(View::group(line, "SEWER"), sewer) << start;
        EXPECT_EQ(View::group(line, "MAA"),
                  (std::vector<std::string>{"1040:0", "1040:0", "1040:0", "1040:0", "1040:0",
                                            "1040:0", "1040:0", "1000:0", "1040:0", "1000:0"}))
            << start;
        for (const char* kept : {"PACKAGE", "ASBILT"})
            EXPECT_EQ(View::group(line, kept), View::group(before.lineAt(start), kept)) << start;
        EXPECT_EQ(View::word(line, 2), View::word(before.lineAt(start), 2)) << "colour";
    }
    // The second argument of lineAt is the layer, so this is the line starting at "0" on layer
    // "0". It must be unchanged.
    EXPECT_EQ(after.lineAt("0", "0"), before.lineAt("0", "0")) << "not a sewer line";
    EXPECT_EQ(log(), std::vector<std::string>{"Data Reset..."});
    // An ezdxf audit with zero errors shows the drawing written back is still a valid DXF.
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

TEST_F(WriteBackTest, dataResetAfterNoChangesNothingAndLogsNothing)
{
    // The full dumps before and after are compared as text, so any change to any entity fails the
    // case.
    const std::string before = testsupport::ezdxf("dump", d.save("before.dxf"));
    click("Command32");
    EXPECT_EQ(d.dialogs.questions, std::vector<std::string>{" Are You Sure ?"});
    EXPECT_EQ(testsupport::ezdxf("dump", d.save("after.dxf")), before);
    EXPECT_TRUE(log().empty());
}

TEST_F(WriteBackTest, dataResetLeavesALineWithoutItsGroupsAsItWasAndNamesIt)
{
    cad::Entity fresh = d.st.cad.MdlSpace.AddLine({40, 0, 102}, {30, 0, 101});
    fresh.setLayer("EDIT");
    d.dialogs.answers = {true};
    click("Command32");
    const View after = view();
    // Its start level 102 survives, while the fixture lines around it are zeroed.
    EXPECT_EQ(View::word(after.lineAt("40,0", "EDIT"), 3), "40,0,102");
    EXPECT_EQ(View::word(after.lineAt(wb::A3), 3), "30,0,0") << "the others are reset";
    EXPECT_EQ(log(),
              (std::vector<std::string>{"Data Reset: no SEWER data, the line is left as it was",
                                        "sewer line 6 at 40.00,0.00", "Data Reset..."}));
}

TEST_F(WriteBackTest, dataResetStoppedByEscKeepsTheLinesDoneAndLogsNothing)
{
    d.dialogs.answers = {true};
    // Esc is seen on the third keyboard poll. B2 and A2 are already reset (z 0), while B1 keeps
    // 100.6 and A1 keeps its MAA item 1 of 4.
    d.keyboard.escAtRead = 3; // before the third of five lines
    click("Command32");
    const View after = view();
    EXPECT_EQ(View::word(after.lineAt(wb::B2), 3), "20,20,0");
    EXPECT_EQ(View::word(after.lineAt(wb::A2), 3), "20,0,0");
    EXPECT_EQ(View::word(after.lineAt(wb::B1), 3), "20,10,100.6");
    EXPECT_EQ(after.item(wb::A1, "MAA", 1), "1040:4");
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
}

} // namespace
