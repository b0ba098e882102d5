// DXF files of several versions and writers: lossless round trips, changes
// that keep everything else, R12 raised to R2000, code pages, and the check
// of saved drawings by an independent reader (python3-ezdxf).
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using cad::Point;
using cadtest::countLines;
namespace fs = std::filesystem;

// Tests that DXF drawings of several versions and code pages open and save through
// cad::Application without loss. Each test opens a fixture, or builds a drawing in a
// cadtest::Host, changes it through entities, layers, blocks, dictionaries or layouts, and saves
// it to the scratch directory. The result is checked byte for byte, and through
// testsupport::ezdxf's audit, compare, dump and version output. Most tests then open the saved
// file in a second Application, to show the program reads back what it writes. Refused opens and
// saves are checked to throw cad::Error with kFileFailed and to leave no document or file behind.
const std::vector<std::string> kFixtures{"r12_no_handles.dxf", "r2000_network.dxf",
                                         "r2010_network.dxf", "r2000_cp1252.dxf", "r2018_utf8.dxf"};

// Every unqualified fixture(name) call below resolves here and looks inside the dxf fixture
// folder.
fs::path fixture(const std::string& name) { return testsupport::fixture("dxf/" + name); }

TEST(DxfRoundTrip, UnchangedDrawingIsWrittenBackByteForByte)
{
    for (const auto& name : kFixtures) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        // A drawing counts as saved right after it is opened, so an unchanged save must reproduce
        // the file exactly.
        EXPECT_TRUE(doc.Saved()) << name;
        const auto out = testsupport::scratchDir() / name;
        doc.SaveAs(out);
        // Comparing with == inside EXPECT_TRUE keeps a failure from printing both whole files,
        // which EXPECT_EQ would.
        EXPECT_TRUE(testsupport::readFile(out) == testsupport::readFile(fixture(name))) << name;
    }
}

TEST(DxfRoundTrip, WindowsLineEndsAreKept)
{
    std::string text = testsupport::readFile(fixture("r2000_network.dxf"));
    std::string crlf;
    // Each LF becomes CR LF, so every line of the copy ends the Windows way.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto dir = testsupport::scratchDir();
    std::ofstream(dir / "crlf.dxf", std::ios::binary) << crlf;
    cad::Application app;
    auto& doc = app.Documents().Open(dir / "crlf.dxf");
    // Entity 3 is the fixture's TEXT; it reads as "MH1" with no trailing CR, so the CR is kept
    // apart from the value.
    EXPECT_EQ(doc.ModelSpace().entities()[3].TextString(), "MH1");
    doc.SaveAs(dir / "out.dxf");
    EXPECT_TRUE(testsupport::readFile(dir / "out.dxf") == crlf);
    // Once a line is added, its tags must be written with the same CR LF ending as the lines read.
    doc.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    doc.SaveAs(dir / "out.dxf");
    const auto saved = testsupport::readFile(dir / "out.dxf");
    std::size_t bare = 0;
    // Counts LFs with no CR before them; the i == 0 test keeps saved[i - 1] from reading before
    // the start.
    for (std::size_t i = 0; i < saved.size(); ++i)
        bare += saved[i] == '\n' && (i == 0 || saved[i - 1] != '\r') ? 1 : 0;
    EXPECT_EQ(bare, 0U);
}

