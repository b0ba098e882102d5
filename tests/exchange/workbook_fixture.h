// The sample drawing read by "Start" and "Get Data", and the workbook cells
// as python3-openpyxl reads them, for the tests of "Set Excel" and "Get
// Excel": the save and open dialogs are answered by a workbook in the test's
// scratch folder.
#pragma once

#include "app/program_fixture.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/xlsx_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// One cell as openpyxl gives it: its Python type ("str", "int", "float")
// and the repr of its value.
struct XlsxValue {
    std::string type;
    std::string repr;
};
using XlsxCells = std::map<std::string, XlsxValue>; // by "B3"

inline XlsxCells xlsxCells(const std::filesystem::path& file, const std::string& sheet)
{
    XlsxCells cells;
    for (const std::string& line : xlsx("cells", file, {sheet})) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        cells[line.substr(0, tab1)] = {line.substr(tab1 + 1, tab2 - tab1 - 1),
                                       line.substr(tab2 + 1)};
    }
    return cells;
}

// The workbook `book` changed by tests/platform/sheet/make_workbooks.py's
// `kind` with `args`.
inline void spoilt(const std::filesystem::path& book, const std::string& kind,
                   const std::vector<std::string>& args)
{
    std::vector<std::string> all{kind, book.string()};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_EQ(pythonScript("tests/platform/sheet/make_workbooks.py", all), "");
}

// A text as Python's repr shows it (the texts here hold no quotes).
inline std::string pyText(const std::string& s) { return "'" + s + "'"; }

inline std::string padded(const std::string& s, std::size_t width)
{
    std::string p = s.substr(0, width);
    p.resize(width, ' ');
    return p;
}

struct SampleWorkbook : Program {
    cad::Document& doc =
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    std::filesystem::path book = scratchDir() / "net.xlsx";

    SampleWorkbook()
    {
        click("Command10"); // Start
        click("Command16"); // Get Data
    }

    // "Set Excel" saving into `file`.
    void setExcel(const std::filesystem::path& file)
    {
        dialogs.files.push_back(file.string());
        click("Command49");
    }
    // "Get Excel" reading `file`.
    void getExcel(const std::filesystem::path& file)
    {
        dialogs.files.push_back(file.string());
        click("Command50");
    }
    // The log entries from the first `first` on.
    std::vector<std::string> logFrom(const std::string& first) const
    {
        const auto lines = panel.logLines();
        const auto at = std::find(lines.rbegin(), lines.rend(), first);
        if (at == lines.rend())
            return {};
        return {at.base() - 1, lines.end()};
    }
};

} // namespace testsupport
