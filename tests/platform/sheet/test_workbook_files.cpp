// Workbook files as the program writes and reads them, checked with
// openpyxl: a new workbook and its cells, the cells other programs write,
// writing into a workbook of another program without touching what it was
// not asked to change, and the files that are refused.
#include "platform/sheet/cell_ref.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/xlsx_check.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using sheet::Cell;
using sheet::CellKind;
using sheet::Workbook;
using testsupport::xlsx;

// A workbook of make_workbooks.py; `file` in the test's scratch folder.
fs::path made(const std::string& kind, const fs::path& file)
{
    const std::string out =
        testsupport::pythonScript("tests/platform/sheet/make_workbooks.py", {kind, file.string()});
    EXPECT_EQ(out, "");
    return file;
}

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A workbook of "features" (`name`.xlsx in `dir`) changed by the steps of
// make_workbooks.py, each given the file after its first word.
fs::path featuresWith(const fs::path& dir, const std::string& name,
                      const std::vector<std::vector<std::string>>& steps)
{
    const fs::path file = made("features", dir / (name + ".xlsx"));
    for (std::vector<std::string> step : steps) {
        step.insert(step.begin() + 1, file.string());
        EXPECT_EQ(testsupport::pythonScript("tests/platform/sheet/make_workbooks.py", step), "");
    }
    return file;
}

// The message of the sheet::Error that opening `file` and reading the cell
// A1 of its sheet "Data" throws; empty when none is thrown.
std::string refusal(const fs::path& file)
{
    try {
        Workbook wb = Workbook::open(file);
        static_cast<void>(wb.find("Data")->cell(1, 1));
    } catch (const sheet::Error& e) {
        EXPECT_EQ(e.kind(), sheet::Error::Kind::Damaged) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0U) << e.what();
        return e.what();
    }
    return {};
}

TEST(WorkbookFiles, aNewWorkbookHoldsItsCellsAsWrittenForOpenpyxlAndForItself)
{
    const fs::path file = testsupport::scratchDir() / "new.xlsx";
    {
        Workbook wb = Workbook::create(file);
        sheet::Sheet& a = wb.add("First");
        sheet::Sheet& b = wb.add("Second");
        a.set(1, 1, Cell::of("  padded  "));
        a.set(1, 2, Cell::ofSingle(0.1F));
        a.set(1, 3, Cell::of(0.1));
        a.set(2, 1, Cell::of("<&> \x01 _x0041_ \xC3\xA9"));
        a.set(2, 2, Cell::ofSingle(1e20F));
        a.set(2, 3, Cell::of(-1234567.875));
        a.set(3, 28, Cell::of(std::numeric_limits<double>::quiet_NaN()));
        b.set(5, 2, Cell::of(std::string()));
        wb.activate(b);
        wb.save();
    }
    EXPECT_EQ(xlsx("sheets", file),
              (std::vector<std::string>{"First", "Second", "active: Second"}));
    // openpyxl shows the escapes of a control character and of a text that
    // looks like one as they stand in the file; the program reads them back.
    EXPECT_EQ(
        xlsx("cells", file, {"First"}),
        (std::vector<std::string>{"A1\tstr\t'  padded  '", "B1\tfloat\t0.1", "C1\tfloat\t0.1",
                                  "A2\tstr\t'<&> _x0001_ _x005F_x0041_ é'", "B2\tfloat\t1e+20",
                                  "C2\tfloat\t-1234567.875", "AB3\tstr\t'#NUM!'"}));

    Workbook back = Workbook::open(file);
    ASSERT_EQ(back.count(), 2);
    sheet::Sheet* first = back.find("FIRST");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cell(1, 1).text, "  padded  ");
    EXPECT_EQ(static_cast<float>(first->cell(1, 2).number), 0.1F) << "a single reads back whole";
    EXPECT_EQ(first->cell(1, 3).number, 0.1);
    EXPECT_EQ(first->cell(2, 1).text, "<&> \x01 _x0041_ \xC3\xA9");
    EXPECT_EQ(first->cell(2, 3).number, -1234567.875);
    EXPECT_EQ(first->cell(4, 4).kind, CellKind::Empty);
    EXPECT_EQ(first->usedRange().rows, 3);
    EXPECT_EQ(first->usedRange().columns, 28);
    EXPECT_EQ(&back.active(), back.find("second"));
}

