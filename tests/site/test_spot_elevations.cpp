#include "levels_fixture.h"
#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using sitetest::Levels;

constexpr const char* kHalf = "25"; // the search window's half-size in the value box

// elevations.dxf: 12 sewer lines and 2 outlets; every node but T0 (drawn
// levelled) at z 0; S2 finds only one usable spot, 12 away.
constexpr const char* kCounts = "Total =14\nGelv0 =13\nFind Gelv =12";

// What levels_check.py computes from the drawing `fixture` by the rule on its
// own and finds different in the drawing saved after "Elv-set": its first
// line gives the counts, then "same" or the differences.
std::vector<std::string> ruleCheck(Levels& l, const std::string& fixture)
{
    return Levels::lines(testsupport::pythonScript(
        "tests/site/levels_check.py",
        {"rule", testsupport::fixture(fixture).string(), l.d.save().string(), kHalf}));
}

std::vector<std::string> textStrings(Levels& l)
{
    std::vector<std::string> out;
    for (const std::string& t : l.check("texts"))
        out.push_back(t.substr(0, t.find('|')));
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The k-th sewer line (from 1) of the node order: SEWER-1, then EDIT.
cad::Entity node(Levels& l, int k)
{
    std::vector<cad::Entity> lines;
    for (const char* layer : {"SEWER-1", "EDIT"})
        for (const cad::Entity& e : l.d.st.cad.MdlSpace.entities())
            if (e.EntityType() == "LINE" && e.Layer() == layer)
                lines.push_back(e);
    return lines.at(static_cast<std::size_t>(k - 1));
}

TEST(ElvSet, levelsEveryNodeByTheQuadrantRuleAndRewritesTheLevelTexts)
{
    Levels l("elevations.dxf");
    model::applyStage(l.d.panel, model::Stage::Solve);
    l.elvSet(kHalf);

    EXPECT_EQ(l.d.dialogs.messages, std::vector<std::string>{kCounts});
    EXPECT_EQ(ruleCheck(l, "elevations.dxf"),
              (std::vector<std::string>{"counts 14 13 12", "same"}));
    EXPECT_EQ(testsupport::ezdxf("audit", l.d.save()), "errors 0\n");

    EXPECT_DOUBLE_EQ(node(l, 1).StartPoint().z, 58.25) << "T0 keeps its level";
    EXPECT_DOUBLE_EQ(node(l, 7).StartPoint().z, 77.77) << "A2: the spot 1.5 away";
    EXPECT_DOUBLE_EQ(node(l, 9).StartPoint().z, 61.5) << "S1: the one usable spot";
    EXPECT_EQ(node(l, 10).StartPoint().z, 0) << "S2: the one spot lies 12 away";
    const std::vector<std::string> texts = textStrings(l);
    ASSERT_EQ(texts.size(), 15U) << "S1's own text, then one per node";
    EXPECT_EQ(model::leadingNumber(texts[0]), 61.5);
    EXPECT_EQ(texts[1], "58.25");
    EXPECT_EQ(texts[9], "61.50");
    EXPECT_EQ(texts[10], "0.00");
    // O2 lies between spots 63.10 and 62.80 at squared distances 89 and 117:
    // the outlet's level is kept for its text.
    EXPECT_EQ(texts[14], model::FormatNum((63.1 / 89 + 62.8 / 117) / (1.0 / 89 + 1.0 / 117), 2));
    for (const char* old : {"11.11", "22.22", "33.33"})
        EXPECT_FALSE(has(texts, old)) << old;

    // The spot texts not read whole are named: "abc" is skipped; of the nine
    // written with " m" after the level, the level is taken.
    const std::vector<std::string> log = l.log();
    ASSERT_EQ(log.size(), 13U);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{
                  "Active Document =elevations.dxf",
                  "Ground Elevation Set to `Gelv` layer from  code in `elevation` layer "
                  "with interpolation",
                  R"(spot level text "abc" at 204.00,-4.00 is no number: Elv-set skipped it)"}));
    for (std::size_t k = 3; k < 12; ++k)
        EXPECT_TRUE(log[k].starts_with("spot level text \"")
                    && log[k].ends_with(R"(: "m" is not read)"))
            << log[k];
    EXPECT_EQ(log.back(), "Elv set...");
    EXPECT_FALSE(l.d.doc().SelectionSets().exists("ss4"));
    l.expectEditEnded();
}

