// The ground level of a node from the spot elevations around it, by the
// quadrant rule: a spot closer than 2 drawing units gives its level;
// otherwise up to five spots per quadrant around the node are kept as
// candidates and, with two or more of them usable (level above 0), their
// inverse-distance-squared mean, rounded to hundredths, is the level; a
// single usable candidate closer than 10 units gives its own level.
#pragma once

#include "platform/cad/point.h"

#include <span>

namespace site {

// A spot elevation: its place in plan and its level (m).
struct Spot {
    double x = 0;
    double y = 0;
    double level = 0;
};

struct NodeLevel {
    enum class Rule {
        None,   // no level: no spot, or no usable candidate near enough
        Near,   // a spot closer than 2 units, its level as it is
        Mean,   // the weighted mean of two or more candidates, to hundredths
        Single, // the one usable candidate, closer than 10 units, its level as it is
    };
    Rule rule = Rule::None;
    double level = 0; // m; 0 with Rule::None
};

// The level of the node at (node.x, node.y) from `spots`, the spot
// elevations of its search window in the drawing's order.
//
// Spots are taken in order. The first one closer than 2 units (plan
// distance) whose level is not 0 decides (Near). Every other spot becomes a
// candidate of its quadrant (dx = spot - node: 1 dx >= 0 and dy >= 0, 2 dx <
// 0 and dy > 0, 3 dx < 0 and dy < 0, 4 dx > 0 and dy < 0; a spot on the
// node's negative x or negative y half-axis belongs to none and is left
// out): it takes the quadrant's next free slot of five; when all five are
// taken it replaces the first of slots 1 to 4 that lies farther from the
// node than it does, or is left out. Candidates with a level above 0 and a
// distance above 0 are usable, each weighted by 1 / distance squared.
[[nodiscard]] NodeLevel interpolateLevel(const cad::Point& node, std::span<const Spot> spots);

} // namespace site
