/*
 * Runs the Python check scripts of the source tree through the shell and returns what they print.
 * pythonScript builds the command line with each part single-quoted, and ezdxf passes it a command
 * and one or two drawing paths. sortedDump sorts the lines of a dump so that drawings can be
 * compared whatever their order.
 */
#include "support/ezdxf_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

// Single-quoted for the shell: paths of the tests' own scratch folders.
std::string quoted(const std::string& s)
{
    // Each embedded single quote becomes '\'' (close, escaped quote, reopen), so it's gives
    // 'it'\''s'.
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string pythonScript(const std::string& script, const std::vector<std::string>& args)
{
    std::string cmd = "/usr/bin/python3 " + quoted(std::string(KULDO_SOURCE_DIR) + "/" + script);
    for (const std::string& a : args)
        cmd += " " + quoted(a);
    // Error output is merged into the returned text.
    cmd += " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr)
        throw std::runtime_error("cannot run " + cmd);
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    // The script's exit status is discarded; a failure shows only in its printed text.
    pclose(p);
    return out;
}

std::string ezdxf(const std::string& command, const std::filesystem::path& a,
                  const std::filesystem::path& b)
{
    std::vector<std::string> args{command, a.string()};
    if (!b.empty())
        args.push_back(b.string());
    return pythonScript("tests/support/ezdxf_check.py", args);
}

std::vector<std::string> sortedDump(const std::filesystem::path& path)
{
    std::istringstream in(ezdxf("dump", path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace testsupport
