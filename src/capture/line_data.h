// The extended-data groups of a sewer line as "Get Data" takes them into a
// row of the line table: "SEWER" (the line's own data), "asbilt" (its
// as-built copy), "MAA" (its network address) and "PACKAGE" (its contract
// package), with the ground levels and plan length from its end points.
// Pure: the caller fetches the groups from the drawing and reports faults.
#pragma once

#include "model/tables.h"
#include "platform/cad/point.h"
#include "platform/cad/xdata.h"

#include <cstdint>
#include <optional>
#include <string>

namespace capture {

// The text with its letters upper-cased, as every comparison of names and
// status letters in the capture takes it.
std::string upperText(std::string text);

// What keeps a group from being read: every item its reader takes must be
// there ("SEWER" items 1 to 15, "asbilt" items 1 to 15) and each item read
// as a number must hold a real or a text that is one (a number handed to a
// text item is fine).
struct GroupFault {
    enum class Kind { None, Missing, NotANumber };
    Kind kind = Kind::None;
    std::size_t item = 0; // NotANumber: the first such item
    std::string text;     // NotANumber: the text it holds
    explicit operator bool() const { return kind != Kind::None; }
};
GroupFault sewerFault(const cad::XData& group);
GroupFault asbuiltFault(const cad::XData& group);
inline bool sewerComplete(const cad::XData& group) { return !sewerFault(group); }

// The "SEWER" fields of `line` from a complete group and the line's start
// point s and end point e: From, To, Latral as texts; Qadd, Area1, Area2,
// Pop1, Pop2, Dia (mm), Slope, CoverMin (m), Slope2, InvUp (m) as singles;
// GrUp, GrDown the z of s and e; Length the plan distance rounded half to
// even to 0.01 m; InvDown = InvUp - Length x Slope; Status as stored (see
// statusAndSlope). DiaSel (item 13 rounded half to even; 0 or less, or
// above 10, gives 3) only when `withDiaSel`.
void readSewer(model::SewerLine& line, const cad::XData& group, const cad::Point& s,
               const cad::Point& e, bool withDiaSel);

// The as-built fields from a complete "asbilt" group; AbInvDown =
// AbInvUp - AbLength x AbSlope rounded half to even to 0.01 m.
void readAsbuilt(model::SewerLine& line, const cad::XData& group);

// Status upper-cased; then a slope above 0.6 or below 0 becomes 0 unless the
// status holds "E" or `keepSteep` (a water network, system type 3).
void statusAndSlope(model::SewerLine& line, bool keepSteep);

// "MAA": the line's own number (item 1 rounded, 0 when the group or the
// item is missing) and its run text (item 8; empty when missing).
// `complete` is false when the group is there but lacks item 8.
struct Address {
    std::int32_t own = 0;
    std::string run;
    bool complete = true;
};
Address readAddress(const std::optional<cad::XData>& group);

// "PACKAGE" item 1 exactly as stored; none when the line carries no
// "PACKAGE" group or the group has no item 1.
std::optional<std::string> packageName(const std::optional<cad::XData>& group);

// The package number of a package name: its leading number rounded half
// to even, 0 for a name that does not start with a number.
std::int32_t packageNumber(const std::string& name);

} // namespace capture
