// The sample drawing of the README: "Start" and "Get Data" read its network
// without a complaint, and the saved drawing stays valid.
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::Program;

TEST(SampleDrawing, startAndGetDataReadTheWholeNetwork)
{
    Program p;
    cad::Document& doc =
        p.host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    p.click("Command10");
    ASSERT_EQ(p.panel.LayCombo(), "SEWER");
    p.click("Command16");

    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const auto& t = p.st.tables;
    ASSERT_EQ(t.nL, 14);
    EXPECT_EQ(t.nDia, 11);
    EXPECT_EQ(t.Lines[1].From.trimmed(), "M1");
    EXPECT_EQ(t.Lines[1].To.trimmed(), "M2");
    EXPECT_EQ(t.Lines[7].Latral.trimmed(), "North");
    EXPECT_FLOAT_EQ(t.Lines[1].Length, 60.03F);
    EXPECT_GT(t.Lines[1].GrUp, t.Lines[1].GrDown) << "the ground falls along the line";
    EXPECT_FALSE(p.logged("Match error"));
    EXPECT_TRUE(p.panel.enabled("Command12")) << "Solve is offered once every package was read";

    const auto saved = testsupport::scratchDir() / "sample-after.dxf";
    doc.SaveAs(saved);
    EXPECT_NE(testsupport::ezdxf("audit", saved).find("errors 0"), std::string::npos);
}

} // namespace