// A drawing is written to disk piece by piece: a drawing of many megabytes,
// read records and made ones interleaved, must come out with every byte once
// and in order, so that it reads back whole and saves again unchanged.
TEST(DxfRoundTrip, ALargeDrawingIsSavedWholeAcrossThePiecesItIsWrittenIn)
{
    const auto dir = testsupport::scratchDir();
    cad::Application app;
    auto& doc = app.Documents().Open(fixture("r2000_network.dxf"));
    const std::size_t before = doc.ModelSpace().entities().size();
    // At this count the saved file passes 2U << 20, or 2,097,152 bytes.
    constexpr int kAdded = 30000;
    for (int i = 0; i < kAdded; ++i)
        doc.ModelSpace().AddLine({i * 1.5, 0, 0}, {i * 1.5, 1000.25, 0});
    doc.SaveAs(dir / "large.dxf");
    const auto saved = testsupport::readFile(dir / "large.dxf");
    ASSERT_GT(saved.size(), 2U << 20); // several pieces

    cad::Application again;
    auto& reread = again.Documents().Open(dir / "large.dxf");
    EXPECT_EQ(reread.ModelSpace().entities().size(), before + kAdded);
    // Saving the re-read drawing must give the first file again, which holds only if every piece
    // came out once and in order.
    reread.SaveAs(dir / "large2.dxf");
    EXPECT_TRUE(testsupport::readFile(dir / "large2.dxf") == saved);
    const auto audit = testsupport::ezdxf("audit", dir / "large.dxf");
    // rfind with position 0 only matches at the start, so the audit must begin with "errors 0" but
    // may print more after it.
    EXPECT_EQ(audit.rfind("errors 0", 0), 0U) << audit;
}

TEST(DxfRoundTrip, ChangedDrawingKeepsEverythingElseForAnIndependentReader)
{
    for (const auto& name : kFixtures) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        // Each fixture is expected to hold a LINE at index 0 and a TEXT at index 3.
        auto lines = doc.ModelSpace().entities();
        ASSERT_GE(lines.size(), 4U) << name;
        auto first = lines[0];
        ASSERT_EQ(first.EntityType(), "LINE");
        auto maa = *first.GetXData("maa");
        // Item 1 of the "maa" extended data becomes the real 17 under code 1040.
        maa[1] = cad::xReal(1040, 17);
        first.SetXData(maa);
        auto text = lines[3];
        ASSERT_EQ(text.EntityType(), "TEXT");
        text.setTextString("MH-new");
        auto added = doc.ModelSpace().AddLine({1, 2, 3}, {4, 5, 6});
        added.setLayer("EDIT");
        added.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "* 7"), cad::XItem{1000, 0.0}});
        const auto out = testsupport::scratchDir() / name;
        doc.SaveAs(out);
        const auto diff = testsupport::ezdxf("compare", fixture(name), out);
        // Gone: the old text and line; new: both changed, the new line, layer EDIT.
        EXPECT_EQ(countLines(diff, "- "), 2) << name << "\n" << diff;
        EXPECT_EQ(countLines(diff, "+ "), 4) << name << "\n" << diff;
        EXPECT_NE(diff.find("MH-new"), std::string::npos);
        const auto audit = testsupport::ezdxf("audit", out);
        EXPECT_EQ(audit.rfind("errors 0", 0), 0U) << name << "\n" << audit;
        // The audit must not report anything unregistered, such as the SEWER name that the added
        // line's extended data brings in.
        EXPECT_EQ(audit.find("unregistered"), std::string::npos) << audit;
        // Editing must not change the file's DXF version.
        EXPECT_EQ(testsupport::ezdxf("version", out), testsupport::ezdxf("version", fixture(name)));
    }
}

