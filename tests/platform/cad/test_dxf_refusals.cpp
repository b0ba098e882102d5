// What the drawing host refuses, each time with kFileFailed and a message
// that names where: a value that does not parse for its group code's type,
// a file that is no DXF text from its first bytes on, a change when no
// handle is left, the save of a drawing with a repeated handle, and a
// drawing too large for the memory left. Fields that writers are known to
// leave empty or fill freely are taken.
#include "cad_test_util.h"

#include "platform/cad/errors.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An R12 drawing of one ENTITIES section holding `entities`.
std::string entitiesFile(const std::string& entities)
{
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// A LINE whose tag `code` holds `value`, on line 10 of entitiesFile's text.
std::string lineWith(const std::string& code, const std::string& value)
{
    return "  0\nLINE\n  8\n0\n" + code + "\n" + value
           + "\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n";
}

fs::path write(const std::string& name, const std::string& text)
{
    const auto path = testsupport::scratchDir() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The message of the refusal to open `path`; no drawing stays open.
std::string refusal(const fs::path& path)
{
    cad::Application app;
    try {
        app.Documents().Open(path);
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kFileFailed) << e.description();
        EXPECT_EQ(app.Documents().Count(), 0);
        const auto d = e.description();
        EXPECT_TRUE(std::none_of(d.begin(), d.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        })) << d;
        return d;
    }
    ADD_FAILURE() << path << " opened";
    return {};
}

TEST(DxfRefusals, AValueThatDoesNotParseForItsCodeNamesTheLineAndTheCode)
{
    struct Case {
        std::string code, value, expect;
    };
    const std::vector<Case> cases{
        {" 39", "abc", "no number"},
        {" 39", "", "no number"},
        {" 39", "1,5", "no number"},
        {" 39", "1e999", "no finite number"},
        {" 39", "nan", "no finite number"},
        {" 39", "inf", "no finite number"},
        {" 39", "-inf", "no finite number"},
        {" 62", "red", "no number"},
        {" 62", "99999999999999999999", "no whole number"},
        {"  5", "xyz", "no handle"},
        {"  5", "", "no handle"},
        {"310", "zz", "no binary data"},
    };
    for (const auto& c : cases) {
        const auto d = refusal(write("bad.dxf", entitiesFile(lineWith(c.code, c.value))));
        EXPECT_NE(d.find("bad.dxf"), std::string::npos) << d;
        EXPECT_NE(d.find("line 10: group code " + c.code.substr(c.code.find_first_not_of(' '))),
                  std::string::npos)
            << d;
        EXPECT_NE(d.find(c.expect), std::string::npos) << d;
    }
    // A radius in extended data and in the circle itself.
    const auto circle = "  0\nCIRCLE\n  8\n0\n 10\n0.0\n 20\n0.0\n 40\nxyz\n";
    EXPECT_NE(refusal(write("c.dxf", entitiesFile(circle))).find("line 14: group code 40"),
              std::string::npos);
    const auto xdata = lineWith(" 39", "1") + "1001\nKULDO\n1040\n2..5\n";
    EXPECT_NE(refusal(write("x.dxf", entitiesFile(xdata))).find("line 22: group code 1040"),
              std::string::npos);
    // Tags keep their group code in 16 bits: a larger one is refused by its
    // line instead of being read as another code.
    const auto big = refusal(write("big.dxf", entitiesFile(lineWith("70000", "1"))));
    EXPECT_NE(big.find("line 9: group code 70000 is out of range"), std::string::npos) << big;
    // And a value in 24 bits of length: a text of 16 MB in one line is
    // refused by its line instead of being read cut short.
    const auto longText = lineWith("999", std::string(std::size_t{1} << 24, 'x'));
    const auto huge = refusal(write("huge.dxf", entitiesFile(longText)));
    EXPECT_NE(huge.find("line 10: a value line of 16 MB or more"), std::string::npos)
        << huge.substr(0, 200);
}

TEST(DxfRefusals, FieldsWritersLeaveEmptyOrFillFreelyAreTakenAndKept)
{
    // An empty owner, a style name where a handle belongs, reals for
    // integers, R12's block name under 5 of a dimension style.
    const std::string text =
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nDIMSTYLE\n 70\n1\n"
        "  0\nDIMSTYLE\n  2\nSTANDARD\n 70\n0\n  5\n\n  6\n\n340\nStandard\n  0\nENDTAB\n"
        "  0\nENDSEC\n"
        + entitiesFile(lineWith("330", "") + lineWith(" 62", "1.0") + lineWith(" 70", "1.5"));
    const auto path = write("taken.dxf", text);
    cad::Application app;
    auto& doc = app.Documents().Open(path);
    EXPECT_EQ(doc.ModelSpace().entities().at(1).Color(), 1);
    doc.SaveAs(path.parent_path() / "out.dxf");
    EXPECT_EQ(testsupport::readFile(path.parent_path() / "out.dxf"), text);
}

