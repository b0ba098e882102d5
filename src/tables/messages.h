// Texts the reports log and show, word for word as users know them: the
// listing's log lines and date line, the failures of writing a report, the
// print order's note on damaged links, the depth report's log heading and the
// boxes of the output configuration window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tables {

// "Out To file"
inline constexpr const char* kSetOutdata = "Set outdata to file ";
inline constexpr const char* kOutToFileDone = "Out to file...";
inline constexpr const char* kLastSetDate = "Last Set date : ";

// The main output table's log line.
inline constexpr const char* kOutputLog = "Output";
// The grid window's "<" with no lines read: nothing is built or written.
inline constexpr const char* kNoTable = "No table: run \"Get Data\" first";

// A failure of writing the diameter carriers: "Diameter carriers not
// written: Invalid radius".
[[nodiscard]] std::string carriersFailedText(const std::string& description);

// The store-back of the grid: "The diameter table keeps 20 rows: rows 21 to
// 23 of the grid were not stored"; "2 cells were not stored in full, the
// first: Path 3, column 89: not stored: the row is outside its table".
[[nodiscard]] std::string diameterRowsDroppedText(std::int32_t rows);
// InsertRow in a full diameter table.
inline constexpr const char* kDiameterTableFull =
    "The diameter table holds 20 rows: no row can be inserted";
[[nodiscard]] std::string cellsNotStoredText(std::int32_t count, const std::string& first);

// Writing the line table into the lines' "SEWER" data.
inline constexpr const char* kSetSewerStatus = "Set SEWER data";
inline constexpr const char* kNoEntityReason = "the line has no drawing entity";
inline constexpr const char* kNoSewerReason = "its entity carries no \"SEWER\" data";
// "its "SEWER" data holds 10 of its 16 entries"
[[nodiscard]] std::string shortSewerReason(std::size_t entries);
// "Set SEWER data stopped at line 3: the line has no drawing entity"
[[nodiscard]] std::string setSewerStoppedText(std::int32_t line, const std::string& reason);

// A report of a drawing that has no folder yet.
inline constexpr const char* kNotSaved =
    "The drawing has not been saved yet: save it, then write the report again";
// The reports of a drawing named otherwise than the plain way
// (report_file.h): "The reports of site are named site-report.prn,
// site-report.out and site-report.csv: site.prn, site.out and site.csv are
// the reports of site.dxf"; "...: net.out is the drawing itself".
[[nodiscard]] std::string reportsRenamedText(const std::string& drawing, const std::string& stem,
                                             const std::string& why);
[[nodiscard]] std::string reportIsDrawingText(const std::string& file);
[[nodiscard]] std::string reportsOfOtherText(const std::string& stem, const std::string& owner);
// "Cannot write /jobs/net1.prn: No space left on device"
[[nodiscard]] std::string cannotWriteText(const std::string& file, const std::string& reason);

// The print order of the listing when some lines lie on no lateral walked
// from its head (the links form a loop): "Out To file: 3 lines are reached
// from no lateral head (a loop in the links); they are listed at the end in
// line order, the first line 7".
[[nodiscard]] std::string unreachedText(std::int32_t count, std::int32_t first);

// The output configuration window.
inline constexpr const char* kMaxItem = "Max Item=20";
inline constexpr const char* kAreYouSure = " Are You Sure ?";
inline constexpr const char* kLinesPerPageTooMany =
    "Line per Page: at most 32767 lines; nothing was applied";

// The depth-length report's log.
inline constexpr const char* kDepthLog = "Length of Pipe in Depth :";

} // namespace tables
