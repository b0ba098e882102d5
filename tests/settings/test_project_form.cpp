// The project window's logic without its widgets: which rows a tab shows,
// how a tab click stores the tab left and fills the one clicked, and the
// number rule of the boxes.
#include "design/hydraulics.h"
#include "model/settings.h"
#include "settings/project_form.h"
#include "settings/project_form_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

// With no tab shown, update1 has no tab to store, so the text typed into box 0 reaches no field
// and ProjTitle and LPCD1 keep their defaults.
TEST(ProjectForm, opensWithNoTabShownAndStoresNothingBeforeATabWasShown)
{
    Form w;
    EXPECT_FALSE(w.f.frame3Visible);
    EXPECT_FALSE(w.f.frame1Visible);
    EXPECT_FALSE(w.f.pickVisible);
    EXPECT_EQ(w.f.frame3Caption, "Frame3");
    w.box(0) = "typed before any tab";
    settings::update1(w.f, w.s);
    EXPECT_EQ(w.s.ProjTitle, "");
    EXPECT_EQ(w.s.LPCD1, 0);
}

// Traced rule: "12abc" reads as 12, up to the letter; "007" as 7; an empty or lettered box as 0;
// "1 200" as 1200, since the inner space is skipped; "2,5" as 2, since the comma ends the number;
// "&H10" as hexadecimal 16; and "-1.5E1x" as -15 through its exponent.
TEST(ProjectForm, clickingTheTabShownStoresItAndShowsTheNumbersInTheirNormalForm)
{
    struct Case {
        const char* typed;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {"12abc", 12, "12"}, {"007", 7, "7"}, {"", 0, "0"},       {"1 200", 1200, "1200"},
        {"2,5", 2, "2"},     {"abc", 0, "0"}, {"&H10", 16, "16"}, {"-1.5E1x", -15, "-15"},
    };
    for (const Case& c : cases) {
        Form w;
        // The first click shows the sheet index tab, making row 5 its rows box. The second click
        // on the same tab stores the box and fills it again from the stored number, so "12abc"
        // comes back as "12".
        w.click(kSheetIndex);
        w.box(5) = c.typed; // "Rows:"
        w.click(kSheetIndex);
        EXPECT_EQ(w.s.SheetRows, c.stored) << c.typed;
        EXPECT_EQ(w.box(5), c.shown) << c.typed;
    }
}

// Regression: the sheet index was shown with 7 significant digits, so that
// showing the tab and leaving it rounded a projected coordinate such as
// 3500123.5 to 3500124.
TEST(ProjectForm, theSheetIndexIsKeptInSinglePrecisionAndShowingItChangesNothing)
{
    Form w;
    w.s.SheetBaseX = 3500123.5F;
    w.click(kSheetIndex);
    // 3500123.5F has eight significant digits and the box shows all of them, so leaving the tab
    // reads back the same float.
    EXPECT_EQ(w.box(0), "3500123.5");
    w.box(1) = "0.1";
    w.click(kTitle);
    EXPECT_EQ(w.s.SheetBaseX, 3500123.5F);
    EXPECT_EQ(w.s.SheetBaseY, 0.1F);
    // 0.1F is shown as "0.1", not as a longer expansion of the float, so it too survives showing
    // and leaving the tab.
    w.click(kSheetIndex);
    EXPECT_EQ(w.box(1), "0.1");
}

TEST(ProjectForm, theTitleTabCarriesTheHiddenTitlesAndNeverTouchesTheFourth)
{
    Form w;
    w.s.Title4 = "fourth";
    w.s.Title5 = " fifth ";
    w.s.Title7 = " .5";
    w.s.ProjTitle = "Old";
    w.click(kTitle);
    const char* captions[] = {"Project :", "Designer :", "Date ", "", "First Sheet Number ", ""};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w.row(k).caption, captions[k]) << k;
    for (int k : {0, 1, 2, 4})
        EXPECT_TRUE(w.row(k).boxVisible) << k;
    for (int k : {3, 5, 6, 14})
        EXPECT_FALSE(w.row(k).boxVisible) << k;
    // Rows 3 and 5 have hidden boxes, yet they carry Title5 and Title7 with their spaces, so
    // storing the tab writes them back unchanged; Title4 is on no row.
    EXPECT_EQ(w.box(3), " fifth ");
    EXPECT_EQ(w.box(5), " .5");
    w.box(0) = " New town ";
    w.box(2) = "not a date";
    w.click(kCriteria);
    w.click(kTitle);
    EXPECT_EQ(w.s.ProjTitle, " New town ") << "texts are stored as typed";
    EXPECT_EQ(w.s.ProjDate, "not a date");
    EXPECT_EQ(w.s.Title4, "fourth");
    EXPECT_EQ(w.s.Title5, " fifth ");
    EXPECT_EQ(w.s.Title7, " .5");
}

