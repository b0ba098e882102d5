// "Set Excel" clicked on the sample drawing after "Get Data": the three
// sheets as python3-openpyxl reads them, a workbook of the user's with a
// sheet of its own, files that are no workbook, a cancelled dialog, and the
// links of a finished design.
#include "exchange/workbook_fixture.h"
#include "model/rows.h"

#include <gtest/gtest.h>

#include <tuple>

#include <charconv>
#include <cstdlib>
#include <fstream>

namespace {

using testsupport::padded;
using testsupport::pyText;
using testsupport::SampleWorkbook;
using testsupport::xlsx;
using testsupport::xlsxCells;

std::string column(int c) { return std::string(1, static_cast<char>('A' + c - 1)); }
std::string at(int c, int r) { return column(c) + std::to_string(r); }

// The shortest decimal of a single, as Python prints the double it reads
// (without the ".0" of a whole number).
std::string shortest(float x)
{
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    return {buf, end};
}
std::string pyNumber(std::string repr)
{
    if (repr.size() > 2 && repr.compare(repr.size() - 2, 2, ".0") == 0)
        repr.resize(repr.size() - 2);
    return repr;
}

TEST(SetExcel, writesTheThreeSheetsCellForCellAndLeavesProjectActive)
{
    SampleWorkbook p;
    p.click("Command49");
    ASSERT_EQ(p.dialogs.fileQuestions.size(), 1U) << "asks where to save";
    p.setExcel(p.book);
    EXPECT_EQ(p.logFrom("Save Excel"),
              (std::vector<std::string>{"Save Excel", "sewer", "diameter", "project", "  ",
                                        "Save Excel..."}));
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(p.panel.progressHistory.back(), 0);

    EXPECT_EQ(xlsx("sheets", p.book),
              (std::vector<std::string>{"sewer", "diameter", "project", "active: project"}));

    const model::Tables& t = p.st.tables;
    const auto sewer = xlsxCells(p.book, "sewer");
    EXPECT_EQ(sewer.at("A1").repr, pyText(padded("Manhole", 25)));
    EXPECT_EQ(sewer.at("B2").repr, pyText(padded(" To    ", 25)));
    EXPECT_EQ(sewer.at("E1").repr, pyText(padded("Lenght  ", 25)));
    EXPECT_EQ(sewer.at("R1").repr, pyText("Color"));
    EXPECT_EQ(sewer.count("R2"), 0U);
    EXPECT_EQ(sewer.at("V2").repr, pyText(padded("Cor   ", 25)));
    ASSERT_EQ(t.nL, 64);
    std::size_t cells = 0;
    for (const auto& [name, value] : sewer)
        cells += name.size() > 1 && std::atoi(name.c_str() + 1) > 2;
    EXPECT_EQ(cells, 64U * 22U) << "one row of 22 cells per line, nothing below";
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const int r = i + 2;
        EXPECT_EQ(sewer.at(at(1, r)).repr, pyText(l.From.str())) << r;
        EXPECT_EQ(sewer.at(at(1, r)).repr.size(), 22U) << "padded to 20";
        EXPECT_EQ(sewer.at(at(2, r)).repr, pyText(l.To.str())) << r;
        EXPECT_EQ(sewer.at(at(16, r)).repr, pyText(padded(l.Status.str(), 7))) << r;
        EXPECT_EQ(sewer.at(at(17, r)).repr, pyText(padded(l.Latral.str(), 40))) << r;
        const float singles[] = {l.GrUp, l.GrDown, l.Length,  l.InvUp, l.InvDown,
                                 l.Dia,  l.Slope,  l.Area1,   l.Pop1,  l.Area2,
                                 l.Pop2, l.Qadd,   l.CoverMin};
        for (int c = 3; c <= 15; ++c) {
            const auto& v = sewer.at(at(c, r));
            EXPECT_NE(v.type, "str") << at(c, r);
            EXPECT_EQ(pyNumber(v.repr), shortest(singles[c - 3])) << at(c, r);
        }
        EXPECT_EQ(std::stoi(sewer.at(at(18, r)).repr), l.Color) << r;
        const double plan[] = {l.X1, l.Y1, l.X2, l.Y2};
        for (int c = 19; c <= 22; ++c)
            EXPECT_EQ(std::strtod(sewer.at(at(c, r)).repr.c_str(), nullptr), plan[c - 19])
                << at(c, r);
    }