TEST(WorkbookFiles, readsTheCellsOtherProgramsWrite)
{
    Workbook wb = Workbook::open(made("features", testsupport::scratchDir() / "features.xlsx"));
    sheet::Sheet* data = wb.find("data");
    ASSERT_NE(data, nullptr);
    const auto text = [&](int r, int c) { return data->cell(r, c).text; };
    EXPECT_EQ(text(1, 1), "  M1  ");
    EXPECT_EQ(text(1, 2), "Rich text") << "runs joined, the phonetic guide left out";
    EXPECT_EQ(data->cell(1, 3).number, 2.5);
    EXPECT_EQ(text(2, 1), "In<line>") << "a row without its number follows the one before";
    EXPECT_EQ(data->cell(2, 2).number, 1e20) << "a formula reads as its cached value";
    EXPECT_EQ(text(2, 3), "ab");
    EXPECT_EQ(text(2, 4), "TRUE");
    EXPECT_EQ(text(2, 5), "#DIV/0!");
    EXPECT_EQ(data->cell(2, 6).kind, CellKind::Empty) << "a cell with a format only";
    EXPECT_EQ(text(4, 1), "Tab\tand&amp\r");
    EXPECT_EQ(text(4, 2), "<raw> & ");
    EXPECT_EQ(data->cell(4, 3).number, -0.125);
    EXPECT_EQ(&wb.active(), wb.find("Notes"));
}

// The sheet "Notes" written anew beside "Data": the cells and the
// cell-bound parts (column widths, merged range, comment) go, the sheet's
// own properties stay; "Data" stays byte for byte; the stale calculation
// chain is dropped; the new active sheet is the only one selected.
TEST(WorkbookFiles, writingASheetKeepsEveryOtherPartOfTheFile)
{
    const fs::path file = made("features", testsupport::scratchDir() / "features.xlsx");
    const auto before = xlsx("entries", file);
    {
        Workbook wb = Workbook::open(file);
        sheet::Sheet* notes = wb.find("NOTES");
        ASSERT_NE(notes, nullptr);
        notes->clear();
        notes->set(2, 2, Cell::of("new"));
        sheet::Sheet& added = wb.add("Added");
        added.set(1, 1, Cell::of(3.0));
        wb.activate(added);
        wb.save();
    }
    const auto after = xlsx("entries", file);
    for (const std::string kept :
         {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "_rels/.rels"}) {
        const auto line = [&](const std::vector<std::string>& entries) {
            for (const auto& e : entries)
                if (e.starts_with(std::string(kept) + " "))
                    return e;
            return std::string("missing");
        };
        EXPECT_EQ(line(after), line(before)) << kept << " is copied byte for byte";
    }
    for (const auto& e : after)
        for (const std::string gone : {"calcChain", "comments1", "vmlDrawing", "sheet2.xml.rels"})
            EXPECT_EQ(e.find(gone), std::string::npos) << e;

    EXPECT_EQ(xlsx("sheets", file),
              (std::vector<std::string>{"Data", "Notes", "Added", "active: Added"}));
    EXPECT_EQ(xlsx("cells", file, {"Notes"}), (std::vector<std::string>{"B2\tstr\t'new'"}));
    const std::string notesXml = testsupport::pythonScript(
        "tests/support/xlsx_check.py", {"part", file.string(), "xl/worksheets/sheet2.xml"});
    EXPECT_NE(notesXml.find("<tabColor rgb=\"FF00FF00\"/>"), std::string::npos);
    EXPECT_NE(notesXml.find("<pageMargins"), std::string::npos);
    EXPECT_EQ(notesXml.find("tabSelected"), std::string::npos);
    for (const std::string gone : {"<cols>", "<mergeCells", "legacyDrawing", "old note"})
        EXPECT_EQ(notesXml.find(gone), std::string::npos) << gone;
}

