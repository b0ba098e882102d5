// The project window's logic as the tests drive it without widgets: the
// settings and the form's state, a tab click, the boxes of both frames.
#pragma once

#include "model/settings.h"
#include "settings/project_form.h"

#include <string>

namespace projecttest {

constexpr int kTitle = 1;
constexpr int kCriteria = 2;
constexpr int kPopulation1 = 3;
constexpr int kPopulation2 = 4;
constexpr int kInfiltration = 5;
constexpr int kInflow = 6;
constexpr int kStorm = 7;
constexpr int kSheetIndex = 8;

struct Form {
    model::Settings s;
    settings::ProjectForm f;

    void click(int position) { settings::TabStrip1_Click(f, s, position); }
    // Box `row` of the single-value frame, and its row.
    std::string& box(int row) { return f.rows[static_cast<std::size_t>(row)].text; }
    const settings::BoxRow& row(int k) const { return f.rows[static_cast<std::size_t>(k)]; }
    // Types `text` into box `row` of tab `position` and leaves the tab.
    void enter(int position, int row, const std::string& text, int next)
    {
        click(position);
        box(row) = text;
        click(next);
    }
    // The method frame, its box n, and method button `method` chosen.
    settings::MethodFrame& m() { return f.methods; }
    std::string& methodBox(int n) { return f.methods.boxes[static_cast<std::size_t>(n)].text; }
    bool shown(int n) const { return f.methods.boxes[static_cast<std::size_t>(n)].visible; }
    void choose(int method) { settings::Option1_Click(f.methods, method); }
};

} // namespace projecttest
