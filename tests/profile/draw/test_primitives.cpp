// The drawing primitives on each target: the exact DXF records, the
// entities in paper space, the canvas calls, and how each target meets a
// refusal (a closed DXF file, a missing text style, an unset drawing).
#include "profile/draw/primitives.h"
#include "profile_fixture.h"
#include "support/ezdxf_check.h"

#include "platform/cad/block.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using testsupport::CanvasRecorder;
using testsupport::ProfileRun;
using Lines = std::vector<std::string>;

// The record lines the file holds after its ENTITIES section header, up to
// ENDSEC; the linetype table comes before it.
Lines recordsOf(const std::filesystem::path& file)
{
    std::istringstream in(testsupport::readFile(file));
    Lines all;
    for (std::string l; std::getline(in, l, '\n');) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << "each line ends with CR LF";
        all.push_back(l.substr(0, l.size() - 1));
    }
    const auto entities = std::find(all.begin(), all.end(), "ENTITIES");
    EXPECT_GE(all.end() - entities, 5);
    EXPECT_EQ(Lines(all.begin(), all.begin() + 4), (Lines{" 0 ", "SECTION", " 2 ", "TABLES"}));
    EXPECT_EQ(Lines(entities - 3, entities), (Lines{" 0 ", "SECTION", " 2 "}));
    EXPECT_EQ(Lines(all.end() - 4, all.end()), (Lines{" 0 ", "ENDSEC", " 0 ", "EOF"}));
    return Lines(entities + 1, all.end() - 4);
}

struct DxfRun : ProfileRun {
    std::filesystem::path file = testsupport::scratchDir() / "profile.dxf";
    DxfRun() { EXPECT_TRUE(dxf.open(file)); }
    Lines records()
    {
        EXPECT_TRUE(dxf.finish());
        return recordsOf(file);
    }
};

TEST(LINEplot, writesTheLineRecordOfTheDxfFile)
{
    DxfRun p;
    profile::LINEplot(p.run, 10, 72.9, 110, 72.1, profile::kDxfFile, 4, "");
    EXPECT_EQ(p.records(),
              (Lines{" 0 ", "LINE", " 8 ", "4", " 62 ", " 30", " 10 ", " 10 ", " 20 ", " 729 ",
                     " 30 ", " 0 ", " 11 ", " 110 ", " 21 ", " 721 ", " 31 ", " 0 "}));
}

TEST(LINEplot, takesLayerColourAndLinetypeAsTheFileRecordSaysAndTheFileOffsets)
{
    struct Case {
        double colour;
        std::string linetype;
        Lines head; // layer, colour and linetype lines
    };
    const Case cases[] = {
        {0, "", {"0"}},
        {4, "dot ", {"S", " 62 ", " 30", " 6 ", "DOT"}},
        {2, std::string("DA\0SH", 5), {"2", " 62 ", " 2"}},
        // Only "DOT" is a linetype the file defines: a text style kept in a
        // line's drawing item was written as a linetype the file lacked.
        {46, "Dashed", {"46", " 62 ", " 46"}},
        {3, "ROMANS", {"3", " 62 ", " 3"}},
        // A view setting used as a colour (the break ticks): the colour
        // group holds whole numbers only.
        {0.2, "", {"0.2"}},
        {6.6, "", {"6.6", " 62 ", " 7"}},
    };
    for (const Case& c : cases) {
        DxfRun p;
        p.st.run.DxfOrgY = 800;
        profile::LINEplot(p.run, 0.5, 0, 10, -0.025, profile::kDxfFile, c.colour, c.linetype);
        Lines want{" 0 ", "LINE", " 8 "};
        want.insert(want.end(), c.head.begin(), c.head.end());
        for (const char* l : {" 10 ", " .5 ", " 20 ", " 800 ", " 30 ", " 0 ", " 11 ", " 10 ",
                              " 21 ", " 799.75 ", " 31 ", " 0 "})
            want.push_back(l);
        EXPECT_EQ(p.records(), want) << c.colour << " " << c.linetype;
    }
}