// Parts in UTF-16 (with a byte-order mark, or without one as their
// declaration says) and zip entries named with "\" between folders, as
// some writers leave them, read as the same workbook written plainly; they
// were refused as "an attribute value without quotes" and as holding no
// workbook part. A save writes what it changes in UTF-8 under "/" names,
// which openpyxl reads. A part in an encoding the program does not read, or
// cut within a character, is refused naming that.
TEST(WorkbookFiles, partsInUtf16AndNamesWithBackslashesReadAsTheSameWorkbook)
{
    const fs::path dir = testsupport::scratchDir();
    const fs::path plain = featuresWith(dir, "plain", {});
    const auto cellsOf = [](Workbook& wb) {
        std::vector<std::string> out;
        for (const char* name : {"Data", "Notes"})
            wb.find(name)->forEach([&](std::int32_t r, std::int32_t c, const Cell& cell) {
                out.push_back(std::string(name) + " " + sheet::cellName(r, c) + " "
                              + std::to_string(static_cast<int>(cell.kind)) + " "
                              + std::to_string(cell.number) + " " + cell.text);
            });
        return out;
    };
    Workbook original = Workbook::open(plain);
    const std::vector<std::string> want = cellsOf(original);
    ASSERT_EQ(want.size(), 13U);

    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> steps;
    };
    const Case cases[] = {
        {"utf-16", {{"recode", "utf-16"}}},
        {"utf-16-be", {{"recode", "utf-16-be"}}},
        {"backslash", {{"backslash"}}},
        {"utf-16-backslash", {{"recode", "utf-16"}, {"backslash"}}},
    };
    for (const Case& c : cases) {
        const fs::path file = featuresWith(dir, c.name, c.steps);
        {
            Workbook wb = Workbook::open(file);
            EXPECT_EQ(cellsOf(wb), want) << c.name;
            EXPECT_EQ(&wb.active(), wb.find("Notes")) << c.name;
            wb.find("Notes")->set(5, 2, Cell::of("new"));
            wb.save();
        }
        EXPECT_EQ(xlsx("cells", file, {"Data"}), xlsx("cells", plain, {"Data"})) << c.name;
        const auto notes = xlsx("cells", file, {"Notes"});
        EXPECT_NE(std::find(notes.begin(), notes.end(), "B5\tstr\t'new'"), notes.end()) << c.name;
        for (const std::string& entry : xlsx("entries", file))
            EXPECT_EQ(entry.find('\\'), std::string::npos) << c.name << ": " << entry;
        const std::string workbookXml = testsupport::pythonScript(
            "tests/support/xlsx_check.py", {"part", file.string(), "xl/workbook.xml"});
        EXPECT_TRUE(workbookXml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\""))
            << c.name << ": " << workbookXml.substr(0, 60);
        Workbook back = Workbook::open(file);
        EXPECT_EQ(back.find("Notes")->cell(5, 2).text, "new") << c.name;
    }

    // An undeclared part of Latin-1 bytes was read as UTF-8 ("M\xE9" + "1"
    // became "M\uFFFD1"), and a declaration whose encoding lacks its
    // closing quote was refused as the encoding "ISO-8859-1 standalone=".
    const Case refused[] = {
        {"is written in the encoding \"Shift_JIS\", which the program does not read",
         {{"recode", "shift_jis", "Data"}}},
        {"is written in UTF-16 but ends within a character", {{"recode", "utf-16-cut", "Data"}}},
        {"is not UTF-8 and declares no encoding: its byte 0xE9 at offset ",
         {{"raw-text", "Data", "B4",
           "M\xC3\xA9"
           "1"},
          {"recode", "latin-1", "Data"}}},
        {"has an XML declaration that does not end (the value of encoding has no closing quote)",
         {{"declaration", "xl/worksheets/sheet1.xml",
           "<?xml version=\"1.0\" encoding=\"ISO-8859-1 standalone=\"yes\"?>"}}},
    };
    int k = 0;
    for (const Case& c : refused) {
        const std::string said =
            refusal(featuresWith(dir, "refused" + std::to_string(k++), c.steps));
        EXPECT_NE(said.find(": the part xl/worksheets/sheet1.xml " + std::string(c.name)),
                  std::string::npos)
            << said;
    }
}

