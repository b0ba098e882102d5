// The profile window's editing panel on the solved sample drawing (see
// editor_fixture.h), with either the real path design or a stand-in that
// records each re-design request (line, code) and changes nothing.
#pragma once

#include "editor_fixture.h"
#include "model/rows.h"
#include "profile/editor/edit_panel.h"

#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

using Request = std::pair<std::int32_t, std::int32_t>; // line, code

class RecordedRedesign : public profile::editor::Redesign {
public:
    explicit RecordedRedesign(std::vector<Request>& calls) : m_calls(calls) {}
    void solvepath(std::int32_t line, std::int32_t code) override
    {
        m_calls.emplace_back(line, code);
    }

private:
    std::vector<Request>& m_calls;
};

struct EditSample : EditorSample {
    std::vector<Request> calls;
    std::unique_ptr<profile::editor::EditPanel> edits;

    // The window opened; `real` uses the design engine for the re-design.
    explicit EditSample(bool real = false)
    {
        edits = std::make_unique<profile::editor::EditPanel>(
            *ed,
            real ? profile::editor::engineRedesign(st) : std::make_unique<RecordedRedesign>(calls));
        open();
        calls.clear();
    }

    // Selects drawing positions lo..hi (hi upstream) of the shown sheet.
    void select(std::int32_t hi, std::int32_t lo)
    {
        ed->ps.SelHigh = hi;
        ed->ps.SelLow = lo;
    }
    std::int32_t lineAt(std::int32_t pos) const { return model::row(st.tables.Links, pos).Order; }
    model::SewerLine& line(std::int32_t i) { return model::row(st.tables.Lines, i); }
    model::SewerLine& selected() { return line(lineAt(ed->ps.SelHigh)); }
};

} // namespace testsupport
