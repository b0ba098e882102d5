// The sketch preview as data: the LINE and TEXT records of the DXF target
// read back with python3-ezdxf, the level texts shortened by FontStuff and
// where a text starts, the colours, the zoom and the first sizing, a drag
// and set0.
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "tables/preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using tables::Preview;

// Splits at '\n' only, so each CR LF record line keeps its '\r' for the check in record.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The record's value after the group code `code` (" 62 "); "<none>" without it.
std::string valueAfter(const std::vector<std::string>& record, const std::string& code)
{
    // A record alternates group code and value lines, so only even positions are tested as codes,
    // and i + 1 < size keeps a trailing code without a value from being read.
    for (std::size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == code)
            return record[i + 1];
    return "<none>";
}

TEST(Preview, theDxfTargetWritesRecordsThatEzdxfReads)
{
    Preview v;
    std::ostringstream out;
    v.dxf = &out;
    // Clears the stream, runs one plot call and returns its lines with each CR LF checked and
    // stripped.
    const auto record = [&](auto&& plot) -> std::vector<std::string> {
        out.str({});
        plot();
        std::string text = out.str();
        EXPECT_NE(text.find("\r\n"), std::string::npos);
        std::vector<std::string> lines;
        for (std::string& l : linesOf(text)) {
            if (l.empty() || l.back() != '\r') {
                ADD_FAILURE() << "a record line without CR LF";
                continue;
            }
            l.pop_back();
            lines.push_back(l);
        }
        return lines;
    };
    // Each record is also appended to a minimal ENTITIES section that ezdxf reads back below.
    std::string file = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    std::string none;
    std::string dot = "dot ";
    std::string blank;
    std::string romans = " romans ";
    // Target 2 writes to both the DXF and the screen. Colour 4 gives layer "4", coordinates are
    // written ten times larger (3.5 becomes 35), and an empty linetype writes no group 6.
    const auto cyanLine = record([&] { tables::LINEplot(v, 1, 2, 3.5, -4, 2, 4, none); });
    file += out.str();
    EXPECT_EQ(valueAfter(cyanLine, " 8 "), "4");
    EXPECT_EQ(valueAfter(cyanLine, " 62 "), " 30");
    EXPECT_EQ(valueAfter(cyanLine, " 6 "), "<none>");
    EXPECT_EQ(valueAfter(cyanLine, " 11 "), " 35 ");
    EXPECT_EQ(valueAfter(cyanLine, " 21 "), "-40 ");
    // LINEplot uppercases and trims the linetype string in place. Colour 0 names layer S and
    // writes no colour group, which ezdxf reads as 256, meaning by layer.
    const auto dotted = record([&] { tables::LINEplot(v, 0, 0, 1, 1, 2, 0, dot); });
    file += out.str();
    EXPECT_EQ(dot, "DOT");
    EXPECT_EQ(valueAfter(dotted, " 8 "), "S");
    EXPECT_EQ(valueAfter(dotted, " 62 "), "<none>");
    EXPECT_EQ(valueAfter(dotted, " 6 "), "DOT");
    // A blank style becomes ROMANS and leading blanks of the text are dropped. Height 0.5 and
    // insert (5, 6) scale by ten.
    const auto cyanText = record([&] { tables::txtplot(v, 5, 6, 4, 0.5, 90, blank, "  Lp", 2); });
    file += out.str();
    EXPECT_EQ(valueAfter(cyanText, " 62 "), " 4 ");
    EXPECT_EQ(valueAfter(cyanText, " 7 "), "ROMANS");
    EXPECT_EQ(valueAfter(cyanText, " 1 "), "Lp");
    // The style is uppercased, keeping its leading blank and dropping its trailing one. Here
    // colour 0 gives layer 0.
    const auto plainText = record([&] { tables::txtplot(v, 1, 1, 0, 1, 0, romans, "x", 2); });
    file += out.str();
    EXPECT_EQ(romans, " ROMANS");
    EXPECT_EQ(valueAfter(plainText, " 62 "), "<none>");
    file += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

    // Both LINEs on the screen too, the TEXTs not.
    EXPECT_EQ(v.lines.size(), 2U);
    EXPECT_TRUE(v.texts.empty());
    // Target 5: the screen line only; no text.
    out.str({});
    // Target 5 draws the line on the screen only and drops the text entirely.
    tables::LINEplot(v, 0, 0, 1, 1, 5, 4, none);
    tables::txtplot(v, 0, 0, 4, 1, 0, blank, "t", 5);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(v.lines.size(), 3U);
    EXPECT_TRUE(v.texts.empty());

    const auto path = testsupport::scratchDir() / "preview.dxf";
    // Binary mode keeps the CR LF pairs as written.
    std::ofstream(path, std::ios::binary) << file;
    const std::vector<std::string> read =
        linesOf(testsupport::pythonScript("tests/tables/preview_dxf.py", {path.string()}));
    const std::vector<std::string> expected{
        "LINE layer=4 color=30 linetype= start=10,20 end=35,-40",
        "LINE layer=S color=256 linetype=DOT start=0,0 end=10,10",
        "TEXT layer=4 color=4 style=ROMANS insert=50,60 height=5 rotation=90 text=Lp",
        "TEXT layer=0 color=256 style= ROMANS insert=10,10 height=10 rotation=0 text=x",
    };
    EXPECT_EQ(read, expected);
}