TEST(ElvSet, aDrawingInProjectedCoordinatesGetsTheSameLevelsAsNearTheOrigin)
{
    Levels near("elevations.dxf");
    Levels far("elevations_far.dxf");
    near.elvSet(kHalf);
    far.elvSet(kHalf);
    EXPECT_EQ(far.d.dialogs.messages, std::vector<std::string>{kCounts});
    EXPECT_EQ(ruleCheck(far, "elevations_far.dxf"),
              (std::vector<std::string>{"counts 14 13 12", "same"}));
    EXPECT_EQ(far.check("lines"), near.check("lines"));
    EXPECT_EQ(far.check("texts"), near.check("texts"));
}

TEST(ElvSet, thenGelvGivesBothEndsOfEveryLineTheLevelsOfItsNodes)
{
    Levels l("elevations.dxf");
    l.elvSet(kHalf);
    l.gelv();
    // T0..T3 end where the next trunk line starts, A1 at T1, A2 at A1.
    for (const auto& [line, next] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 2}, {7, 6}}) {
        EXPECT_EQ(node(l, line).EndPoint().z, node(l, next).StartPoint().z) << line;
        EXPECT_NE(node(l, line).EndPoint().z, 0) << line;
    }
}

TEST(ElvSet, aSecondRunKeepsTheLevelsAndOnlyRewritesTheTexts)
{
    Levels l("elevations.dxf");
    l.elvSet(kHalf);
    const std::vector<std::string> first = l.check("lines");
    l.elvSet(kHalf);
    EXPECT_EQ(l.check("lines"), first);
    // Only S2 and the outlets (blocks keep z 0) are without level again.
    EXPECT_EQ(l.d.dialogs.messages.back(), "Total =14\nGelv0 =3\nFind Gelv =2");
    EXPECT_EQ(textStrings(l).size(), 14U) << "S1's own text went with the others";
}

TEST(ElvSet, escInTheLevelPassKeepsTheOldLevelTextsAndWritesNoNewOnes)
{
    Levels l("elevations.dxf");
    l.d.keyboard.escAtRead = 5; // one read per node: Esc before the fifth
    l.elvSet(kHalf);

    EXPECT_TRUE(l.d.dialogs.messages.empty());
    EXPECT_EQ(textStrings(l), (std::vector<std::string>{"11.11", "22.22", "33.33"}));
    EXPECT_NE(node(l, 4).StartPoint().z, 0) << "T3 was levelled";
    EXPECT_EQ(node(l, 5).StartPoint().z, 0) << "T4 was not";
    EXPECT_EQ(l.log().back(), "Cancel");
    EXPECT_EQ(l.d.panel.StatusPane(), "Ready");
    EXPECT_EQ(l.d.panel.PBar(), 0);
    EXPECT_EQ(l.d.panel.PLabel(), "");

    // The sets the cancelled run left, and one of the name "TEST2", give way
    // to the next run; T0 to T3 now have their levels.
    l.d.doc().SelectionSets().Add("TEST2");
    l.d.keyboard.escAtRead = 0;
    l.elvSet(kHalf);
    EXPECT_EQ(l.d.dialogs.messages, std::vector<std::string>{"Total =14\nGelv0 =10\nFind Gelv =9"});
}

} // namespace

namespace {

// Spot elevations and outlet blocks written mirrored (extrusion 0,0,-1, at
// (-x, y) of their own plane) were read at their own coordinates: no spot
// stood near a node, and an outlet's node stood across the y axis. The
// drawing with its texts and blocks written mirrored
// (elevations_texts_mirrored.dxf) gives every node the level its plain twin
// gives, the same log, and saves what its twin saves.
TEST(ElvSet, spotsAndOutletsWrittenMirroredGiveTheLevelsOfTheirPlainTwins)
{
    Levels plain("elevations.dxf");
    plain.elvSet(kHalf);
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Levels mirrored("elevations_texts_mirrored.dxf");
    mirrored.elvSet(kHalf);
    EXPECT_EQ(mirrored.d.dialogs.messages, plain.d.dialogs.messages);
    EXPECT_EQ(mirrored.d.panel.logOfRun(), plain.d.panel.logOfRun());
    EXPECT_EQ(testsupport::sortedDump(mirrored.d.save()), plainSaved);
}

} // namespace