TEST(DxfRefusals, AFileThatIsNoDxfTextIsRefusedFromItsFirstBytes)
{
    struct Case {
        std::string name, text, expect;
    };
    const std::vector<Case> cases{
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "xx", "binary DXF"},
        {"drawing.dwg", std::string("AC1015\0\0\0\0", 10), "DWG"},
        {"nul.dxf", std::string(100, '\0'), "NUL"},
        {"utf16.dxf", std::string("\xFF\xFE\x30\x00\x0A\x00", 6), "NUL"},
        {"empty.dxf", "", "empty"},
        {"picture.dxf", "\x89PNG\r\n\x1a\n", "no group code"},
        {"words.dxf", "Hello\nworld\n", "\"Hello\" is no group code"},
    };
    for (const auto& c : cases) {
        const auto d = refusal(write(c.name, c.text));
        EXPECT_NE(d.find(c.name + ": not a readable DXF file (line 1: "), std::string::npos) << d;
        EXPECT_NE(d.find(c.expect), std::string::npos) << d;
    }
    // A file of 2 GiB of NUL bytes (sparse on disk) is refused from its
    // first bytes, without reading the rest.
    const auto big = testsupport::scratchDir() / "nul-2g.dxf";
    std::ofstream(big, std::ios::binary) << std::string(1, '\0');
    fs::resize_file(big, 2ull << 30);
    EXPECT_NE(refusal(big).find("line 1: binary data (NUL bytes)"), std::string::npos);
}

// Running out of memory while a drawing was read ended the program (from
// the command line and the drawing window's Open alike); it is refused now
// like any unreadable file. A drawing of 100 MB, opened in a process held to
// little memory (little_memory_probe.cpp).
TEST(DxfRefusals, ADrawingTooLargeForTheMemoryLeftIsRefusedByName)
{
    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += lineWith("62", "1");
    const fs::path huge = testsupport::scratchDir() / "huge.dxf";
    std::ofstream out(huge, std::ios::binary);
    out << "  0\nSECTION\n  2\nENTITIES\n";
    for (std::size_t k = 0; k < (std::size_t{100} << 20) / lines.size(); ++k)
        out << lines;
    out << "  0\nENDSEC\n  0\nEOF\n";
    out.close();
    const int status =
        std::system((std::string(KULDO_LITTLE_MEMORY_PROBE) + " '" + huge.string() + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DxfHandles, TheLastHandlesAreUsedThenAChangeFailsBeforeItMakesAnything)
{
    std::string text = testsupport::readFile(testsupport::fixture("dxf/r2000_network.dxf"));
    const auto seed = text.find("$HANDSEED\n  5\n") + 14;
    text.replace(seed, text.find('\n', seed) - seed, "FFFFFFFFFFFFFFFD");
    const auto path = write("full.dxf", text);
    cad::Application app;
    auto& doc = app.Documents().Open(path);
    auto ms = doc.ModelSpace();
    EXPECT_EQ(ms.AddLine({0, 0, 0}, {1, 0, 0}).Handle(), "FFFFFFFFFFFFFFFD");
    EXPECT_EQ(ms.AddLine({0, 0, 0}, {2, 0, 0}).Handle(), "FFFFFFFFFFFFFFFE");
    const auto entities = ms.Count();
    const auto blocks = doc.Blocks().items().size();
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            if (attempt == 0)
                ms.AddLine({0, 0, 0}, {3, 0, 0});
            else if (attempt == 1)
                doc.Blocks().Add({0, 0, 0}, "NEW");
            else
                ms.AddPolyline({0, 0, 0, 1, 1, 0});
            ADD_FAILURE() << "a handle past FFFFFFFFFFFFFFFE";
        } catch (const cad::Error& e) {
            EXPECT_EQ(e.number(), cad::kFileFailed);
            EXPECT_NE(e.description().find("no free handle"), std::string::npos);
        }
    }
    EXPECT_EQ(ms.Count(), entities);
    EXPECT_EQ(doc.Blocks().items().size(), blocks);
    doc.Save();
    EXPECT_EQ(testsupport::ezdxf("audit", path), "errors 0\n");
}

TEST(DxfHandles, ADrawingWithARepeatedHandleIsNotSavedAndTheMessageNamesIt)
{
    cad::Application app;
    auto& doc = app.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    const auto dir = testsupport::scratchDir();
    try {
        doc.SaveAs(dir / "copy.dxf");
        FAIL() << "saved";
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kFileFailed);
        EXPECT_NE(e.description().find((dir / "copy.dxf").string() + " was not saved: handle 2A"),
                  std::string::npos)
            << e.description();
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
