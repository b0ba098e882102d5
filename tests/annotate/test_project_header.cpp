// The project header of the table window (topofout): the captions in their
// places with their values and units for every option code, the captions
// that keep their text, and the bare texts of a project without settings.
#include "annotate/project_header.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

namespace {

using annotate::HeaderCaptions;

// Every field holds a distinct non-zero value, so each expected caption shows which field it came
// from; the option codes pick the units: population 1 and 4, infiltration 1, inflow 2.
model::Settings project()
{
    model::Settings s;
    s.LPCD1 = 150;
    s.LPCD2 = 120.5;
    s.Connect1 = 80;
    s.Connect2 = 90;
    s.PeakFactor1 = 2.5;
    s.PeakFactor2 = 3;
    s.Pop1Option = 1;
    s.Pop2Option = 4;
    s.InfiltOption = 1;
    s.InfiltFirst = 10;
    s.InfiltEnd = 20;
    s.InflowOption = 2;
    s.InflowFirst = 5;
    s.InflowEnd = 6;
    s.A1Coef = 1000;
    s.A2Coef = 2000;
    s.B1Coef = 10;
    s.B2Coef = 20;
    s.C1Coef = 0.7;
    s.C2Coef = 0.8;
    s.CValu = 0.5;
    s.AreaCoef = 0.9;
    return s;
}

TEST(ProjectHeader, showsEveryCaptionInItsPlace)
{
    cad::Application host;
    const cad::Document& doc = host.Documents().Add();
    model::RunState run;
    run.LastDate = "2026-12-12";
    HeaderCaptions c;
    annotate::topofout(c, project(), run, &doc);
    // The 22 captions run through the first set (0-9), then the second (10-19), with the
    // document's name at 20 and the run's date at 21; population codes 1 and 4 give the bare words
    // Den and TotalP, infiltration code 1 puts m3/km/d after InfiltFirst and InfiltEnd, and inflow
    // code 2 gives a percent of the average.
    const HeaderCaptions expected{"LPCD1=150",   "%1=80",          "Pf1=2.5",     "Den",
                                  "I=10m3/km/d", "If=5%Avg",       "A1=1000",     "B1=10",
                                  "c1=0.7",      "C =0.5",         "LPCD2=120.5", "%2=90",
                                  "Pf2=3",       "TotalP",         "I=20m3/km/d", "If=6%Avg",
                                  "A2=2000",     "B2=20",          "c2=0.8",      "AreaC=0.9",
                                  doc.Name(),    "Date=2026-12-12"};
    EXPECT_EQ(c, expected);
}

TEST(ProjectHeader, unitsFollowTheOptionCodes)
{
    cad::Application host;
    const cad::Document& doc = host.Documents().Add();
    struct Case {
        int pop, infilt;
        double inflow;
        const char *c3, *c4, *c14, *c5, *c15;
    };
    // Only captions 3, 4, 5, 14 and 15 follow the first population code and the infiltration and
    // inflow codes; each is compared exactly as spelled, and with infiltration code 3 caption 14
    // carries no number.
    const Case cases[] = {
        {2, 2, 1, "Pop", "I=10m3/d-km/d", "I=20m3/d/km/d", "If=5m3/ha", "If=6m3/ha"},
        {3, 3, 3, "P=Curve", "I=10Curve", "I=Curve", "If=5Lpcd", "If=6lpcd"},
        {4, 4, 4, "TotalP", "I=10Lpcd", "I=20lpcd", "If=5%Peack", "If=6%Peak"},
    };
    for (const Case& k : cases) {
        model::Settings s = project();
        s.Pop1Option = k.pop;
        s.InfiltOption = k.infilt;
        s.InflowOption = k.inflow;
        HeaderCaptions c;
        annotate::topofout(c, s, {}, &doc);
        EXPECT_EQ(c[3], k.c3);
        EXPECT_EQ(c[4], k.c4);
        EXPECT_EQ(c[14], k.c14);
        EXPECT_EQ(c[5], k.c5);
        EXPECT_EQ(c[15], k.c15);
    }
}

TEST(ProjectHeader, keepsCaptionsWithoutAValidCodeAndTheNameOfAnImportedNetwork)
{
    HeaderCaptions c;
    c.fill("before");
    model::RunState imported;
    imported.ExcelNet = -1;
    // Zero values print as an empty number, so the value captions end at their equals sign; codes
    // of 0 leave the unit captions as they were, and an imported network (ExcelNet -1) leaves
    // caption 20 alone, so no document is needed.
    model::Settings s; // as a project without settings holds them: every value 0
    annotate::topofout(c, s, imported, nullptr);
    EXPECT_EQ(c[0], "LPCD1=");
    EXPECT_EQ(c[1], "%1=");
    EXPECT_EQ(c[9], "C =");
    EXPECT_EQ(c[21], "Date=");
    for (int k : {3, 13, 4, 14, 5, 15, 20})
        EXPECT_EQ(c[static_cast<std::size_t>(k)], "before") << k;

    // A network read from the drawing needs the document for caption 20; with none the call throws
    // the CAD error for an unset object after captions 0-19 are written and before the date.
    model::RunState fromDrawing;
    c[21] = "untouched";
    try {
        annotate::topofout(c, project(), fromDrawing, nullptr);
        ADD_FAILURE() << "no drawing: the name cannot be shown";
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kObjectNotSet);
    }
    EXPECT_EQ(c[19], "AreaC=0.9") << "the captions before it are set";
    EXPECT_EQ(c[21], "untouched") << "those after it are not";
}

} // namespace
