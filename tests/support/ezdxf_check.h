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

// Runs a python script of the tests (/usr/bin/python3) with its arguments
// and returns what it prints (standard output and errors).
std::string python(const std::filesystem::path& script, const std::vector<std::string>& args);

} // namespace testsupport
