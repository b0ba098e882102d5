// The structure findings of drawings the host opens, as the message log shows them.
#include "cad/drawing_findings.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct OpenedDrawings : ::testing::Test {
    cad::Application host;
    model::State st;
    testsupport::RecorderPanel panel;
    void SetUp() override
    {
        st.panel = &panel;
        cad::logFindingsOnOpen(st, host);
    }
};

TEST_F(OpenedDrawings, aDrawingWithFaultsLogsItsNameThenEachFindingWithItsHandle)
{
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    EXPECT_EQ(panel.logLines(),
              (std::vector<std::string>{
                  "Drawing audit_findings.dxf, structure check:",
                  "  Error - handle 2A: handle used twice",
                  "  Error - block MH-MISSING: block referenced but not defined (insert 2B)"}));
}

TEST_F(OpenedDrawings, aSoundDrawingANewOneAndOneOpenedAgainLogNothing)
{
    host.Documents().Open(testsupport::fixture("capture.dxf"));
    host.Documents().Add();
    EXPECT_EQ(panel.logLines(), std::vector<std::string>{});
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    const auto logged = panel.logLines().size();
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    EXPECT_EQ(panel.logLines().size(), logged) << "already open: only made active";
}

// A drawing of 2007 or later whose writer left bytes of its code page in
// texts was read without a word, the bytes kept in the names, where they
// swallowed the characters after them once a name was written again. Each
// such text is now named with its place and what it was read as: each
// byte alone, as the drawing's code page has it. Saved, the drawing keeps
// the bytes of every entity the program did not change.
TEST_F(OpenedDrawings, bytesThatAreNoUtf8AreNamedWithTheirTextAndPlaceAndReadEachAlone)
{
    const auto file = testsupport::fixture("dxf/r2018_bad_bytes.dxf");
    cad::Document& doc = host.Documents().Open(file);
    EXPECT_EQ(panel.logLines(),
              (std::vector<std::string>{
                  "Drawing r2018_bad_bytes.dxf, structure check:",
                  "  Note - handle 32: text \"Café-12\" (group code 1) holds byte E9, which is no "
                  "UTF-8: read as \"é\" (code page ANSI_1252)",
                  "  Note - handle 33: text \"M\uFFFD-3\" (group code 1) holds byte 81, which is "
                  "no UTF-8: read as U+FFFD",
                  "  Note - handle 34: text \"Straße ü\" (group code 1000) holds bytes DF, FC, "
                  "which are no UTF-8: read as \"ß\", \"ü\" (code page ANSI_1252)"}));
    auto e = doc.ModelSpace().entities();
    EXPECT_EQ(e[1].TextString(), "Café-12");
    EXPECT_EQ(e[3].GetXData("SEWER")->at(1).text(), "Straße ü");

    e[0].setTextString("Düsseldorf-Süd");
    const auto saved = testsupport::scratchDir() / "saved.dxf";
    doc.SaveAs(saved);
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    for (const char* kept : {"\nCaf\xE9-12\n", "\nM\x81-3\n", "\nStra\xDF" "e \xFC\n"})
        EXPECT_NE(bytes.find(kept), std::string::npos) << kept;
    EXPECT_NE(bytes.find("\nDüsseldorf-Süd\n"), std::string::npos);
}

// Drawings before 2007: a code page the host does not know was taken as
// ANSI_1252 without a word, and a byte the code page leaves out turned the
// whole text into Latin-1. Both are named; the other characters of the text
// are read in its code page. A record without a handle is placed by its line.
TEST_F(OpenedDrawings, anUnknownCodePageAndBytesACodePageLeavesOutAreNamed)
{
    struct Case {
        const char* fixture;
        std::string from, to; // bytes of the fixture replaced
        std::string text;     // the first text as read
        std::vector<std::string> log;
    };
    // The fixture's own note.
    const std::string kViewports = "  Note - layer VIEWPORTS: layer used but not defined";
    const Case cases[] = {
        {"r2000_cp1252.dxf", "ANSI_1252", "ansi_9999", "Düsseldorf – Straße",
         {"Drawing ansi_9999.dxf, structure check:", kViewports,
          "  Note - header variable $DWGCODEPAGE: code page \"ansi_9999\" unknown: texts read "
          "as ANSI_1252"}},
        {"r2000_cp1252.dxf", "Stra\xDF" "e", "Stra\x81" "e", "Düsseldorf – Stra\uFFFDe",
         {"Drawing cp1252_gap.dxf, structure check:", kViewports,
          "  Note - handle 38: text \"Düsseldorf – Stra\uFFFDe\" (group code 1) holds byte 81, "
          "which code page ANSI_1252 does not define: read as U+FFFD"}},
        {"r12_no_handles.dxf", "\nMH1\n", "\nMH\x81\n", "MH1",
         {"Drawing r12_gap.dxf, structure check:",
          "  Note - line 1132: text \"MH\uFFFD\" (group code 1000) holds byte 81, which code "
          "page ANSI_1252 does not define: read as U+FFFD"}},
    };
    const char* names[] = {"ansi_9999.dxf", "cp1252_gap.dxf", "r12_gap.dxf"};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        std::ifstream in(testsupport::fixture(std::string("dxf/") + c.fixture), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        bytes.replace(bytes.find(c.from), c.from.size(), c.to);
        const auto file = testsupport::scratchDir() / names[k];
        std::ofstream(file, std::ios::binary) << bytes;
        const std::size_t before = panel.logLines().size();
        cad::Document& doc = host.Documents().Open(file);
        const auto lines = panel.logLines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()), c.log)
            << names[k];
        EXPECT_EQ(doc.ModelSpace().entities()[3].TextString(), c.text) << names[k];
    }
}

} // namespace
