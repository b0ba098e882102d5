// Texts of the plan annotation: log lines, status texts and message boxes
// exactly as the user sees them, and the texts the program adds to say
// which line or entity it passed over.
#pragma once

#include <cstdint>
#include <string>

namespace annotate {

// "Set Data"
inline constexpr const char* kActiveDocument = "Active Document =";
inline constexpr const char* kSetDataLog = "Set data to plan";
inline constexpr const char* kClearText = "Clear Text";
inline constexpr const char* kSetSewerData = "Set SEWER data";
inline constexpr const char* kSetDataDone = "Set data...";
inline constexpr const char* kNoLinesInTables =
    "Set Data: the line tables hold no sewer line; run Get Data and Solve first";

// "Direct"
inline constexpr const char* kClearDirect = "Clear Direct Layer";
inline constexpr const char* kDirectStatus = "set Direction & Manhole Block";
inline constexpr const char* kDirectLog = "Set Manhole Block (Mhb) and Dirrection block (SWD) ";
inline constexpr const char* kDirectDone = "Dirrect...";

// "DS Block"
inline constexpr const char* kDsBlockStatus = "set A.P.D.S.L.Q.V Block";
inline constexpr const char* kDsBlockLog =
    "Set output data as Block  \r\nBlock Name = SW with Attribute Tag : \r\n"
    "DIA SLOPE LENGTH QD VD P1 P2 AREA1 AREA2 TAREA1 TAREA2 VS QM TP1 TP2";
inline constexpr const char* kDsBlockDone = "DS Block...";
// "3 Sewer Line With Color = 5 Found": the count and the value box's text.
std::string linesFound(std::int32_t count, const std::string& valueBox);

// "Color Reset"
inline constexpr const char* kResetColorLog = "Reset Color ";
inline constexpr const char* kResetColorStatus = "Reset Color";
inline constexpr const char* kResetColorDone = "Reset Color... ";

// "Set Length"
inline constexpr const char* kSetLenLog = "Set len";
inline constexpr const char* kLongLine = "Msg : Length  > ";
inline constexpr const char* kShortLine = "Msg :Length  < ";
// "total length= 1234" and "Set len..." as one entry of two lines.
std::string totalLength(double metres);

// "Draw Plan"
inline constexpr const char* kDrawPlanLog = "Draw plan sewer line  ";

// A line passed over, for the log: "Set Data: no drawing entity",
// "Color Reset: no MAA data" ...; the line's place follows in the log.
std::string skipped(const std::string& command, const std::string& reason);

} // namespace annotate
