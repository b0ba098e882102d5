// The sample drawing of the README on the user's road to the plan: "Start",
// "Edit", "Match", "Get Data", "Solve", then "Set Data", "Direct" and "Set
// Length"; the saved drawing holds one set of each per line, every outlet
// its "IN-OUT" block, and stays valid for an independent reader. "DS Block"
// labels the lines of the typed colour.
#include "plan_fixture.h"

#include <filesystem>

namespace {

using plantest::View;

struct SamplePlan : ::testing::Test, testsupport::Program {
    cad::Document& doc =
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
};

TEST_F(SamplePlan, theDesignOfTheTownGoesIntoItsPlan)
{
    for (const char* command : {"Command10", "Command1", "Command2", "Command16", "Command12",
                                "Command18", "Command20", "Command30"})
        click(command);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    ASSERT_EQ(st.tables.nL, 64);
    int outlets = 0;
    for (int i = 1; i <= st.tables.nL; ++i)
        outlets += st.tables.Links[static_cast<std::size_t>(i)].Down == 0 ? 1 : 0;

    const auto path = testsupport::scratchDir() / "sample-plan.dxf";
    doc.SaveAs(path);
    const View v{testsupport::viewEntries("tests/annotate/plan_view.py", path)};
    EXPECT_EQ(v.texts("out-Dia").size(), 64U);
    EXPECT_EQ(v.texts("LATRAL").size(), 64U);
    EXPECT_EQ(v.texts("Cordinate").size(), 128U);
    EXPECT_EQ(v.with("insert", 1, "swd").size(), 64U);
    EXPECT_EQ(v.with("insert", 1, "MHB").size(), 64U);
    EXPECT_EQ(v.texts("out-text").size(), 64U)
        << "the lengths replace the depth texts of the same layer";
    EXPECT_GE(outlets, 1);
    EXPECT_EQ(v.with("insert", 1, "IN-OUT").size(), static_cast<std::size_t>(outlets));
    EXPECT_EQ(testsupport::ezdxf("audit", path), "errors 0\n");

    click("Command18");
    doc.SaveAs(path);
    const View again{testsupport::viewEntries("tests/annotate/plan_view.py", path)};
    EXPECT_EQ(again.with("insert", 1, "IN-OUT").size(), static_cast<std::size_t>(outlets))
        << "a second run replaces its blocks";
    EXPECT_EQ(again.texts("out-Dia").size(), 64U);
    for (const std::string& e : again.texts("out-text"))
        EXPECT_EQ(View::tail(e).substr(0, 2), "h=") << "the lengths of the same layer are gone";
}

// The sample has an "Endblock", so "Start" does not define the program's
// blocks, and it has no "SW": "DS Block" stopped at once with "Key not
// found: block sw". It now defines "SW" as "Direct" defines its blocks.
TEST_F(SamplePlan, dsBlockDefinesTheLabelBlockAndLabelsTheLinesOfTheTypedColour)
{
    for (const char* command : {"Command10", "Command16", "Command12"})
        click(command);
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    panel.setText("Text1", "256"); // the sample's lines take their layer's colour
    click("Command21");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"64 Sewer Line With Color = 256 Found"});

    const auto path = testsupport::scratchDir() / "sample-ds.dxf";
    doc.SaveAs(path);
    const View v{testsupport::viewEntries("tests/annotate/plan_view.py", path)};
    const auto labels = v.with("insert", 1, "SW");
    EXPECT_EQ(labels.size(), 64U);
    for (const std::string& e : labels) {
        EXPECT_EQ(View::word(e, 2), "DS");
        EXPECT_EQ(View::tail(e).substr(0, 4), "DIA=") << e;
        EXPECT_NE(View::tail(e).find(";SLOPE="), std::string::npos) << e;
        EXPECT_EQ(View::tail(e).find("SLOPE=;"), std::string::npos) << "filled: " << e;
    }
    EXPECT_EQ(testsupport::ezdxf("audit", path), "errors 0\n");
}

} // namespace
