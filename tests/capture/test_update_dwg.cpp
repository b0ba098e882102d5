// "Update DWG" through its button on writeback.dxf: the lines drawn again
// path by path in lateral order with all their data, then matched; a
// network address that is not whole leaves the drawing byte for byte as it
// was and names the line.
#include "model/rows.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "writeback_fixture.h"

#include <functional>

namespace {

using writebacktest::View;
using writebacktest::WriteBack;
using writebacktest::WriteBackTest;
namespace wb = writebacktest;

// A line entry with "MAA" items 1 to 6 left out (MatchNet writes them).
std::string withoutAddress(const std::string& entry)
{
    std::vector<std::string> maa = View::group(entry, "MAA");
    std::string out = entry;
    const auto at = out.find(" MAA[");
    if (at == std::string::npos)
        return out;
    const auto end = out.find(']', at);
    std::string kept;
    for (std::size_t k = 6; k < maa.size(); ++k)
        kept += " " + maa[k];
    return out.substr(0, at) + " MAA[*" + kept + out.substr(end);
}

std::string address(const View& v, const std::string& start)
{
    std::string items;
    for (std::size_t k = 1; k <= 6; ++k)
        items += (k > 1 ? "," : "") + v.item(start, "MAA", k).substr(5);
    return items;
}

TEST_F(WriteBackTest, updateDwgDrawsThePathsAgainInLateralOrderWithNothingLost)
{
    const View before = view();
    click("Command34");
    const View after = view();

    // L2 ("L2" > "L10" as text) first, each path from its outlet end up.
    std::vector<std::string> starts;
    for (const std::string& e : after.sewerLines())
        starts.push_back(View::word(e, 3).substr(0, View::word(e, 3).rfind(',')));
    EXPECT_EQ(starts, (std::vector<std::string>{wb::B1, wb::B2, wb::A1, wb::A2, wb::A3}));
    // Same end points, levels, layer, colour and every group but the address.
    for (const std::string& start : wb::kLines)
        EXPECT_EQ(withoutAddress(after.lineAt(start)), withoutAddress(before.lineAt(start)))
            << start;
    EXPECT_NE(after.lineAt(wb::B2).find(" ASBILT["), std::string::npos);
    EXPECT_NE(after.lineAt(wb::A3).find(" ASBILT["), std::string::npos);
    EXPECT_TRUE(View::group(after.lineAt(wb::A3), "PACKAGE").empty());
    EXPECT_EQ(after.of("line").size(), before.of("line").size()) << "old lines erased";

    const std::vector<std::pair<const char*, const char*>> matched{
        {wb::B1, "1,4,2,0,0,0"}, {wb::B2, "2,1,0,0,0,0"}, {wb::A1, "3,0,4,0,0,0"},
        {wb::A2, "4,3,5,1,0,0"}, {wb::A3, "5,4,0,0,0,0"},
    };
    for (const auto& [start, maa] : matched)
        EXPECT_EQ(address(after, start), maa) << start;

    const model::Tables& t = d.st.tables;
    EXPECT_EQ(t.nPath, 12) << "the greatest MAA item 7";
    ASSERT_EQ(t.Ent.size(), 6U);
    EXPECT_EQ(model::row(t.Ent, 1).StartPoint().y, 10) << "Ent holds the new lines";
    for (std::int32_t k = 1; k <= 5; ++k)
        EXPECT_FALSE(model::row(t.Ent, k).erased()) << k;
    EXPECT_TRUE(d.doc().Layers().exists("TEMP"));
    EXPECT_EQ(log(), (std::vector<std::string>{"Update Dwg", "Match ", "Active Document =saved.dxf",
                                               "Get Data", "Match SewerNet Address", "Match..."}));
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

// Run again, the command drew every new line while all the old ones (made
// by its first run) still stood: the drawing's room for line data grew by
// the whole network once more. Each old line now goes once its new one
// stands: each run again takes the room the earlier run's lines leave but
// for a line or two of sizes not yet given back.
TEST_F(WriteBackTest, updateDwgRunAgainDrawsItsLinesInTheRoomOfTheOldOnes)
{
    const cad::Database& db = d.doc().db();
    const std::size_t before = db.madeTags.size();
    click("Command34");
    const std::size_t first = db.madeTags.size();
    const std::vector<std::string> lines = view().sewerLines();
    click("Command34");
    const std::size_t second = db.madeTags.size();
    // Five lines: a line or two of room more each run while the sizes of
    // the places settle, never the network once more.
    const std::size_t network = first - before;
    EXPECT_LT(second - first, network);
    click("Command34");
    EXPECT_LT(db.madeTags.size() - second, network / 3);
    EXPECT_EQ(view().sewerLines(), lines);
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

TEST(UpdateDwg, anAddressThatIsNotWholeLeavesTheDrawingByteForByteAndNamesTheLine)
{
    struct Case {
        const char* what;
        std::function<void(WriteBack&)> breakIt;
        std::string message;
    };
    const std::vector<Case> cases{
        {"two lines numbered 3",
         [](WriteBack& w) { w.setItem(w.line(wb::A2), "MAA", 1, cad::xReal(1040, 3)); },
         "sewer line 3 (MH-B1 - MH-A2) at 20.00,10.00: its MAA number 3 is that of an earlier "
         "line too"},
        {"a number above the count",
         [](WriteBack& w) { w.setItem(w.line(wb::A3), "MAA", 1, cad::xReal(1040, 9)); },
         "sewer line 5 (MH-A3 - MH-A2) at 30.00,0.00: its MAA number 9 is not one of 1 to 5"},
        {"an address too short",
         [](WriteBack& w) {
             w.line(wb::A1).SetXData({cad::xText(1001, "MAA"), cad::xReal(1040, 4)});
         },
         "sewer line 4 (MH-A1 - OUT) at 10.00,0.00: it has no MAA data with items 1 to 6"},
        {"a new line on EDIT without line data",
         [](WriteBack& w) {
             cad::Entity e = w.d.st.cad.MdlSpace.AddLine({40, 0, 0}, {30, 0, 0});
             e.setLayer("EDIT");
             cad::XData maa{cad::xText(1001, "MAA"), cad::xReal(1040, 6)};
             for (int k = 2; k <= 7; ++k)
                 maa.push_back(cad::xReal(1040, 0));
             e.SetXData(maa);
         },
         "sewer line 6 at 40.00,0.00: it has no SEWER data"},
        {"a link to a line the drawing lacks",
         [](WriteBack& w) { w.setItem(w.line(wb::A2), "MAA", 3, cad::xReal(1040, 7)); },
         "sewer line 2 (MH-A2 - MH-A1) at 20.00,0.00: its MAA links name a line the drawing "
         "lacks"},
        {"a branch taken as the main line",
         [](WriteBack& w) { w.setItem(w.line(wb::B1), "MAA", 3, cad::xReal(1040, 5)); },
         "sewer line 5 (MH-A3 - MH-A2) at 30.00,0.00: the main upstream links reach it twice (a "
         "loop, or a branch taken as main line)"},
    };
    for (const Case& c : cases) {
        WriteBack w;
        c.breakIt(w);
        const std::string before = testsupport::readFile(w.d.save("before.dxf"));
        w.click("Command34");
        EXPECT_EQ(testsupport::readFile(w.d.save("after.dxf")), before) << c.what;
        const std::string message =
            "Update DWG: " + c.message + "; run Match again. The drawing is left unchanged.";
        EXPECT_EQ(w.d.dialogs.messages, std::vector<std::string>{message}) << c.what;
        EXPECT_TRUE(w.logged(message)) << c.what;
        EXPECT_FALSE(w.logged("Match...")) << c.what;
    }
}

TEST_F(WriteBackTest, updateDwgStoppedByEscChangesNothing)
{
    d.keyboard.escAtRead = 1;
    const std::string before = testsupport::readFile(d.save("before.dxf"));
    click("Command34");
    EXPECT_EQ(testsupport::readFile(d.save("after.dxf")), before);
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
    EXPECT_EQ(d.panel.PLabel(), "");
    EXPECT_EQ(log(), std::vector<std::string>{"Update Dwg"}) << "no Cancel";
}

} // namespace
