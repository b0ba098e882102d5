// Texts of the network capture: log lines, status texts, message boxes and
// error-marker messages, exactly as the user sees them, and the marker
// numbers it draws.
#pragma once

#include "capture/loose_ends.h"
#include "capture/net_walk.h"
#include "platform/cad/point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// What "Edit" and "Get Data" read from the sewer layer, as the log names it.
inline constexpr const char* kSewerLinesRead = "sewer lines";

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

// A line lying over part of another, after its marker 3: "sewer line 6 at
// 10.00,20.00 lies over 12.00 m of sewer line 2 (60 % of it): a line drawn
// twice: erase what is drawn twice".
std::string overlapWhere(const std::string& line, const std::string& other, double metres,
                         double share);

// Two lines meeting away from their ends, after marker 3, naming where:
// "sewer line 6 (A2 - A3) and sewer line 2 (T4 - T5) cross at 10.00,20.00:
// lines join only at their ends: put a manhole there and split both lines,
// or move one"; where the point is an end of one of them (`atAnEnd`):
// "sewer line 6 (A2 - A3) and sewer line 2 (T4 - T5) meet at 10.00,20.00,
// the end of one on the middle of the other: lines join only at their ends:
// split the other there".
std::string crossingWhere(const std::string& line, const std::string& other, const cad::Point& at,
                          bool atAnEnd);

// A line of 2 units or less that "Edit" erases as a slip of the pen:
// "sewer line 47 at 10.00,20.00 is 1.50 long: Edit erased it (a line of 2 or
// less is taken for a slip of the pen): draw it longer if it is a pipe".
std::string shortLineErased(const std::string& line, double length);

// "12 Line": the number of lines "Edit" works on.
std::string editLinesLog(std::int64_t lines);
// "Endblock count = 2".
std::string outletCountLog(std::int64_t blocks);
// "Endblock X= 1200 Y=850": an outlet's insertion point in whole units.
std::string outletLog(const cad::Point& at);
// An outlet line whose "SEWER" group is too short to take the outlet's name.
std::string outletNameNotSet(std::int64_t line);
// Why marker 4 stands at an "Endblock": "Endblock "OUT" at 500.00,500.00
// touches no sewer line: put it on the end of the outlet line"; "Endblock
// "B" at 50.00,0.00 stands on line 1, which an Endblock drains already: erase
// one of them". `name` empty: a block without its name attribute.
std::string outletOnNoLine(const std::string& name, const cad::Point& at);
std::string outletOnDrainedLine(const std::string& name, const cad::Point& at, std::int64_t line);
// Such Endblocks as the closing check of a design counts them, each once
// however many drained lines it stands on.
inline constexpr const char* kOutletTwiceOne = "Endblock on a line another Endblock drains";
inline constexpr const char* kOutletTwiceSeveral = "Endblocks on a line another Endblock drains";
// Two outlets whose lines start at one manhole (outlet_splits.h).
struct OutletSplit {
    OutletBlock a;
    OutletBlock b;
    cad::Point at;                   // the first manhole where they meet
    std::int32_t lineA = 0;          // a line starting there and draining to `a`
    std::int32_t lineB = 0;          // one draining to `b`
    std::int64_t toA = 0;            // how many lines drain to `a`
    std::int64_t toB = 0;            // to `b`
    bool fewerToA = false;           // whether `lines` drain to `a`
    std::vector<std::int32_t> lines; // the lines draining to the outlet with fewer
    std::int64_t places = 0;         // the manholes where they meet
};
// Why marker 4 stands where two outlets meet: "Endblocks "B" at 300.00,0.00
// and "OUT" at 480.00,0.00 split one network at 120.00,0.00: line 12 starts
// there draining to "B", line 14 draining to "OUT"; 23 lines drain to "B"
// (lines 3, 5, 7 ...) and 52 to "OUT": an Endblock stands at an outlet only:
// erase the one at no outlet, or draw the two networks apart"; ten lines
// named at most; " (they meet at 2 more places)" after it.
std::string outletSplitText(const OutletSplit& s);
// Such splits as the closing check of a design counts them: one for each
// pair of outlets (three Endblocks splitting one network may make two pairs).
inline constexpr const char* kOutletSplitOne = "pair of Endblocks splitting a network between them";
inline constexpr const char* kOutletSplitSeveral =
    "pairs of Endblocks splitting a network between them";
// A line that the route rule would turn into a loop of the drawn lines.
std::string routeKept(std::int64_t line);
// Why an unreached line reaches no outlet and what to mend, logged after its
// marker 1: "line 52 ends 0.30 m from line 53 at 512300.30,4307000.00: join
// the ends", "line 51 reaches no outlet: it is cut off with line 52 at ...".
std::string looseLineText(const LooseLine& loose);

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
// "Get Data" as its notes name it; a value of an "IN-OUT" block as they
// name it: "IN-OUT value DIA".
inline constexpr const char* kGetDataName = "Get Data";
std::string inOutValueName(const std::string& tag);

// Description of a "Diameter" item that holds a text that is no number.
std::string diameterItemNoNumber(const std::string& circleHandle, int item,
                                 const std::string& text);

