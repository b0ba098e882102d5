// Searches over the vertices and sides of a closed ring that cost the
// vertices and sides they find rather than all of them, for the bays and the
// inside point of a zone polygon (zone_polygon.h) of many vertices: the
// first vertex from a given one lying on the near side of either of two
// lines (the convex hulls of runs of vertices, halving down to each vertex,
// tell which runs lie wholly beyond both), and the sides crossing a
// horizontal line between two heights of vertices. Pure geometry.
#pragma once

#include "platform/cad/point.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace site {

// The points p with cx * p.x + cy * p.y <= limit: the near side of a line.
struct NearSide {
    double cx = 0.0;
    double cy = 0.0;
    double limit = 0.0;
};

class VertexRuns {
public:
    explicit VertexRuns(const std::vector<cad::Point>& ring);
    // The first k in [from, to) (at most the ring's size apart, indexes taken
    // round the ring) whose vertex lies on the near side of `first` or of
    // `second`, to within `slack`: every such vertex, and some lying farther
    // off by less than `slack`; `to` when none.
    std::size_t firstNear(std::size_t from, std::size_t to, const NearSide& first,
                          const NearSide& second, double slack) const;

private:
    struct Hull {
        std::size_t lower = 0, lowerEnd = 0; // in m_points, by x
        std::size_t upper = 0, upperEnd = 0;
    };
    double least(const Hull& h, double cx, double cy) const;
    std::optional<std::size_t> search(std::size_t node, std::size_t low, std::size_t high,
                                      std::size_t from, std::size_t to, const NearSide& first,
                                      const NearSide& second, double slack) const;

    std::size_t m_n = 0;
    std::size_t m_leaves = 1;
    std::vector<Hull> m_hulls; // per node of the tree over the vertices
    std::vector<cad::Point> m_points;
};

// The sides of closed loops by the heights of their vertices: the bands
// between consecutive heights and, for a horizontal line through a band,
// where the sides cross it in order along it. Each side is kept at the
// nodes of a tree over the bands that cover its heights, in the order
// along the lines through them (sides that do not cross keep their order
// across the bands they span), so that a line's crossings are merged from a
// few ordered runs.
class SideBands {
public:
    explicit SideBands(const std::vector<const std::vector<cad::Point>*>& loops);
    // The heights of the vertices, ascending, each once: band b lies
    // between heights(b) and heights(b + 1).
    const std::vector<double>& heights() const { return m_ys; }
    // The x of every side crossing the horizontal line at `y` strictly
    // inside band b, ascending: a.x + (y - a.y) (b.x - a.x) / (b.y - a.y)
    // for each side from a to b as its loop runs.
    void crossings(std::size_t band, double y, std::vector<double>& xs) const;

private:
    struct Side {
        cad::Point a;
        cad::Point b;
    };
    std::vector<double> m_ys;
    std::size_t m_leaves = 1;
    std::vector<std::size_t> m_first; // per node, into m_sides; then the end
    std::vector<Side> m_sides;
};
} // namespace site