// A part in the archive twice, under names that differ in "\" for "/", in
// case, in a leading "/", "./" or "../" or in an empty or "." folder, or
// under one name: the first was read and a save wrote two entries of one
// name, of which openpyxl read the stale one (an unzip tool wrote the stale
// copy under "/", "./", "../", "xl//" or "xl/./" over the real part).
// Refused naming both.
TEST(WorkbookFiles, aPartInTheArchiveTwiceIsRefusedNamingBoth)
{
    const std::pair<const char*, std::string> cases[] = {
        {"slash", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                  "xl\\worksheets\\sheet1.xml (names that differ only in the case of letters, "
                  "in \"\\\" for \"/\" or in \"/\", \"./\" and \"../\" that lead to the same "
                  "folder name one part); a spreadsheet program may read either one"},
        {"case", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                 "XL/WORKSHEETS/SHEET1.XML"},
        {"leading-slash", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                          "/xl/worksheets/sheet1.xml"},
        {"dot-slash", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                      "./xl/worksheets/sheet1.xml"},
        {"double-slash", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                         "xl//worksheets/sheet1.xml"},
        {"dot-folder", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                       "xl/./worksheets/sheet1.xml"},
        {"up-folder", "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
                      "../xl/worksheets/sheet1.xml"},
        {"workbook", "the archive holds the part xl/workbook.xml twice; a spreadsheet program"},
    };
    const fs::path dir = testsupport::scratchDir();
    for (const auto& [how, said] : cases) {
        const fs::path file = featuresWith(dir, how, {{"duplicate", how, "Data"}});
        const std::string bytes = testsupport::readFile(file);
        const std::string got = refusal(file);
        EXPECT_NE(got.find(said), std::string::npos) << how << ": " << got;
        EXPECT_EQ(testsupport::readFile(file), bytes) << how;
    }
}

