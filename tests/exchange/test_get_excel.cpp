// "Get Excel" clicked on workbooks that "Set Excel" wrote from the sample
// drawing and python3-openpyxl edited: the round trip, the buttons and
// settings after it, "Solve" on the imported network, the stop rules of the
// sheets, and bad input that changes nothing.
#include "exchange/workbook_fixture.h"
#include "model/rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace {

using testsupport::padded;
using testsupport::pyText;
using testsupport::SampleWorkbook;
using testsupport::spoilt;
using testsupport::xlsx;

// The sample written to its workbook, its tables as written kept aside.
struct Written : SampleWorkbook {
    model::Tables before;
    model::Settings settingsBefore;
    Written()
    {
        setExcel(book);
        before = st.tables;
        settingsBefore = st.settings;
    }
    void edit(const std::string& sheet, const std::vector<std::string>& triples)
    {
        xlsx("edit", book, [&] {
            std::vector<std::string> args{sheet};
            args.insert(args.end(), triples.begin(), triples.end());
            return args;
        }());
    }
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fields a workbook carries, equal bit for bit.
void expectSameLine(const model::SewerLine& a, const model::SewerLine& b, std::int32_t i)
{
    EXPECT_EQ(a.From.str(), b.From.str()) << i;
    EXPECT_EQ(a.To.str(), b.To.str()) << i;
    EXPECT_EQ(a.Status.str(), padded(b.Status.str(), 7)) << i;
    EXPECT_EQ(a.Latral.str(), padded(b.Latral.str(), 40)) << i;
    for (float model::SewerLine::*f :
         {&model::SewerLine::GrUp, &model::SewerLine::GrDown, &model::SewerLine::Length,
          &model::SewerLine::InvUp, &model::SewerLine::InvDown, &model::SewerLine::Dia,
          &model::SewerLine::Slope, &model::SewerLine::Area1, &model::SewerLine::Pop1,
          &model::SewerLine::Area2, &model::SewerLine::Pop2, &model::SewerLine::Qadd,
          &model::SewerLine::CoverMin})
        EXPECT_TRUE(sameBits(a.*f, b.*f)) << i << ": " << a.*f << " " << b.*f;
    EXPECT_EQ(a.Color, b.Color) << i;
    EXPECT_EQ(a.X1, b.X1) << i;
    EXPECT_EQ(a.Y1, b.Y1) << i;
    EXPECT_EQ(a.X2, b.X2) << i;
    EXPECT_EQ(a.Y2, b.Y2) << i;
}

// The buttons "Get Excel" switches, and how.
const std::pair<const char*, bool> kButtons[] = {
    {"Command12", true},  {"Command14", true},  {"Command45", true},  {"Command47", true},
    {"Command49", true},  {"Command11", false}, {"Command15", false}, {"Command16", false},
    {"Command1", false},  {"Command2", false},  {"Command3", false},  {"Command44", false},
    {"Command6", false},  {"Command33", false}, {"Command23", false}, {"Command4", false},
    {"Command5", false},  {"Command8", false},  {"Command37", false}, {"Command27", false},
    {"Command28", false}, {"Command34", false}, {"Command32", false}, {"Command30", false},
    {"Command31", false}, {"Command18", false}, {"Command20", false}, {"Command19", false},
    {"Command35", false},
};

TEST(GetExcel, readsBackAnEditedWorkbookAndSolveDesignsIt)
{
    Written p;
    p.edit("sewer", {"A3", "s", "NEW-MH", "E5", "s", "12.5m", "R3", "n", "2.5", "R4", "n", "3.5",
                     "A13", "s", "END", "Q12", "s", std::string(38, 'L') + "-cut here"});
    p.edit("diameter", {"A4", "n", "275"});
    p.edit("project", {"B2", "s", "Town sewer", "B12", "n", "1.25"});
    p.st.settings.DiaSelect = 0;
    p.getExcel(p.book);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(p.logFrom("Get Excel"),
              (std::vector<std::string>{"Get Excel", "Get sewer", "10 Line", "Get Diameter",
                                        "Get Project", "Get Excel..."}));
    EXPECT_EQ(p.st.run.GuideStep, 17);

    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 10);
    EXPECT_EQ(t.Lines.size(), 14U) << "rows 0 to the stop row 13";
    EXPECT_EQ(t.Links.size(), 24U);
    EXPECT_EQ(t.Ent.size(), 1U) << "no drawing entities";
    EXPECT_EQ(model::row(t.Lines, 1).From.str(), padded("NEW-MH", 20));
    EXPECT_EQ(model::row(t.Lines, 3).Length, 12.5F);
    EXPECT_EQ(model::row(t.Lines, 1).Color, 2);
    EXPECT_EQ(model::row(t.Lines, 2).Color, 4);
    model::SewerLine expected1 = model::row(p.before.Lines, 1);
    expected1.From = "NEW-MH";
    expected1.Color = 2;
    expectSameLine(model::row(t.Lines, 1), expected1, 1);
    for (std::int32_t i = 4; i <= 9; ++i)
        expectSameLine(model::row(t.Lines, i), model::row(p.before.Lines, i), i);
    model::SewerLine expected10 = model::row(p.before.Lines, 10);
    expected10.Latral = std::string(38, 'L') + "-c";
    expectSameLine(model::row(t.Lines, 10), expected10, 10);
    EXPECT_EQ(model::row(t.Lines, 4).Package, 0) << "fields beyond the workbook blank";

