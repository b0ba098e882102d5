// The texts the workbook exchange logs and shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace exchange {

// "Set Excel"
inline constexpr const char* kSaveExcel = "Save Excel";
inline constexpr const char* kSaveExcelDone = "Save Excel...";
inline constexpr const char* kSaveExcelSpacer = "  ";
inline constexpr const char* kNoWorkbookChosen = "Save Excel: no workbook chosen, nothing written";
// The log line and message of a workbook that was not written: the cause
// (naming the file, and the sheet where it lies there).
[[nodiscard]] std::string saveExcelFailed(const std::string& cause);

// "Get Excel"
inline constexpr const char* kGetExcel = "Get Excel";
inline constexpr const char* kGetSewer = "Get sewer";
inline constexpr const char* kLineCount = " Line";
inline constexpr const char* kGetDiameter = "Get Diameter";
inline constexpr const char* kGetProject = "Get Project";
inline constexpr const char* kGetExcelDone = "Get Excel...";
inline constexpr const char* kOpenExcelAndTryAgain = " Open Excel file and Try again ";
// The log line before it: the sheet `sheet` missing from the workbook `file`,
// which holds the sheets `present`; the diameter sheet longer than the
// table's `rows`.
[[nodiscard]] std::string missingSheet(const std::string& file, const std::string& sheet,
                                       const std::vector<std::string>& present);
[[nodiscard]] std::string tooManyDiameters(std::int32_t rows);

// The message of a cell that a number was read from without holding one,
// of a value beyond single precision, and of an option or colour beyond a
// 16-bit whole number.
[[nodiscard]] std::string notANumber(const std::string& sheet, const std::string& cell,
                                     const std::string& text);
[[nodiscard]] std::string beyondSingle(const std::string& sheet, const std::string& cell,
                                       const std::string& value);
[[nodiscard]] std::string beyondWholeNumber(const std::string& sheet, const std::string& cell,
                                            const std::string& value);

// "Import  Syncron" and its window "Syncronize with Excel "
inline constexpr const char* kImportXls = "Import Xls";
inline constexpr const char* kImportSyncDone = "Import & Syncronize...";
inline constexpr const char* kNoRowsImported =
    "Import Xls: no row was read from the sheet, the network is unchanged";
inline constexpr const char* kNoSewerGroup = "The line has no SEWER data: not written";
inline constexpr const char* kNoActiveSheet = "Active Excel Sheet not open";
inline constexpr const char* kSaveColOk = "Save col# to import.col ok...";
inline constexpr const char* kImportTitle = "Import  Syncron";

// The file dialogs: their titles and filter.
inline constexpr const char* kWorkbookFilter = "Workbooks (*.xlsx)";
inline constexpr const char* kSetExcelTitle = "Set Excel";
inline constexpr const char* kGetExcelTitle = "Get Excel";
inline constexpr const char* kPrintExcelTitle = "Print to Excel";

} // namespace exchange
