// Texts of the zone, area and package commands: log lines, status texts,
// message boxes and error-marker messages exactly as the user sees them, and
// the marker numbers they draw.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace site {

// "Region"
inline constexpr const char* kActiveDocument = "Active Document =";
inline constexpr const char* kRegionStart = "Region\r\nSet Area And Population to sewer";
inline constexpr const char* kClearRegionLayers = "Clear Region Layers";
inline constexpr const char* kSetPipeNoStatus = "Set Pipe No.";
inline constexpr const char* kSetPipeNumberLog = "Set Pipe Number ";
inline constexpr const char* kEditError = "Edit Error";
inline constexpr const char* kCheckPopLog = "Check Area & Pop Line";
inline constexpr const char* kCheckPopStatus = "Check Area&Pop Line";
inline constexpr const char* kCheckDensity = "Check Area & Density Line";
inline constexpr const char* kRegionDone = "Region...";
// What the closing check of a design names while the last "Region" (or "Set
// Area") stopped before its end.
inline constexpr const char* kRegionStopped =
    "Region did not finish: the zone values are those of before";
// A drawing failure stopped "Region" while it wrote the lines' values.
inline constexpr const char* kRegionStoppedWriting =
    "Region did not finish: the zone values of the lines may be partly written";
inline constexpr const char* kSetAreaStopped =
    "Set Area did not finish: the areas and densities of the lines may be partly written";

// "Analiz Regions dataPass 2": the status of a pass's region phase.
std::string analizStatus(int pass);
// The log entry of a pass's regions: the status text, a line break, the
// count of regions and how many of them are zones, the others being
// outlines: "7 Regions: 6 zones, 1 outline", "1 Regions: 1 zone".
std::string analizLog(int pass, std::size_t regions, std::size_t zones);
// The zone sides of a pass closing no zone: "pass 3: the zone lines on AREA
// and AREA-DENSITY close no zone".
std::string noZoneClosed(int pass);
// "3 from 7": region k (from 1) of n.
std::string regionOf(std::size_t k, std::size_t n);

// "Set Area"
inline constexpr const char* kSetAreaStart = "Set Area";
inline constexpr const char* kSetAreaDone = "Set Area...";
// What "Set Area" reads its polylines as ("1 polyline on SubArea is not
// read as area polygons: drawn in another plane than the drawing's; draw
// area polygons in plan (at 20.00,8.00)"), and what it advises for a mesh
// ("it is a mesh, a surface, not a curve; draw area polygons as closed
// polylines").
inline constexpr const char* kAreaPolygonsRead = "area polygons";
inline constexpr const char* kAreaPolygonAdvice = "draw area polygons as closed polylines";

// "Set Package"
inline constexpr const char* kSetPackageDone = "Set Package...";
// What "Set Package" reads from its layer, and what it advises for a mesh
// there ("it is a mesh, a surface, not a curve; draw packages as closed
// polylines").
inline constexpr const char* kPackagesRead = "packages and their names";
inline constexpr const char* kPackageAdvice = "draw packages as closed polylines";
// "Set Package data  " followed by the package name.
std::string setPackageStatus(const std::string& name);

// A kind of mistake of the drawing the zones stand on, as the closing check
// of a design counts it (zone_mistakes.h): one and several.
struct MistakeName {
    const char* one = nullptr;
    const char* several = nullptr;
};
inline constexpr MistakeName kDisagreeingTexts{"zone whose density texts disagree",
                                               "zones whose density texts disagree"};
inline constexpr MistakeName kDensityLowered{
    "density zone without a text lowering the densities of its lines",
    "density zones without a text lowering the densities of their lines"};
inline constexpr MistakeName kOutlineLines{"area outline holding sewer lines in no zone",
                                           "area outlines holding sewer lines in no zone"};

inline constexpr MistakeName kGroupMissing{
    "density zone without a text of a group the other zones have",
    "density zones without a text of a group the other zones have"};
inline constexpr MistakeName kTextsInNoZone{"density text in no density zone",
                                            "density texts in no density zone"};
inline constexpr MistakeName kNegativeDensity{"density text with a negative value",
                                              "density texts with a negative value"};
inline constexpr MistakeName kUnstorableDensity{"density text with a value too large to store",
                                                "density texts with values too large to store"};
inline constexpr MistakeName kLinesInNoZone{"sewer line in no area zone",
                                            "sewer lines in no area zone"};

// Error markers; those marking a mistake the zones stand on name it.
struct Marker {
    std::int32_t number;
    const char* text;
    MistakeName mistake = {};
};
inline constexpr Marker kMarkTextOnBoundary{
    10,
    "Line intersection (error #10)",
    {"zone line through a line-number text", "zone lines through line-number texts"}};