    ASSERT_EQ(t.nDia, p.before.nDia);
    EXPECT_EQ(model::row(t.DiaTab, 2).Dia, 275.0F);
    for (std::int32_t j = 1; j <= t.nDia; ++j)
        if (j != 2) {
            EXPECT_TRUE(sameBits(model::row(t.DiaTab, j).Dia, model::row(p.before.DiaTab, j).Dia));
        }

    const model::Settings& s = p.st.settings;
    EXPECT_EQ(s.ProjTitle, "Town sewer");
    EXPECT_EQ(s.MinCover, 1.25);
    EXPECT_EQ(s.ProjDate, p.settingsBefore.ProjDate);
    EXPECT_EQ(s.LPCD1, p.settingsBefore.LPCD1);
    EXPECT_EQ(s.A1Coef, p.settingsBefore.A1Coef);
    EXPECT_EQ(s.Pop2Option, p.settingsBefore.Pop2Option);
    EXPECT_EQ(s.CostK1, 1);
    EXPECT_EQ(s.CostK3, 1);
    EXPECT_EQ(s.DiaSelect, 3);
    EXPECT_EQ(p.st.run.ExcelNet, -1);
    for (const auto& [button, on] : kButtons)
        EXPECT_EQ(p.panel.enabled(button), on) << button;
    EXPECT_EQ(p.panel.text("Combo2"), "All");

    p.click("Command12"); // Solve
    EXPECT_TRUE(p.logged("Solve...")) << p.panel.LogBox();
    EXPECT_EQ(p.st.run.Solved, 2);
    EXPECT_GT(model::row(p.st.tables.Lines, 5).Dia, 0);
}

// A workbook read as written gives every line back; a DiaSelect already
// chosen stays.
TEST(GetExcel, aWorkbookReadAsWrittenGivesEveryLineBack)
{
    Written p;
    p.st.settings.DiaSelect = 5;
    p.getExcel(p.book);
    ASSERT_EQ(p.st.tables.nL, 64);
    EXPECT_TRUE(p.logged("64 Line"));
    for (std::int32_t i = 1; i <= 64; ++i)
        expectSameLine(model::row(p.st.tables.Lines, i), model::row(p.before.Lines, i), i);
    EXPECT_EQ(p.st.settings.DiaSelect, 5);
}

// U+FFFE and U+FFFF, which XML cannot carry, in a manhole name of the
// drawing were written into the workbook as three U+FFFD each. They are
// written as their escapes, which openpyxl reads as it reads every escape
// (showing them as they stand), and come back as they were.
TEST(GetExcel, aNameHoldingUFFFEOrUFFFFComesBackAsItWas)
{
    SampleWorkbook p;
    const std::string name = "M\xEF\xBF\xBE"
                             "1\xEF\xBF\xBF";
    cad::Entity line = model::row(p.st.tables.Ent, 1);
    cad::XData sewer = *line.GetXData("SEWER");
    sewer[1].value = name;
    line.SetXData(sewer);
    p.click("Command16"); // Get Data
    ASSERT_EQ(model::row(p.st.tables.Lines, 1).From.trimmed(), name);
    p.setExcel(p.book);
    EXPECT_EQ(testsupport::xlsxCells(p.book, "sewer")["A3"].repr,
              pyText("M_xFFFE_1_xFFFF_" + std::string(16, ' ')))
        << "four characters of the twenty";
    p.getExcel(p.book);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(model::row(p.st.tables.Lines, 1).From.trimmed(), name);
}

