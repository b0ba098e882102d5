// Runs tests/support/ezdxf_check.py (python3-ezdxf, an independent DXF
// reader) on saved drawings and returns what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// "audit FILE", "dump FILE", "compare A B", "version FILE": the printed text.
std::string ezdxf(const std::string& command, const std::filesystem::path& a,
                  const std::filesystem::path& b = {});

// Runs a python3 script of the tests (a path from the source tree's root)
// with its arguments and returns what it prints, errors included.
std::string runPython(const std::string& script, const std::vector<std::string>& args);

} // namespace testsupport
