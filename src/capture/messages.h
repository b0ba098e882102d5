// Texts of the network capture: log lines, status texts, message boxes and
// error-marker messages, exactly as the user sees them, and the marker
// numbers it draws.
#pragma once

#include "platform/cad/point.h"

#include <cstddef>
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

// "Edit": the checks of the drawn lines and the network definition.
inline constexpr const char* kEditLog = "EDIT";
inline constexpr const char* kEditDone = "EDIT...";
inline constexpr const char* kEditStatus = "Edit";
inline constexpr const char* kEraseText = "Erase Text";
inline constexpr const char* kCheckXdata = "Check Xdata";
inline constexpr const char* kNothingSelected = "Nothing Selected";
inline constexpr const char* kCheckIntersection = "Check Sewer Intersection ";
inline constexpr const char* kSetXdataStatus = "Set Xdata [Esc=Cancel]";
inline constexpr const char* kSetXdataLog = "Set Xdata ";
inline constexpr const char* kNoOutletLine = "Endpoint/sewer line Not found";
inline constexpr const char* kNetDefine = "Net Define";
inline constexpr const char* kCheckSewer = "Check Sewer";
inline constexpr const char* kDocumentNotActive = "Document not active";
inline constexpr const char* kEditError = "Match Error";
inline constexpr const char* kShortLine = "Error : Length <4";
inline constexpr const char* kCrossing = "intersection error (error #3)";
inline constexpr const char* kOutletError = "Endpoint Error #4";
inline constexpr const char* kNotConnected = "Net Connection Error #1";
constexpr std::int32_t kMarkShortLine = 40;
constexpr std::int32_t kMarkCrossing = 3;
constexpr std::int32_t kMarkOutlet = 4;
constexpr std::int32_t kMarkNotConnected = 1;

// "12 Line": the number of lines "Edit" works on.
std::string editLinesLog(std::int64_t lines);
// "Endblock count = 2".
std::string outletCountLog(std::int64_t blocks);
// "Endblock X= 1200 Y=850": an outlet's insertion point in whole units.
std::string outletLog(const cad::Point& at);
// An outlet line whose "SEWER" group is too short to take the outlet's name.
std::string outletNameNotSet(std::int64_t line);
// A line that the route rule would turn into a loop of the drawn lines.
std::string routeKept(std::int64_t line);

// "Get data not completed: " and what failed after the lines were read.
inline constexpr const char* kLinkingFailed = "the lines could not be linked";
inline constexpr const char* kPathsFailed = "the paths could not be built";
std::string getDataStopped(const std::string& what);

// Marker 1: a sewer line without (usable) line data.
constexpr std::int32_t kMarkLineData = 1;

// "Get sewer data 5 Line": the number of lines selected on the sewer layer.
std::string getSewerDataLog(std::int64_t lines);

// A line whose group `app` lacks items the reading takes, or holds a text
// that is no number where a number belongs; `line` is its position among
// the selected sewer lines.
std::string incompleteGroup(const std::string& app, std::int64_t line);

// A line whose group `app` holds the text `text` in item `item`, where a
// number belongs; `line` is its position among the selected sewer lines.
std::string groupItemNoNumber(const std::string& app, std::int64_t line, std::size_t item,
                              const std::string& text);

// The sewer line at position `line` among the selected ones whose "MAA"
// number is `own` (0: no "MAA" group), with its manhole names when known.
std::string matchErrorWhere(std::int64_t line, std::int64_t own, const std::string& from,
                            const std::string& to);

// Where a diameter circle lies: "circle 2F at 1200.00,850.00".
std::string circleWhere(const std::string& handle, const cad::Point& centre);

// An "IN-OUT" block whose line carries no complete "SEWER" group.
std::string inOutNotApplied();

// Description of a "Diameter" item that holds a text that is no number.
std::string diameterItemNoNumber(const std::string& circleHandle, int item,
                                 const std::string& text);

} // namespace capture