// The drawing items keep a text style ("ROMANS") where a line's style
// belongs: written as a linetype the file did not define, every such LINE
// had to be mended by the reader. The file defines "DOT", the one linetype
// its records name.
TEST(LINEplot, namesOnlyTheDotLinetypeWhichTheFileDefines)
{
    DxfRun p;
    profile::LINEplot(p.run, 0, 0, 10, 1, profile::kDxfFile, 3, "dot");
    profile::LINEplot(p.run, 0, 0, 10, 2, profile::kDxfFile, 3, "ROMANS");
    profile::LINEplot(p.run, 0, 0, 10, 3, profile::kDxfFile, 3, "1");
    ASSERT_TRUE(p.dxf.finish());
    EXPECT_EQ(testsupport::pythonScript("tests/profile/editor/check_output.py",
                                        {"frame", p.file.string()}),
              "entities 3\nrepairs 0\nlinetype DOT 1\n");
}

TEST(txtplot, writesTheTextRecordWithoutLeadingBlanksOrControlCharacters)
{
    DxfRun p;
    profile::txtplot(p.run, 1, 2, 4, 0.25, 90, "ROMANS", "  A\tb\xC3\xA9", profile::kDxfFile);
    profile::txtplot(p.run, 1, 2, 0, 2.5, -0.3, "", "x", profile::kDxfFile);
    const Lines rec = p.records();
    EXPECT_EQ(rec, (Lines{" 0 ",  "TEXT",     " 8 ",  "4",       " 62 ", " 4 ",  " 10 ", " 1 ",
                          " 20 ", " 20 ",     " 30 ", " 0 ",     " 50 ", " 90 ", " 7 ",  "STANDARD",
                          " 40 ", " .25 ",    " 1 ",  "A b\xE9", " 0 ",  "TEXT", " 8 ",  "0",
                          " 10 ", " 1 ",      " 20 ", " 20 ",    " 30 ", " 0 ",  " 50 ", "-.3 ",
                          " 7 ",  "STANDARD", " 40 ", " 2.5 ",   " 1 ",  "x"}));
}

// A byte that starts no UTF-8 character (a settings file of another code
// page) took the bytes after it as its own: "Caf\xE9-12" was written
// "Caf\U+9B712". It stands alone as the replacement character now.
TEST(txtplot, aByteThatIsNoUtf8IsWrittenAloneAndTheCharactersAfterItStay)
{
    DxfRun p;
    profile::txtplot(p.run, 1, 2, 4, 2.5, 0, "", "Caf\xE9-12 \xF0\x9F-", profile::kDxfFile);
    const Lines rec = p.records();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec.back(), "Caf\\U+FFFD-12 \\U+FFFD\\U+FFFD-");
}

TEST(LINEplot, drawsIntoPaperSpaceOnTheColoursLayerInModesThreeAndFour)
{
    for (const std::int16_t mode : {profile::kCadEntities, profile::kCadBlocks}) {
        ProfileRun p;
        p.ps.InsPt = {100, 200, 0};
        profile::LINEplot(p.run, 10, 72.9, 110, 72.1, mode, 4, "DOT");
        const auto lines = p.st.cad.PSpace.entities();
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].Layer(), "4");
        EXPECT_EQ(lines[0].Color(), cad::kColorByLayer);
        EXPECT_NEAR(lines[0].StartPoint().x, 110, 1e-5);
        EXPECT_NEAR(lines[0].StartPoint().y, 929, 1e-5);
        EXPECT_NEAR(lines[0].EndPoint().x, 210, 1e-5);
        EXPECT_NEAR(lines[0].EndPoint().y, 921, 1e-5);
    }
}

// A line the drawing refuses is named in the log, and the run goes on.
TEST(LINEplot, logsALineTheDrawingRefusesAndGoesOn)
{
    ProfileRun p;
    profile::LINEplot(p.run, std::nan(""), 0, 1, 1, profile::kCadEntities, 3, "");
    profile::LINEplot(p.run, 0, 0, 1, 1, profile::kCadEntities, 3, "");
    EXPECT_EQ(p.out.logs().size(), 1U);
    EXPECT_TRUE(p.out.boxes().empty());
    EXPECT_EQ(p.st.cad.PSpace.entities().size(), 1U);
}

