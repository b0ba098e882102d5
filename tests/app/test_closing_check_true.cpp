// The check that ends "Solve" and "Qsolve", on drawings read from disk
// through the panel's handlers, says what the drawing shows. Its closing line
// counted crossings as lines ("190 lines outside the criteria ..., 320 of
// them crossing a line without a manhole"); a level with two figures swapped
// was named "likely mistyped for" a value a metre wrong; two level texts at a
// manhole, or one standing off it, read "no level text there"; a level text
// on the name layer was taken for the manhole's name, with advice to erase
// the others; an outlet the network climbs to was asked "is the Endblock at
// the outlet?". Each now says what the drawing shows and what to check.
#include "model/rows.h"
#include "own_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A number the closing line gives before `words` ("12 of them crossing"
// gives 12 for " of them crossing"); -1 when it gives none.
long countBefore(const std::string& closing, const std::string& words)
{
    std::smatch m;
    if (!std::regex_search(closing, m, std::regex("(\\d+)" + words)))
        return -1;
    return std::stol(m[1].str());
}

// The town of 502 lines whose 8 head pipes each cross three pipes of
// higher numbers (tests/app/crossing_town.py), read as the README's road
// reads it and designed.
TEST(ClosingCheckTrue, countsTheLinesCrossingNotTheCrossings)
{
    testsupport::Program p;
    const auto dxf = testsupport::scratchDir() / "crossing_town.dxf";
    ASSERT_EQ(testsupport::pythonScript("tests/app/crossing_town.py", {dxf.string()}), "");
    cad::Document& doc = p.host.Documents().Open(dxf);
    for (const char* c :
         {"Command10", "Command1", "Command2", "Command33", "Command4", "Command16"})
        p.click(c);
    ASSERT_EQ(p.st.tables.nL, 502);
    // The criteria of the README's first design.
    p.st.settings.LPCD2 = 150;
    p.st.settings.MinCover = 1.2;
    p.st.settings.MinVel = 0.6;
    p.st.settings.MinHD = 0.3;
    p.click("Command12");
    const std::string closing = p.panel.logLines().back();
    const long lines = countBefore(closing, " lines? outside the criteria");
    const long crossing = countBefore(closing, " (of them )?crossing a line without a manhole");
    // The 8 head pipes and the 24 pipes they cross.
    EXPECT_EQ(crossing, 32) << closing;
    EXPECT_GE(lines, crossing) << closing;
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
    // One marker where each pair crosses.
    std::vector<std::string> marked;
    for (const std::string& m : testsupport::containing(p.savedDump(doc), "\"ERROR\""))
        if (m.find("\"color\": 140,") != std::string::npos)
            marked.push_back(m);
    EXPECT_EQ(marked.size(), 24U);
    p.click("Command22");
    EXPECT_EQ(p.panel.logLines().back(), closing) << "Qsolve checks as Solve does";
}