    const auto diameter = xlsxCells(p.book, "diameter");
    EXPECT_EQ(diameter.at("A1").repr, pyText(padded("   Dia   ", 25)));
    EXPECT_EQ(diameter.at("D2").repr, pyText(std::string(25, ' ')));
    EXPECT_EQ(diameter.at("H1").repr, pyText(padded(" Mh Cons. ", 25)));
    ASSERT_GT(t.nDia, 0);
    EXPECT_EQ(diameter.size(), 16U + 8U * static_cast<std::size_t>(t.nDia));
    for (std::int32_t j = 1; j <= t.nDia; ++j) {
        const model::DiaRow& d = model::row(t.DiaTab, j);
        const float fields[] = {d.Dia, d.Mins,      d.Maxvel,   d.HdMax,
                                d.n,   d.Pipeprice, d.PipeCons, d.MhCons};
        for (int c = 1; c <= 8; ++c)
            EXPECT_EQ(pyNumber(diameter.at(at(c, j + 2)).repr), shortest(fields[c - 1]))
                << at(c, j + 2);
    }

    const auto project = xlsxCells(p.book, "project");
    const std::pair<int, const char*> labels[] = {
        {2, "Project Name:"},
        {3, "Designer:"},
        {4, "Date"},
        {6, "LPCD1"},
        {7, "LPCD2"},
        {8, "Connect1:"},
        {9, "Connect2:"},
        {10, "Ground Water Level:"},
        {11, "Inflow:"},
        {12, "Mincover:"},
        {13, "Min velocity:"},
        {14, "Min H/D:"},
        {15, "Mh HeadLoss:"},
        {16, "n variable:"},
        {18, "Population1 :"},
        {19, "Population2 :"},
        {22, "Infiltration :"},
        {25, "Return period :"},
        {26, "min  Con.Time:"},
        {27, "A1 coef. :"},
        {28, "B1 coef. :"},
        {29, "C1 coef. :"},
        {30, "Intermediate  Con.Time:"},
        {31, "A2 coef. :"},
        {32, "B2 coef. :"},
        {33, "C2 coef. :"},
        {34, "C Valu :"},
        {35, "Inlet Time:"},
        {36, "Area coef. :"},
    };
    for (const auto& [r, label] : labels)
        EXPECT_EQ(project.at(at(1, r)).repr, pyText(label)) << r;
    EXPECT_EQ(project.at("B4").repr, pyText(p.st.settings.ProjDate));
    for (const char* empty : {"A1", "B1", "A5", "A17", "B17", "A20", "A21", "A23", "B24", "A37"})
        EXPECT_EQ(project.count(empty), 0U) << empty;
    EXPECT_EQ(std::strtod(project.at("B12").repr.c_str(), nullptr), p.st.settings.MinCover);
}

// Titles and option rows by the population and infiltration methods: the
// curve values only for method 3, else the infiltration's end and first
// values; a number setting never set is written as 0, an empty text leaves
// its cell empty.
TEST(SetExcel, titlesAndOptionRowsFollowTheMethods)
{
    struct Case {
        std::int32_t pop1, pop2, infilt;
        const char* k1;
        const char* m1;
    };
    for (const Case c : {Case{1, 2, 2, "Den sity1", "Pop.2"}, Case{3, 1, 3, "Pop.1 ", "Density2 "},
                         Case{4, 3, 1, "Pop.1 ", "Pop.2"}}) {
        SampleWorkbook p;
        model::Settings& s = p.st.settings;
        s.Pop1Option = c.pop1;
        s.Pop2Option = c.pop2;
        s.InfiltOption = c.infilt;
        s.Pop1Area1 = 1.5;
        s.Pop2Density2 = 250;
        s.Infilt2 = 0.25;
        s.InfiltEnd = 7;
        s.InfiltFirst = 8;
        s.Designer.clear();
        s.AreaCoef = 0;
        p.setExcel(p.book);
        const std::string tag =
            std::to_string(c.pop1) + std::to_string(c.pop2) + std::to_string(c.infilt);
        const auto sewer = xlsxCells(p.book, "sewer");
        EXPECT_EQ(sewer.at("K1").repr, pyText(padded(c.k1, 25))) << tag;
        EXPECT_EQ(sewer.at("M1").repr, pyText(padded(c.m1, 25))) << tag;
        const auto project = xlsxCells(p.book, "project");
        EXPECT_EQ(project.at("B18").repr, std::to_string(c.pop1)) << tag;
        EXPECT_EQ(project.count("C18"), c.pop1 == 3 ? 1U : 0U) << tag;
        if (c.pop1 == 3) {
            EXPECT_EQ(project.at("C18").repr, "1.5");
        }
        EXPECT_EQ(project.count("F19"), c.pop2 == 3 ? 1U : 0U) << tag;
        if (c.pop2 == 3) {
            EXPECT_EQ(project.at("F19").repr, "250") << tag;
        }
        EXPECT_EQ(project.count("F22"), c.infilt == 3 ? 1U : 0U) << tag;
        EXPECT_EQ(project.at("C22").repr, c.infilt == 3 ? "0" : "7") << tag; // InfArea1 unset
        EXPECT_EQ(project.at("D22").repr, c.infilt == 3 ? "0" : "8") << tag;
        EXPECT_EQ(project.count("B3"), 0U) << "empty designer";
        EXPECT_EQ(project.at("A3").repr, pyText("Designer:"));
        EXPECT_EQ(project.at("B36").repr, "0") << "a number never set";
    }
}