// What is no character in a cell's text is refused naming the cell, where
// it came out as "?" before without a word: an escape of half a surrogate
// pair, a reference to one or beyond U+10FFFF, a lone surrogate of a UTF-16
// part, a UTF-32 value beyond U+10FFFF, and the same in the shared text a
// cell shows. The escapes of both halves of a pair are its one character.
// So is a reference that is not well formed. A reference at fault is named
// by its byte in the part, where the message named its place in the text
// ("byte 1" for the second character); one in the shared strings refused
// the whole workbook, naming no cell.
TEST(WorkbookFiles, aCellHoldingWhatIsNoCharacterIsRefusedNamingTheCell)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> steps;
        const char* cell;
        std::string said; // part of the refusal, "{byte}" the offset of `at`; empty: read as `text`
        std::string text;
        std::string at = {}; // the reference at fault, as the part holds it
        const char* part = "xl/worksheets/sheet1.xml";
    };
    const std::string b4 =
        "cell B4 of the sheet \"Data\" cannot be read (xl/worksheets/sheet1.xml: ";
    const std::string a1 =
        "cell A1 of the sheet \"Data\" cannot be read (xl/worksheets/sheet1.xml: "
        "it shows the shared text 0 (xl/sharedStrings.xml), which cannot be read: ";
    const Case cases[] = {
        {"a pair of escapes",
         {{"raw-text", "Data", "B4", "a_xD83D__xDEBD_b"}},
         "B4",
         "",
         "a\xF0\x9F\x9A\xBD"
         "b"},
        {"an escape of half a pair",
         {{"raw-text", "Data", "B4", "a_xD800_b"}},
         "B4",
         b4
             + "its text holds the escape _xD800_, half of a surrogate pair without its other "
               "half)",
         ""},
        {"the escapes of a pair the wrong way round",
         {{"raw-text", "Data", "B4", "_xDEBD__xD83D_"}},
         "B4",
         b4 + "its text holds the escape _xDEBD_",
         ""},
        {"a reference to half a pair",
         {{"raw-text", "Data", "B4", "a&#xD800;b"}},
         "B4",
         b4
             + "malformed XML at byte {byte}: the character reference &#xD800; stands for no "
               "character)",
         "",
         "&#xD800;"},
        {"a reference beyond U+10FFFF",
         {{"raw-text", "Data", "B4", "&#1114112;"}},
         "B4",
         b4
             + "malformed XML at byte {byte}: the character reference &#1114112; stands for no "
               "character)",
         "",
         "&#1114112;"},
        {"an unknown entity",
         {{"raw-text", "Data", "B4", "M1 &amp; M2 &bogus; M3"}},
         "B4",
         b4 + "malformed XML at byte {byte}: unknown entity &bogus;)",
         "",
         "&bogus;"},
        {"a lone surrogate in UTF-16",
         {{"raw-text", "Data", "B4", "x~y"}, {"recode", "utf-16-lone", "Data"}},
         "B4",
         b4
             + "its text holds the UTF-16 unit 0xD800, half of a surrogate pair without its "
               "other half (byte ",
         ""},
        {"a value beyond U+10FFFF in UTF-32",
         {{"raw-text", "Data", "B4", "x~y"}, {"recode", "utf-32-beyond", "Data"}},
         "B4",
         b4 + "its text holds the UTF-32 value 0x00110000, beyond the last character U+10FFFF",
         ""},
        {"a shared text with an escape of half a pair",
         {{"shared-text", "0", "M_xDC00_1"}},
         "A1",
         a1 + "its text holds the escape _xDC00_",
         ""},
        {"a shared text with a lone surrogate in UTF-16",
         {{"shared-text", "0", "M~1"}, {"recode", "utf-16-lone", "xl/sharedStrings.xml"}},
         "A1",
         a1 + "its text holds the UTF-16 unit 0xD800",
         ""},
        {"a shared text with an unknown entity",
         {{"shared-text", "0", "M&bogus;1"}},
         "A1",
         a1 + "malformed XML at byte {byte}: unknown entity &bogus;)",
         "",
         "&bogus;",
         "xl/sharedStrings.xml"},
    };
    const fs::path dir = testsupport::scratchDir();
    int k = 0;
    for (const Case& c : cases) {
        const fs::path file = featuresWith(dir, "nochar" + std::to_string(k++), c.steps);
        std::string said = c.said;
        if (const std::size_t mark = said.find("{byte}"); mark != std::string::npos) {
            const std::string part = testsupport::pythonScript("tests/support/xlsx_check.py",
                                                               {"part", file.string(), c.part});
            ASSERT_NE(part.find(c.at), std::string::npos) << c.name;
            said.replace(mark, 6, std::to_string(part.find(c.at)));
        }
        const auto ref = sheet::parseCellRef(c.cell);
        ASSERT_TRUE(ref);
        try {
            Workbook wb = Workbook::open(file);
            const Cell got = wb.find("Data")->cell(ref->row, ref->column);
            EXPECT_EQ(said, "") << c.name << " was read";
            EXPECT_EQ(got.text, c.text) << c.name;
        } catch (const sheet::Error& e) {
            EXPECT_EQ(e.kind(), sheet::Error::Kind::Damaged) << e.what();
            ASSERT_NE(said, "") << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// A sheet the save leaves as it was is copied without being unpacked, only
// its head looked at for its views. "Notes", selected, loses only its
// selection when "Data" is written and made active, also where its views
// lie beyond the first look (a comment of 200 KB before them) or in UTF-16
// (then written as UTF-8); openpyxl reads the file. "Data", not selected,
// stays byte for byte when "Notes" is written, even where its bytes are no
// text the program reads (nor openpyxl).
TEST(WorkbookFiles, aSheetTheSaveLeavesAsItWasLosesOnlyItsSelection)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> steps;
    };
    const Case cases[] = {
        {"selected", {}},
        {"views beyond the first look", {{"pad", "Notes", "200"}}},
        {"UTF-16", {{"recode", "utf-16", "Notes"}}},
    };
    const auto part = [](const fs::path& file, const char* name) {
        return testsupport::pythonScript("tests/support/xlsx_check.py",
                                         {"part", file.string(), name});
    };
    const fs::path dir = testsupport::scratchDir();
    for (const Case& c : cases) {
        const fs::path file = featuresWith(dir, c.name, c.steps);
        // The part before as UTF-8: the UTF-16 one is the plain one recoded.
        const bool utf16 = std::string(c.name) == "UTF-16";
        const std::string before =
            part(utf16 ? featuresWith(dir, "before", {}) : file, "xl/worksheets/sheet2.xml");
        {
            Workbook wb = Workbook::open(file);
            sheet::Sheet& data = *wb.find("Data");
            data.set(9, 1, Cell::of("new"));
            wb.activate(data);
            wb.save();
        }
        EXPECT_EQ(xlsx("sheets", file), (std::vector<std::string>{"Data", "Notes", "active: Data"}))
            << c.name;
        EXPECT_EQ(xlsx("cells", file, {"Notes"}),
                  (std::vector<std::string>{"A1\tint\t7", "B3\tstr\t'old note'"}))
            << c.name;
        std::string want = before;
        want.erase(want.find(" tabSelected=\"1\""), 16);
        EXPECT_EQ(part(file, "xl/worksheets/sheet2.xml"), want) << c.name;
    }

    const fs::path latin1 = featuresWith(dir, "latin-1",
                                         {{"raw-text", "Data", "B4",
                                           "M\xC3\xA9"
                                           "1"},
                                          {"recode", "latin-1", "Data"}});
    const auto entryOfData = [&] {
        for (const std::string& e : xlsx("entries", latin1))
            if (e.starts_with("xl/worksheets/sheet1.xml "))
                return e;
        return std::string();
    };
    const std::string entryBefore = entryOfData();
    {
        Workbook wb = Workbook::open(latin1);
        wb.find("Notes")->set(9, 1, Cell::of("new"));
        wb.save();
    }
    EXPECT_EQ(entryOfData(), entryBefore);
    EXPECT_EQ(Workbook::open(latin1).find("Notes")->cell(9, 1).text, "new");
}