// Whether a log entry of `p` contains `part`.
bool loggedPart(const testsupport::Program& p, const std::string& part)
{
    const auto log = p.panel.logLines();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// Whether no log entry of `p` contains any of `parts`.
bool saysNoneOf(const testsupport::Program& p, std::initializer_list<const char*> parts)
{
    return std::none_of(parts.begin(), parts.end(),
                        [&p](const char* part) { return loggedPart(p, part); });
}

// The level at T7 (91.68) written "19.68": the lines there are named with
// what the drawing shows and what to check, never with a level to type.
TEST(ClosingCheckTrue, aLevelWithItsFiguresSwappedIsNamedWithoutALevelToType)
{
    owndrawing::Prepared p({"--swapped-level", "T7"}, 150);
    p.click("Command12");
    EXPECT_NE(p.panel.logLines().back().find(
                  ", 3 of them on a level standing out from the ground beside it (check their "
                  "level texts against the survey)"),
              std::string::npos)
        << p.panel.logLines().back();
    EXPECT_TRUE(loggedPart(p, ": the level 19.68 at its downstream end stands 71.28 m or more "
                              "below every manhole beside it, each line there on ground steeper "
                              "than 0.4: check its level text against the survey (Gelv)"));
    EXPECT_TRUE(saysNoneOf(p, {"likely", "mistyped for", "would fit"}));
    EXPECT_EQ(p.marked(34).size(), 3U);
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
}

// Two level texts at T7, one 0.15 m off T7, the level text at T7 on the
// name layer: the lines ending there are named with what stands there, not
// "no level text there"; the text is counted among the mistakes of the
// drawing; no advice erases the manhole's name, which stays T7.
TEST(ClosingCheckTrue, whatStandsAtAManholeWithoutALevelIsNamedAndCounted)
{
    struct Case {
        const char* option;
        const char* named; // after "ground level 0 at its downstream end: "
        const char* counted;
    };
    const Case cases[] = {
        {"--two-levels", R"(its level texts "91.68" and "94.68" disagree (Gelv))",
         "Gelv: 1 manhole whose level texts disagree"},
        {"--level-off",
         R"(the level text "91.68" at 512360.15,4307000.00 stands 0.15 m off (Gelv))",
         "Gelv: 1 level text standing off its manhole"},
        {"--level-on-names",
         R"(the text "91.68" at 512360.05,4306999.95 reads as a level and stands on layer )"
         R"(MH-TEXT (Gelv))",
         "Get  Mh: 1 level text on MH-TEXT beside a manhole name"},
    };
    for (const Case& c : cases) {
        owndrawing::Prepared p({c.option, "T7"}, 150);
        p.click("Command12");
        const std::string closing = p.panel.logLines().back();
        // The two lines ending at T7 (360,0); the one starting there has a
        // level where a text stands 0.15 m off, or stands on MH-TEXT.
        const auto log = p.panel.logLines();
        const std::string named = std::string("ground level 0 at its downstream end: ") + c.named;
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& e) {
                                    return e.ends_with(named) && e.starts_with("Line ");
                                }),
                  2)
            << c.option;
        EXPECT_TRUE(saysNoneOf(
            p, {"no level text there", "put a GELV text there", "erase the others", "likely"}))
            << c.option;
        // The design run's slope markers of the lines say the same.
        const std::string slope =
            std::string("(ground level 0 at its downstream end: ") + c.named + ")";
        EXPECT_TRUE(loggedPart(p, slope)) << c.option;
        EXPECT_TRUE(loggedPart(p, c.counted)) << c.option;
        EXPECT_NE(closing.find("; 1 mistake of the drawing, named above"), std::string::npos)
            << c.option << ": " << closing;
        EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log") << c.option;
        const model::Tables& t = p.st.tables;
        for (std::int32_t i = 1; i <= t.nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            if (std::hypot(l.X1 - owndrawing::kX0 - 360, l.Y1 - owndrawing::kY0) < 0.01)
                EXPECT_EQ(l.From.trimmed(), "T7") << c.option << ": the manhole keeps its name";
        }
        p.click("Command22");
        EXPECT_EQ(p.panel.logLines().back(), closing) << c.option << ": Qsolve checks as Solve";
    }
}

// The Endblock at the head of the trunk: the network climbs 1.2 % to it.
// Both causes are named, and how deep the design lays the outlet line there.
TEST(ClosingCheckTrue, anOutletTheNetworkClimbsToNamesBothCausesAndTheDepthItCosts)
{
    owndrawing::Prepared p({"--outlet-at-head"}, 150);
    p.click("Command12");
    const model::Tables& t = p.st.tables;
    const model::SewerLine* outlet = nullptr;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        if (std::hypot(l.X2 - owndrawing::kX0, l.Y2 - owndrawing::kY0) < 0.01)
            outlet = &l;
    }
    ASSERT_NE(outlet, nullptr);
    const double depth = static_cast<double>(outlet->GrDown) - outlet->InvDown;
    ASSERT_GT(depth, 5.0) << "the trunk laid down to the outlet's ground";
    std::ostringstream deep;
    deep << std::fixed << std::setprecision(2) << depth;
    EXPECT_TRUE(loggedPart(p, ": the network drains against its ground to reach it, the design "
                              "laying the outlet line "
                                  + deep.str()
                                  + " m deep there: either the Endblock stands at the head of a "
                                    "branch, not at the outlet, or the outlet needs a pump or "
                                    "another place"));
    EXPECT_NE(p.panel.logLines().back().find(", 1 of them at an outlet above its network"),
              std::string::npos)
        << p.panel.logLines().back();
    EXPECT_EQ(p.panel.StatusPane(), "Not sound: see the log");
}

} // namespace
