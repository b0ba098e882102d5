// The error markers as a user meets them through the commands: "Edit",
// "Solve" and "Region" erase the markers of earlier runs and draw their own,
// and what the user drew on layer "ERROR" stays, as the saved drawing shows
// an independent reader.
#include "cad/markers.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::containing;
using testsupport::Program;

// "Edit" and "Solve" erased every LINE and CIRCLE on "ERROR": 5 lines and a
// circle of the user's 10 entities there were lost, with no word.
TEST(ErrorMarkers, theUsersOwnEntitiesOnLayerErrorStayWhileTheMarkersComeAndGo)
{
    Program p;
    cad::Document& doc = p.host.Documents().Open(testsupport::fixture("design_existing.dxf"));
    p.click("Command10"); // Start
    cad::Block ms = doc.ModelSpace();
    ms.AddLine({5, 5, 0}, {25, 5, 0}).setLayer("ERROR");
    ms.AddCircle({15, 15, 0}, 3).setLayer("ERROR");
    ms.AddText("see note", {5, 25, 0}, 2).setLayer("Error");
    const std::vector<double> outline{0, 0, 30, 0, 30, 30, 0, 30};
    ms.AddLightWeightPolyline(outline).setLayer("ERROR");
    cad::ErrMark(p.st, {40, 0, 0}, 4, ""); // left by an earlier run
    // The user's four, as the saved drawing holds them.
    const auto users = [&](const std::vector<std::string>& dump) {
        std::vector<std::string> own;
        for (const std::string& l : containing(dump, R"("space": "model")"))
            if ((l.find(R"("layer": "ERROR")") != std::string::npos
                 || l.find(R"("layer": "Error")") != std::string::npos)
                && l.find(R"("KULDO")") == std::string::npos)
                own.push_back(l);
        return own;
    };
    const auto markers = [&](const std::vector<std::string>& dump) {
        return containing(containing(dump, R"("KULDO": [[1000, "marker"]])"),
                          R"("layer": "ERROR")");
    };
    const std::vector<std::string> drawn = users(p.savedDump(doc, "drawn.dxf"));
    ASSERT_EQ(drawn.size(), 4U) << ::testing::PrintToString(drawn);

    p.click("Command1"); // Edit
    std::vector<std::string> dump = p.savedDump(doc, "edited.dxf");
    EXPECT_EQ(users(dump), drawn);
    EXPECT_EQ(containing(dump, R"("color": 4, "end": [40.0, 0.0, 0.0])").size(), 0U)
        << "the earlier run's marker is gone";

    p.click("Command16"); // Get Data
    for (int run = 1; run <= 2; ++run) {
        p.click("Command12"); // Solve
        dump = p.savedDump(doc, "solved.dxf");
        EXPECT_EQ(users(dump), drawn) << run;
        EXPECT_EQ(markers(dump).size(), 2U) << run << ": the line design's and the check's";
    }
}

// A LINE or CIRCLE on "ERROR" carrying the program's application with
// another value ("user note", "", a number, a second item) was erased by
// "Edit", any other kind carrying it by "Region", and a paper-space line
// from the reference point by both. Only the program's own markers go: a
// line or circle in model space with the mark exactly, or an unmarked line
// from the reference point as the version before the mark drew them.
TEST(ErrorMarkers, entitiesCarryingTheProgramsApplicationStayWhateverTheyHoldAndWhereverTheyLie)
{
    const auto onError = [](const std::vector<std::string>& dump) {
        return containing(containing(dump, R"("layer": "ERROR")"), R"("type": )");
    };
    const auto earlierRuns = [](const std::string& l) {
        return l.find(R"("color": 25)") != std::string::npos; // 251 to 253
    };
    const auto drawnByTheRun = [](const std::string& l) {
        return l.find(R"("space": "model")") != std::string::npos
               && l.find(R"("type": "LINE")") != std::string::npos
               && l.find(R"("xdata": {"KULDO": [[1000, "marker"]]})") != std::string::npos;
    };
    const std::pair<const char*, std::vector<const char*>> commands[] = {
        {"Edit", {"Command1"}},
        {"Region", {"Command8"}},
        {"Solve", {"Command16", "Command12"}}, // Get Data first
    };
    for (const auto& [command, clicks] : commands) {
        Program p;
        cad::Document& doc =
            p.host.Documents().Open(testsupport::fixture("design_error_layer.dxf"));
        std::vector<std::string> users = onError(p.savedDump(doc, "opened.dxf"));
        std::erase_if(users, earlierRuns);
        ASSERT_EQ(users.size(), 14U) << ::testing::PrintToString(users);
        p.click("Command10"); // Start
        for (const char* click : clicks)
            p.click(click);
        std::vector<std::string> left = onError(p.savedDump(doc, "run.dxf"));
        EXPECT_EQ(std::count_if(left.begin(), left.end(), earlierRuns), 0)
            << command << ": the earlier runs' markers are gone";
        std::erase_if(left, drawnByTheRun);
        EXPECT_EQ(left, users) << command;
    }
}

} // namespace