// A sheet whose part is megabytes of XML is made and compressed a few dozen
// kilobytes at a time, its compressed bytes in more than one block. Every
// cell comes out as written for openpyxl, which checks each part's checksum,
// and for the program reopening the file; a second save that leaves the
// sheet as it was but no longer selected reads its part back from the
// blocks just made.
TEST(WorkbookFiles, aSheetOfMegabytesMadeAPieceAtATimeReadsBackWholeEverywhere)
{
    constexpr int kRows = 10000;
    constexpr int kColumns = 12;
    const auto value = [](int r, int c) {
        return c == kColumns ? Cell::of("line " + std::to_string(r))
                             : Cell::of((r * 7919 + c * 104729) % 1000003 / 997.0 + 0.5);
    };
    const fs::path file = testsupport::scratchDir() / "large.xlsx";
    {
        Workbook wb = Workbook::create(file);
        sheet::Sheet& large = wb.add("Large");
        sheet::Sheet& small = wb.add("Small");
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                large.set(r, c, value(r, c));
        wb.activate(large);
        wb.save();
        small.set(1, 1, Cell::of("now active"));
        wb.activate(small);
        wb.save();
    }
    const std::vector<std::string> entries = xlsx("entries", file);
    const auto part = std::find_if(entries.begin(), entries.end(), [](const std::string& e) {
        return e.starts_with("xl/worksheets/sheet1.xml ");
    });
    ASSERT_NE(part, entries.end());
    std::istringstream fields(*part);
    std::string name, crc;
    int method = 0;
    std::uint64_t packed = 0;
    fields >> name >> crc >> method >> packed;
    EXPECT_GT(packed, std::uint64_t{1} << 20) << *part;

    EXPECT_EQ(xlsx("sheets", file), (std::vector<std::string>{"Large", "Small", "active: Small"}));
    const std::vector<std::string> cells = xlsx("cells", file, {"Large"});
    ASSERT_EQ(cells.size(), std::size_t{kRows} * kColumns);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int r = static_cast<int>(i) / kColumns + 1;
        const int c = static_cast<int>(i) % kColumns + 1;
        const Cell want = value(r, c);
        const std::string head = sheet::cellName(r, c) + "\t";
        const std::string shown =
            want.kind == CellKind::Text ? head + "str\t'" + want.text + "'" : head + "float\t";
        ASSERT_TRUE(cells[i].starts_with(shown)) << cells[i] << " for " << shown;
        if (want.kind == CellKind::Number) {
            ASSERT_EQ(std::stod(cells[i].substr(shown.size())), want.number) << cells[i];
        }
    }

    Workbook back = Workbook::open(file);
    const sheet::Sheet& large = *back.find("Large");
    EXPECT_EQ(large.usedRange().rows, kRows);
    EXPECT_EQ(large.usedRange().columns, kColumns);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const Cell got = large.cell(r, c);
            const Cell want = value(r, c);
            ASSERT_TRUE(got.kind == want.kind && got.number == want.number && got.text == want.text)
                << sheet::cellName(r, c);
        }
}

