/*
 * Checks that a command sink replays a recorded engine run into the drawing state. Status lines go
 * to the panel's status history, log lines to the log, and a box to the dialogs and the log. A
 * marker goes to the log and draws one entity on the ERROR layer. The recorder is left empty.
 */
#include "cad/command_sink.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandSink, showsEveryKindOfReportInTheOrderTheEngineMadeIt)
{
    testsupport::DrawingState d;
    d.st.tables.P0 = {100, 100, 0};
    model::Recorder engine;
    engine.status("Check data");
    engine.log("Check data");
    engine.box("Match error", 0, model::lineWhere(5, "MH1   ", "MH2"));
    engine.marker({7, 8, 0}, 42, "Error: Check line5 is in a loop", 5);
    engine.status("Error");

    cad::CommandSink sink(d.st);
    engine.playInto(sink);

    EXPECT_TRUE(engine.items().empty());
    EXPECT_EQ(d.panel.statusHistory, (std::vector<std::string>{"Check data", "Error"}));
    // The box's line reference is logged as its number and two names, with the padding trimmed.
    EXPECT_EQ(d.panel.logLines(),
              (std::vector<std::string>{"Check data", "sewer line 5 (MH1 - MH2)",
                                        "Error: Check line5 is in a loop"}));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Match error"});
    const auto drawn = d.st.cad.MdlSpace.entities();
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].Layer(), "ERROR");
    EXPECT_EQ(drawn[0].Color(), 42);
    EXPECT_EQ(drawn[0].EndPoint().x, 7);
}

} // namespace