TEST(txtplot, addsTheTextAsGivenInModeThreeAndNothingInModeFour)
{
    ProfileRun p;
    profile::txtplot(p.run, 10, 7, 4, 2.5, 90, "", " A", profile::kCadBlocks);
    EXPECT_TRUE(p.st.cad.PSpace.entities().empty());
    profile::txtplot(p.run, 10, 7, 4, 2.5, 90, "", " A", profile::kCadEntities);
    const auto texts = p.st.cad.PSpace.entities();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].TextString(), " A");
    EXPECT_NEAR(texts[0].Rotation(), 1.5707950, 1e-12);
    EXPECT_EQ(texts[0].Layer(), "4");
    EXPECT_EQ(texts[0].Color(), cad::kColorByLayer);
    EXPECT_DOUBLE_EQ(texts[0].Height(), 2.5);
    EXPECT_NEAR(texts[0].InsertionPoint().y, 70, 1e-5);
}

// A height derived as TxtH - 0.5 from TxtH 0.35 used to be refused by the
// drawing; it is drawn at 0.05.
TEST(txtplot, drawsAHeightOfZeroOrLessAtFiveHundredths)
{
    ProfileRun p;
    profile::txtplot(p.run, 0, 0, 3, 0.35F - 0.5F, 0, "", "1.20", profile::kCadEntities);
    const auto texts = p.st.cad.PSpace.entities();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_DOUBLE_EQ(texts[0].Height(), 0.05);
    EXPECT_TRUE(p.out.items().empty());
}

// A style the drawing lacks is made as the block set-up makes it (an unknown
// font file becomes ROMANS) and set; another refusal shows its reason once
// and sends the rest of the run to the screen.
TEST(txtplot, makesAMissingStyleAndSendsTheRunToTheScreenOnAnyOtherRefusal)
{
    ProfileRun p;
    profile::txtplot(p.run, 0, 0, 3, 2.5, 0, "S", "a", profile::kCadEntities);
    profile::txtplot(p.run, 0, 0, 3, 2.5, 0, "NOFONT", "b", profile::kCadEntities);
    const auto texts = p.st.cad.PSpace.entities();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].StyleName(), "S");
    EXPECT_EQ(texts[1].StyleName(), "NOFONT");
    EXPECT_EQ(p.doc().TextStyles().Item("NOFONT").fontFile(), "ROMANS");
    EXPECT_TRUE(p.out.boxes().empty());

    p.ps.DrawMode = profile::kCadEntities;
    profile::txtplot(p.run, std::nan(""), 0, 3, 2.5, 0, "", "refused", p.ps.DrawMode);
    profile::txtplot(p.run, 0, 0, 3, 2.5, 0, "", "next", p.ps.DrawMode);
    EXPECT_EQ(p.out.boxes().size(), 1U);
    EXPECT_EQ(p.ps.DrawMode, profile::kScreen);
    ASSERT_EQ(p.canvas.of(CanvasRecorder::Item::Kind::Text).size(), 1U);
    EXPECT_EQ(p.canvas.items.back().text, "next");
}

TEST(FontStuff, placesTheCellCornerAndSizesTheFontFromTheUserScale)
{
    ProfileRun p;
    p.ps.PanX = 5;
    p.ps.PanY = 300;
    p.canvas.width = 500;
    p.canvas.pixels = 1200;
    profile::txtplot(p.run, 15, 10, 1, 3, 90, "", "MH1", profile::kScreen);
    profile::txtplot(p.run, 15, 10, 1, 3, 0, "", "MH1", profile::kScreen);
    p.canvas.width = 1e9; // a font of 0 pixels: nothing
    profile::txtplot(p.run, 15, 10, 1, 3, 0, "", "MH1", profile::kScreen);
    const auto texts = p.canvas.of(CanvasRecorder::Item::Kind::Text);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].escapement, 900);
    EXPECT_EQ(texts[0].pixels, 12); // 3 x 1.65 x 1200 / 500
    EXPECT_EQ(texts[0].rgb, 0xFF);  // colour 1 red
    EXPECT_NEAR(texts[0].u1, 10 - 3 * 0.4 * std::sin(90 * 3.14 / 180) / 0.3, 1e-5);
    EXPECT_NEAR(texts[0].v1, 200 - 3 * 0.4 * std::cos(90 * 3.14 / 180) / 0.3, 1e-5);
    EXPECT_NEAR(texts[1].u1, 10, 1e-5);
    EXPECT_NEAR(texts[1].v1, 196, 1e-5);
}

