// "Color Reset" and "Err-Display" through their buttons on plan.dxf:
// colours from the network address, a line without it passed over; error
// markers turned into circles and back with their colour.
#include "plan_fixture.h"

namespace {

using namespace plantest;

void setMaa(cad::Entity e, std::size_t item, double value)
{
    auto g = e.GetXData("MAA");
    ASSERT_TRUE(g.has_value());
    (*g)[item] = cad::xReal(1040, value);
    e.SetXData(*g);
}

TEST_F(PlanTest, colorResetColoursLinesFromTheirNetworkAddress)
{
    click("Command10");
    click("Command16");
    const auto sewer = [this](int k) { return st.tables.Ent[static_cast<std::size_t>(k)]; };
    setMaa(sewer(kDiagonal), 3, 2); // a main upstream line
    setMaa(sewer(kLeftDown), 7, 5); // none, colour 5 kept in item 7
    setMaa(sewer(kDown), 3, 0);     // neither: unchanged
    setMaa(sewer(kDown), 7, 0);
    setMaa(sewer(kOutlet), 7, 300); // no colour
    cad::Entity bare = doc.ModelSpace().AddLine({0, 50, 0}, {10, 50, 0});
    bare.setLayer("SEWER-1");
    bare.setColor(3);

    click("Command19");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_TRUE(logged("Reset Color "));
    EXPECT_EQ(panel.logLines().back(), "Reset Color... ");
    EXPECT_TRUE(logged("Color Reset: line passed over, it has no MAA data"));
    EXPECT_TRUE(logged("entity " + bare.Handle()));
    EXPECT_TRUE(logged("Color Reset: line passed over, MAA item 7 holds no colour"));
    EXPECT_EQ(sewer(kDiagonal).Color(), 21);
    EXPECT_EQ(sewer(kLeftDown).Color(), 5);
    EXPECT_EQ(sewer(kDown).Color(), 256);
    EXPECT_EQ(sewer(kOutlet).Color(), 256);
    EXPECT_EQ(bare.Color(), 3);
    EXPECT_EQ(view().with("line", 1, "SEWER-1").size(), 6U);
}

// The user's own line and circle on "ERROR" were turned too (and the circle
// became a line from P0): only the program's markers change form, keeping
// their mark.
TEST_F(PlanTest, errDisplayTurnsMarkersIntoCirclesAndBackWithTheirColour)
{
    click("Command10");
    st.tables.P0 = {100, 200, 0};
    doc.ModelSpace().AddLine({20, 20, 0}, {30, 30, 0}).setLayer("ERROR");
    doc.ModelSpace().AddCircle({40, 40, 0}, 3).setLayer("ERROR");
    click("Command31");
    View v = view("circles.dxf");
    EXPECT_EQ(v.with("circle", 1, "ERROR"),
              (std::vector<std::string>{"circle ERROR 256 40,40 3", "circle ERROR 7 5,5 3"}));
    EXPECT_EQ(v.with("line", 1, "ERROR"),
              std::vector<std::string>{"line ERROR 256 20,20,0 30,30,0"});

    click("Command31");
    v = view("lines.dxf");
    EXPECT_EQ(v.with("line", 1, "ERROR"),
              (std::vector<std::string>{"line ERROR 256 20,20,0 30,30,0",
                                        "line ERROR 7 100,200,0 5,5,0 KULDO[1000:marker]"}));
    EXPECT_EQ(v.with("circle", 1, "ERROR"), std::vector<std::string>{"circle ERROR 256 40,40 3"});
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