TEST(WorkbookFiles, aSecondSaveOfTheSameSheetsAddsNoSheet)
{
    const fs::path file = testsupport::scratchDir() / "styled.xlsx";
    xlsx("make-styled", file, {"40"});
    for (int run = 0; run < 2; ++run) {
        Workbook wb = Workbook::open(file);
        sheet::Sheet* sewer = wb.find("sewer");
        if (!sewer)
            sewer = &wb.add("sewer");
        sewer->clear();
        sewer->set(1, 1, Cell::of("run " + std::to_string(run)));
        wb.activate(*sewer);
        wb.save();
    }
    EXPECT_EQ(xlsx("sheets", file), (std::vector<std::string>{"Mine", "Sewer", "active: Sewer"}));
    EXPECT_EQ(xlsx("cells", file, {"Sewer"}), (std::vector<std::string>{"A1\tstr\t'run 1'"}));
}

TEST(WorkbookFiles, filesThatAreNoWorkbookAreRefusedAndLeftAsTheyWere)
{
    const fs::path dir = testsupport::scratchDir();
    const fs::path text = dir / "notes.xlsx";
    write(text, "sewer lines\n");
    const fs::path cut = dir / "cut.xlsx";
    {
        const std::string whole = testsupport::readFile(made("features", dir / "whole.xlsx"));
        write(cut, whole.substr(0, whole.size() / 2));
    }
    struct Case {
        fs::path file;
        sheet::Error::Kind kind;
    };
    const Case cases[] = {
        {text, sheet::Error::Kind::NotWorkbook},
        {cut, sheet::Error::Kind::Damaged},
        {made("encrypted", dir / "locked.xlsx"), sheet::Error::Kind::Encrypted},
        {made("no-workbook", dir / "letter.xlsx"), sheet::Error::Kind::NotWorkbook},
        {dir / "missing.xlsx", sheet::Error::Kind::ReadFailed},
    };
    for (const Case& c : cases) {
        const bool existed = fs::exists(c.file);
        const std::string bytes = existed ? testsupport::readFile(c.file) : std::string();
        try {
            static_cast<void>(Workbook::open(c.file));
            ADD_FAILURE() << c.file << " was opened";
        } catch (const sheet::Error& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
        }
        if (existed) {
            EXPECT_EQ(testsupport::readFile(c.file), bytes);
        }
    }

    Workbook damaged = Workbook::open(made("damaged-sheet", dir / "damaged.xlsx"));
    try {
        static_cast<void>(damaged.find("Data")->cell(1, 1));
        ADD_FAILURE() << "a sheet cut short was read";
    } catch (const sheet::Error& e) {
        EXPECT_EQ(e.kind(), sheet::Error::Kind::Damaged);
        EXPECT_NE(std::string(e.what()).find("\"Data\""), std::string::npos) << e.what();
    }
}