// Where "sewer" ends: "END" in capitals or columns 1 to 4 empty, whatever
// follows; "End" is a manhole name; a blank name or a zero keeps a row.
TEST(GetExcel, theLineTableEndsAtEndOrAnEmptyRow)
{
    struct Case {
        const char* name;
        std::vector<std::string> edits;
        std::int32_t nL;
    };
    const Case cases[] = {
        {"END", {"A13", "s", "END"}, 10},
        {"empty 1 to 4", {"A13", "e", "", "B13", "e", "", "C13", "e", "", "D13", "e", ""}, 10},
        {"End", {"A13", "s", "End"}, 64},
        {"blank names, zero levels",
         {"A13", "s", " ", "B13", "e", "", "C13", "e", "", "D13", "n", "0"},
         64},
        {"row 3 END", {"A3", "s", "END"}, 0},
    };
    for (const Case& c : cases) {
        Written p;
        p.edit("sewer", c.edits);
        p.getExcel(p.book);
        EXPECT_EQ(p.st.tables.nL, c.nL) << c.name;
        EXPECT_TRUE(p.logged(std::to_string(c.nL) + " Line")) << c.name;
        EXPECT_EQ(p.st.run.ExcelNet, -1) << c.name;
    }
    Written p;
    p.edit("sewer", {"A13", "s", "End"});
    p.getExcel(p.book);
    EXPECT_EQ(model::row(p.st.tables.Lines, 11).From.str(), padded("End", 20));
}

