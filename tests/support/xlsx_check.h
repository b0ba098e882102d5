// Runs tests/support/xlsx_check.py (python3-openpyxl and zipfile, readers of
// workbooks independent of the program) and returns what it prints, a line
// per entry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// "cells FILE SHEET", "sheets FILE", "entries FILE", "part FILE NAME",
// "edit FILE SHEET ...", "make FILE SHEET ...", "drop FILE SHEET",
// "rename FILE SHEET NEW",
// "make-styled FILE ROWS", "time FILE": the printed lines.
std::vector<std::string> xlsx(const std::string& command, const std::filesystem::path& file,
                              const std::vector<std::string>& args = {});

// Makes `file` a workbook of one sheet "Import" holding a network of two
// lines, MH1 - MH2 - MH3, in rows 3 and 4 as the import window reads them
// by its default column map: manhole names, ground levels, length, inverts,
// diameter, slope.
void makeTwoLineImport(const std::filesystem::path& file);

} // namespace testsupport