// Hostile files are refused by name before their memory is taken: a part
// that states more than its compressed bytes hold (4 GB for 10 KB of XML
// took 3.9 GB before it was refused), one stated honestly but beyond what
// the file's size allows, one that inflates beyond the size it states,
// entries laid over each other, and a sheet whose part is no worksheet
// (read as an empty sheet before).
TEST(WorkbookFiles, hostileFilesAreRefusedNamingThePartOrTheSheet)
{
    const fs::path dir = testsupport::scratchDir();
    const auto spoilt = [&](const std::string& how) {
        const fs::path file = made("features", dir / (how.substr(0, how.find(':')) + ".xlsx"));
        EXPECT_EQ(testsupport::pythonScript("tests/platform/sheet/make_workbooks.py",
                                            {"spoil", file.string(), "Data", how}),
                  "");
        return file;
    };
    const auto hostile = [&](const std::string& kind) {
        return made(kind, dir / (kind + ".xlsx"));
    };
    struct Case {
        fs::path file;
        std::vector<std::string> said; // parts of the message
    };
    const Case cases[] = {
        {spoilt("lying-size"), {"xl/worksheets/sheet1.xml states 4294967294 bytes, more than its"}},
        {spoilt("bomb:5"),
         {"xl/worksheets/sheet1.xml would take 5243623 bytes, more than the program takes"}},
        {spoilt("grows:5"),
         {"xl/worksheets/sheet1.xml inflates to more than the 10000 bytes it states"}},
        {hostile("overlap"), {"xl/worksheets/sheet3.xml lies over other parts"}},
        {spoilt("empty"), {"sheet \"Data\" is no worksheet", "it holds no element"}},
        {spoilt("text"), {"sheet \"Data\" is no worksheet", "it holds no element"}},
        {spoilt("workbook"), {"sheet \"Data\" (xl/workbook.xml) is not a sheet's own"}},
    };
    for (const Case& c : cases) {
        try {
            Workbook wb = Workbook::open(c.file);
            static_cast<void>(wb.find("Data")->cell(1, 1));
            ADD_FAILURE() << c.file << " was read";
        } catch (const sheet::Error& e) {
            EXPECT_EQ(e.kind(), sheet::Error::Kind::Damaged) << e.what();
            for (const std::string& part : c.said)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(c.file.string(), 0), 0U) << e.what();
        }
    }

    // A workbook part that lists no sheet has no active sheet (it ended the
    // program from the import window).
    Workbook none = Workbook::open(hostile("no-sheets"));
    EXPECT_EQ(none.count(), 0);
    try {
        static_cast<void>(none.active());
        ADD_FAILURE() << "a workbook without sheets gave an active sheet";
    } catch (const sheet::Error& e) {
        EXPECT_NE(std::string(e.what()).find("the workbook holds no sheet"), std::string::npos)
            << e.what();
    }
}

TEST(WorkbookFiles, aSaveThatFailsLeavesTheFileAsItWas)
{
    Workbook nowhere = Workbook::create(testsupport::scratchDir() / "no-folder" / "book.xlsx");
    nowhere.add("sewer");
    EXPECT_THROW(nowhere.save(), sheet::Error);

    const fs::path dir = testsupport::scratchDir() / "locked";
    fs::create_directories(dir);
    const fs::path file = dir / "book.xlsx";
    xlsx("make-styled", file, {"3"});
    const std::string bytes = testsupport::readFile(file);
    Workbook wb = Workbook::open(file);
    wb.find("Mine")->set(1, 1, Cell::of(1.0));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.c_str(), W_OK) == 0) {
        fs::permissions(dir, fs::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable (run as root)";
    }
    try {
        wb.save();
        ADD_FAILURE() << "saved into a folder that cannot be written";
    } catch (const sheet::Error& e) {
        EXPECT_EQ(e.kind(), sheet::Error::Kind::WriteFailed);
    }
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(testsupport::readFile(file), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

} // namespace
