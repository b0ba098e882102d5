// Runs tests/support/ezdxf_check.py (python3-ezdxf, an independent DXF
// reader), or another check script of the tests, on saved drawings and
// returns what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// "audit FILE", "dump FILE", "compare A B", "version FILE": the printed text.
std::string ezdxf(const std::string& command, const std::filesystem::path& a,
                  const std::filesystem::path& b = {});

// The drawing `path` as "dump" gives it, its lines sorted: two drawings of
// the same content, in any order, give the same (a drawing written with its
// texts and inserts mirrored gives what its plain twin gives).
std::vector<std::string> sortedDump(const std::filesystem::path& path);

// Runs the python3 script `script` (a path from the source root) with the
// arguments `args`; what it prints, errors included.
std::string pythonScript(const std::string& script, const std::vector<std::string>& args);

} // namespace testsupport