// Bad input leaves the tables, the settings, ExcelNet, the buttons and
// DiaSelect as they were: 21 diameters, a missing or renamed sheet and a
// cancelled dialog ask the user to try again, the log naming the diameters
// or the sheet and the sheets there are; a text in a column that must hold
// a number, a number that is none (NaN, infinity) or lies beyond its
// field, a "sewer" part that is no worksheet, states a false size, is in
// the archive twice, is Latin-1 without a declaration, holds half a
// surrogate pair or an unknown entity (named by its byte), a workbook part
// whose declaration does not end, and a file that is no workbook, are
// shown in a box naming the cause. (NaN and
// 1e308 were taken as 0 and infinity without a word, a spoilt "sewer" as an
// empty sheet, a missing sheet only asked to try again, the Latin-1 "\xE9"
// as U+FFFD and the surrogate as "?".)
TEST(GetExcel, badInputChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(Written&)> spoil;
        bool tryAgain;
        const char* box;         // part of the message
        std::string logged = {}; // before " Open Excel file and Try again "
    };
    // A case's spoiling: the workbook changed by make_workbooks.py's `kind`
    // with `args`.
    const auto spoiling = [](std::string kind, std::vector<std::string> args) {
        return [kind = std::move(kind), args = std::move(args)](Written& p) {
            spoilt(p.book, kind, args);
        };
    };
    const Case cases[] = {
        {"21 diameters",
         [](Written& p) {
             std::vector<std::string> e;
             for (int r = 3; r <= 23; ++r)
                 e.insert(e.end(), {"A" + std::to_string(r), "n", std::to_string(100 * r)});
             p.edit("diameter", e);
         },
         true, nullptr, "Get Excel: the sheet \"diameter\" holds more than 20 diameters"},
        {"no project sheet", [](Written& p) { xlsx("drop", p.book, {"project"}); }, true, nullptr,
         " has no sheet \"project\" (its sheets: \"sewer\", \"diameter\")"},
        {"sewer renamed",
         [](Written& p) {
             xlsx("rename", p.book, {"sewer", "sewer lines"});
         },
         true, nullptr,
         " has no sheet \"sewer\" (its sheets: \"sewer lines\", \"diameter\", \"project\")"},
        {"cancelled", [](Written& p) { p.dialogs.files.push_back(""); }, true, nullptr},
        {"abc in X1",
         [](Written& p) {
             p.edit("sewer", {"S7", "s", "abc"});
         },
         false, "S7"},
        {"abc as Pop1Option",
         [](Written& p) {
             p.edit("project", {"B18", "s", "abc"});
         },
         false, "B18"},
        {"no workbook",
         [](Written& p) { std::ofstream(p.book, std::ios::trunc) << "Manhole;To\n"; }, false,
         "net.xlsx"},
        {"a workbook part without sheets", spoiling("no-sheets", {}), true, nullptr},
        {"NaN as a ground level", spoiling("raw-number", {"sewer", "C5", "NaN"}), false,
         "cell C5 of the sheet \"sewer\" holds \"nan\", which is no number"},
        {"1e308 as an invert level",
         [](Written& p) {
             p.edit("sewer", {"F5", "n", "1e308"});
         },
         false, "cell F5 of the sheet \"sewer\" holds 1E+308, beyond the numbers of the field"},
        {"1e308 as a diameter",
         [](Written& p) {
             p.edit("diameter", {"A4", "n", "1e308"});
         },
         false, "cell A4 of the sheet \"diameter\" holds 1E+308"},
        {"INF as X1", spoiling("raw-number", {"sewer", "S5", "INF"}), false,
         "cell S5 of the sheet \"sewer\" holds \"inf\""},
        {"NaN as the minimum cover", spoiling("raw-number", {"project", "B12", "NaN"}), false,
         "cell B12 of the sheet \"project\" holds \"nan\""},
        {"an empty sewer part", spoiling("spoil", {"sewer", "empty"}), false,
         "the sheet \"sewer\" is no worksheet"},
        {"a sewer part of text", spoiling("spoil", {"sewer", "text"}), false,
         "the sheet \"sewer\" is no worksheet"},
        {"a sewer part that is the workbook part", spoiling("spoil", {"sewer", "workbook"}), false,
         "the part of the sheet \"sewer\" (xl/workbook.xml) is not a sheet's own"},
        {"a sewer part in Shift_JIS", spoiling("recode", {"shift_jis", "sewer"}), false,
         "is written in the encoding \"Shift_JIS\", which the program does not read"},
        {"a sewer part stating 4 GB", spoiling("spoil", {"sewer", "lying-size"}), false,
         "states 4294967294 bytes"},
        {"a sewer part in the archive twice", spoiling("duplicate", {"slash", "sewer"}), false,
         "the archive holds the part xl/worksheets/sheet1.xml twice, also as "
         "xl\\worksheets\\sheet1.xml"},
        {"a sewer part in Latin-1 without a declaration",
         [](Written& p) {
             spoilt(p.book, "raw-text",
                    {"sewer", "A4",
                     "M\xC3\xA9"
                     "1"});
             spoilt(p.book, "recode", {"latin-1", "sewer"});
         },
         false,
         "the part xl/worksheets/sheet1.xml is not UTF-8 and declares no encoding: its byte "
         "0xE9 at offset "},
        {"a manhole name holding half a surrogate pair",
         spoiling("raw-text", {"sewer", "A4", "M_xD800_1"}), false,
         "cell A4 of the sheet \"sewer\" cannot be read"},
        {"a manhole name holding an unknown entity",
         spoiling("raw-text", {"sewer", "A4", "M&bogus;1"}), false,
         "cell A4 of the sheet \"sewer\" cannot be read (xl/worksheets/sheet1.xml: malformed XML "
         "at byte "},
        {"a workbook part whose declaration does not end",
         spoiling("declaration", {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\""}),
         false, "the part xl/workbook.xml has an XML declaration that does not end (no \"?>\")"},
    };
    for (const Case& c : cases) {
        Written p;
        p.st.settings.DiaSelect = 0;
        p.st.tables.nL = 63; // a mark that a take would overwrite
        const model::Tables before = p.st.tables;
        const model::Settings settings = p.st.settings;
        std::vector<bool> buttons;
        for (const auto& [button, on] : kButtons)
            buttons.push_back(p.panel.enabled(button));
        c.spoil(p);
        if (std::string(c.name) != "cancelled")
            p.dialogs.files.push_back(p.book.string());
        p.click("Command50");

        EXPECT_EQ(p.logged(" Open Excel file and Try again "), c.tryAgain) << c.name;
        if (!c.logged.empty()) {
            const auto lines = p.panel.logLines();
            ASSERT_GE(lines.size(), 2U) << c.name;
            EXPECT_EQ(lines.back(), " Open Excel file and Try again ") << c.name;
            const std::string& named = lines[lines.size() - 2];
            EXPECT_TRUE(named.starts_with("Get Excel: ")) << named;
            EXPECT_TRUE(named.ends_with(c.logged)) << named;
        }
        if (c.box) {
            ASSERT_EQ(p.dialogs.messages.size(), 1U) << c.name;
            EXPECT_NE(p.dialogs.messages[0].find(c.box), std::string::npos)
                << p.dialogs.messages[0];
        } else {
            EXPECT_TRUE(p.dialogs.messages.empty()) << c.name;
        }
        EXPECT_FALSE(p.logged("Get Excel...")) << c.name;
        EXPECT_EQ(p.st.tables.nL, 63) << c.name;
        EXPECT_EQ(p.st.tables.Lines.size(), before.Lines.size()) << c.name;
        EXPECT_EQ(p.st.tables.Ent.size(), before.Ent.size()) << c.name;
        EXPECT_EQ(p.st.tables.nDia, before.nDia) << c.name;
        EXPECT_EQ(model::row(p.st.tables.DiaTab, 1).Dia, model::row(before.DiaTab, 1).Dia)
            << c.name;
        EXPECT_EQ(p.st.settings.CostK1, settings.CostK1) << c.name;
        EXPECT_EQ(p.st.settings.DiaSelect, 0) << c.name;
        EXPECT_EQ(p.st.run.ExcelNet, 0) << c.name;
        std::size_t k = 0;
        for (const auto& [button, on] : kButtons)
            EXPECT_EQ(p.panel.enabled(button), buttons[k++]) << c.name << " " << button;
        for (const int percent : p.panel.progressHistory)
            EXPECT_TRUE(percent >= 0 && percent <= 100) << c.name;
    }
}