// "Match" and the other commands write numbers into the extended data of
// every line read: those values change where the tags were read, without a
// copy of each line's tags, while the records around them are still written
// as read. A change of the record's last value, or one that adds a tag,
// takes the record's tags to a list of its own.
TEST(DxfRoundTrip, ValuesChangedWhereTheyWereReadKeepTheRecordsAroundThem)
{
    for (const auto& name : kFixtures) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        const cad::Database& db = doc.db();
        auto lines = doc.ModelSpace().entities();
        ASSERT_GE(lines.size(), 4U) << name;
        auto maa = *lines[1].GetXData("maa");
        // Setting twice, 17 then 18, checks that a value changed where it was read can be changed
        // again; the reader later sees only 18.
        for (const double value : {17.0, 18.0}) {
            maa[1] = cad::xReal(1040, value);
            lines[1].SetXData(maa);
        }
        // The record stays marked FileChanged, not moved to a tag list of its own, because only a
        // value inside it changed.
        EXPECT_EQ(db.recs[lines[1].id()].tagsIn, cad::TagsIn::FileChanged) << name;
        lines[2].setColor(3);
        lines[3].setTextString("MH-new");
        maa[1] = cad::xReal(1040, 19);
        lines[0].SetXData(maa);
        lines[0].Erase();

        const auto out = testsupport::scratchDir() / name;
        doc.SaveAs(out);
        const auto diff = testsupport::ezdxf("compare", fixture(name), out);
        EXPECT_EQ(countLines(diff, "- "), 4) << name << "\n" << diff;
        EXPECT_EQ(countLines(diff, "+ "), 3) << name << "\n" << diff;
        const auto audit = testsupport::ezdxf("audit", out);
        EXPECT_EQ(audit.rfind("errors 0", 0), 0U) << name << "\n" << audit;
        cad::Application other;
        const auto back = other.Documents().Open(out).ModelSpace().entities();
        // The erase shifts every index by one: back[0] is lines[1], back[1] is lines[2], back[2]
        // is the text.
        ASSERT_EQ(back.size(), lines.size() - 1) << name;
        EXPECT_EQ(back[0].GetXData("maa")->at(1).number(), 18.0) << name;
        EXPECT_EQ(back[1].Color(), 3) << name;
        EXPECT_EQ(back[2].TextString(), "MH-new") << name;
    }
}

TEST(DxfRoundTrip, R12DrawingIsRaisedToR2000WhenItGetsADictionary)
{
    cad::Application app;
    auto& doc = app.Documents().Open(fixture("r12_no_handles.dxf"));
    // AC1009 is the R12 version string; adding a dictionary moves it to AC1015, the R2000 one.
    EXPECT_EQ(doc.dxfVersion(), "AC1009");
    EXPECT_FALSE(doc.Dictionaries().exists("Lastdate"));
    auto r = doc.Dictionaries().Add("Lastdate").AddXRecord("projecttag");
    r.SetXRecordData({cad::xText(2, "01/02/2025 09:1")});
    EXPECT_EQ(doc.dxfVersion(), "AC1015");
    // Entities made after raising get handles and markers like the others.
    doc.ModelSpace()
        .InsertBlock({7, 7, 0}, "IN-OUT", 1, 1, 1, 0)
        .GetAttributes()[0]
        .setTextString("250");
    const auto out = testsupport::scratchDir() / "raised.dxf";
    doc.SaveAs(out);
    EXPECT_EQ(testsupport::ezdxf("version", out), "AC1015\n");
    const auto audit = testsupport::ezdxf("audit", out);
    EXPECT_EQ(audit.rfind("errors 0", 0), 0U) << audit;
    EXPECT_EQ(audit.find("unregistered"), std::string::npos) << audit;
    const auto diff = testsupport::ezdxf("compare", fixture("r12_no_handles.dxf"), out);
    // Raising loses nothing from the R12 file; among the two additions is the new dictionary.
    EXPECT_EQ(countLines(diff, "- "), 0) << diff;
    EXPECT_EQ(countLines(diff, "+ "), 2) << diff;
    EXPECT_NE(diff.find("\"dictionary\": \"Lastdate\""), std::string::npos) << diff;

    cad::Application other;
    auto& back = other.Documents().Open(out);
    EXPECT_EQ(
        back.Dictionaries().Item("LASTDATE").GetObject("projecttag").GetXRecordData().at(0).text(),
        "01/02/2025 09:1");
    EXPECT_EQ(back.ModelSpace().entities()[0].GetXData("SEWER")->at(1).text(), "MH1");
    // Entities read from a file without handles get handles once the drawing is raised.
    EXPECT_EQ(back.ModelSpace().entities()[0].Handle().empty(), false);
}

