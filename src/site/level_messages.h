// Texts of the ground-level commands: log lines, status texts, the closing
// message of "Elv-set" and the error-marker messages, exactly as the user
// sees them, and the marker numbers "Gelv" draws.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace site {

// "Gelv"
inline constexpr const char* kGelvHelp =
    "Set Ground elevation From Gelv Text \r\n"
    "Gelv Text is a text in `Gelv` Layer that inserted end of each sewer Line ";
inline constexpr const char* kSetGelvStatus = "Set GELV [Esc=Cancel]";
inline constexpr const char* kCheckGelvStatus = "Check GELV";
inline constexpr const char* kGelvDone = "Gelv...";
// A "Gelv" stopped before its end, as the closing check of a design names it
// until one runs to its end.
inline constexpr const char* kGelvStopped =
    "Gelv did not finish: the ground levels of the lines may be partly read";
// How the log names the texts the level commands read and the commands.
inline constexpr const char* kLevelTextName = "level text";
inline constexpr const char* kSpotTextName = "spot level text";
inline constexpr const char* kGelvCommand = "Gelv";
inline constexpr const char* kLevelTextsRead = "level texts";
inline constexpr const char* kSpotLevelsRead = "spot levels";
inline constexpr const char* kElvSetCommand = "Elv-set";

// Marker 5 at a line end without ground level; 51 at the start of a line
// whose ground rises by more than 0.1 m per m along it; 151 at the start of a
// line whose ground slope is 0.5 m per m or more either way.
constexpr std::int32_t kMarkNoLevel = 5;
constexpr std::int32_t kMarkRisingGround = 51;
constexpr std::int32_t kMarkSteepGround = 151;
inline constexpr const char* kNoLevel = "Error Gr.El.=0 (Error #5)";
inline constexpr const char* kRisingGround = "Error Gr.Slope <-.1 (error #51)";
inline constexpr const char* kSteepGround = "Gr.Slope <-.1";
inline constexpr const char* kZeroLength = "Gr.Slope not checked: the line has no length in plan";

// A line end at a place without a level: the line as the log names it
// ("sewer line 67 (SA03 - SA04)") and whether it is the line's start.
struct LineEndName {
    std::string line;
    bool start = false;
};
// Why the line ends of a place have no level.
struct NoLevelCause {
    enum class Kind {
        NoText,      // no level text stands there
        NotALevel,   // the text there is no number, or reads 0: `text` as drawn
        Disagree,    // the texts there give levels more than 5 mm apart
        TextOff,     // a level text stands near, too far off to serve: `text` at `at`
        Aligned,     // a level text is aligned there, its insertion point at `at` lies off
        RunsOn,      // no text stands there, of a level or a manhole name, and one line
                     // runs straight on from the other: one pipe drawn in two pieces
        OnNameLayer, // no level text stands there; a text on the manhole-name layer that
                     // reads as a level does (model::readsAsLevel): `text` at `at`
    };
    Kind kind = Kind::NoText;
    std::string text;
    cad::Point at{};
    double off = 0;         // TextOff: how far the text stands off, in x or in y
    std::string other = {}; // Disagree: the text farthest from `text` in level
};
// What stands at a place without a level, as the marker names it after the
// place and the closing check of a design after the line end: "its level
// text "6O.71" is no level", "its level texts "64.10" and "61.10"
// disagree", "the level text "64.86" at 512300.15,4307000.00 stands 0.15 m
// off", "the level text "64.86" is aligned there, its insertion point lies at
// 512297.00,4306999.25", "the text "64.86" at 512300.05,4306999.95 reads as
// a level and stands on layer MH-TEXT", "no level text there, nor a manhole
// name text, the two lines meeting there running straight on"; empty where
// no text stands there.
std::string noLevelWhy(const NoLevelCause& cause);
// What marker 5 says after its text, once for the place where the level is
// missing: "no level text at 512300.00,4307000.00 for the end of sewer line
// 67 (SA03 - SA04) and the start of sewer line 68 (SA04 - SA05): put a GELV
// text there"; "no level at ... for ...: its level text "6O.71" is no level:
// write the level there in figures"; "no level at ... for ...: its level
// texts "64.10" and "61.10" disagree: erase the wrong one"; "no level at ...
// for ...: the level text "64.86" at 512300.15,4307000.00 stands 0.15 m off:
// move it there (Gelv reads a level text whose insertion point lies within
// 0.1 of a line's end and 0.2 of its start, in x and in y)"; "no level text
// at ... for ...: the text "64.86" at ... reads as a level and stands on
// layer MH-TEXT: if it is the level there, put it on layer GELV (Gelv reads
// level texts on GELV)"; "no level at ... for ...: the level text
// "64.86" is aligned there, its insertion point lies at 512297.00,4306999.25:
// align it left at the line end (Gelv reads a level text at its insertion
// point)"; "no level text at ... for ...: these two lines meet there running
// straight on, and no manhole name text stands there either: if they are one
// pipe drawn in two pieces, join them into one line; if a manhole stands
// there, put a GELV text there". The cause reads as noLevelWhy gives it.
std::string noLevelWhere(const cad::Point& at, const std::vector<LineEndName>& ends,
                         const NoLevelCause& cause);

// Level texts at one line end agree when their levels lie this close (m):
// "Elv-set" writes a level unrounded and to two decimals at one point.
inline constexpr double kLevelsAgree = 0.005;
// A level text as the log names it: its string as drawn and its place.
struct NamedText {
    std::string text;
    cad::Point at;
};
// Two level texts at one line end whose levels lie more than 5 mm apart:
// "level texts "64.10" at 10.05,-0.05 and "61.10" at 10.00,0.08 disagree by
// 3 m: Gelv took neither".
std::string levelsDisagree(const NamedText& a, const NamedText& b, double apart);

// Which end of a line lacks its level, when one does.
enum class MissingLevel { None, AtStart, AtEnd };
// What a slope marker says after its text: the line (`where`), its ground
// slope (shown beyond `limit`, model::numTextBeyond) and, when one end has no
// level, that the slope comes from it: "sewer line 22 (A1 - A2) at
// 100.00,20.00: ground slope 1.27 (no level at its end)".
std::string groundSlopeWhere(const std::string& where, double slope, double limit,
                             MissingLevel missing);

// "Elv-set"
inline constexpr const char* kElvSetLog =
    "Ground Elevation Set to `Gelv` layer from  code in `elevation` layer with interpolation";
inline constexpr const char* kClearGelvStatus = "Clear GELV Layer [Esc=Cancel]";
inline constexpr const char* kSetGlvTextStatus = "SEt Glv Text";
inline constexpr const char* kElvSetDone = "Elv set...";

// The closing message: "Total =12", "Gelv0 =5", "Find Gelv =4" on three lines.
std::string elvSetCounts(std::int64_t total, std::int64_t noLevel, std::int64_t found);

} // namespace site