TEST(ProjectForm, theCriteriaTabShowsItsFifteenRowsUnderBasicCriteria)
{
    Form w;
    w.click(kCriteria);
    EXPECT_EQ(w.f.frame3Caption, "Basic Criteria");
    const char* captions[] = {"LPCD1",
                              "LPCD2",
                              "Connect1",
                              "Connect2",
                              "Ground Water Level",
                              "Load Factor",
                              "minCover(m)",
                              "minVelocity",
                              "min H/D",
                              "Mh. headloss",
                              "'n' variable",
                              "Peak factor (1)",
                              "Peak factor (2)",
                              "Limit Max Of Pf",
                              "Min QD"};
    for (int k = 0; k < settings::kRows; ++k) {
        EXPECT_EQ(w.row(k).caption, captions[k]) << k;
        EXPECT_TRUE(w.row(k).boxVisible && w.row(k).boxEnabled) << k;
    }
}

TEST(ProjectForm, theLoadFactorStoresOneForNothingUsableAndShowsOneForZero)
{
    struct Case {
        const char* typed;
        double stored;
        const char* left; // the box right after the tab was left
    };
    const Case cases[] = {
        {"0", 1, "1"}, {"", 1, "1"}, {"abc", 1, "1"}, {"-2", 1, "-2"}, {"1.25", 1.25, "1.25"},
    };
    for (const Case& c : cases) {
        Form w;
        w.s.LoadFactor = 1.3;
        // enter shows the criteria tab, types into row 5 (the load factor) and leaves for the
        // infiltration tab, which stores it. Traced: "0", "" and "abc" read as 0, so 1 is stored
        // and the box is set to "1". "-2" is stored as 1, while the hidden box still reads "-2"
        // until the tab is filled again.
        w.enter(kCriteria, 5, c.typed, kInfiltration);
        EXPECT_EQ(w.s.LoadFactor, c.stored) << c.typed;
        EXPECT_EQ(w.box(5), c.left) << c.typed << ": a hidden box keeps its text";
        w.click(kCriteria);
        EXPECT_EQ(w.box(5), c.stored == 1 ? "1" : c.typed) << c.typed;
    }
}

TEST(ProjectForm, aLoadFactorLoadedFromTheDrawingIsShownAndKept)
{
    Form w;
    w.s.LoadFactor = 1.3;
    w.click(kCriteria);
    EXPECT_EQ(w.box(5), "1.3");
    // Leaving the tab reads "1.3" back to exactly 1.3, so a value from the drawing survives a
    // visit to the tab.
    w.click(kStorm);
    EXPECT_EQ(w.s.LoadFactor, 1.3);
}

TEST(ProjectForm, peakFactorsAndTheNOptionKeepTheirTextAsTyped)
{
    Form w;
    w.s.PeakFactor1 = 2;
    w.click(kCriteria);
    EXPECT_EQ(w.box(11), "2") << "a number read from the drawing";
    // "1.5 " is stored as typed in PeakFactor1Text. "x" gives PeakFactor2 0 yet comes back as "x",
    // so the boxes show what was typed, not the numbers.
    w.box(11) = "1.5 ";
    w.box(12) = "x";
    w.box(10) = "y";
    w.click(kTitle);
    EXPECT_EQ(w.s.PeakFactor1Text, "1.5 ");
    EXPECT_EQ(w.s.PeakFactor1, 1.5) << "the design takes the leading number";
    EXPECT_EQ(w.s.PeakFactor2, 0);
    EXPECT_EQ(w.s.nVariable, "y");
    EXPECT_TRUE(design::nVariableOn(w.s.nVariable));
    w.click(kCriteria);
    EXPECT_EQ(w.box(11), "1.5 ");
    EXPECT_EQ(w.box(12), "x");
    // nVariableOn is true for "y" but false for "Yes"; clicking the tab already shown stores the
    // new text.
    w.box(10) = "Yes";
    w.click(kCriteria);
    EXPECT_FALSE(design::nVariableOn(w.s.nVariable));
}

