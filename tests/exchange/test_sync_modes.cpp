// Synchronising the lines of a drawing with a workbook by both manhole names
// and by both end points, on sync.dxf (tests/fixtures/make_sync_dxf.py, two
// of its four lines with an "asbilt" group) after "Start" and "Get Data":
// which rows match, and what the saved drawing holds (python3-ezdxf): every
// "SEWER" item written from its line with its group code kept, the other
// items as they were, "asbilt" items 11, 12 and 14 on the lines that have
// that group, and no "asbilt" group on the lines without one.
#include "app/import_commands.h"
#include "exchange/import_form.h"
#include "model/rows.h"
#include "support/ezdxf_check.h"
#include "support/xlsx_check.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using Groups = std::map<std::string, std::vector<std::string>>; // "SEWER" -> "1000=MH1", ...

struct Sync : testsupport::GridDrawing {
    std::filesystem::path sheetFile = dir / "sync.xlsx";

    Sync() : GridDrawing("net.dxf", "sync.dxf")
    {
        st.run.CfgFile = (dir / "kuldo.cfg").string();
        startAndGetData();
        // Values a synchronise writes that no sheet column gives.
        for (std::int32_t k = 1; k <= 4; ++k) {
            model::SewerLine& l = line(k);
            l.Qadd = 0.25F * static_cast<float>(k);
            l.CoverMin = 1.5F + static_cast<float>(k);
            l.Slope2 = 0.001F * static_cast<float>(k);
            l.DiaSel = 200.0F + static_cast<float>(k);
            l.Status = "S" + std::to_string(k);
            l.AbGrUp = 110.0F + static_cast<float>(k);
            l.AbGrDown = 109.0F + static_cast<float>(k);
            l.AbInvUp = 108.0F + static_cast<float>(k);
        }
    }
    model::SewerLine& line(std::int32_t k) { return model::row(st.tables.Lines, k); }
    std::string handle(std::int32_t k)
    {
        return st.tables.Ent[static_cast<std::size_t>(k)].Handle();
    }

    // "Import  Syncron", only `fields` ticked besides the mode's keys, then
    // "OK" on a sheet of `cells` (cell, kind, value ...).
    void sync(exchange::SyncMode mode, const std::vector<int>& fields,
              const std::vector<std::string>& cells)
    {
        click("Command46");
        exchange::Form7& f = app::form7(st);
        for (int k = 0; k < exchange::kImportFields; ++k)
            f.map[static_cast<std::size_t>(k)].ticked =
                std::find(fields.begin(), fields.end(), k) != fields.end();
        std::vector<std::string> args{"Sheet1"};
        args.insert(args.end(), cells.begin(), cells.end());
        testsupport::xlsx("make", sheetFile, args);
        f.mode = mode;
        dialogs.files.push_back(sheetFile.string());
        app::Form7_Command20(st);
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    }

    // The saved drawing's groups of every line by handle, with their codes.
    std::map<std::string, Groups> saved(const std::string& name)
    {
        st.cad.doc->SaveAs(dir / name);
        std::istringstream in(testsupport::pythonScript("tests/exchange/sewer_items.py",
                                                        {(dir / name).string(), "codes"}));
        std::map<std::string, Groups> lines;
        for (std::string l; std::getline(in, l);) {
            std::istringstream fields(l);
            std::string h;
            std::getline(fields, h, '\t');
            for (std::string group; std::getline(fields, group, '\t');) {
                const std::size_t colon = group.find(':');
                std::vector<std::string>& items = lines[h][group.substr(0, colon)];
                std::istringstream values(group.substr(colon + 1));
                for (std::string v; std::getline(values, v, '|');)
                    items.push_back(v);
            }
        }
        return lines;
    }
};

std::string code(const std::string& item) { return item.substr(0, item.find('=')); }
std::string text(const std::string& item) { return item.substr(item.find('=') + 1); }
double number(const std::string& item) { return std::stod(text(item)); }

// Line k's "SEWER" items as a synchronise writes them from the line, the
// others as they were, every code kept.
void expectWritten(Sync& p, std::int32_t k, const std::vector<std::string>& before,
                   const std::vector<std::string>& after)
{
    ASSERT_EQ(after.size(), before.size()) << k;
    const model::SewerLine& l = p.line(k);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(code(after[i]), code(before[i])) << "line " << k << " item " << i + 1;
    EXPECT_EQ(text(after[0]), l.From.str()) << k << ": the whole field";
    EXPECT_EQ(text(after[1]), l.To.str()) << k;
    const std::map<std::size_t, float> numbers{{3, l.Qadd},      {9, l.Dia},     {10, l.Slope},
                                               {11, l.CoverMin}, {12, l.Slope2}, {13, l.DiaSel},
                                               {14, l.InvUp}};
    for (const auto& [item, v] : numbers)
        EXPECT_EQ(number(after[item - 1]), static_cast<double>(v)) << k << " item " << item;
    EXPECT_EQ(text(after[14]), l.Status.str()) << k;
    for (const std::size_t item : {4U, 5U, 6U, 7U, 8U})
        EXPECT_EQ(after[item - 1], before[item - 1]) << k << " item " << item << " stays";
}

