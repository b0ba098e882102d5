// The texts the annotation commands show: log lines, status texts and
// message boxes, exactly as the program words them (blanks included), and
// the texts the program adds to say which line or entity it passed over.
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
    ">>> Edit the SW-Out block in a CAD program to change its layout >>>",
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
// What "Set Sheet" reads the sheet blocks as: "1 Sheetblock insert is not
// read as sheets: inserted in another plane than the drawing's; insert them
// in plan (at x,y)" (cad::unreadInserts).
inline constexpr const char* kSheetsRead = "sheets";
inline constexpr const char* kSetSheetStatus = "Set Sheet";
inline constexpr const char* kSetSheetDone = "Setsheet...";
// "Set Sheet" as its notes name it; a size attribute of a sheet block as
// they name it: "sheet block A1 LENGTH=".
inline constexpr const char* kSetSheetName = "Set Sheet";
std::string sheetSizeName(const std::string& sheet, const std::string& tag);
// A sheet block whose size reads 0 or less.
std::string badSheetSize(const std::string& name, const std::string& length,
                         const std::string& height);
inline constexpr const char* kNoAddress = "no MAA data: line put on layer EDIT";

// "Set Data"
inline constexpr const char* kSetDataLog = "Set data to plan";
inline constexpr const char* kSetSewerData = "Set SEWER data";
inline constexpr const char* kSetDataDone = "Set data...";
inline constexpr const char* kNoLinesInTables =
    "Set Data: the line tables hold no sewer line; run Get Data and Solve first";

// "Direct"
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