TEST(ProjectForm, theStormTabLimitsTheAreaCoefficientAndShowsOnlyTheNoteBelowItsRows)
{
    Form w;
    w.click(kCriteria);
    w.click(kStorm);
    EXPECT_EQ(w.f.frame3Caption, "Storm data ");
    const char* captions[] = {"Return period :",
                              "min  Con.Time:",
                              "A1 coef. :",
                              "B1 coef. :",
                              "C1 coef. :",
                              "Intermediate  Con.Time:",
                              "A2 coef. :",
                              "B2 coef. :",
                              "C2 coef. :",
                              "C Valu :",
                              "Inlet Time:",
                              "Area coef. :",
                              "Note:  I =A /(T + C)^ B",
                              "",
                              ""};
    for (int k = 0; k < settings::kRows; ++k) {
        EXPECT_EQ(w.row(k).caption, captions[k]) << k;
        // Only rows 0 to 11 have boxes; row 12 carries the formula as its caption and rows 13 and
        // 14 are blank.
        EXPECT_EQ(w.row(k).boxVisible, k < 12) << k;
        EXPECT_EQ(w.row(k).boxEnabled, k < 12) << k;
    }
    w.box(11) = "1.5";
    w.click(kTitle);
    // An area coefficient of 1.5 is stored as 1, while 0.8 below is kept.
    EXPECT_EQ(w.s.AreaCoef, 1);
    EXPECT_EQ(w.box(11), "1.5") << "kept until the tab is shown again";
    w.click(kStorm);
    EXPECT_EQ(w.box(11), "1");
    w.box(11) = "0.8";
    w.click(kStorm);
    EXPECT_EQ(w.s.AreaCoef, 0.8);
}

TEST(ProjectForm, pickIsOfferedOnlyOnTheSheetIndexAndMethodTabsShowTheirOwnFrame)
{
    Form w;
    for (int position = 1; position <= 8; ++position) {
        // Each of positions 1 to 8 shows exactly one of the two frames.
        w.click(position);
        EXPECT_EQ(w.f.pickVisible, position == kSheetIndex) << position;
        EXPECT_NE(w.f.frame1Visible, w.f.frame3Visible) << position;
    }
    w.click(kSheetIndex);
    w.box(6) = "4";
    w.click(kInfiltration);
    EXPECT_EQ(w.s.SheetCols, 4) << "the single-value tab left is stored";
    EXPECT_TRUE(w.f.frame1Visible);
    EXPECT_EQ(w.f.frame3Caption, "Sheet Index") << "still names the last single-value tab";
}

TEST(ProjectForm, closingStoresTheLastSingleValueTabShownEvenBehindAMethodTab)
{
    Form w;
    w.click(kTitle);
    w.box(0) = "Kept";
    // With the infiltration tab shown, the rows still belong to the title tab, so update1 stores
    // what was typed into row 0 behind it.
    w.click(kInfiltration);
    w.box(0) = "Typed behind the method tab";
    settings::update1(w.f, w.s);
    EXPECT_EQ(w.s.ProjTitle, "Typed behind the method tab");

    Form c;
    c.click(kCriteria);
    c.box(0) = "75";
    // Command8_Click stores the criteria tab shown, then hides both frames and the tab strip.
    settings::Command8_Click(c.f, c.s);
    EXPECT_EQ(c.s.LPCD1, 75);
    EXPECT_FALSE(c.f.frame3Visible || c.f.frame1Visible || c.f.tabStripVisible);
}

} // namespace
