// Texts of the zone, area and package commands: log lines, status texts,
// message boxes and error-marker messages exactly as the user sees them, and
// the marker numbers they draw.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <string>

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

// "Analiz Regions dataPass 2": the status of a pass's region phase.
std::string analizStatus(int pass);
// The log entry of a pass's regions: the status text, a line break, the
// count of regions and how many of them are zones, the others being
// outlines: "7 Regions: 6 zones, 1 outline", "1 Regions: 1 zone".
std::string analizLog(int pass, std::size_t regions, std::size_t zones);
// "3 from 7": region k (from 1) of n.
std::string regionOf(std::size_t k, std::size_t n);

// "Set Area"
inline constexpr const char* kSetAreaStart = "Set Area";
inline constexpr const char* kSetAreaDone = "Set Area...";

// "Set Package"
inline constexpr const char* kSetPackageDone = "Set Package...";
// "Set Package data  " followed by the package name.
std::string setPackageStatus(const std::string& name);

// Error markers.
struct Marker {
    std::int32_t number;
    const char* text;
};
inline constexpr Marker kMarkTextOnBoundary{10, "Line intersection (error #10)"};
inline constexpr Marker kMarkNoPipe{11, "No Pipe in Zone (Error #11)"};
inline constexpr Marker kMarkOpenEnd{12, "Line intersection (error #12)"};
inline constexpr Marker kMarkCrossing{13, "intersection error (error #13)"};
// A zone or area polygon whose lines have no length to share its area by.
inline constexpr Marker kMarkNoLength{14, "Zone line length = 0 (Error #14)"};
// A population text ("P1", "P2") in a density zone whose area rounds to 0.
inline constexpr Marker kMarkNoArea{15, "Population in zone of area 0 (Error #15)"};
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

// An outline of the area pass at `at` (a point inside what is left of it)
// holding `zones` zones, whose lines lie in no zone: "area outline at
// 100.00,200.00 holds 3 zones: its 2 lines lie in no zone and keep their
// values: add a D1/D2/P1/P2 text inside it if it is a zone".
std::string outlineWithLines(const cad::Point& at, std::size_t zones, std::int64_t lines);

// Where an entity lies, for the log after a report: "sewer line 2F at
// 100.00,200.00" (kind, handle, the point).
std::string entityWhere(const std::string& kind, const std::string& handle, const cad::Point& at);

} // namespace site
