// The pairs of straight segments that may meet, and the points that may lie
// on a segment, found cell by cell of a grid of the segments
// (segment_grid.h): in a cell, two segments crossing it from side to side
// meet only where their ends on its border alternate round it, which
// sorting those ends tells; a segment ending in the cell is paired with
// every other there; and a cell where many segments end, or many segments
// and points lie, is split into four. So sides drawn close beside one
// another for long stretches (the spikes of a star, the teeth of a comb)
// are not paired all along their length, nor with every end near them.
#pragma once

#include "platform/cad/geometry/shapes.h"
#include "platform/cad/geometry/stop.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace cad::geom {

using SegmentPair = std::pair<std::uint32_t, std::uint32_t>;

// Every pair (i < j) of the segments that come within `reach` of each other
// in x and in y, and some that do not; ascending, each once. Callers test
// the pairs exactly. `stop` is asked cell by cell (stop.h).
std::vector<SegmentPair> meetingPairs(const std::vector<Segment>& segments, double reach,
                                      const Stop& stop = {});

// Every pair (segment i, point j) of a point lying within `reach` of the
// segment in x and in y, and some others; ascending, each once.
std::vector<SegmentPair> segmentsNearPoints(const std::vector<Segment>& segments,
                                            const std::vector<Point>& points, double reach,
                                            const Stop& stop = {});

} // namespace cad::geom
