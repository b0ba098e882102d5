// The share-out of a zone's areas and densities to its sewer lines: the lines
// are found through the line-number texts lying in the zone, each text giving
// the share to its own line; the zone's areas are shared in proportion to the
// lines' lengths, so that the shares of the lines add up to the zone's areas
// and populations. "Region" and "Set Area" both share this way.
#pragma once

#include "platform/cad/entity.h"
#include "site/line_numbers.h"
#include "site/zone_drawing.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace site {

// What a zone gives its lines.
struct ZoneShare {
    double s1 = 0.0; // area of population 1, m2
    double s2 = 0.0; // area of population 2, m2
    double w1 = 0.0; // weighted density of population 1, persons per hectare
    double w2 = 0.0;
    // "SEWER" item 6 (7) as persons (the line's own area x w1) rather than
    // the density w1.
    bool persons1 = false;
    bool persons2 = false;
    std::optional<double> zone; // "MAA" item 10: the zone number ("Region")
};

// The lines a zone shares to, each with the place of the text that names it.
struct ZoneLine {
    cad::Entity line;
    cad::Point at;
    double length = 0.0; // the line's length
};
struct ZoneLines {
    // Lines whose "SEWER" group has eight items or more, and those without
    // one, which take no share.
    std::vector<ZoneLine> lines;
    std::vector<ZoneLine> faulty;
    // Texts naming no line: the place and "TSEWER" item 3.
    std::vector<std::pair<cad::Point, double>> bare;
    double length = 0.0; // total length of `lines`
    bool pipes = false;  // a TEXT on the sewer layer lies in the zone
};

// The lines of the line-number texts among `texts` (those with a "TSEWER"
// group, which get colour 130; linesOfText), each line once in a run: a line
// in `shared` gets no second share, and the lines taken join it. The length
// of a line is its entity's length; the total counts only the lines that
// can take their share.
ZoneLines zoneLines(ZoneDrawing& z, const LineIndex& index, const std::vector<cad::Entity>& texts,
                    std::unordered_set<std::uint32_t>& shared);

// Writes the shares: "SEWER" items 4 and 5 := s1 (s2) / total length x the
// line's length / 10000 (hectares), items 6 and 7 := w1 (w2), or item 4 (5)
// x w1 (w2) as persons; "MAA" item 10 := the zone number when given (every
// line, the faulty ones too). Other items stay as read. A faulty line gets
// marker 50 at its text, and so does a line whose "MAA" group has fewer than
// eleven items (that group stays). Lines whose total length is 0 get
// nothing: marker 14 at `zonePoint`, followed in the log by `zoneWhere`
// (which zone that is). False when Esc stopped it.
[[nodiscard]] bool shareOut(ZoneDrawing& z, const ZoneLines& lines, const ZoneShare& share,
                            const cad::Point& zonePoint, const std::string& zoneWhere, EscKey esc);

} // namespace site