inline constexpr Marker kMarkNoPipe{
    11, "No Pipe in Zone (Error #11)", {"zone without a sewer line", "zones without a sewer line"}};
inline constexpr Marker kMarkOpenEnd{12,
                                     "Line intersection (error #12)",
                                     {"zone line with an open end", "zone lines with an open end"}};
// Marker 12 at a zone line whose open ends each lie on the middle of another
// line: those places are counted as marker 13's, not again.
inline constexpr Marker kMarkOpenEndOnMiddle{kMarkOpenEnd.number, kMarkOpenEnd.text};
// Each of two lines meeting off their joined ends draws it at the place
// where they meet; the place counts once.
inline constexpr Marker kMarkCrossing{
    13,
    "intersection error (error #13)",
    {"place where zone lines cross or one ends on the middle of another",
     "places where zone lines cross or one ends on the middle of another"}};
// A zone or area polygon whose lines have no length to share its area by.
inline constexpr Marker kMarkNoLength{
    14,
    "Zone line length = 0 (Error #14)",
    {"zone whose lines have no length", "zones whose lines have no length"}};
// A population text ("P1", "P2") in a density zone whose area rounds to 0.
inline constexpr Marker kMarkNoArea{
    15,
    "Population in zone of area 0 (Error #15)",
    {"population text in a zone of area 0", "population texts in zones of area 0"}};
inline constexpr Marker kMarkOverlap{21, "Intersect Polyline(Error #21)"};
inline constexpr Marker kMarkNewBlock{22, "New Area-block inserted #22"};
inline constexpr Marker kMarkDensity0{23, "Density=0   (#23)"};
inline constexpr Marker kMarkArea2{24, "Total Area2>Polyline.area   (#24)"};
inline constexpr Marker kMarkArea1{25, "Total Area1>Polyline.area   (#24)"};
inline constexpr Marker kMarkEditError{50, "Edit Error"};
inline constexpr Marker kMarkNoPackage{210, "Set PACKAGE Error (Error #210)"};

// A zone whose lines get no density, where it is (`where`, "density zone 3
// at 100.00,200.00"), how many lines and what to do: "density zone 3 at
// 100.00,200.00: its 47 lines get density 0: add a D1/D2/P1/P2 text inside
// it"; an area zone in no density zone "area zone 4 at ... lies in no
// density zone: its 12 lines get density 0: ...".
std::string zoneWithoutDensityText(const std::string& where, bool densityZone, std::int64_t lines);

// A density zone without a density text (`where`) of `area` m2 whose area
// lowers the densities of `lines` lines: "density zone 3 at 100.00,200.00
// has no D1/D2/P1/P2 text: its 3.00 ha count as density 0 in the densities
// of 4 lines: add a D1/D2/P1/P2 text inside it".
std::string densityLoweredBy(const std::string& where, double area, std::int64_t lines);

// An outline of the area pass at `at` (a point inside what is left of it)
// holding `zones` zones, whose lines lie in no zone: "area outline at
// 100.00,200.00 holds 3 zones: its 2 lines lie in no zone and keep their
// values: add a D1/D2/P1/P2 text inside it if it is a zone".
std::string outlineWithLines(const cad::Point& at, std::size_t zones, std::int64_t lines);

// A sub-zone too narrow to hold its zone block wholly (`where`, "sub-zone 8
// at 100.00,200.00"), `across` the room at the block's point, twice its
// distance to the nearest side: "sub-zone 8 at 100.00,200.00 is too narrow
// for its zone block (1.50 m across where it stands): the block reaches
// over its side, and its values reach its lines all the same".
std::string blockWithoutRoom(const std::string& where, double across);

// A zone boundary line for the log, drawn as `drawnAs` ("line", "side of a
// polyline", "arc", and "polyline" for a stretch of one between two of its
// points): "AREA line from 100.00,0.00 to 100.00,99.40", "arc on AREA from
// ... to ...", "polyline on AREA from ... to ...".
std::string boundaryWhere(const std::string& drawnAs, const std::string& layer, const cad::Point& s,
                          const cad::Point& e);
// The kind of a boundary line with its article: "an AREA line", "a DENSITY
// line", "a side of a polyline on AREA", "an arc on AREA".
std::string boundaryKind(const std::string& drawnAs, const std::string& layer);