// A workbook whose parts a spreadsheet writer left in UTF-16 (with its
// byte-order mark, or as its declaration says), or whose zip entries are
// named with "\" between folders, gives every line back; they were refused
// as "an attribute value without quotes" and as holding no workbook part.
TEST(GetExcel, aWorkbookInUtf16OrWithBackslashNamesGivesEveryLineBack)
{
    const std::vector<std::string> cases[] = {
        {"recode", "utf-16"}, {"recode", "utf-16-be"}, {"backslash"}};
    for (const std::vector<std::string>& how : cases) {
        Written p;
        spoilt(p.book, how[0], {how.begin() + 1, how.end()});
        p.getExcel(p.book);
        EXPECT_TRUE(p.dialogs.messages.empty()) << how.back() << ": " << p.dialogs.messages[0];
        EXPECT_TRUE(p.logged("Get Excel...")) << how.back();
        ASSERT_EQ(p.st.tables.nL, 64) << how.back();
        for (std::int32_t i = 1; i <= 64; ++i)
            expectSameLine(model::row(p.st.tables.Lines, i), model::row(p.before.Lines, i), i);
        ASSERT_EQ(p.st.tables.nDia, p.before.nDia) << how.back();
        for (std::int32_t j = 1; j <= p.st.tables.nDia; ++j)
            EXPECT_TRUE(
                sameBits(model::row(p.st.tables.DiaTab, j).Dia, model::row(p.before.DiaTab, j).Dia))
                << how.back() << " " << j;
        EXPECT_EQ(p.st.settings.ProjTitle, p.settingsBefore.ProjTitle) << how.back();
        EXPECT_EQ(p.st.settings.MinCover, p.settingsBefore.MinCover) << how.back();
        EXPECT_EQ(p.st.run.ExcelNet, -1) << how.back();
    }
}

// Twenty diameters are read whole, and the bar stays within 0 to 100 where
// the count of rows passes the table's capacity.
TEST(GetExcel, twentyDiametersAreReadWhole)
{
    Written p;
    std::vector<std::string> e;
    for (int r = 3; r <= 22; ++r)
        e.insert(e.end(), {"A" + std::to_string(r), "n", std::to_string(50 * r),
                           "B" + std::to_string(r), "n", "0.004"});
    p.edit("diameter", e);
    p.getExcel(p.book);
    ASSERT_TRUE(p.logged("Get Excel...")) << p.panel.LogBox();
    EXPECT_EQ(p.st.tables.nDia, 20);
    EXPECT_EQ(model::row(p.st.tables.DiaTab, 20).Dia, 1100.0F);
    EXPECT_EQ(model::row(p.st.tables.DiaTab, 20).Mins, 0.004F);
    for (const int percent : p.panel.progressHistory)
        EXPECT_TRUE(percent >= 0 && percent <= 100);
}

} // namespace
