// The drawings of the annotation tests opened in the host after "Start",
// the buttons clicked through the command dispatch, and the saved drawing
// read back with python3-ezdxf (annotate_view.py): tests/fixtures/
// annotate.dxf (make_annotate_dxf.py) for the sheet index and the colour
// checks, the sample drawing after "Get Data" and "Solve" for the result
// blocks and the direction blocks.
#pragma once

#include "app/program_fixture.h"
#include "support/fixtures.h"
#include "support/view_entries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace annotatetest {

using testsupport::ViewEntries;

struct Drawing : testsupport::Program {
    cad::Document& doc;

    explicit Drawing(const std::filesystem::path& file) : doc(host.Documents().Open(file))
    {
        click("Command10"); // Start
    }

    // The drawing saved into the test's scratch folder and read back; the
    // audit of the independent reader finds no error.
    ViewEntries saved(const std::string& name = "saved.dxf")
    {
        const auto path = testsupport::scratchDir() / name;
        doc.SaveAs(path);
        ViewEntries v = testsupport::viewEntries("tests/annotate/annotate_view.py", path);
        EXPECT_EQ(v.entries.empty() ? "" : v.entries.front(), "errors 0");
        return v;
    }

    std::vector<std::string> logLines() const { return panel.logLines(); }
};

// annotate.dxf after "Start".
struct Lines : Drawing {
    Lines() : Drawing(testsupport::fixture("annotate.dxf")) {}
};

// The sample drawing after "Start", "Get Data" and "Solve".
struct Solved : Drawing {
    Solved() : Drawing(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf")
    {
        click("Command16"); // Get Data
        click("Command12"); // Solve
    }
};

// The entries of one kind whose word k is `value`.
inline std::vector<std::string> having(const ViewEntries& v, const std::string& kind, std::size_t k,
                                       const std::string& value)
{
    std::vector<std::string> out;
    for (const std::string& e : v.of(kind))
        if (ViewEntries::word(e, k) == value)
            out.push_back(e);
    return out;
}

// The colour (word 2) of every sewer line entry, in drawing order.
inline std::vector<int> lineColours(const ViewEntries& v)
{
    std::vector<int> out;
    for (const std::string& e : v.of("line"))
        if (ViewEntries::word(e, 1) != "OUT-TEXT" && ViewEntries::word(e, 1) != "grid")
            out.push_back(std::stoi(ViewEntries::word(e, 2)));
    return out;
}

// An entry with its colour word taken out.
inline std::string withoutColour(const std::string& entry)
{
    std::string out;
    for (std::size_t k = 0;; ++k) {
        const std::string w = ViewEntries::word(entry, k);
        if (w.empty())
            return out;
        if (k != 2)
            out += w + " ";
    }
}

} // namespace annotatetest
