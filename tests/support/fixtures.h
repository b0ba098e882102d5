// Paths of the test fixtures and a scratch folder per test.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// tests/fixtures/<name>
std::filesystem::path fixture(const std::string& name);

// A fresh empty folder for the running test, removed at the next call for the
// same test name.
std::filesystem::path scratchDir();

// Reads a whole file as bytes.
std::string readFile(const std::filesystem::path& path);

} // namespace testsupport