TEST(LINEplot, drawsOnTheCanvasOnlyInModeOneAndNothingInOtherModes)
{
    ProfileRun p;
    p.ps.PanX = 2;
    p.ps.PanY = 300;
    profile::LINEplot(p.run, 10, 1, 20, 2, profile::kScreen, 0, "DOT");
    profile::LINEplot(p.run, 10, 1, 20, 2, 0, 3, "");
    profile::LINEplot(p.run, 10, 1, 20, 2, 5, 3, "");
    profile::solid(p.run, 0, 1, 1, 0, 0, 0, 1, 1, profile::kScreen);
    ASSERT_EQ(p.canvas.items.size(), 1U);
    const auto& l = p.canvas.items[0];
    EXPECT_EQ(l.rgb, 0); // colour 0 black
    EXPECT_DOUBLE_EQ(l.u1, 8);
    EXPECT_DOUBLE_EQ(l.v1, 290);
    EXPECT_DOUBLE_EQ(l.u2, 18);
    EXPECT_DOUBLE_EQ(l.v2, 280);
    EXPECT_TRUE(p.st.cad.PSpace.entities().empty());
}

TEST(solid, fillsOnTheLayerOfTheBaseLineItemInTheDrawingTargets)
{
    ProfileRun p;
    p.st.cfg.Cfg[21].Color = 46.4F;
    profile::solid(p.run, 0, 1, 0, 1, 0, 0, 1, 1, profile::kCadBlocks);
    const auto shapes = p.st.cad.PSpace.entities();
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_EQ(shapes[0].EntityType(), "SOLID");
    EXPECT_EQ(shapes[0].Layer(), "46");
    EXPECT_EQ(shapes[0].Color(), cad::kColorByLayer);
}

// The attributes of a block reference: tags match without case and blanks
// around them; ticked "Explode Attrib" keeps the attribute and adds a text.
TEST(attplot, setsEveryMatchingAttributeOrAddsATextInItsPlace)
{
    for (const bool explode : {false, true}) {
        ProfileRun p;
        cad::Block def = p.doc().Blocks().Add({0, 0, 0}, "NEXT-LAST");
        def.AddAttribute(2, 0, "", {1, 2, 0}, "MH", "?");
        def.AddAttribute(2, 0, "", {1, 5, 0}, "DIA", "?");
        cad::Entity ref = p.st.cad.PSpace.InsertBlock({10, 20, 0}, "NEXT-LAST", 1, 1, 1, 0);
        p.controls.check2 = explode;
        profile::attplot(p.run, ref, " mh ", "MH7");
        profile::attplot(p.run, ref, "NONE", "x");
        const auto atts = ref.GetAttributes();
        EXPECT_EQ(atts[0].TextString(), explode ? "?" : "MH7");
        EXPECT_EQ(atts[1].TextString(), "?");
        const auto all = p.st.cad.PSpace.entities();
        ASSERT_EQ(all.size(), explode ? 2U : 1U);
        if (explode) {
            EXPECT_EQ(all[1].TextString(), "MH7");
            EXPECT_NEAR(all[1].InsertionPoint().x, 11, 1e-5);
            EXPECT_NEAR(all[1].InsertionPoint().y, 22, 1e-5);
            EXPECT_DOUBLE_EQ(all[1].Height(), 2);
        }
    }
}

// A record that cannot be written ends the run with one message; the caller
// learns that the file is incomplete. (A disk that fills up is found at the
// latest when the export is finished: tests/app/gui/test_file_writers.cpp.)
TEST(LINEplot, aDxfFileNotOpenOrRefusedEndsTheRunWithOneMessage)
{
    for (const bool device : {false, true}) {
        ProfileRun p;
        if (device) {
            EXPECT_FALSE(p.dxf.open("/dev/full")) << "a device is no file to replace";
        }
        EXPECT_EQ(p.draw(profile::kDxfFile), profile::RunEnd::Incomplete);
        EXPECT_EQ(p.out.boxes().size(), 1U) << device;
        EXPECT_EQ(p.out.logs().size(), 1U);
        EXPECT_EQ(p.ps.DrawMode, profile::kDxfFile);
    }
}

} // namespace
