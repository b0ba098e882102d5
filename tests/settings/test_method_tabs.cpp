// The method tabs of the project window without widgets: the codes each
// method button stores, the boxes each method uses, what showing a tab
// selects, and the density curve "View" lists.
#include "model/state.h"
#include "settings/project_form_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using settings::MethodFrame;
using settings::TableView;

// Each case uses a fresh Form, and the code reaches the settings only when the tab is left for
// Title. On Infiltration and the populations, buttons 2 and 3 store 4 and 3; on Inflow button k
// stores k + 1.
TEST(MethodTabs, eachMethodButtonStoresItsCodeWhenTheTabIsLeft)
{
    struct Case {
        int tab;
        int method;
        int code;
    };
    const Case cases[] = {
        {kInfiltration, 0, 1}, {kInfiltration, 1, 2}, {kInfiltration, 2, 4}, {kInfiltration, 3, 3},
        {kInflow, 0, 1},       {kInflow, 1, 2},       {kInflow, 2, 3},       {kInflow, 3, 4},
        {kPopulation1, 0, 1},  {kPopulation1, 1, 2},  {kPopulation1, 2, 4},  {kPopulation1, 3, 3},
        {kPopulation2, 2, 4},  {kPopulation2, 3, 3},
    };
    for (const Case& c : cases) {
        Form w;
        w.click(c.tab);
        w.choose(c.method);
        w.click(kTitle);
        // The four settings fields are compared through one double.
        const double stored = c.tab == kInfiltration  ? w.s.InfiltOption
                              : c.tab == kInflow      ? w.s.InflowOption
                              : c.tab == kPopulation1 ? w.s.Pop1Option
                                                      : w.s.Pop2Option;
        EXPECT_EQ(stored, c.code) << "tab " << c.tab << " method " << c.method;
    }
}

// With settings as constructed, the first button is selected and leaving stores 1.
TEST(MethodTabs, anEmptyInfiltrationOptionSelectsTheFirstMethodAndStoresOne)
{
    Form w;
    w.click(kInfiltration);
    EXPECT_EQ(w.m().caption, "Infiltration");
    EXPECT_EQ(w.m().method, 0);
    EXPECT_EQ(w.m().methodCaptions[0], "M3/(d)(km)");
    EXPECT_TRUE(w.m().qmaxVisible);
    w.click(kTitle);
    EXPECT_EQ(w.s.InfiltOption, 1);
}

// While method 0 is selected, box 0 shows InfiltFirst under "First". After the curve is chosen,
// the same texts are stored as InfArea1 and InfArea2, and InfiltFirst and InfiltEnd keep 7 and 8.
TEST(MethodTabs, ratesTypedThenTheCurveChosenStoreTheCurveAreasAndKeepTheRates)
{
    Form w;
    w.s.InfiltFirst = 7;
    w.s.InfiltEnd = 8;
    w.click(kInfiltration);
    EXPECT_EQ(w.methodBox(0), "7");
    EXPECT_EQ(w.m().boxes[0].caption, "First");
    w.methodBox(0) = "50";
    w.methodBox(1) = "60";
    w.choose(3); // "Infiltration Curve"
    EXPECT_EQ(w.m().boxes[2].caption, "infilt1");
    EXPECT_TRUE(w.shown(3));
    EXPECT_TRUE(w.m().viewVisible);
    w.click(kTitle);
    EXPECT_EQ(w.s.InfiltOption, 3);
    EXPECT_EQ(w.s.InfArea1, 50);
    EXPECT_EQ(w.s.InfArea2, 60);
    EXPECT_EQ(w.s.InfiltFirst, 7);
    EXPECT_EQ(w.s.InfiltEnd, 8);
}

