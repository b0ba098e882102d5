/*
 * Runs the workbook check script with a command, a file and further arguments, returning its
 * printed lines; makeTwoLineImport uses its make command to write a two-row sheet.
 */
#include "support/xlsx_check.h"

#include "support/ezdxf_check.h"

#include <sstream>

namespace testsupport {

std::vector<std::string> xlsx(const std::string& command, const std::filesystem::path& file,
                              const std::vector<std::string>& args)
{
    // The script receives the command, the file's path, then the remaining arguments in order.
    std::vector<std::string> all{command, file.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in(pythonScript("tests/support/xlsx_check.py", all));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void makeTwoLineImport(const std::filesystem::path& file)
{
    const std::vector<std::vector<std::string>> rows = {
        {"MH1", "MH2", "100", "99.5", "50", "98", "97.7", "200", "0.006"},
        {"MH2", "MH3", "99.5", "99", "60", "97.6", "97.2", "300", "0.0067"},
    };
    // The sheet name comes first, as "make FILE SHEET ..." expects.
    std::vector<std::string> cells{"Import"};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            cells.insert(cells.end(),
                         {std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 3),
                          c < 2 ? "s" : "n", rows[r][c]});
    xlsx("make", file, cells);
}

} // namespace testsupport