TEST(Preview, fontStuffShortensTheLevelTextsAndLiftsTheText)
{
    Preview v;
    std::string ground = "GR.EL= 12.5";
    tables::FontStuff(v, 10, 20, ground, 0, 3, 3);
    EXPECT_EQ(ground, "G.E12.5");
    std::string invert = "INV.EL=12.5";
    tables::FontStuff(v, 10, 20, invert, 90, 3, 3);
    EXPECT_EQ(invert, "I.E=12.5");
    std::string shorter = "GR.EL=";
    tables::FontStuff(v, 10, 20, shorter, 0, 3, 3);
    ASSERT_EQ(v.texts.size(), 2U) << "a short GR.EL text prints nothing";
    EXPECT_EQ(v.texts[0].text, "G.E12.5");
    // A level text at rotation 0 starts at x, with its top 4/3 of height 3, that is 4, below y.
    EXPECT_DOUBLE_EQ(v.texts[0].left, 10);
    EXPECT_DOUBLE_EQ(v.texts[0].top, 20 - 4.0);
    EXPECT_NEAR(v.texts[1].left, 10 - 4.0, 1e-5) << "upright: 4/3 height to the left";
    EXPECT_NEAR(v.texts[1].top, 20, 0.01);
    EXPECT_EQ(v.texts[1].rgb, tables::GetRGB(3));
}

TEST(Preview, colourIndexesOutsideThePaletteAreBlack)
{
    // Indexes outside 1 to 257 give black, and 256 and 257 give white.
    EXPECT_EQ(tables::GetRGB(0), 0);
    EXPECT_EQ(tables::GetRGB(258), 0);
    EXPECT_EQ(tables::GetRGB(-1), 0);
    EXPECT_EQ(tables::GetRGB(256), 0xFFFFFF);
    EXPECT_EQ(tables::GetRGB(257), 0xFFFFFF);
    EXPECT_EQ(tables::GetRGB(1), 0x0000FF) << "red in the low byte";
}

TEST(Preview, zoomSizingDragAndSet0MoveTheExtentAndOrigin)
{
    Preview v;
    tables::zoomTo(v, 3);
    EXPECT_DOUBLE_EQ(v.ScaleWidth, 55);
    EXPECT_DOUBLE_EQ(v.ScaleHeight, 75);

    Preview sized;
    // The first sizing at 5205 reports a move of the zoom bar. Once the bar stands at 10, sizing
    // reports no move but still sets a 40 by 60 extent.
    ASSERT_TRUE(tables::previewSized(sized, 5205)) << "the first sizing moves the bar to 10";
    tables::zoomTo(sized, tables::kSizedZoom);
    EXPECT_DOUBLE_EQ(sized.ScaleWidth, 90);
    EXPECT_DOUBLE_EQ(sized.ScaleHeight, 110);
    EXPECT_FALSE(tables::previewSized(sized, 5205)) << "the bar stands at 10 already";
    EXPECT_DOUBLE_EQ(sized.ScaleWidth, 40);
    EXPECT_DOUBLE_EQ(sized.ScaleHeight, 60);
    EXPECT_FALSE(tables::previewSized(sized, 700));

    Preview dragged;
    // X moves against the drag and Y moves with it, starting from OrgY -100. A later drag by (5,
    // 8) takes OrgX from -4 to -9 and OrgY from -94 to -86.
    tables::mouseUp(dragged, 4, 6);
    EXPECT_DOUBLE_EQ(dragged.OrgX, -4) << "a release without a press drags from (0, 0)";
    EXPECT_DOUBLE_EQ(dragged.OrgY, -100 + 6);
    tables::mouseDown(dragged, 10, 20);
    tables::mouseUp(dragged, 15, 28);
    EXPECT_DOUBLE_EQ(dragged.OrgX, -4 - 5);
    EXPECT_DOUBLE_EQ(dragged.OrgY, -94 + 8);

    // set0 sets the pan to (0, 540) and OrgY to 540, so a line at y 500 draws at 540 - 500 = 40.
    tables::set0(dragged);
    EXPECT_EQ(dragged.panX, 0);
    EXPECT_EQ(dragged.panY, 540);
    EXPECT_DOUBLE_EQ(dragged.OrgY, 540);
    std::string none;
    tables::LINEplot(dragged, 1, 500, 2, 500, tables::kScreen, 7, none);
    EXPECT_DOUBLE_EQ(dragged.lines.back().y1, 40) << "picture y = OrgY - y";
    // Refresh empties the display list.
    tables::Refresh(dragged);
    EXPECT_TRUE(dragged.lines.empty());
}

} // namespace
