/*
 * Runs a python view script on a saved drawing and keeps each printed line as one entry, then
 * picks entries by kind and words out of an entry.
 */
#include "support/view_entries.h"

#include "support/ezdxf_check.h"

#include <sstream>

namespace testsupport {

std::vector<std::string> ViewEntries::of(const std::string& kind) const
{
    std::vector<std::string> out;
    for (const std::string& e : entries)
        if (e.rfind(kind + " ", 0) == 0)
            out.push_back(e);
    return out;
}

std::string ViewEntries::word(const std::string& entry, std::size_t k)
{
    std::istringstream in(entry);
    std::string w;
    for (std::size_t i = 0; i <= k; ++i)
        if (!(in >> w))
            return {};
    return w;
}

ViewEntries viewEntries(const std::string& script, const std::filesystem::path& file)
{
    ViewEntries v;
    std::istringstream in(pythonScript(script, {file.string()}));
    for (std::string line; std::getline(in, line);)
        v.entries.push_back(line);
    return v;
}

} // namespace testsupport