// Population tabs hide the Qmax buttons; methods 0 to 2 use no box, and the curve uses all six
// with boxes 4 and 5 locked.
TEST(MethodTabs, populationMethodsShowNoBoxAndTheCurveSixWithTheThirdPointLocked)
{
    Form w;
    w.s.Pop1Option = 1;
    w.click(kPopulation1);
    EXPECT_FALSE(w.m().qmaxVisible);
    for (int method = 0; method < 3; ++method) {
        w.choose(method);
        for (int n = 0; n < settings::kMethodBoxes; ++n)
            EXPECT_FALSE(w.shown(n)) << method << " " << n;
        EXPECT_FALSE(w.m().viewVisible);
    }
    w.choose(3);
    const char* captions[] = {"Area1", "Area2", "Density1", "Density2", "Area3 :", "Density3"};
    for (int n = 0; n < settings::kMethodBoxes; ++n) {
        const auto& box = w.m().boxes[static_cast<std::size_t>(n)];
        EXPECT_TRUE(box.visible) << n;
        EXPECT_EQ(box.caption, captions[n]);
        EXPECT_EQ(box.enabled, n < 4) << n;
    }
}

TEST(MethodTabs, theQmaxButtonsKeepTheEnginesCodesAndAreStoredFromInflowToo)
{
    EXPECT_STREQ(settings::kQmaxCaptions[2], "Qpeak1+Qadd * Connect");
    EXPECT_STREQ(settings::kQmaxCaptions[3], "Qpeak1+Qadd");
    Form w;
    w.s.QmaxOption = 2;
    // The Qmax buttons show QmaxOption on Infiltration, and a choice made on Inflow is stored as
    // well.
    w.click(kInfiltration);
    EXPECT_EQ(w.m().qmax, 2);
    w.click(kInflow);
    w.m().qmax = 4; // "Qpeak1"
    w.click(kTitle);
    EXPECT_EQ(w.s.QmaxOption, 4);

    Form fresh; // no button selected: the setting is kept
    fresh.s.QmaxOption = 1;
    fresh.click(kInflow);
    fresh.click(kTitle);
    EXPECT_EQ(fresh.s.QmaxOption, 1);
}

// Pop1Option 2 selects button 1. Code 7 matches no button, so Population2 keeps button 1 from the
// tab before, and leaving stores 2.
TEST(MethodTabs, aCodeOfNoMethodSelectsNothingAndThePreviousChoiceIsStored)
{
    Form w;
    w.s.Pop1Option = 2;
    w.s.Pop2Option = 7;
    w.click(kPopulation1);
    EXPECT_EQ(w.m().method, 1);
    w.click(kPopulation2);
    EXPECT_EQ(w.m().caption, "Population2");
    EXPECT_EQ(w.m().method, 1);
    w.click(kTitle);
    EXPECT_EQ(w.s.Pop2Option, 2);
}

TEST(MethodTabs, theCurveValuesOfAPopulationGoToItsGroupOnly)
{
    Form w;
    w.s.Pop2Option = 3;
    w.s.Pop2Area1 = 5;
    w.click(kPopulation2);
    EXPECT_EQ(w.methodBox(0), "5");
    w.methodBox(1) = "90";
    // Boxes keep their leading number: "12abc" stores 12 and the empty box 0, and Population1's
    // fields are not touched.
    w.methodBox(2) = "12abc";
    w.methodBox(3) = "";
    w.click(kPopulation1);
    EXPECT_EQ(w.s.Pop2Area2, 90);
    EXPECT_EQ(w.s.Pop2Density1, 12);
    EXPECT_EQ(w.s.Pop2Density2, 0);
    EXPECT_EQ(w.s.Pop1Area2, 0);
}

TEST(MethodTabs, closeStoresTheMethodTabShownAndSoDoesClosingByTheCloseBox)
{
    for (const bool closeButton : {true, false}) {
        Form w;
        w.click(kInflow);
        w.choose(2);
        w.methodBox(0) = "35";
        // With Close, Command8_Click runs before Form_Unload; without it, Form_Unload alone must
        // store the Inflow tab shown, button 2 as code 3 and box 0 as 35.
        if (closeButton)
            settings::Command8_Click(w.f, w.s);
        // Closing by the close box: the window's unload alone.
        model::State st;
        st.settings = w.s;
        settings::Form_Unload(w.f, st);
        EXPECT_EQ(st.settings.InflowOption, 3) << closeButton;
        EXPECT_EQ(st.settings.InflowFirst, 35) << closeButton;
    }
}

