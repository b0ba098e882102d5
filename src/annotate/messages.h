// The texts the annotation commands show: log lines, status texts and
// message boxes, exactly as the program words them (blanks included).
#pragma once

#include <cstdint>
#include <string>

namespace annotate {

// Colour checks of the lines.
inline constexpr const char* kMinInvert = "Min Inv.el=";
inline constexpr const char* kMaxInvert = "Max Inv.el=";
inline constexpr const char* kAsbuiltTitle = "Asbuilt Dia Compare";
inline constexpr const char* kAsbuiltLegend1 = "if Dia>asbuilt color=21 ";
inline constexpr const char* kAsbuiltLegend2 =
    "if Dia<asbilt  color=151  color=6 and  No asbilt color=6  ";
inline constexpr const char* kNoZone = "The line carries no zone number (\"MAA\" item 10)";
// "N line(s) without <what>: their colour is kept".
std::string linesKept(std::int64_t count, const std::string& what);
inline constexpr const char* kNoInvert = "upstream invert level (\"SEWER\" item 14)";
inline constexpr const char* kNoDesignDia =
    "design or as-built diameter (\"SEWER\" or \"asbilt\" item 9)";

// Depth and velocity colouring.
inline constexpr const char* kClearDirect = "Clear Direct Layer";
inline constexpr const char* kSetColourStatus = "set color Manhole Block";
inline constexpr const char* kSetColourLog = "Set color Manhole Block by depth ";
inline constexpr const char* kColourDone = "MHB Color set...";
inline constexpr const char* kNoRowLines =
    "LINEs that are no line of the tables (no blocks drawn): ";

// Result blocks.
inline constexpr const char* kBlockIntro[] = {
    "----------------------Set Block ------------------------------",
    ">>> With BE command in ACAD Edit SW-Out Block >>>",
    ">>> Ereas each Attrib or Change Color/layer/Height/Witdh...>>>",
    "--------------------------------------------------------------",
};
inline constexpr const char* kActiveDocument = "Active Document =";
inline constexpr const char* kSetBlockData = "Set Block data to plan";
inline constexpr const char* kClearText = "Clear Text";
inline constexpr const char* kSetOutBlock = "Set Out block";
inline constexpr const char* kOutBlockStatus = "Out;block";
inline constexpr const char* kDataBlockDone = "Set Data Block...";
inline constexpr const char* kNotSolved =
    "SetDataBlock: no design results to write. Please Solve first";
inline constexpr const char* kNoEntities =
    "SetDataBlock: the lines have no drawing entities (network read from a workbook)";

// Sheet index.
inline constexpr const char* kSetSheetLog = "Setsheet";
inline constexpr const char* kSheetBlockCount = "sheetlock count = ";
inline constexpr const char* kSetSheetStatus = "Set Sheet";
inline constexpr const char* kSetSheetDone = "Setsheet...";
// A sheet block whose size reads 0 or less.
std::string badSheetSize(const std::string& name, const std::string& length,
                         const std::string& height);
inline constexpr const char* kNoAddress = "no MAA data: line put on layer EDIT";

} // namespace annotate
