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

// A copy of the fixtures' settings file (kuldo_default.cfg) made as
// kuldo.cfg in `dir`, for a test whose program writes its settings; its path.
std::filesystem::path settingsCopy(const std::filesystem::path& dir);

// Reads a whole file as bytes.
std::string readFile(const std::filesystem::path& path);

} // namespace testsupport
