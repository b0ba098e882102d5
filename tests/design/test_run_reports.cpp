// What one design run says: the boxes it would show line after line, pass
// after pass, gathered into one box of each kind at its end, each line keeping
// its marker or log line with the last text it got; every other report once.
#include "design/messages.h"
#include "design/run_reports.h"
#include "design_fixture.h"
#include "model/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using design::RunBox;

TEST(RunReports, showsEachKindOfBoxOnceAtTheEndAndKeepsEveryLineWithItsLastText)
{
    model::Recorder shown;
    designtest::Fixture lines(7); // no diameter table: no capacity to judge them by
    for (std::int32_t i = 1; i <= 7; ++i) {
        lines.line(i).Slope = 0.01F;
        lines.calc(i).Qd = 10;
    }
    design::RunReports run(shown, lines.t);
    run.log("Invert Calculation");
    run.log("Invert Calculation"); // the second pass
    run.status("Error");
    run.status("Error");
    const cad::Point at{1, 2, 3};
    for (const char* ratio : {"1.5", "1.2"}) { // line 3 in two passes
        const std::string text = std::string("Q/Qf = ") + ratio + "        Line#3";
        design::runBox(run, RunBox::Overload, text, 3);
        design::runMarker(run, RunBox::Overload, at, 49, text, 3);
    }
    design::runBox(run, RunBox::GroundSlope, "Gr-Slope= 0.62", 7);
    design::runBox(run, RunBox::Overload, "Q/Qf = 1.1        Line#5", 5);
    design::runMarker(run, RunBox::Overload, at, 49, "Q/Qf = 1.1        Line#5", 5);
    EXPECT_EQ(designtest::reportedBy(shown),
              (std::vector<std::string>{"log 0: Invert Calculation", "status 0: Error",
                                        "status 0: Error"}))
        << "nothing gathered is shown before the end";

    run.flush();
    EXPECT_EQ(designtest::reportedBy(shown),
              (std::vector<std::string>{
                  "log 0: Invert Calculation", "status 0: Error", "status 0: Error",
                  "marker 3: Q/Qf = 1.2        Line#3", "marker 5: Q/Qf = 1.1        Line#5",
                  "box 0: 2 lines cannot carry their design flow:\nQ/Qf = 1.2        "
                  "Line#3\nQ/Qf = 1.1        Line#5",
                  "log 7: Gr-Slope= 0.62", "box 0: Gr-Slope= 0.62"}));
    EXPECT_EQ(shown.markers()[0].number, 49);
    EXPECT_EQ(shown.markers()[0].gather, 0) << "shown as any marker";
    run.flush();
    EXPECT_EQ(shown.items().size(), 8U) << "forgotten once shown";

    model::Recorder plain; // a sink that does not gather shows the box at once
    design::runBox(plain, RunBox::NoDiameter, "error  in line5  H/D calculation error ", 5);
    EXPECT_EQ(plain.boxes(), std::vector<std::string>{"error  in line5  H/D calculation error "});
}

// A storm run boxed lines at Q/Qf 1.10 in an early pass that ended within
// their capacity (0.996): the box named them and their markers stayed. The
// box and the markers now name the lines as the run leaves them.
TEST(RunReports, leavesOutOfTheOverloadBoxTheLinesThatEndCarryingTheirFlow)
{
    designtest::Fixture f(2);
    f.table({{300}});
    for (std::int32_t i = 1; i <= 2; ++i) {
        f.line(i).Dia = 300;
        f.line(i).Slope = 0.004F; // 61.15 l/s full
    }
    f.calc(1).Qd = 80;
    f.calc(2).Qd = 61;
    model::Recorder shown;
    design::RunReports run(shown, f.t);
    for (std::int32_t i = 1; i <= 2; ++i) {
        const std::string text = "Q/Qf = 1.1        Line#" + std::to_string(i);
        design::runBox(run, RunBox::Overload, text, i);
        design::runMarker(run, RunBox::Overload, {}, 49, text, i);
    }
    run.flush();
    EXPECT_EQ(designtest::reportedBy(shown),
              (std::vector<std::string>{"marker 1: Q/Qf = 1.1        Line#1",
                                        "box 0: Q/Qf = 1.1        Line#1"}));

    f.calc(1).Qd = 60; // both carry their flow at the end: no box
    design::runBox(run, RunBox::Overload, "Q/Qf = 1.1        Line#1", 1);
    run.flush();
    EXPECT_EQ(shown.items().size(), 2U);
}

TEST(runBoxText, namesTenLinesAndCountsTheRest)
{
    std::vector<design::RunBoxRow> rows;
    for (std::int32_t i = 1; i <= 12; ++i)
        rows.push_back({i, "Gr-Slope= 0.6"});
    const std::string box = design::runBoxText(RunBox::GroundSlope, rows);
    EXPECT_EQ(
        box.rfind("12 lines lie on ground steeper than 0.5:\nGr-Slope= 0.6        Line#1\n", 0), 0U)
        << box;
    EXPECT_NE(box.find("Line#10\n... and 2 lines more, named in the message log"),
              std::string::npos)
        << box;
    EXPECT_EQ(box.find("Line#11"), std::string::npos);
}

} // namespace
