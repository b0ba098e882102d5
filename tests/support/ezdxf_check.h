// Runs tests/support/ezdxf_check.py (python3-ezdxf, an independent DXF
// reader) on saved drawings and returns what it prints.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// "audit FILE", "dump FILE", "compare A B", "version FILE": the printed text.
std::string ezdxf(const std::string& command, const std::filesystem::path& a,
                  const std::filesystem::path& b = {});

} // namespace testsupport
