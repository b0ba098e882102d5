// "Latname" through its button: the names of the "Latblock" inserts listed
// in the log; a drawing without the block gets its definition.
#include "support/drawing.h"
#include "writeback_fixture.h"

namespace {

using writebacktest::WriteBackTest;

TEST_F(WriteBackTest, latnameListsTheLateralNamesOfTheLatblockInserts)
{
    click("Command23");
    EXPECT_EQ(log(), (std::vector<std::string>{"Latname", "L2 (Latblock at 20.00,15.00)",
                                               "L10 (Latblock at 15.00,0.00)", "Latname... 2"}));
    EXPECT_FALSE(d.doc().SelectionSets().exists("LATNAME"));
}

TEST(Latname, definesTheLatblockInADrawingWithoutIt)
{
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();
    app::initPanel(d.st, d.panel, commands);
    commands.click(d.st, "Command23");
    EXPECT_EQ(d.panel.logLines(), (std::vector<std::string>{"Latname", "Latname... 0"}));
    EXPECT_TRUE(d.dialogs.messages.empty());
    const std::string dump = testsupport::ezdxf("dump", d.save());
    for (const char* entity :
         {R"({"block": "Latblock", "flags": 0, "height": 1.0, "insert": [0.0, 0.0, 0.0], )"
          R"("layer": "0", "prompt": "Latname", "style": "Standard", "tag": "LATRALNAME", )"
          R"("text": "0", "type": "ATTDEF"})",
          R"({"block": "Latblock", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 2.5, )"
          R"("type": "CIRCLE"})",
          R"({"block": "Latblock", "center": [0.0, 0.0, 0.0], "layer": "0", "radius": 2.25, )"
          R"("type": "CIRCLE"})"})
        EXPECT_NE(dump.find(entity), std::string::npos) << entity;
}

} // namespace

namespace {

// Lateral-name blocks inserted mirrored (extrusion 0,0,-1, at (-x, y) of
// their own plane) were listed where their own coordinates put them, across
// the y axis. The drawing with its texts and blocks written mirrored
// (writeback_texts_mirrored.dxf) lists them where they stand, as its plain
// twin does.
TEST(Latname, blocksInsertedMirroredAreListedWhereTheyStand)
{
    const auto run = [](const char* fixture) {
        capturetest::Capture c(fixture);
        c.commands.click(c.d.st, "Command23");
        return c.log();
    };
    EXPECT_EQ(run("writeback_texts_mirrored.dxf"), run("writeback.dxf"));
    EXPECT_EQ(run("writeback_texts_mirrored.dxf"),
              (std::vector<std::string>{"Latname", "L2 (Latblock at 20.00,15.00)",
                                        "L10 (Latblock at 15.00,0.00)", "Latname... 2"}));
}

} // namespace