// A side (`line`, boundaryWhere) set aside as a copy of `other`
// (boundaryKind), and how many `more` sides of the same entity were set
// aside: "AREA line from ... to ... is drawn twice, also as an AREA-DENSITY
// line: it is read once", "... (and 3 more of its sides)".
std::string drawnTwice(const std::string& line, const std::string& other, std::size_t more);

// Marker 10: a boundary line (`line`, boundaryWhere) through the middle of
// the sewer line numbered `number` whose line-number text stands at `at`:
// "AREA line from ... to ... runs through the middle of sewer line 12 at
// 100.00,200.00: a zone side must pass beside it, or that line takes no
// zone's share".
std::string throughLineMiddle(const std::string& line, const std::string& number,
                              const cad::Point& at);

// How two boundary lines meet off their joined ends.
enum class Meeting {
    Crossing,  // each passes through the other
    LineEnds,  // the line examined ends on the other's middle
    OtherEnds, // the other ends on its middle
};
// Marker 13: `line` meets `other` (boundaryKind) at `at`: "AREA line from
// ... to ... crosses an AREA-DENSITY line at 100.00,200.00: both are cut
// there, and the zones they bound end at the crossing", "... ends on the middle of an AREA line at
// ...: zone lines join only at their ends: split that line there", "... has the end of an AREA line
// on its middle at ...: zone lines join only at their ends: split it there".
std::string crossingWhere(const std::string& line, const std::string& other, const cad::Point& at,
                          Meeting meeting);

// Marker 12: an end of a boundary line that no other joins, and what it
// stops short of: the nearest boundary line within 5 (`other`, boundaryKind)
// and the point of it nearest to the end.
struct OpenEnd {
    cad::Point end;
    std::optional<double> gap; // none: no boundary line within 5
    std::string other;
    bool toEnd = false; // the nearest point is an end of `other`
    cad::Point at;
};
// "AREA line from ... to ...: its end at 100.00,99.40 lies 0.60 m from the
// end of an AREA line at 100.00,100.00: ends join only less than 0.5 apart
// in x and in y", "...: its end at ... lies on the middle of an AREA line:
// zone lines join only at their ends", "...: its end at ... joins no zone
// line"; the open ends one after another.
std::string openEndsWhere(const std::string& line, const std::vector<OpenEnd>& ends);

// A polyline of a zone layer of no length
// (`what`: "polyline on AREA at 100.00,200.00"): "polyline on AREA at
// 100.00,200.00 is not read as a zone side: draw zones with lines,
// polylines or arcs".
std::string notZoneSide(const std::string& what);

// What the zone layers hold that "Region" does not read, as
// cad::unreadEntities names it: "1 circle on AREA is not read as zone
// sides: draw zones with lines, polylines or arcs (at 100.00,200.00)",
// "2 texts on DENSITY are not read as density texts: write D1=, D2=, P1= or
// P2= and the value, or move them to another layer ("Zone A" at ...)".
inline constexpr const char* kZoneSidesRead = "zone sides";
inline constexpr const char* kZoneSidesOrTextsRead = "zone sides or density texts";
inline constexpr const char* kZoneCurveAdvice = "draw zones with lines, polylines or arcs";
inline constexpr const char* kZoneTextAdvice =
    "write density texts on DENSITY, and move other texts to another layer";
inline constexpr const char* kDensityTextsRead = "density texts";
// What "Set Area" reads the inserts of "Areablock" as.
inline constexpr const char* kZoneBlocksRead = "zone blocks";
inline constexpr const char* kNotDensityAdvice =
    "write D1=, D2=, P1= or P2= and the value, or move them to another layer";
// Where an entity lies, for the log after a report: "sewer line 2F at
// 100.00,200.00" (kind, handle, the point).
std::string entityWhere(const std::string& kind, const std::string& handle, const cad::Point& at);

// A density zone (`where`) without a text of `group` (1 or 2) that other
// density zones have: "density zone 3 at 100.00,200.00 has no D1 or P1
// text, though other density zones have one: its lines get density 1 of 0:
// add one inside it".
std::string groupMissingText(const std::string& where, int group);
// A density text no density zone read: "density text "D2=500" at
// 100.00,200.00 lies in no density zone, or across a zone line: it is not
// read: put it wholly inside its zone".
std::string textInNoZoneText(const std::string& text, const cad::Point& at);
// Sewer lines no area zone gave a share (`count`: "14 sewer lines in no
// area zone", `one` when there is one, `places`: " (the first at
// 100.00,200.00)"): "14 sewer lines in no area zone keep the areas and
// densities they had: draw the zones round them (the first at
// 100.00,200.00)".
std::string linesInNoZoneText(const std::string& count, bool one, const std::string& places);

} // namespace site
