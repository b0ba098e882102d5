// Texts the network operations show and log, word for word as users know
// them (spelling included), and the colour numbers of their error markers.
#pragma once

#include "model/tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace network {

// Error marker numbers (the marker's colour index).
inline constexpr std::int32_t kMarkLoop = 42;     // two lines leave one point; a walk in a loop
inline constexpr std::int32_t kMarkBranches = 44; // a fourth line into one manhole
inline constexpr std::int32_t kMarkSameFrom = 47; // two lines with one upstream manhole name

inline constexpr const char* kSewerInLoop = "Sewer in Loop  (Error #42)";
inline constexpr const char* kManyBranchMarker = "Many Bransh (Error#44) ";
inline constexpr const char* kCheckData = "Check data";
inline constexpr const char* kDiaTableBox = "Error in Diameter data , check data";
inline constexpr const char* kDiaTableLog = "Error in Diameter data";
inline constexpr const char* kCriteriaError = "Error in criteria";
inline constexpr const char* kSheetError = "Error in sheetting";
inline constexpr const char* kPackageError = "Package Error";

// The network address and the naming of the drawn network.
inline constexpr const char* kActiveDocument = "Active Document =";
inline constexpr const char* kGetData = "Get data";    // status
inline constexpr const char* kGetDataLog = "Get Data"; // log
inline constexpr const char* kEditError = "Edit Error";
inline constexpr const char* kEditErrorLog = "Edit Error ";
inline constexpr const char* kMatchError = "Match error";
inline constexpr const char* kMatchStart = "Match ";
inline constexpr const char* kMatchAddress = "Match SewerNet Address";
inline constexpr const char* kMatchDone = "Match...";
inline constexpr const char* kMoreBranches = "More branches! (Error #44)";
inline constexpr const char* kSetLatral = "Set Latral";
inline constexpr const char* kSetData = "Set Data";
inline constexpr const char* kByLength = "Set Latral By Length";
inline constexpr const char* kMaxLength = "Set max len";
inline constexpr const char* kSetLateral = "Set Lateral";
inline constexpr const char* kSetLateralWritten = "Set lateral ";
inline constexpr const char* kSetLatnameText = "Set Latname Text";
inline constexpr const char* kSetLateralDone = "Set Lateral ...";
inline constexpr const char* kSetManholeName = "Set Manhole Name  ";
inline constexpr const char* kMhnameDone = "Mhname...";
// The manhole-name record of the drawing: dictionary, key, and the marks of
// the command that set the names last.
inline constexpr const char* kMhnameDictionary = "mhname";
inline constexpr const char* kMhnameKey = "kuldotag";
inline constexpr const char* kMhnameMark = "Mhname";
inline constexpr const char* kGetMhnameMark = "GetMhname";
inline constexpr const char* kLaterGetMhname = "Later GetMmname \n Are You Sure ?";

// A setting that keeps the design from running, with its value, what it must
// be and where the user sets it: "minCover(m) = 0: must be above 0 (Project,
// Criteria tab)". `value` as the setting's box shows it.
std::string settingFaultText(const std::string& caption, const std::string& value,
                             const std::string& rule, const std::string& where);
// What a number setting must be, and where the user sets it.
inline constexpr const char* kMustBeAbove0 = "must be above 0";
inline constexpr const char* kMustNotBe0 = "must not be 0";
inline constexpr const char* kCriteriaTab = "Project, Criteria tab";
inline constexpr const char* kSetByGetData = "Get Data sets it to 1";
// "Population(2) curve areas = 0 and 1000: must be two different areas above
// 0 (Project, Population(2) tab)": the density curve of population group
// `group` with the areas as their boxes show them.
std::string curveFaultText(int group, const std::string& area1, const std::string& area2);
// The box of "Error in criteria": the words themselves, then one line for
// each setting at fault.
std::string criteriaErrorBox(const std::vector<std::string>& faults);

// "  Error :Lenght in line 5<4   Press any key ..."
std::string shortLineText(std::int32_t line);
// "Error: Line3& Line1FromMH1 ..." with the stored 20-character name.
std::string sameFromText(std::int32_t line, std::int32_t other, const std::string& from);
// The same in name mode, ending in "!!".
std::string sameFromNameText(std::int32_t line, std::int32_t other, const std::string& from);
// "Error: Line4  From = To  !!"
std::string fromEqualsToText(std::int32_t line);
// "Error#44,Many Bransh To MH7 ...(Maximum = 3)": the message box of a fourth
// line ending at a point.
std::string manyBranchBoxText(const std::string& to);
// "Many Bransh To MH7 ...(Maximum = 3)": the same in name mode.
std::string manyBranchNameText(const std::string& to);
// " Error : loop In Line5"
std::string loopInLineText(std::int32_t line);
// " Error :Diameter data not include defined Diameter in line 5"
std::string definedDiaText(std::int32_t line);
// "Error: Check line5 is in a loop"
std::string walkLoopText(std::int32_t line);

// What the naming commands read the inserts of their blocks as: "1 Latblock
// insert is not read as lateral names: inserted in another plane than the
// drawing's; insert them in plan (at x,y)" (cad::unreadInserts).
inline constexpr const char* kLateralNamesRead = "lateral names";
inline constexpr const char* kManholeNamesRead = "manhole names";

// "64 of 64 lines carry no lateral name: the profile sheets follow lateral
// names; "Set-lateral" or "By Len" gives them", logged after a design whose
// lines lack names (the paths, and so the sheets, run along one name).
std::string unnamedLateralsText(std::int32_t unnamed, std::int32_t lines);

// Where the user finds what a linking or loop message is about, logged after
// it: the lines by number and manhole names, and the point.
// "sewer line 5 (MH1 - MH2) at 120.00,40.00": a line and its start.
std::string lineStartWhere(const model::Tables& t, std::int32_t line);
// "sewer line 5 (MH1 - MH2) and sewer line 7 (MH1 - MH9) start at 120.00,40.00:
// two lines leave one manhole": two lines and the start of `line` (the water
// divides there; no ring of lines needs to be drawn for it).
std::string twoStartsWhere(const model::Tables& t, std::int32_t line, std::int32_t other);
// "sewer line 3 (MH4 - MH5), sewer line 8 (MH6 - MH5), ... end at 300.00,20.00":
// lines ending where the first one ends.
std::string endingLinesWhere(const model::Tables& t, const std::vector<std::int32_t>& lines);
// Lines by number and manhole names, lowest number first, without a point
// (a network from a workbook): "sewer line 5 (MH1 - MH2) and sewer line 7
// (MH1 - MH9)".
std::string linesWhere(const model::Tables& t, std::vector<std::int32_t> lines);

} // namespace network
