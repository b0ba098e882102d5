// The pipes of a generated town by the squares of 100 m they pass through,
// so that a new pipe can be kept clear of the others (a drawing with exactly
// the crossings it was given) and the pairs of pipes that meet away from a
// shared end can be counted, each test looking at the pipes nearby only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bench {

struct PipeSegment {
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
};

namespace pipes {

inline double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

// Distance from (px, py) to the segment s.
inline double distanceTo(const PipeSegment& s, double px, double py)
{
    const double dx = s.bx - s.ax;
    const double dy = s.by - s.ay;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(s.ax + t * dx - px, s.ay + t * dy - py);
}

inline bool intersect(const PipeSegment& p, const PipeSegment& q)
{
    const double d1 = cross(p.bx - p.ax, p.by - p.ay, q.ax - p.ax, q.ay - p.ay);
    const double d2 = cross(p.bx - p.ax, p.by - p.ay, q.bx - p.ax, q.by - p.ay);
    const double d3 = cross(q.bx - q.ax, q.by - q.ay, p.ax - q.ax, p.ay - q.ay);
    const double d4 = cross(q.bx - q.ax, q.by - q.ay, p.bx - q.ax, p.by - q.ay);
    return d1 * d2 <= 0 && d3 * d4 <= 0;
}

// The shortest distance between two segments.
inline double distance(const PipeSegment& p, const PipeSegment& q)
{
    if (intersect(p, q))
        return 0;
    return std::min({distanceTo(q, p.ax, p.ay), distanceTo(q, p.bx, p.by),
                     distanceTo(p, q.ax, q.ay), distanceTo(p, q.bx, q.by)});
}

inline bool sharesEnd(const PipeSegment& p, const PipeSegment& q)
{
    const auto same = [](double x1, double y1, double x2, double y2) {
        return x1 == x2 && y1 == y2;
    };
    return same(p.ax, p.ay, q.ax, q.ay) || same(p.ax, p.ay, q.bx, q.by)
           || same(p.bx, p.by, q.ax, q.ay) || same(p.bx, p.by, q.bx, q.by);
}

} // namespace pipes

class PipeGrid {
public:
    static constexpr double kCell = 100; // m

    void add(const PipeSegment& s)
    {
        const auto id = static_cast<std::uint32_t>(m_segments.size());
        m_segments.push_back(s);
        forCells(s, 0, [&](std::int64_t key) { m_cells[key].push_back(id); });
    }

    // Whether `s` keeps `clearance` from every pipe but those it shares an
    // end with and the pipe `except` (an index of add order, -1 none).
    bool clear(const PipeSegment& s, double clearance, std::int64_t except = -1) const
    {
        bool ok = true;
        forCells(s, clearance, [&](std::int64_t key) {
            const auto it = m_cells.find(key);
            if (!ok || it == m_cells.end())
                return;
            for (const std::uint32_t id : it->second) {
                const PipeSegment& o = m_segments[id];
                if (static_cast<std::int64_t>(id) == except || pipes::sharesEnd(s, o))
                    continue;
                if (pipes::distance(s, o) < clearance) {
                    ok = false;
                    return;
                }
            }
        });
        return ok;
    }

    // The pairs of pipes that meet (cross or touch) other than at an end
    // they share.
    std::int64_t crossings() const
    {
        std::int64_t n = 0;
        for (std::uint32_t id = 0; id < m_segments.size(); ++id) {
            const PipeSegment& s = m_segments[id];
            std::vector<std::uint32_t> seen;
            forCells(s, 0, [&](std::int64_t key) {
                for (const std::uint32_t other : m_cells.at(key))
                    if (other > id && std::find(seen.begin(), seen.end(), other) == seen.end()) {
                        seen.push_back(other);
                        const PipeSegment& o = m_segments[other];
                        if (!pipes::sharesEnd(s, o) && pipes::intersect(s, o))
                            ++n;
                    }
            });
        }
        return n;
    }

private:
    template <typename F> static void forCells(const PipeSegment& s, double margin, F f)
    {
        const auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
        const std::int64_t x0 = cell(std::min(s.ax, s.bx) - margin);
        const std::int64_t x1 = cell(std::max(s.ax, s.bx) + margin);
        const std::int64_t y0 = cell(std::min(s.ay, s.by) - margin);
        const std::int64_t y1 = cell(std::max(s.ay, s.by) + margin);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                f(x * 1000003 + y);
    }

    std::vector<PipeSegment> m_segments;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> m_cells;
};

} // namespace bench