// A workbook of the user's made by openpyxl: a styled sheet "Mine" and an old
// "Sewer" far larger than the new table. Its own sheet and styles stay byte
// for byte, nothing of the old "Sewer" survives, and a second run adds no
// sheet.
TEST(SetExcel, keepsTheOtherSheetsOfAWorkbookAndClearsItsOwn)
{
    SampleWorkbook p;
    xlsx("make-styled", p.book, {"200"});
    const auto entriesBefore = xlsx("entries", p.book);
    p.setExcel(p.book);
    ASSERT_TRUE(p.logged("Save Excel...")) << p.dialogs.messages.front();
    p.setExcel(p.book);
    EXPECT_EQ(xlsx("sheets", p.book), (std::vector<std::string>{"Mine", "Sewer", "diameter",
                                                                "project", "active: project"}));
    const auto entriesAfter = xlsx("entries", p.book);
    for (const std::string kept : {"xl/worksheets/sheet1.xml ", "xl/styles.xml "}) {
        const auto find = [&](const std::vector<std::string>& list) {
            for (const std::string& e : list)
                if (e.rfind(kept, 0) == 0)
                    return e;
            return std::string();
        };
        EXPECT_FALSE(find(entriesBefore).empty()) << kept;
        EXPECT_EQ(find(entriesAfter), find(entriesBefore)) << kept;
    }
    const auto sewer = xlsxCells(p.book, "Sewer");
    EXPECT_EQ(sewer.size(), 21U + 22U + 64U * 22U);
    for (const auto& [name, value] : sewer) {
        EXPECT_EQ(value.repr.find("old"), std::string::npos) << name;
        EXPECT_LE(name[0], 'V') << name;
        EXPECT_EQ(name.size() > 1 && std::isalpha(static_cast<unsigned char>(name[1])), false)
            << name;
    }
    EXPECT_EQ(xlsxCells(p.book, "Mine").at("A1").repr, pyText("Budget"));
}

// A corrupt workbook and a text file named .xlsx: the message names the
// file, the file stays as it was, "Save Excel..." is not logged.
TEST(SetExcel, aFileThatIsNoWorkbookIsReportedAndLeftAsItWas)
{
    SampleWorkbook p;
    p.setExcel(p.book);
    const std::string good = testsupport::readFile(p.book);
    const auto corrupt = testsupport::scratchDir().parent_path() / "corrupt.xlsx";
    const auto text = testsupport::scratchDir().parent_path() / "notes.xlsx";
    std::ofstream(corrupt, std::ios::binary) << good.substr(0, good.size() / 2);
    std::ofstream(text, std::ios::binary) << "Manhole;To\nM1;M2\n";
    for (const auto& file : {corrupt, text}) {
        SampleWorkbook q;
        const std::string before = testsupport::readFile(file);
        q.setExcel(file);
        ASSERT_EQ(q.dialogs.messages.size(), 1U) << file;
        EXPECT_NE(q.dialogs.messages[0].find(file.filename().string()), std::string::npos)
            << q.dialogs.messages[0];
        EXPECT_TRUE(q.logged(q.dialogs.messages[0]));
        EXPECT_FALSE(q.logged("Save Excel...")) << file;
        EXPECT_EQ(testsupport::readFile(file), before) << file;
        EXPECT_EQ(q.panel.progressHistory.back(), 0);
    }
}

