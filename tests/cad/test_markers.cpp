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

// ClearErr erased every line and circle on "ERROR", the user's own with the
// markers: it now erases the program's markers only, in both forms, and
// the lines of drawings worked on before the markers carried their mark
// (lines from P0).
TEST(ClearErr, erasesTheMarkersOnLayerErrorOnly)
{
    testsupport::DrawingState d;
    d.st.tables.P0 = {1400, 550, 0};
    auto ms = d.st.cad.MdlSpace;
    cad::ErrMark(d.st, {10, 20, 0}, 42, "");
    cad::Entity circle = ms.AddCircle({5, 5, 0}, 3);
    circle.setLayer("error");
    cad::markAsMarker(circle);
    ms.AddLine({1400, 550, 0}, {7, 8, 0}).setLayer("ERROR"); // an earlier version's marker
    ms.AddLine({0, 0, 0}, {1, 1, 0}).setLayer("SEWER");
    ms.AddText("note", {0, 0, 0}, 1).setLayer("ERROR");
    ms.AddLine({1400, 551, 0}, {2, 2, 0}).setLayer("ERROR");
    ms.AddCircle({6, 6, 0}, 3).setLayer("Error");
    d.doc().SelectionSets().Add("ss4"); // left by an earlier command

    cad::ClearErr(d.st);
    std::vector<std::string> left;
    for (const cad::Entity& e : ms.entities())
        left.push_back(e.EntityType() + " " + e.Layer());
    EXPECT_EQ(left,
              (std::vector<std::string>{"LINE SEWER", "TEXT ERROR", "LINE ERROR", "CIRCLE Error"}));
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

#include "cad/connect.h"
#include "support/ezdxf_check.h"

namespace {

// The markers of a connected drawing go onto its "Error" layer (one layer,
// names compare without case) in the marker's colour, and ClearErr takes
// them away again; both as an independent reader sees the saved drawing.
TEST(ErrMark, markersOfAConnectedDrawingLieOnItsErrorLayerUntilCleared)
{
    testsupport::DrawingState d;
    ASSERT_TRUE(cad::ConnectAcad(d.st));
    d.st.tables.P0 = {1400, 550, 0};
    cad::ErrMark(d.st, {10, 20, 0}, 40, "Error : Length <4");
    EXPECT_EQ(d.panel.logLines().back(), "Error : Length <4");

    const std::string marked = testsupport::ezdxf("dump", d.save("marked.dxf"));
    EXPECT_NE(marked.find(R"({"color": 40, "end": [10.0, 20.0, 0.0], "layer": "ERROR", )"
                          R"("space": "model", "start": [1400.0, 550.0, 0.0], "type": "LINE", )"
                          R"("xdata": {"KULDO": [[1000, "marker"]]}})"),
              std::string::npos)
        << marked;
    EXPECT_NE(marked.find(R"({"color": 7, "layer": "Error"})"), std::string::npos);
    EXPECT_EQ(marked.find(R"("layer": "ERROR"})"), std::string::npos) << "no second layer";

    cad::ClearErr(d.st);
    const std::string cleared = testsupport::ezdxf("dump", d.save("cleared.dxf"));
    EXPECT_EQ(cleared.find(R"("start": [1400.0, 550.0, 0.0], "type": "LINE")"), std::string::npos);
    EXPECT_NE(cleared.find(R"({"color": 7, "layer": "Error"})"), std::string::npos);
}

} // namespace
