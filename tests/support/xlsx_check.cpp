#include "support/xlsx_check.h"

#include "support/ezdxf_check.h"

#include <sstream>

namespace testsupport {

std::vector<std::string> xlsx(const std::string& command, const std::filesystem::path& file,
                              const std::vector<std::string>& args)
{
    std::vector<std::string> all{command, file.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in(pythonScript("tests/support/xlsx_check.py", all));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace testsupport