TEST(DxfRoundTrip, R12ViewportKeepsItsViewWhenRaised)
{
    cad::Application app;
    auto& doc = app.Documents().Open(fixture("r12_viewport.dxf"));
    doc.Dictionaries().Add("Lastdate");
    const auto out = testsupport::scratchDir() / "vp.dxf";
    doc.SaveAs(out);
    EXPECT_EQ(testsupport::ezdxf("audit", out), "errors 0\n");
    const auto dump = testsupport::ezdxf("dump", out);
    // Raising must keep the R12 viewport's view height of 20 and, below, its view center of (50,
    // 25, 0).
    EXPECT_NE(dump.find("\"view_height\": 20.0"), std::string::npos) << dump;
    cad::Application other;
    const auto vp = other.Documents().Open(out).PaperSpace().entities().at(0);
    EXPECT_EQ(vp.ViewCenter(), (Point{50, 25, 0}));
    EXPECT_DOUBLE_EQ(vp.ViewHeight(), 20);
}

TEST(DxfRoundTrip, TextsInTheCodePageAndInUtf8ReadAndWriteBack)
{
    const auto dir = testsupport::scratchDir();
    for (const std::string name : {"r2000_cp1252.dxf", "r2018_utf8.dxf"}) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(name));
        auto e = doc.ModelSpace().entities();
        // The cp1252 and UTF-8 fixtures hold the same texts, and both read to the same UTF-8
        // strings.
        EXPECT_EQ(e[3].TextString(), "Düsseldorf – Straße") << name;
        EXPECT_EQ(e[4].TextString().rfind("Ğökçe", 0), 0U) << name;
        // Ğ and 東 are outside code page 1252, so the cp1252 file must still store them in a form
        // both readers take back.
        e[3].setTextString("Ğ東ü");
        doc.Layers().Add("Çatü");
        // Found again by its name, whatever the file's code page.
        const auto layers = doc.Layers().Count();
        doc.Layers().Add("Çatü");
        // The second Add of the same name returns the existing layer, so the layer count does not
        // grow.
        EXPECT_EQ(doc.Layers().Count(), layers) << name;
        EXPECT_TRUE(doc.Layers().exists("Çatü")) << name;
        const auto out = dir / name;
        doc.SaveAs(out);
        const auto dump = testsupport::ezdxf("dump", out);
        EXPECT_NE(dump.find("\"text\": \"Ğ東ü\""), std::string::npos) << dump;
        EXPECT_NE(dump.find("\"layer\": \"Çatü\""), std::string::npos) << dump;
        cad::Application other;
        EXPECT_EQ(other.Documents().Open(out).ModelSpace().entities()[3].TextString(), "Ğ東ü");
    }
}

