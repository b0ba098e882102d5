// DXF files in the styles other programs write (left-aligned codes, mixed or
// CR-only line ends, no final line end, comments, text after EOF, minimal R12
// files without tables): written back byte for byte when unchanged; changed,
// they keep their style and open clean in an independent reader
// (python3-ezdxf).
#include "cad_test_util.h"

#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each name is a fixture under dxf/; both loops below open each one in a fresh Application, so no
// document stays open from one style to the next.
const std::vector<std::string> kStyles{"style_left_aligned.dxf",      "style_mixed_line_ends.dxf",
                                       "style_no_final_line_end.dxf", "style_comments.dxf",
                                       "style_cr_only.dxf",           "style_after_eof.dxf",
                                       "style_entities_only.dxf",     "style_r12_no_appid.dxf"};

fs::path fixture(const std::string& name) { return testsupport::fixture("dxf/" + name); }

// Counts the places where part occurs, overlapping ones included, because the search starts again
// one byte after each hit: "aaa" with "aa" gives 2.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
        ++n;
    return n;
}

TEST(DxfStyles, EachStyleIsWrittenBackByteForByte)
{
    for (const auto& name : kStyles) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        // A finding of any severity below Error is allowed; only an Error fails the style.
        EXPECT_TRUE(std::none_of(doc.findings().begin(), doc.findings().end(), [](const auto& f) {
            return f.severity == cad::Severity::Error;
        })) << name;
        const auto out = testsupport::scratchDir() / name;
        doc.SaveAs(out);
        EXPECT_TRUE(testsupport::readFile(out) == testsupport::readFile(fixture(name))) << name;
    }
}

TEST(DxfStyles, EachStyleTakesALayerALineWithExtendedDataAndABlockAndKeepsItsForm)
{
    for (const auto& name : kStyles) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        // Read before the edits, so that the check after SaveAs shows that adding a layer, a
        // style, xdata and a block leaves the version as it was.
        const std::string version = doc.dxfVersion();
        doc.Layers().Add("KULDO-NEW").setColor(3);
        doc.TextStyles().Add("KULDO").setFontFile("romans.shx");
        auto ms = doc.ModelSpace();
        auto line = ms.AddLine({1, 2, 0}, {3, 4, 0});
        line.setLayer("KULDO-NEW");
        // Group 1001 names the application the data belongs to; the diff check below expects the
        // 1000 string and the 1040 real under that name.
        line.SetXData({cad::xText(1001, "KULDO"), cad::xText(1000, "MH7"), cad::xReal(1040, 1.5)});
        auto blk = doc.Blocks().Add({0, 0, 0}, "MH-SYMBOL");
        blk.AddCircle({0, 0, 0}, 0.75);
        ms.InsertBlock({5, 5, 0}, "MH-SYMBOL", 1, 1, 1, 0);
        const auto out = testsupport::scratchDir() / name;
        doc.SaveAs(out);
        EXPECT_EQ(doc.dxfVersion(), version) << name;

        EXPECT_EQ(testsupport::ezdxf("audit", out), "errors 0\n") << name;
        const auto diff = testsupport::ezdxf("compare", fixture(name), out);
        // Nothing lost; new: the layer, the line, the circle of the block, the insert.
        EXPECT_EQ(cadtest::countLines(diff, "- "), 0) << name << "\n" << diff;
        EXPECT_EQ(cadtest::countLines(diff, "+ "), 4) << name << "\n" << diff;
        EXPECT_NE(diff.find("\"KULDO\": [[1000, \"MH7\"], [1040, 1.5]]"), std::string::npos)
            << name << diff;
        EXPECT_NE(diff.find("\"block\": \"MH-SYMBOL\""), std::string::npos) << name << diff;

        const auto before = testsupport::readFile(fixture(name));
        const auto after = testsupport::readFile(out);
        // 999 is the DXF comment group code. A file with only CR line ends has no "\n", so for
        // that style both counts are 0, and the check two lines down covers it instead.
        EXPECT_EQ(count(after, "\n999"), count(before, "\n999")) << name;
        // The last byte is kept, which covers the style with no final line end and the style with
        // text after EOF.
        EXPECT_EQ(after.back(), before.back()) << name;
        EXPECT_EQ(after.find('\n') == std::string::npos, before.find('\n') == std::string::npos)
            << name;
        // A file that starts with "0\nSECTION" writes its group codes left-aligned; the
        // right-aligned form begins "  0", as the BOM test expects.
        EXPECT_EQ(after.rfind("0\nSECTION", 0) == 0, before.rfind("0\nSECTION", 0) == 0) << name;
    }
}

TEST(DxfStyles, AByteOrderMarkIsKept)
{
    const auto dir = testsupport::scratchDir();
    // The three bytes are the UTF-8 byte order mark.
    const std::string text =
        "\xEF\xBB\xBF" + testsupport::readFile(fixture("style_entities_only.dxf"));
    std::ofstream(dir / "bom.dxf", std::ios::binary) << text;
    cad::Application app;
    auto& doc = app.Documents().Open(dir / "bom.dxf");
    EXPECT_EQ(doc.ModelSpace().Count(), 3);
    doc.SaveAs(dir / "out.dxf");
    EXPECT_TRUE(testsupport::readFile(dir / "out.dxf") == text);
    doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0});
    doc.SaveAs(dir / "out.dxf");
    // With the drawing changed, the mark still comes first, followed by a right-aligned group
    // code.
    EXPECT_EQ(testsupport::readFile(dir / "out.dxf").rfind("\xEF\xBB\xBF  0\nSECTION\n", 0), 0U);
}

TEST(DxfStyles, AnEntitiesOnlyDrawingKeepsTheCurrentLayerItIsGivenAndStaysR12)
{
    cad::Application app;
    auto& doc = app.Documents().Open(fixture("style_entities_only.dxf"));
    doc.setActiveLayer(doc.Layers().Add("KULDO"));
    cad::Application other;
    auto& back = cadtest::saveAndReopen(doc, other);
    EXPECT_EQ(back.ActiveLayer().Name(), "KULDO");
    // AC1009 is the version string of R12, so the added layer does not raise the drawing's
    // version.
    EXPECT_EQ(back.dxfVersion(), "AC1009");
    EXPECT_EQ(back.ModelSpace().Count(), 3);
}

} // namespace