// A workbook that is refused is left byte for byte, the message naming the
// cause: a part in the archive twice (a save wrote two entries of one name,
// and openpyxl read the stale one; a stale copy named after "/", "./",
// "../", "xl//" or "xl/./" stayed beside the new sheet, and an unzip tool
// wrote it over the new one), an old "sewer" part of Latin-1 bytes
// without a declaration (read as UTF-8, its "\xE9" as U+FFFD), a workbook
// part whose declaration does not end (refused as the encoding
// "ISO-8859-1 standalone=").
TEST(SetExcel, aWorkbookItRefusesIsLeftByteForByteNamingWhy)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> steps;
        const char* said;
    };
    const Case cases[] = {
        {"a part in the archive twice",
         {{"duplicate", "slash", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "xl\\worksheets\\sheet1.xml"},
        {"a stale copy after a leading slash",
         {{"duplicate", "leading-slash", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "/xl/worksheets/sheet1.xml"},
        {"a stale copy after \"./\"",
         {{"duplicate", "dot-slash", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "./xl/worksheets/sheet1.xml"},
        {"a stale copy after \"xl//\"",
         {{"duplicate", "double-slash", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "xl//worksheets/sheet1.xml"},
        {"a stale copy after \"xl/./\"",
         {{"duplicate", "dot-folder", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "xl/./worksheets/sheet1.xml"},
        {"a stale copy after \"../\"",
         {{"duplicate", "up-folder", "sewer"}},
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "../xl/worksheets/sheet1.xml"},
        {"Latin-1 without a declaration",
         {{"raw-text", "sewer", "A4",
           "M\xC3\xA9"
           "1"},
          {"recode", "latin-1", "sewer"}},
         "the part xl/worksheets/sheet1.xml is not UTF-8 and declares no encoding: its byte 0xE9 "
         "at offset "},
        {"a declaration that does not end",
         {{"declaration", "xl/workbook.xml",
           "<?xml version=\"1.0\" encoding=\"ISO-8859-1 standalone=\"yes\"?>"}},
         "the part xl/workbook.xml has an XML declaration that does not end (the value of "
         "encoding has no closing quote)"},
    };
    for (const Case& c : cases) {
        SampleWorkbook p;
        p.setExcel(p.book);
        for (const auto& step : c.steps)
            testsupport::spoilt(p.book, step[0], {step.begin() + 1, step.end()});
        const std::string before = testsupport::readFile(p.book);
        p.setExcel(p.book);
        ASSERT_EQ(p.dialogs.messages.size(), 1U) << c.name;
        EXPECT_NE(p.dialogs.messages[0].find(p.book.string() + ": " + c.said), std::string::npos)
            << c.name << ": " << p.dialogs.messages[0];
        EXPECT_EQ(p.panel.logLines().back(), p.dialogs.messages[0]) << c.name;
        EXPECT_EQ(testsupport::readFile(p.book), before) << c.name;
    }
}

// A cancelled dialog writes nothing; the next dialog starts on the workbook
// chosen last.
TEST(SetExcel, aCancelledDialogWritesNothingAndTheNextStartsOnTheLastWorkbook)
{
    SampleWorkbook p;
    p.click("Command49");
    EXPECT_FALSE(std::filesystem::exists(p.book));
    EXPECT_FALSE(p.logged("sewer"));
    EXPECT_EQ(p.logFrom("Save Excel").size(), 2U) << "the cancel is logged";
    p.setExcel(p.book);
    p.click("Command49");
    ASSERT_EQ(p.dialogs.fileQuestions.size(), 3U);
    EXPECT_NE(p.dialogs.fileQuestions[0].find("sample.xlsx"), std::string::npos)
        << p.dialogs.fileQuestions[0];
    EXPECT_NE(p.dialogs.fileQuestions[2].find(p.book.string()), std::string::npos)
        << p.dialogs.fileQuestions[2];
}

// The workbook's lines are linked afresh: after "Solve" the program's
// links (the drawing order among them), paths, chainages, downstream names
// and status letters stay as the design left them, while the workbook holds
// what the linking gives (status letters in capitals).
TEST(SetExcel, leavesTheLinksAndPathsOfAFinishedDesign)
{
    SampleWorkbook p;
    p.click("Command12"); // Solve
    ASSERT_EQ(p.st.run.Solved, 2);
    model::row(p.st.tables.Lines, 1).Status = "e";
    const auto lineFields = [&] {
        std::vector<std::tuple<std::string, std::string, float>> f;
        for (std::int32_t i = 1; i <= p.st.tables.nL; ++i)
            f.emplace_back(model::row(p.st.tables.Lines, i).To.str(),
                           model::row(p.st.tables.Lines, i).Status.str(),
                           model::row(p.st.tables.Calc, i).Chainage);
        return f;
    };
    const auto linesBefore = lineFields();
    const auto fields = [](const model::LineLink& k) {
        return std::tuple(k.Down, k.Join2, k.Join3, k.Mark, k.Up, k.PathNo, k.OutUp, k.OutUp2,
                          k.OutUp3, k.OutDown, k.Order);
    };
    std::vector<decltype(fields(model::LineLink{}))> before;
    for (const model::LineLink& k : p.st.tables.Links)
        before.push_back(fields(k));
    const std::int32_t nPath = p.st.tables.nPath;
    const std::vector<model::PathRow> paths = p.st.tables.Path;
    p.setExcel(p.book);
    ASSERT_TRUE(p.logged("Save Excel..."));
    std::vector<decltype(fields(model::LineLink{}))> after;
    for (const model::LineLink& k : p.st.tables.Links)
        after.push_back(fields(k));
    EXPECT_EQ(after, before);
    EXPECT_EQ(p.st.tables.nPath, nPath);
    EXPECT_EQ(p.st.tables.Path, paths);
    EXPECT_EQ(lineFields(), linesBefore);
    EXPECT_EQ(xlsxCells(p.book, "sewer").at(at(16, 3)).repr, pyText(padded("E", 7)));
}

} // namespace