// Builds a method frame with no window; its caption names the tab, which decides what View does.
// The boxes are filled in order, then View runs.
TableView viewOf(const std::string& tab, int method, std::vector<std::string> boxes)
{
    MethodFrame f;
    f.caption = tab;
    settings::Option1_Click(f, method);
    for (std::size_t n = 0; n < boxes.size(); ++n)
        f.boxes[n].text = boxes[n];
    return settings::Command2_Click(f);
}

TEST(MethodTabs, viewListsTheDensityCurveOfPopulationOneInSixteenRows)
{
    // Area1 10 to Area2 160 in steps of 10 gives 16 rows captioned " 10" to " 160", with B running
    // from Density1 120 down to Density2 40.
    const TableView v = viewOf("Population1", 3, {"10", "160", "120", "40"});
    ASSERT_EQ(v.end, TableView::End::Show);
    const char* densities[] = {"120", "100", "88", "80", "74", "68", "64", "60",
                               "57",  "54",  "51", "48", "46", "44", "42", "40"};
    ASSERT_EQ(v.rows.size(), 16U);
    for (std::size_t j = 0; j < v.rows.size(); ++j) {
        EXPECT_EQ(v.rows[j].row, static_cast<int>(j));
        EXPECT_EQ(v.rows[j].caption, " " + std::to_string(10 * (j + 1)));
        EXPECT_EQ(v.rows[j].b, densities[j]) << j;
    }
}

TEST(MethodTabs, viewEndsOnEveryInputAndSaysWhyWhenItListsNothing)
{
    struct Case {
        const char* tab;
        int method;
        std::vector<std::string> boxes;
        TableView::End end;
        std::size_t rows;
    };
    // Areas 0 and 0, or empty boxes, list nothing with no message. A zero step or Area1 above
    // Area2 is refused with a message. A very large range lists all 20 rows. Only Population1's
    // curve lists rows, while Infiltration shows its table as it stands.
    const Case cases[] = {
        {"Population1", 3, {"0", "0", "1", "2"}, TableView::End::Nothing, 0},
        {"Population1", 3, {"", "", "", ""}, TableView::End::Nothing, 0},
        {"Population1", 3, {"10", "17", "1", "2"}, TableView::End::Refused, 0},  // step 0
        {"Population1", 3, {"160", "10", "1", "2"}, TableView::End::Refused, 0}, // reversed
        {"Population1", 3, {"1e20", "100000000000000016384", "1", "2"}, TableView::End::Show, 20},
        {"Population1", 3, {"0", "300", "100", "50"}, TableView::End::Show, 16}, // no density
        {"Population1", 0, {"10", "160", "1", "2"}, TableView::End::Nothing, 0}, // not the curve
        {"Infiltration", 3, {"10", "160", "1", "2"}, TableView::End::Show, 0},   // table as is
        {"Inflow", 3, {"10", "160", "1", "2"}, TableView::End::Nothing, 0},
        {"Population2", 3, {"10", "160", "1", "2"}, TableView::End::Nothing, 0},
    };
    for (const Case& c : cases) {
        const TableView v = viewOf(c.tab, c.method, c.boxes);
        EXPECT_EQ(v.end, c.end) << c.tab << " " << c.boxes[0] << " " << c.boxes[1];
        EXPECT_EQ(v.rows.size(), c.rows) << c.tab << " " << c.boxes[0];
        // Only a refusal carries a message.
        EXPECT_EQ(v.message.empty(), c.end != TableView::End::Refused);
    }
    // With Area1 0, row 0 gets no density and row 1 is captioned " 20".
    const TableView noDensity = viewOf("Population1", 3, {"0", "300", "100", "50"});
    EXPECT_EQ(noDensity.rows[0].b, "") << "an area of 0 has no density";
    EXPECT_EQ(noDensity.rows[1].caption, " 20");
}

} // namespace
