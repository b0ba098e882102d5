// The checks of a drawing's structure: each kind of finding, the cap on
// their number, and the repair before saving that lets a strict reader
// (python3-ezdxf) open the saved file.
#include "cad_test_util.h"

#include "platform/cad/audit.h"
#include "platform/cad/dxf/reader.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// An R12 drawing text whose LAYER table holds layer "0" only; `handles`
// sets $HANDLING. `entities` are DXF lines (code, value, code, value ...).
std::string r12(const std::vector<std::string>& entities, bool handles = true)
{
    // The header sets $HANDLING from `handles`, and the tables hold only a LAYER table with layer
    // "0", so every other layer an entity names is undefined and no XData application is
    // registered; the list stops just after the ENTITIES section opens.
    std::vector<std::string> lines{"0",  "SECTION", "2", "HEADER",     "9",  "$ACADVER",
                                   "1",  "AC1009",  "9", "$HANDLING",  "70", handles ? "1" : "0",
                                   "0",  "ENDSEC",  "0", "SECTION",    "2",  "TABLES",
                                   "0",  "TABLE",   "2", "LAYER",      "70", "1",
                                   "0",  "LAYER",   "2", "0",          "70", "0",
                                   "62", "7",       "6", "CONTINUOUS", "0",  "ENDTAB",
                                   "0",  "ENDSEC",  "0", "SECTION",    "2",  "ENTITIES"};
    // Entities go between the ENTITIES opener and the closing ENDSEC/EOF pairs added next.
    lines.insert(lines.end(), entities.begin(), entities.end());
    for (const char* l : {"0", "ENDSEC", "0", "EOF"})
        lines.emplace_back(l);
    // Every element becomes its own line, so the text ends with a newline after EOF, which
    // withoutAppId's line split relies on.
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    return text;
}

// Group 5 is written only for a non-empty handle, so drawings built with handles off can leave it
// out; the line runs from (0,0,0) to (1,1,0) on `layer`.
std::vector<std::string> line(const std::string& handle, const std::string& layer = "0")
{
    std::vector<std::string> l{"0", "LINE"};
    if (!handle.empty())
        l.insert(l.end(), {"5", handle});
    l.insert(l.end(),
             {"8", layer, "10", "0", "20", "0", "30", "0", "11", "1", "21", "1", "31", "0"});
    return l;
}

// Group 2 names the block, which need not be defined; the insert sits on layer "0" at the origin.
std::vector<std::string> insert(const std::string& handle, const std::string& block)
{
    std::vector<std::string> l{"0", "INSERT"};
    if (!handle.empty())
        l.insert(l.end(), {"5", handle});
    l.insert(l.end(), {"8", "0", "2", block, "10", "0", "20", "0", "30", "0"});
    return l;
}