// A character beyond U+FFFF was written as five digits ("\U+1F6BD"),
// which readers take as four digits and a letter ("ὫD"). Files before 2007
// now hold it as its two UTF-16 surrogates, both ways: written so, read so
// by the program and by an independent reader; a surrogate without its
// partner is no character and stays as it stands. UTF-8 files hold it as
// it is.
TEST(DxfRoundTrip, CharactersBeyondU_FFFFRoundTripInEveryVersion)
{
    // U+1F6BD lies beyond U+FFFF, so a pre-2007 file must hold it as a surrogate pair.
    const std::string wc = "WC \U0001F6BD M1";
    const auto dir = testsupport::scratchDir();
    struct Case {
        const char* file;
        const char* stored; // the text as the saved file holds it
    };
    const Case cases[] = {{"r2000_cp1252.dxf", R"(WC \U+D83D\U+DEBD M1)"},
                          {"r12_no_handles.dxf", R"(WC \U+D83D\U+DEBD M1)"},
                          {"r2018_utf8.dxf", "WC \U0001F6BD M1"}};
    for (const Case& c : cases) {
        cad::Application app;
        auto& doc = app.Documents().Open(fixture(c.file));
        doc.ModelSpace().AddText(wc, {1, 2, 0}, 2.5);
        const auto out = dir / c.file;
        doc.SaveAs(out);
        const std::string bytes = testsupport::readFile(out);
        // Searching from an LF ensures the stored text begins a value line.
        const std::size_t at = bytes.find(std::string("\n") + c.stored);
        ASSERT_NE(at, std::string::npos) << c.file;
        const char after = bytes[at + 1 + std::string(c.stored).size()];
        // The byte after the match must end that line, so the match is the whole value and not a
        // prefix of it.
        EXPECT_TRUE(after == '\r' || after == '\n') << c.file << ": the whole value";
        EXPECT_EQ(bytes.find("1F6BD"), std::string::npos) << c.file;
        EXPECT_NE(testsupport::ezdxf("dump", out).find("\"text\": \"" + wc + "\""),
                  std::string::npos)
            << c.file;
        cad::Application other;
        // AddText appends the new text last, so back() is the text just added.
        EXPECT_EQ(other.Documents().Open(out).ModelSpace().entities().back().TextString(), wc)
            << c.file;
    }

    // Written by another program: a pair in lower case, a lone surrogate.
    const auto written = dir / "other_writer.dxf";
    {
        std::string bytes = testsupport::readFile(dir / "r2000_cp1252.dxf");
        const std::string stored = R"(WC \U+D83D\U+DEBD M1)";
        // The stored pair is replaced with a lower-case pair followed by a high surrogate that has
        // no partner.
        bytes.replace(bytes.find(stored), stored.size(), R"(\u+d83d\u+debd and \U+D83D alone)");
        std::ofstream(written, std::ios::binary) << bytes;
    }
    cad::Application app;
    auto& doc = app.Documents().Open(written);
    cad::Entity text = doc.ModelSpace().entities().back();
    // The lower-case pair decodes to U+1F6BD, while the lone surrogate stays as the literal text
    // \U+D83D.
    EXPECT_EQ(text.TextString(), "\U0001F6BD and \\U+D83D alone");
    // A change forces the value to be written again, so the lone surrogate must survive the save
    // and the next read.
    text.setTextString(text.TextString() + ".");
    const auto again = dir / "again.dxf";
    doc.SaveAs(again);
    cad::Application other;
    EXPECT_EQ(other.Documents().Open(again).ModelSpace().entities().back().TextString(),
              "\U0001F6BD and \\U+D83D alone.");
}

TEST(DxfRead, MalformedFilesNameTheLineAndNothingIsLoaded)
{
    struct Case {
        std::string text;
        std::string expect;
    };
    // Cases in order: a code line of "abc", a value line missing at the end, EOF inside a section,
    // a BLOCK without ENDBLK, a file without EOF, a binary DXF header and a DWG header.
    const std::vector<Case> cases{
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\nabc\n1\n", "line 7"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n", "line 8"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n", "line 5"},
        {"  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nX\n  0\nLINE\n  0\nENDSEC\n  0\nEOF\n",
         "ENDBLK"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n", "EOF"},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "xx", "binary DXF"},
        {std::string("AC1015\0\0\0\0", 10), "DWG"},
    };
    for (const auto& c : cases) {
        const auto path = testsupport::scratchDir() / "bad.dxf";
        std::ofstream(path, std::ios::binary) << c.text;
        cad::Application app;
        try {
            app.Documents().Open(path);
            ADD_FAILURE() << "opened " << c.expect;
        } catch (const cad::Error& e) {
            EXPECT_EQ(e.number(), cad::kFileFailed);
            EXPECT_NE(e.description().find(c.expect), std::string::npos) << e.description();
        }
        // A refused open leaves no document open.
        EXPECT_EQ(app.Documents().Count(), 0);
    }
}

TEST(DxfSave, AFailedSaveLeavesNoFileBehindAndTheTargetUntouched)
{
    cadtest::Host host;
    host.doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0});
    const auto dir = testsupport::scratchDir();
    const auto target = dir / "busy.dxf";
    // A directory at the target path makes the save fail.
    fs::create_directory(target);
    std::ofstream(target / "keep.txt") << "kept";
    try {
        host.doc.SaveAs(target);
        FAIL();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kFileFailed);
    }
    EXPECT_TRUE(fs::exists(target / "keep.txt"));
    // Only the target directory remains in the scratch folder, so the failed save left no other
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // After a failed save the drawing still counts as unsaved.
    EXPECT_FALSE(host.doc.Saved());
}