// The "asbilt" group: items 11, 12, 14 from the line, the others kept; a
// line without the group still has none.
void expectAsbuilt(Sync& p, std::int32_t k, const Groups& before, const Groups& after)
{
    if (!before.contains("asbilt")) {
        EXPECT_FALSE(after.contains("asbilt")) << "line " << k << " never gets an asbilt group";
        return;
    }
    const auto& was = before.at("asbilt");
    const auto& now = after.at("asbilt");
    ASSERT_EQ(now.size(), was.size());
    const model::SewerLine& l = p.line(k);
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(code(now[i]), code(was[i])) << k;
        if (i + 1 == 11 || i + 1 == 12 || i + 1 == 14)
            continue;
        EXPECT_EQ(now[i], was[i]) << "line " << k << " asbilt item " << i + 1;
    }
    EXPECT_EQ(number(now[10]), static_cast<double>(l.AbGrUp)) << k;
    EXPECT_EQ(number(now[11]), static_cast<double>(l.AbGrDown)) << k;
    EXPECT_EQ(number(now[13]), static_cast<double>(l.AbInvUp)) << k;
}

// Every line of the saved drawing written as expectWritten and
// expectAsbuilt say.
void expectSaved(Sync& p, const std::map<std::string, Groups>& before,
                 const std::map<std::string, Groups>& after)
{
    for (std::int32_t k = 1; k <= 4; ++k) {
        const Groups& was = before.at(p.handle(k));
        const Groups& now = after.at(p.handle(k));
        expectWritten(p, k, was.at("SEWER"), now.at("SEWER"));
        expectAsbuilt(p, k, was, now);
    }
}

TEST(SyncModes, manholeFromAndToMatchesBothNamesAndWritesEveryLine)
{
    Sync p;
    ASSERT_EQ(p.st.tables.nL, 4);
    const auto before = p.saved("before.dxf");
    ASSERT_TRUE(before.at(p.handle(1)).contains("asbilt"));
    ASSERT_FALSE(before.at(p.handle(2)).contains("asbilt"));
    const float dia2 = p.line(2).Dia;
    p.sync(exchange::SyncMode::FromTo, {exchange::kInvUp, exchange::kDia, exchange::kSlope},
           {"A3",    "s", "MH1", "B3", "s", "MH2", "F3", "n", "98.5", "H3", "n", "450", "I3", "n",
            "0.004",                                                   //
            "A4",    "s", "MH2", "B4", "s", "MH9", "H4", "n", "999",   // To differs
            "A5",    "s", "MH4", "B5", "s", "MH2", "H5", "n", "250",   //
            "A6",    "s", "MH4", "B6", "s", "MH2", "H6", "n", "375"}); // a later match
    EXPECT_EQ(p.line(1).Dia, 450.0F);
    EXPECT_EQ(p.line(1).Slope, 0.004F);
    EXPECT_EQ(p.line(1).InvUp, 98.5F);
    EXPECT_EQ(p.line(2).Dia, dia2) << "the From alone does not match";
    EXPECT_EQ(p.line(3).Dia, 250.0F) << "the first matching row";
    EXPECT_EQ(p.line(3).Slope, 0.0F) << "an empty ticked cell reads 0";

    const auto after = p.saved("after.dxf");
    expectSaved(p, before, after);
}

TEST(SyncModes, bothEndPointsMustLieWithinLessThanOne)
{
    Sync p;
    const auto before = p.saved("before.dxf");
    const model::SewerLine l1 = p.line(1);
    const model::SewerLine l2 = p.line(2);
    const model::SewerLine l3 = p.line(3);
    // Row r: names, diameter and the four points of `l` moved by `dx2` at
    // its end.
    auto row = [](int r, const std::string& name, double dia, const model::SewerLine& l, double dx1,
                  double dx2) {
        const std::string n = std::to_string(r);
        auto num = [](double v) {
            std::ostringstream o;
            o.precision(17);
            o << v;
            return o.str();
        };
        return std::vector<std::string>{"A" + n, "s", name + "a", "B" + n, "s", name + "b",
                                        "H" + n, "n", num(dia),   "S" + n, "n", num(l.X1 + dx1),
                                        "T" + n, "n", num(l.Y1),  "U" + n, "n", num(l.X2 + dx2),
                                        "V" + n, "n", num(l.Y2)};
    };
    std::vector<std::string> cells;
    for (const auto& r : {row(3, "N1", 525, l1, 0.5, -0.99), row(4, "N2", 600, l2, 0, 1.0),
                          row(5, "N3", 150, l3, 0, 0), row(6, "N4", 175, l3, 0, 0)})
        cells.insert(cells.end(), r.begin(), r.end());
    p.sync(exchange::SyncMode::X1Y1X2Y2, {exchange::kFrom, exchange::kTo, exchange::kDia}, cells);
    EXPECT_EQ(p.line(1).Dia, 525.0F);
    EXPECT_EQ(p.line(1).From.trimmed(), "N1a");
    EXPECT_EQ(p.line(1).To.trimmed(), "N1b");
    EXPECT_EQ(p.line(1).X1, l1.X1 + 0.5) << "the key fields are taken";
    EXPECT_EQ(p.line(2).Dia, l2.Dia) << "an end point off by exactly 1 does not match";
    EXPECT_EQ(p.line(2).From.trimmed(), l2.From.trimmed());
    EXPECT_EQ(p.line(3).Dia, 150.0F) << "the first matching row";

    const auto after = p.saved("after.dxf");
    expectSaved(p, before, after);
    EXPECT_EQ(text(after.at(p.handle(1)).at("SEWER")[0]).substr(0, 3), "N1a");
}

} // namespace
