#include "cad/markers.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrMark, drawsALineFromTheReferencePointOnLayerErrorInTheMarkerColour)
{
    testsupport::DrawingState d;
    d.st.tables.P0 = {1400, 550, 0};
    cad::ErrMark(d.st, {10, 20, 5}, 42, "Sewer in Loop  (Error #42)");
    cad::ErrMark(d.st, {30, 40, 0}, 47, "");

    const auto lines = d.st.cad.MdlSpace.entities();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].Layer(), "ERROR");
    EXPECT_EQ(lines[0].Color(), 42);
    EXPECT_EQ(lines[0].StartPoint().x, 1400);
    EXPECT_EQ(lines[0].EndPoint().y, 20);
    EXPECT_EQ(lines[1].Color(), 47);
    EXPECT_EQ(d.panel.logLines(), std::vector<std::string>{"Sewer in Loop  (Error #42)"});
}

TEST(ErrMark, withoutADrawingLogsThatTheMarkerIsMissingAndTheMessage)
{
    model::State st;
    testsupport::RecorderPanel panel;
    st.panel = &panel;
    cad::ErrMark(st, {1, 2, 0}, 44, "Many Bransh (Error#44) ");
    const auto lines = panel.logLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("Error marker 44 not drawn"), std::string::npos);
    EXPECT_EQ(lines[1], "Many Bransh (Error#44) ");
}

} // namespace

namespace {

TEST(ClearErr, erasesTheLinesAndCirclesOnLayerErrorOnly)
{
    testsupport::DrawingState d;
    auto ms = d.st.cad.MdlSpace;
    cad::ErrMark(d.st, {10, 20, 0}, 42, "");
    ms.AddCircle({5, 5, 0}, 1).setLayer("error");
    ms.AddLine({0, 0, 0}, {1, 1, 0}).setLayer("SEWER");
    ms.AddText("note", {0, 0, 0}, 1).setLayer("ERROR");
    d.doc().SelectionSets().Add("ss4"); // left by an earlier command

    cad::ClearErr(d.st);
    const auto left = ms.entities();
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].Layer(), "SEWER");
    EXPECT_EQ(left[1].ObjectName(), "AcDbText");
    EXPECT_TRUE(d.doc().SelectionSets().exists("ss4")) << "the set stays in the drawing";
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(ClearErr, withoutADrawingShowsTheError)
{
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    st.dialogs = &dialogs;
    cad::ClearErr(st);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

} // namespace
