// The grid window's tables on a drawing opened in the host: grid.dxf
// (tests/fixtures/make_grid_dxf.py), or another fixture, copied into the
// test's folder under a name of the test's choice, "Start" and "Get Data" of its package "1" run
// through the panel, and the loaded grid window at hand.
#pragma once

#include "app/program_fixture.h"
#include "model/rows.h"
#include "tables/grid_window_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct GridDrawing : Program {
    std::filesystem::path dir = scratchDir();
    std::filesystem::path drawing;
    RecorderWindows windows;

    explicit GridDrawing(const std::string& name = "net1.dxf",
                         const std::string& source = "grid.dxf")
        : drawing(dir / name)
    {
        std::filesystem::copy_file(fixture(source), drawing);
        st.windows = &windows;
    }

    cad::Document& startAndGetData()
    {
        cad::Document& doc = host.Documents().Open(drawing);
        click("Command10");
        panel.setEntries("Combo2", {"All", "1"}); // as " Scan Package" fills it
        panel.choose("Combo2", 1);
        click("Command16");
        EXPECT_TRUE(logged("Get data...")) << panel.LogBox();
        return doc;
    }

    // The grid window's data; throws (failing the test) when it is not loaded.
    tables::Form3& form()
    {
        tables::Form3* f = st.forms.find<tables::Form3>(tables::kForm3);
        if (f == nullptr)
            throw std::logic_error("the grid window is not loaded");
        return *f;
    }
    const tables::GridModel& grid() { return form().FLEX11.MSFlexGrid1; }
};

// The grid column of the control `c` that shows column code `code`; 1
// (and a test failure) when none does.
inline std::int32_t columnOf(const tables::FLEX1& c, std::int32_t code)
{
    for (std::int32_t j = 1; j < c.MSFlexGrid1.Cols(); ++j)
        if (c.table[static_cast<std::size_t>(j)].Code == code)
            return j;
    ADD_FAILURE() << "no column " << code;
    return 1;
}

// What tests/tables/grid_view.py prints for `command` on `file`, a line each.
inline std::vector<std::string> gridView(const std::string& command,
                                         const std::filesystem::path& file)
{
    std::istringstream in(pythonScript("tests/tables/grid_view.py", {command, file.string()}));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The lines of a saved drawing as grid_view.py reads them, by key: "3 start"
// gives "30,0,101.6", "1 SEWER 9" gives "300", "1 ASBILT 1" gives "'A1'".
inline std::map<std::string, std::string> lineValues(const std::filesystem::path& file)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : gridView("lines", file)) {
        const std::size_t cut = line.find(' ', line.find(' ') + 1);
        const bool item =
            line.find(" SEWER ") != std::string::npos || line.find(" ASBILT ") != std::string::npos;
        const std::size_t at = item ? line.find(' ', cut + 1) : cut;
        values[line.substr(0, at)] = line.substr(at + 1);
    }
    return values;
}

} // namespace testsupport