// The write-back of line data into the drawing: "Update DWG", "Data Reset",
// the as-built snapshot, "Get  Mh", "C" and "Main", the package scan and
// "Latname".
inline constexpr const char* kUpdateDwg = "Update Dwg";
inline constexpr const char* kDataResetQuestion = " Are You Sure ?";
inline constexpr const char* kDataResetDone = "Data Reset...";
inline constexpr const char* kGetMhnameStatus = "Get MhName [Esc=Cancel]";
inline constexpr const char* kGetMhnameLog = "Get MhName";
inline constexpr const char* kGetMhnameDone = "Get Mhname...";
inline constexpr const char* kTextNotFound = "text not found";
inline constexpr const char* kManholeNamesRead = "manhole names";
// What "Edit" and "Get Data" read the inserts of "Endblock" and "IN-OUT"
// as: "1 Endblock insert is not read as outlets: inserted in another plane
// than the drawing's; insert them in plan (at x,y)" (cad::unreadInserts).
inline constexpr const char* kOutletsRead = "outlets";
inline constexpr const char* kInOutRead = "line data";
constexpr std::int32_t kMarkTextNotFound = 120;
inline constexpr const char* kMainLayerLog =
    "Make SEWER-Main Layer for Use  after make press Start "
    "And Select Sewer-main in Sewer Layer textbox ";
inline constexpr const char* kMainColourDone = "Main color Changed to 7 ";
inline constexpr const char* kScanPackage = " Scan Package";
inline constexpr const char* kLatnameLog = "Latname";

// A line on another sewer layer than the chosen one, meeting the network:
// "the line on SEWER-2 from 10.00,20.00 to 10.00,60.00 meets the sewer
// lines of SEWER at 10.00,60.00: Edit and Get Data read SEWER only, and the
// design leaves it out with what drains through it: if it belongs to this
// network, put it on SEWER".
std::string lineOnOtherLayer(const std::string& layer, const cad::Point& s, const cad::Point& e,
                             const cad::Point& meets, const std::string& chosen);

// A drawing whose sizes say millimetres, half its sewer lines longer than
// `middle` units, its units header naming millimetres or not (`header`):
// "the drawing is likely drawn in millimetres: half its sewer
// lines are 45000.00 units long or longer, and a drawing unit is a metre to
// KULDO (its units header says millimetres): scale the drawing by 0.001 to
// metres and run Edit again".
std::string drawnInMillimetres(double middle, bool header);

// A manhole-name text as the log names it: its string and insertion point.
struct NameText {
    std::string text;
    cad::Point at;
};
// Several name texts with different strings at the start of one line:
// "manhole name texts "N90" at 10.10,20.10 and "MH-X" at 10.20,19.90 stand at
// the start of sewer line 73 (N90 - N100) at 10.00,20.00: Get Mh took "MH-X",
// the last drawn: check which is the manhole's name (Get Mh reads one name
// text at a manhole)".
std::string nameTextsDisagree(const std::vector<NameText>& texts, const std::string& where);
// A text reading as a ground level (model::readsAsLevel) among the name
// texts at a line's start, beside the name `name` that was taken: "the text
// "60.71" on layer MH-TEXT at 10.05,19.95, at the start of sewer line 73
// (N90 - N100) at 10.00,20.00 beside the manhole name "N90", reads as a
// ground level, not a name: Get Mh took "N90" for the name; if "60.71" is
// the level there, put it on layer GELV".
std::string levelOnNameLayer(const NameText& text, const std::string& where,
                             const std::string& name);
// One name on texts at two manholes: "manhole name "N90" stands at two
// manholes, at 10.10,20.10 and 50.10,20.10: give each manhole a name of its
// own".
std::string nameTwice(const std::string& name, const cad::Point& first, const cad::Point& second);
// A name text near a line's start that gives it no name: the text standing
// `off` (in x or in y) from the start, or aligned there (`aligned`) with its
// insertion point `at` off: "sewer line 15 (* 15 - T8) at 10.00,20.00: the
// manhole name text "T7" at 10.50,20.20 stands 0.5 m off: move it there (Get
// Mh reads a name text whose insertion point lies within 0.4 of a line's
// start, in x and in y)"; "...: the manhole name text "T7" is aligned there,
// its insertion point lies at 8.70,19.40: align it left at the manhole (Get Mh
// reads a name text at its insertion point)".
std::string nameTextOff(const std::string& where, const NameText& text, bool aligned, double off);

// Why "Update DWG" leaves the drawing as it is: the network address of the
// selected lines is not whole.
enum class AddressFault {
    NoAddress,     // no "MAA" group with items 1 to 6
    NoLineData,    // no "SEWER" group
    NumberOutside, // "MAA" item 1 outside 1..n
    NumberTwice,   // "MAA" item 1 of an earlier line too
    LinkOutside,   // "MAA" item 2 or 3 outside 0..n
    ReachedTwice,  // the main upstream links reach the line twice
    NotReached,    // no path reaches the line
};

// "Update DWG: sewer line 3 (MH1 - MH2): its MAA number 7 is not one of 1
// to 5; run Match again. The drawing is left unchanged."
std::string updateDwgStopped(AddressFault fault, const std::string& where, std::int64_t own,
                             std::int64_t lines);

// A line that a write-back leaves as it was, because it lacks the group
// `app`: "Data Reset: no SEWER data, the line is left as it was".
std::string lineSkipped(const std::string& command, const std::string& app);

// A line of the table whose drawing entity is gone (erased since "Get Data").
std::string entityGone(const std::string& command);

// A sewer line of the drawing that the line table does not hold (drawn
// since "Get Data"): the snapshot leaves it as it was.
std::string notInTable(const std::string& command);

// "Main": a density fold of a main line's copy left out, its divisor (own
// area plus the branch's area) being 0 or less; `group` is 1 or 2.
std::string densityNotFolded(int group, int branches);

// A sewer line without a "PACKAGE" group ends the package scan.
inline constexpr const char* kNoPackage = "Package scan stopped: a sewer line has no PACKAGE data";

} // namespace capture