std::vector<std::string> join(const std::vector<std::vector<std::string>>& parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Any severity other than Error or Fixed prints as "note", so each finding becomes one comparable
// string "severity | where | text".
std::vector<std::string> described(const std::vector<cad::Finding>& findings)
{
    std::vector<std::string> out;
    for (const auto& f : findings) {
        const char* s = f.severity == cad::Severity::Error   ? "error"
                        : f.severity == cad::Severity::Fixed ? "fixed"
                                                             : "note";
        out.push_back(std::string(s) + " | " + f.where + " | " + f.text);
    }
    return out;
}

TEST(Audit, FindsEachKindOfFaultInAFixedOrderNamingTheHandleOrRecord)
{
    auto survey = line("40");
    // Group 1001 names the XData application SURVEY, which the drawing's tables never register.
    survey.insert(survey.end(), {"1001", "SURVEY", "1000", "x"});
    const auto entities =
        join({line("2B"), line("2A"), line("2B"), line("2A"), line("2B"), line("41", "GHOST"),
              survey, insert("30", "Nope"), insert("31", "NOPE"), insert("32", "Other")});
    auto db = cad::dxf::readDxf(r12(entities));
    // Findings come grouped by kind: duplicate handles ordered by handle (2A before 2B, though 2B
    // is read first), then undefined layers, unregistered applications and missing blocks; "Nope"
    // and "NOPE" fold into one finding under the first spelling, naming its first insert 30 plus a
    // count of the rest.
    EXPECT_EQ(
        described(cad::audit(*db, false)),
        (std::vector<std::string>{
            "error | handle 2A | handle used twice", "error | handle 2B | handle used 3 times",
            "note | layer GHOST | layer used but not defined",
            "note | application SURVEY | application not registered",
            "error | block Nope | block referenced but not defined (insert 30 and 1 more)",
            "error | block Other | block referenced but not defined (insert 32)"}));
}

// The handles the program gives are told apart without sorting them; a
// record read that has one of them (or two records made with one) is still
// found.
TEST(Audit, AHandleTheProgramGaveFoundAgainOnARecordReadIsUsedTwice)
{
    auto db = cad::dxf::readDxf(r12(join({line("2A"), line("2B")})));
    // Each call adds a new LINE record on layer "0" and returns its id; the audit right after
    // shows the three given handles differ from each other and from 2A and 2B.
    const auto made = [&] {
        return db->add({cad::dxf::Tag{"LINE", 0}, cad::dxf::Tag{"0", 8}}, cad::Role::Entity,
                       cad::dxf::Kind::Line, true);
    };
    const cad::RecId first = made();
    made();
    const cad::RecId third = made();
    EXPECT_TRUE(described(cad::audit(*db, false)).empty());
    // A zero id means no record has handle 2A.
    const cad::RecId read = db->byHandleOf(0x2A);
    ASSERT_NE(read, 0U);
    // Copying the third made record's handle onto a read record and onto the first made one puts
    // three records on one handle, reported once as "used 3 times" in formatHandle's spelling.
    db->recs[read].handle = db->recs[third].handle;
    db->recs[first].handle = db->recs[third].handle;
    EXPECT_EQ(described(cad::audit(*db, false)),
              std::vector<std::string>{"error | handle " + cad::dxf::formatHandle(db->recs[third].handle)
                                       + " | handle used 3 times"});
}

TEST(Audit, ADrawingWithoutHandlesCountsTheInsertsOfAMissingBlock)
{
    auto db = cad::dxf::readDxf(
        r12(join({line(""), line(""), insert("", "Nope"), insert("", "NOPE"), insert("", "X")}),
            false));
    // With no handles to name, the finding counts the inserts instead, singular for one; Nope and
    // NOPE still count as one block.
    EXPECT_EQ(described(cad::audit(*db, false)),
              (std::vector<std::string>{
                  "error | block Nope | block referenced but not defined (2 inserts)",
                  "error | block X | block referenced but not defined (1 insert)"}));
}

TEST(Audit, StopsAtTheCapAndCountsTheRest)
{
    std::vector<std::vector<std::string>> lines;
    // 150 lines on 150 distinct undefined layers give 150 findings of one kind, in reading order.
    for (int i = 0; i < 150; ++i)
        lines.push_back(line("", "L" + std::to_string(1000 + i)));
    auto db = cad::dxf::readDxf(r12(join(lines), false));
    const auto findings = cad::audit(*db, false);
    // The index checks put the cap at 100: findings 0 to 99 are kept, and one summary with an
    // empty place counts the other 50.
    ASSERT_EQ(findings.size(), cad::kMaxFindings + 1);
    EXPECT_EQ(findings[0].where, "layer L1000");
    EXPECT_EQ(findings[cad::kMaxFindings - 1].where, "layer L1099");
    EXPECT_EQ(findings.back().where, "");
    EXPECT_EQ(findings.back().text, "50 more findings");
}

// The drawing text without the APPID table entry of `app`.
std::string withoutAppId(const std::string& text, const std::string& app)
{
    // The text is split at each newline; a final newline ends the loop with p equal to the size.
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < text.size();) {
        const auto e = text.find('\n', p);
        lines.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    // std::stoi skips leading blanks, so right-aligned group codes parse too.
    auto code = [&](std::size_t i) { return std::stoi(lines[i]); };
    // Lines pair as code and value; only an entry opened by code 0 "APPID" matches, not the table
    // header, whose code 0 value is TABLE.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (code(i) != 0 || lines[i + 1] != "APPID")
            continue;
        std::size_t end = i + 2;
        bool named = false;
        // The entry's tags run to the next code 0; its code 2 gives the application name.
        for (; end + 1 < lines.size() && code(end) != 0; end += 2)
            named = named || (code(end) == 2 && lines[end + 1] == app);
        if (named) {
            // Erasing from the entry's code 0 up to the next code 0 drops the whole entry; only
            // the first matching entry goes.
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i),
                        lines.begin() + static_cast<std::ptrdiff_t>(end));
            break;
        }
    }
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(Audit, SavingRegistersTheApplicationsSoThatAStrictReaderOpensTheFile)
{
    const auto dir = testsupport::scratchDir();
    {
        cadtest::Host host;
        host.doc.ModelSpace()
            .AddLine({0, 0, 0}, {1, 1, 0})
            .SetXData({cad::xText(1001, "SURVEY"), cad::xText(1000, "x")});
        host.doc.SaveAs(dir / "registered.dxf");
        // The temporary stream is closed at the end of this statement, so the file is whole before
        // Open; binary mode keeps each newline as written.
        std::ofstream(dir / "unregistered.dxf", std::ios::binary)
            << withoutAppId(testsupport::readFile(dir / "registered.dxf"), "SURVEY");
    }
    cad::Application app;
    cad::Document& doc = app.Documents().Open(dir / "unregistered.dxf");
    EXPECT_EQ(described(doc.findings()),
              std::vector<std::string>{"note | application SURVEY | application not registered"});
    // Saving repairs the missing registration, and the same finding changes to fixed with ":
    // added".
    doc.SaveAs(dir / "repaired.dxf");
    EXPECT_EQ(
        described(doc.findings()),
        std::vector<std::string>{"fixed | application SURVEY | application not registered: added"});
    // The strict reader's audit of the saved file must report no errors.
    EXPECT_EQ(testsupport::ezdxf("audit", dir / "repaired.dxf"), "errors 0\n");
    cad::Application again;
    EXPECT_TRUE(again.Documents().Open(dir / "repaired.dxf").findings().empty());
}

} // namespace