TEST(DxfSave, DrawingWithEveryFeatureOpensCleanInAnIndependentReader)
{
    cadtest::Host host;
    auto& doc = host.doc;
    doc.Layers().Add("sewer").setColor(1);
    auto blk = doc.Blocks().Add(Point{}, "IN-OUT");
    blk.AddCircle({0, 0, 0}, 0.5);
    blk.AddAttribute(1, 0, "Diameter", {0, 2, 0}, "DIA", "");
    blk.AddAttribute(1, 1, "Hidden", {0, 1, 0}, "H", "x");
    auto ms = doc.ModelSpace();
    auto line = ms.AddLine({0, 0, 1}, {10, 0, 2});
    line.setLayer("sewer");
    line.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "A"), cad::xReal(1040, 1.5)});
    // Each SetXData call here names another application, so the line ends up with three sets of
    // extended data.
    line.SetXData({cad::xText(1001, "PACKAGE"), cad::XItem{1000, 3.0}});
    line.SetXData({cad::xText(1001, "Other"), cad::XItem{1070, 2}, cad::xText(1002, "{"),
                   cad::xText(1002, "}")});
    // The block was made as "IN-OUT", and "in-out" finds it, so block names match regardless of
    // case.
    ms.InsertBlock({10, 0, 0}, "in-out", 1, 1, 1, 0.5).GetAttributes()[0].setTextString("300");
    auto pl = ms.AddPolyline({0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 0, 0});
    pl.SetWidth(0, 1.2, 1.2);
    ms.AddLightWeightPolyline({0, 0, 3, 0, 3, 3}).SetWidth(0, 0.3, 0.3);
    ms.AddArc({0, 0, 0}, 2, 0, 1.5);
    ms.AddPoint({1, 1, 0});
    auto t = ms.AddText("KULDO", {5, 5, 0}, 2);
    // The alignment is passed as the int value of the TextAlign enumerator.
    t.setAlignment(static_cast<int>(cad::TextAlign::MiddleCenter));
    doc.Dictionaries()
        .Add("mhname")
        .AddXRecord("kuldotag")
        .SetXRecordData({cad::xText(1, "MH"), cad::xReal(40, 2.5), cad::XItem{70, 3}});
    auto lay = doc.Layouts().Add("Profile");
    doc.setActiveLayout(lay);
    auto ps = doc.PaperSpace();
    ps.AddPViewport({100, 100, 0}, 150, 60).setTwistAngle(0.3);
    ps.AddSolid({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0});
    ps.InsertBlock({50, 50, 0}, "IN-OUT", 1, 1, 1, 0);
    const auto out = testsupport::scratchDir() / "every.dxf";
    doc.SaveAs(out);
    const auto audit = testsupport::ezdxf("audit", out);
    EXPECT_EQ(audit, "errors 0\n");
    const auto dump = testsupport::ezdxf("dump", out);
    // The insert's DIA attribute holds the 300 set above, and H keeps the "x" its definition gave.
    EXPECT_NE(dump.find("\"attribs\": [[\"DIA\", \"300\"], [\"H\", \"x\"]]"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\"dictionary\": \"mhname\""), std::string::npos);
    // The 3.0 given under code 1000 is written as the text "3".
    EXPECT_NE(dump.find("\"PACKAGE\": [[1000, \"3\"]]"), std::string::npos);
    // The paper-space entities belong to the Profile layout made active above.
    EXPECT_NE(dump.find("\"space\": \"paper:Profile\", \"status\""), std::string::npos) << dump;
}

} // namespace
