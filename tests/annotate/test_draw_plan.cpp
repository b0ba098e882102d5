// "Draw Plan" through its button on plan.dxf after "Solve": one LINE per
// record on layer "sewer" with the ground levels as heights and the three
// groups the readers take, the lines that were on "sewer" gone once the
// new ones stand, a second run, and "Set Data" and "Update DWG" after it on
// the new lines.
#include "model/numtext.h"
#include "plan_fixture.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

using namespace plantest;

// A single-precision value as plan_view.py prints a real.
std::string single(float v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, r.ptr);
}

// A coordinate as plan_view.py prints it ('%g').
std::string g(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string padded(const std::string& s, std::size_t n)
{
    std::string v = s;
    v.resize(n, ' ');
    return v;
}

TEST_F(PlanTest, drawPlanDrawsEveryRecordWithItsGroups)
{
    solve();
    line(kOutlet).Color = 3;
    line(kDiagonal).Color = 0;
    click("Command47");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_TRUE(logged("Draw plan sewer line  "));
    View v = view();
    const auto drawn = v.with("line", 1, "sewer");
    ASSERT_EQ(drawn.size(), 5U) << "the hand-drawn line on sewer is gone";
    for (int i = 1; i <= 5; ++i) {
        const model::SewerLine& l = line(i);
        const std::string& e = drawn[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(View::word(e, 3), g(l.X1) + "," + g(l.Y1) + "," + g(l.GrUp)) << i;
        EXPECT_EQ(View::word(e, 4), g(l.X2) + "," + g(l.Y2) + "," + g(l.GrDown)) << i;
        EXPECT_EQ(View::word(e, 2), std::to_string(l.Color)) << i;
        // Item k of a group at k - 1.
        const auto sewer = View::group(e, "SEWER");
        ASSERT_EQ(sewer.size(), 20U) << i;
        EXPECT_EQ(sewer[0], "1000:" + padded(l.From.str(), 20)) << i;
        EXPECT_EQ(sewer[7], "1000:" + padded(l.Latral.str(), 40)) << i;
        EXPECT_EQ(sewer[8], "1040:" + single(l.Dia)) << i;
        EXPECT_EQ(sewer[13], "1040:" + single(l.InvUp)) << i;
        EXPECT_EQ(sewer[19], "1000:0") << i;
        const auto asbuilt = View::group(e, "ASBILT");
        ASSERT_EQ(asbuilt.size(), 20U) << i;
        EXPECT_EQ(asbuilt[6], "1040:" + single(l.Length)) << i;
        EXPECT_EQ(asbuilt[10], "1040:" + single(l.GrUp)) << i;
        const auto maa = View::group(e, "MAA");
        ASSERT_EQ(maa.size(), 10U) << i;
        EXPECT_EQ(maa[0], "1040:" + std::to_string(i));
        EXPECT_EQ(maa[1], "1040:" + std::to_string(st.tables.Links[i].Down)) << i;
        EXPECT_EQ(maa[2], "1040:" + std::to_string(st.tables.Links[i].Up)) << i;
        EXPECT_EQ(maa[7], "1000:0");
        EXPECT_EQ(ent(i).Layer(), "sewer") << "Ent names the new line " << i;
    }

    click("Command47");
    EXPECT_EQ(view("second.dxf").with("line", 1, "sewer").size(), 5U);

    click("Command18");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_FALSE(logged("Set Data: line passed over, its drawing entity is gone"));
    v = view("set-data.dxf");
    EXPECT_EQ(v.texts("LATRAL").size(), 5U);
    EXPECT_EQ(v.with("insert", 1, "IN-OUT").size(), 1U);
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");

    // "Update DWG" on the redrawn layer finds a whole network address.
    panel.choose("Combo4", 1);
    ASSERT_EQ(panel.LayCombo(), "sewer");
    click("Command34");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(view("updated.dxf").with("line", 1, "sewer").size(), 5U);
}

// Run again, the command stopped part way (line 3 carries a colour the
// drawing cannot take): the old lines stood until every new one did, so the
// lines drawn before the stop stood twice, and line 3 stood half made
// beside its old one. Now lines 1 and 2 stand anew in the place of their
// old ones, 3 to 5 as the first run drew them, Ent naming each; once the
// colour is mended a run again draws the network once.
TEST_F(PlanTest, drawPlanStoppedPartWayLeavesEachLineOnce)
{
    solve();
    click("Command47");
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto drawn = sorted(view("first.dxf").with("line", 1, "sewer"));
    ASSERT_EQ(drawn.size(), 5U);
    std::vector<cad::Entity> first;
    for (int i = 1; i <= 5; ++i)
        first.push_back(ent(i));

    const std::int32_t colour = line(3).Color;
    line(3).Color = 300;
    click("Command47");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages.front().find("stopped by error"), std::string::npos)
        << dialogs.messages.front();
    EXPECT_EQ(sorted(view("stopped.dxf").with("line", 1, "sewer")), drawn);
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(ent(i).erased()) << i;
        EXPECT_EQ(ent(i) == first[static_cast<std::size_t>(i - 1)], i >= 3) << i;
    }

    line(3).Color = colour;
    click("Command47");
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(sorted(view("again.dxf").with("line", 1, "sewer")), drawn);
}

TEST_F(PlanTest, drawPlanWithoutLinesInTheTablesErasesNothing)
{
    click("Command47");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(view().with("line", 1, "sewer").size(), 1U);
    EXPECT_EQ(view("again.dxf").with("line", 1, "SEWER-1").size(), 5U);
}

} // namespace
