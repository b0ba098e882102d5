// Runs tests/support/ezdxf_check.py (python3-ezdxf, an independent DXF
// reader) on saved drawings and returns what it prints; and any other check
// script of the tests the same way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// What `script` (a path from the source tree's root) prints, its errors
// included, when run by /usr/bin/python3 with `args`.
std::string python(const std::string& script, const std::vector<std::string>& args);

// "audit FILE", "dump FILE", "compare A B", "version FILE": the printed text.
std::string ezdxf(const std::string& command, const std::filesystem::path& a,
                  const std::filesystem::path& b = {});

} // namespace testsupport
