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
