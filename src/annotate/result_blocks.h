// The result blocks written at the lines and manholes: the texts of the
// pipe block "SW-Out" and of the manhole block "MH-out" by attribute tag,
// the rotation that keeps them readable along the line, and the default
// definitions made for a drawing that lacks them. Pure but for defining.
#pragma once

#include "annotate/block_inserts.h"
#include "model/tables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cad {
class Document;
}

namespace annotate {

inline constexpr const char* kPipeBlock = "SW-Out";
inline constexpr const char* kStartManholeBlock = "MH-out";
inline constexpr const char* kEndManholeBlock = "MH-OUT";

// The rotation in radians of the blocks of a line from s to e: its
// direction in degrees (model::LineAng), less 180 between 90 and 360 and
// again between -90 and -85, times 3.14 / 180 (the factor is part of the
// drawings already written).
[[nodiscard]] double blockRotation(const cad::Point& s, const cad::Point& e);

// The tags of the pipe block's texts.
inline constexpr std::string_view kPipeTags[] = {"DIA",   "SLOPE",   "LEN", "QD", "QM",
                                                 "AREA2", "TAREA2",  "P1",  "P2", "PT2",
                                                 "PT1",   "LATERAL", "PROF"};

// The text of tag kPipeTags[k] of the pipe block of line i: "D=", "S="
// (per mille), "L=", "QD=", "QM=", "A=", "AT=", "P1=", "P2=", "PT1=" (tag
// PT2), "D2=" (tag PT1), the lateral name and "PRF=" with the sheet number
// of the line.
[[nodiscard]] std::string pipeText(const model::Tables& t, std::int32_t i, std::size_t k);

// The tags of the manhole block's texts.
inline constexpr std::string_view kManholeTags[] = {"MANHOLE", "INV", "GR", "DEPTH"};

// The text of tag kManholeTags[k] of the manhole block at the start (or,
// for an outlet, the end) of line l: "M=" with the manhole name as stored,
// "I=", "G=" and "H=" with the levels rounded to hundredths.
[[nodiscard]] std::string manholeText(const model::SewerLine& l, bool atEnd, std::size_t k);

// Makes the default definition of the pipe block and of the manhole block
// where the drawing lacks it (either name of the manhole block counts);
// a definition the drawing holds is left as the user made it.
void defineResultBlocks(cad::Document& doc);

} // namespace annotate
