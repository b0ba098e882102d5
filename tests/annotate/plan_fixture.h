// The drawing of the plan tests (tests/fixtures/plan.dxf, written by
// make_plan_dxf.py) open in the host of the program without its windows;
// "Start", "Get Data" and "Solve" clicked through the command dispatch as a
// user would, then the plan commands; the saved drawing read back with
// python3-ezdxf (plan_view.py), one entry a model-space entity.
#pragma once

#include "../app/program_fixture.h"
#include "support/view_entries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace plantest {

// The fixture's lines in drawing order (= their "MAA" numbers).
inline constexpr int kDiagonal = 1; // (0,0)-(10,10)
inline constexpr int kLeftDown = 2; // (20,20)-(10,10)
inline constexpr int kDown = 3;     // (10,10)-(10,-40), carries "asbilt"
inline constexpr int kOutlet = 4;   // (10,-40)-(90,-40), 80 m
inline constexpr int kUp = 5;       // (10,-45)-(10,-40), 5 m, colour 5

struct View : testsupport::ViewEntries {
    // The entries of `kind` whose word `k` is `value`.
    std::vector<std::string> with(const std::string& kind, std::size_t k,
                                  const std::string& value) const
    {
        std::vector<std::string> out;
        for (const std::string& e : of(kind))
            if (word(e, k) == value)
                out.push_back(e);
        return out;
    }
    // The texts on `layer` (any case).
    std::vector<std::string> texts(const std::string& layer) const
    {
        std::vector<std::string> out;
        for (const std::string& e : of("text"))
            if (upper(word(e, 1)) == upper(layer))
                out.push_back(e);
        return out;
    }
    // What follows the "|" of an entry: a text's string, an insert's attributes.
    static std::string tail(const std::string& entry) { return entry.substr(entry.find('|') + 1); }
    static std::string upper(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    // The items "CODE:VALUE" of group `app` of a line entry.
    static std::vector<std::string> group(const std::string& entry, const std::string& app)
    {
        const auto at = entry.find(" " + app + "[");
        if (at == std::string::npos)
            return {};
        const auto from = at + app.size() + 2;
        std::vector<std::string> items;
        const std::string rest = entry.substr(from, entry.find(']', from) - from);
        for (std::size_t p = 0;;) {
            const std::size_t next = rest.find(';', p);
            items.push_back(rest.substr(p, next - p));
            if (next == std::string::npos)
                return items;
            p = next + 1;
        }
    }
};

struct PlanTest : ::testing::Test, testsupport::Program {
    cad::Document& doc = host.Documents().Open(testsupport::fixture("plan.dxf"));
    testsupport::ScriptedKeyboard keyboard;

    PlanTest()
    {
        st.keyboard = &keyboard;
        st.progressInterval = {};
    }

    // "Start", "Get Data" and "Solve"; the design is complete.
    void solve()
    {
        for (const char* command : {"Command10", "Command16", "Command12"})
            click(command);
        ASSERT_EQ(st.tables.nL, 5) << panel.LogBox();
        ASSERT_EQ(st.run.Solved, 2) << panel.LogBox();
    }

    cad::Entity ent(int i) { return st.tables.Ent[static_cast<std::size_t>(i)]; }
    model::SewerLine& line(int i) { return st.tables.Lines[static_cast<std::size_t>(i)]; }
    model::LineCalc& calc(int i) { return st.tables.Calc[static_cast<std::size_t>(i)]; }

    // The drawing saved under `name` in the test's scratch folder (kept in
    // `saved`), as plan_view.py prints it.
    View view(const std::string& name = "plan-saved.dxf")
    {
        if (scratch.empty())
            scratch = testsupport::scratchDir();
        saved = scratch / name;
        doc.SaveAs(saved);
        return {testsupport::viewEntries("tests/annotate/plan_view.py", saved)};
    }
    std::filesystem::path scratch;
    std::filesystem::path saved;
};

// A number of a view entry.
inline double number(const std::string& word) { return std::strtod(word.c_str(), nullptr); }
// The x and y of a view entry's "X,Y" word.
inline std::pair<double, double> xy(const std::string& word)
{
    const auto comma = word.find(',');
    return {number(word.substr(0, comma)), number(word.substr(comma + 1))};
}

} // namespace plantest
