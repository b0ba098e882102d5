// "DS Block" through its button on plan.dxf after "Solve": the lines of the
// colour in the value box labelled with "SW" blocks of their values, the
// count in a box and in the log, labels of two colours side by side, a
// second run, Esc.
#include "model/numtext.h"
#include "plan_fixture.h"

namespace {

using namespace plantest;

TEST_F(PlanTest, dsBlockLabelsTheLinesOfOneColourWithTheirValues)
{
    solve();
    ent(kDiagonal).setColor(5);
    ent(kOutlet).setColor(5);
    ent(kDown).setColor(3);
    line(kDiagonal).Slope = 0.0045F;
    line(kDiagonal).Length = 54.5F;
    line(kOutlet).Length = 55.5F;
    // Three lines are counted though only two are made colour 5 here, so one more line of plan.dxf
    // already has colour 5; kDown, set to 3, is not among them.
    panel.setText("Text1", "5");
    click("Command21");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "3 Sewer Line With Color = 5 Found");
    const auto log = panel.logLines();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "3 Sewer Line With Color = 5 Found");
    EXPECT_EQ(log.back(), "DS Block...");
    EXPECT_TRUE(logged("Set output data as Block  "));
    EXPECT_TRUE(logged("DIA SLOPE LENGTH QD VD P1 P2 AREA1 AREA2 TAREA1 TAREA2 VS QM TP1 TP2"));

    View v = view();
    const auto labels = v.with("insert", 1, "SW");
    ASSERT_EQ(labels.size(), 3U);
    // Slope 0.0045 reads 4.5, per mille; length 54.5 reads 54 while the outlet's 55.5 reads 56
    // below, so a half goes to the even whole number.
    const std::string diagonal =
        "DIA=" + model::singleText(line(kDiagonal).Dia) + ";SLOPE=4.5;LENGTH=54";
    std::vector<std::string> tails;
    for (const std::string& e : labels) {
        EXPECT_EQ(View::word(e, 2), "DS");
        EXPECT_EQ(View::word(e, 3), "5");
        tails.push_back(View::tail(e));
    }
    EXPECT_NE(std::find(tails.begin(), tails.end(), diagonal), tails.end()) << tails[0];
    EXPECT_EQ(View::tail(v.with("insert", 4, "50,-40").at(0))
                  .substr(View::tail(v.with("insert", 4, "50,-40").at(0)).rfind(';')),
              ";LENGTH=56");
    // The vertical line at 10,-42.5 must turn to 90 * 3.14159 / pi, about 89.99985 degrees, within
    // 1e-3.
    EXPECT_NEAR(number(View::word(v.with("insert", 4, "10,-42.5").at(0), 5)), 90 * 3.14159 / M_PI,
                1e-3)
        << "straight up reads at 90 degrees";

    // After a colour 3 run and a second colour 5 run there are four labels, not seven, so a rerun
    // replaces the labels of its own colour and keeps the other colour's.
    panel.setText("Text1", "3");
    click("Command21");
    panel.setText("Text1", "5");
    click("Command21");
    v = view("two-colours.dxf");
    EXPECT_EQ(v.with("insert", 1, "SW").size(), 4U) << "three of colour 5, one of colour 3";
    EXPECT_EQ(dialogs.messages.back(), "3 Sewer Line With Color = 5 Found");
}

TEST_F(PlanTest, dsBlockStopsOnEscWithTheLabelsSoFar)
{
    solve();
    ent(kDiagonal).setColor(5);
    panel.setText("Text1", "5");
    // Esc falls on the second key read after the click; by then one label stands, the log ends in
    // "Cancel" and no message box opens.
    keyboard.escAtRead = keyboard.reads + 2;
    click("Command21");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(panel.logLines().back(), "Cancel");
    EXPECT_EQ(panel.StatusPane(), "Ready");
    EXPECT_EQ(view().with("insert", 1, "SW").size(), 1U);
}

} // namespace
