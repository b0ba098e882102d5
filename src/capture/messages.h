// Texts of the network capture: log lines, status texts, message boxes and
// error-marker messages, exactly as the user sees them, and the marker
// numbers it draws.
#pragma once

#include <cstdint>
#include <string>

namespace capture {

inline constexpr const char* kGetDataLog = "Get data";
inline constexpr const char* kActiveDocument = "Active Document =";
inline constexpr const char* kActiveDocumentNotFound = "Activedocument not found";
inline constexpr const char* kGetDiameterData = "Get diameter data";
inline constexpr const char* kGetCriteria = "Get Criteria ";
inline constexpr const char* kGetSewerDataStatus = "Get Sewer data";
inline constexpr const char* kGetDataDone = "Get data...";
inline constexpr const char* kMatchError = "Match error";
inline constexpr const char* kNewSewerLine = "New Sewer Line";

// Marker 1: a sewer line without (usable) line data.
constexpr std::int32_t kMarkLineData = 1;

// "Get sewer data 5 Line": the number of lines selected on the sewer layer.
std::string getSewerDataLog(std::int64_t lines);

// A line whose group `app` lacks items the reading takes, or holds a text
// that is no number where a number belongs; `line` is its position among
// the selected sewer lines.
std::string incompleteGroup(const std::string& app, std::int64_t line);

// An "IN-OUT" block whose line carries no complete "SEWER" group.
std::string inOutNotApplied();

// Description of a "Diameter" item that holds a text that is no number.
std::string diameterItemNoNumber(const std::string& circleHandle, int item,
                                 const std::string& text);

} // namespace capture
