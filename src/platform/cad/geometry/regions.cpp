#include "platform/cad/geometry/regions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace cad::geom {

namespace {

// The lines as a plane graph. Half-edge 2e runs along edge e as drawn, 2e + 1
// against it; the faces of the graph are traced with each face on the left
// of its half-edges, so bounded faces run counter-clockwise and the outside
// of each connected part clockwise.
struct Graph {
    std::vector<Point> nodes;
    std::vector<int> from; // per edge
    std::vector<int> to;
    std::vector<std::size_t> curve;
};

int origin(const Graph& g, int h) { return h % 2 == 0 ? g.from[h / 2] : g.to[h / 2]; }

int target(const Graph& g, int h) { return origin(g, h ^ 1); }

Graph buildGraph(const std::vector<Segment>& lines)
{
    // The ends numbered by where they first come, the ends of equal x and y
    // as one: sorted by place, each takes the number of the first of its
    // place.
    const std::size_t ends = 2 * lines.size();
    const auto endAt = [&](std::size_t k) -> const Point& {
        return k % 2 == 0 ? lines[k / 2].a : lines[k / 2].b;
    };
    std::vector<std::uint32_t> order(ends);
    std::iota(order.begin(), order.end(), 0U);
    // Merge sorting: the ends of an outline walked round in order are the
    // input a partitioning sort handles worst.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t p, std::uint32_t q) {
        const Point& a = endAt(p);
        const Point& b = endAt(q);
        if (a.x != b.x)
            return a.x < b.x;
        if (a.y != b.y)
            return a.y < b.y;
        return p < q;
    });
    std::vector<std::uint32_t> firstOf(ends); // the first end of each end's place
    for (std::size_t k = 0; k < ends; ++k) {
        const bool same = k > 0 && endAt(order[k]).x == endAt(order[k - 1]).x
                          && endAt(order[k]).y == endAt(order[k - 1]).y;
        firstOf[order[k]] = same ? firstOf[order[k - 1]] : order[k];
    }
    Graph g;
    std::vector<int> nodeOf(ends, -1);
    const auto node = [&](std::size_t k) {
        int& n = nodeOf[firstOf[k]];
        if (n < 0) {
            n = static_cast<int>(g.nodes.size());
            g.nodes.push_back(endAt(firstOf[k]));
        }
        return n;
    };
    std::vector<int> u(lines.size());
    std::vector<int> v(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        u[i] = node(2 * i);
        v[i] = node(2 * i + 1);
    }
    // Of the lines joining the same two nodes, the first: the lines by their
    // nodes (the lower first, both in one key), then by number.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byEnds(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [low, high] = std::minmax(u[i], v[i]);
        byEnds[i] = {(static_cast<std::uint64_t>(low) << 32) | static_cast<std::uint32_t>(high),
                     static_cast<std::uint32_t>(i)};
    }
    std::sort(byEnds.begin(), byEnds.end());
    std::vector<bool> first(lines.size(), false);
    for (std::size_t k = 0; k < byEnds.size(); ++k)
        first[byEnds[k].second] = k == 0 || byEnds[k].first != byEnds[k - 1].first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (u[i] == v[i] || !first[i])
            continue;
        g.from.push_back(u[i]);
        g.to.push_back(v[i]);
        g.curve.push_back(i);
    }
    return g;
}

// Face cycles of the graph: faceOf per half-edge, and the half-edges of each
// cycle in walking order. Only edges with keep[e] take part.
struct Faces {
    std::vector<int> faceOf;
    std::vector<std::vector<int>> cycles;
};

Faces traceFaces(const Graph& g, const std::vector<bool>& keep, StopAsk& stopped)
{
    const int halfCount = static_cast<int>(g.from.size()) * 2;
    std::vector<std::vector<int>> out(g.nodes.size());
    for (int h = 0; h < halfCount; ++h)
        if (keep[h / 2])
            out[origin(g, h)].push_back(h);
    std::vector<int> slot(halfCount, -1);
    for (auto& list : out) {
        if (stopped())
            return {};
        std::vector<double> angle(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Point& a = g.nodes[origin(g, list[k])];
            const Point& b = g.nodes[target(g, list[k])];
            angle[k] = std::atan2(b.y - a.y, b.x - a.x);
        }
        std::vector<std::size_t> order(list.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return angle[x] < angle[y]; });
        std::vector<int> sorted;
        for (std::size_t k : order)
            sorted.push_back(list[k]);
        list = sorted;
        for (std::size_t k = 0; k < list.size(); ++k)
            slot[list[k]] = static_cast<int>(k);
    }
    Faces f;
    f.faceOf.assign(halfCount, -1);
    for (int start = 0; start < halfCount; ++start) {
        if (!keep[start / 2] || f.faceOf[start] >= 0)
            continue;
        if (stopped())
            return {};
        const int face = static_cast<int>(f.cycles.size());
        f.cycles.emplace_back();
        // Each half-edge belongs to exactly one cycle, so a walk ends within
        // halfCount steps.
        for (int h = start, steps = 0; f.faceOf[h] < 0 && steps < halfCount; ++steps) {
            f.faceOf[h] = face;
            f.cycles.back().push_back(h);
            const auto& around = out[target(g, h)];
            const int twinSlot = slot[h ^ 1];
            h = around[(twinSlot + around.size() - 1) % around.size()];
        }
    }
    return f;
}

double signedArea(const std::vector<Point>& loop)
{
    if (loop.size() < 3)
        return 0.0;
    const Point& o = loop[0];
    double twice = 0.0;
    for (std::size_t i = 1; i + 1 < loop.size(); ++i)
        twice +=
            (loop[i].x - o.x) * (loop[i + 1].y - o.y) - (loop[i + 1].x - o.x) * (loop[i].y - o.y);
    return twice / 2.0;
}

// Order key of a half-edge: its line's index, the drawn direction first.
std::size_t key(const Graph& g, int h)
{
    return g.curve[h / 2] * 2 + static_cast<std::size_t>(h % 2);
}

// The region of a cycle, started at its half-edge of lowest key.
Region regionOf(const Graph& g, const std::vector<int>& cycle)
{
    const auto first = std::min_element(cycle.begin(), cycle.end(),
                                        [&](int x, int y) { return key(g, x) < key(g, y); });
    Region r;
    const std::size_t n = cycle.size();
    const std::size_t at = static_cast<std::size_t>(first - cycle.begin());
    for (std::size_t k = 0; k < n; ++k) {
        const int h = cycle[(at + k) % n];
        r.loop.push_back(g.nodes[origin(g, h)]);
        r.curves.push_back(g.curve[h / 2]);
    }
    return r;
}

// The outer outline: the clockwise outside cycle walked backwards.
Region outlineOf(const Graph& g, const std::vector<int>& cycle)
{
    std::vector<int> reversed;
    for (auto it = cycle.rbegin(); it != cycle.rend(); ++it)
        reversed.push_back(*it ^ 1);
    return regionOf(g, reversed);
}

// Lines that close no loop: repeatedly those with an end that no other line
// shares.
std::vector<bool> withoutDanglingLines(const Graph& g)
{
    std::vector<bool> keep(g.from.size(), true);
    std::vector<std::vector<int>> at(g.nodes.size());
    for (std::size_t e = 0; e < g.from.size(); ++e) {
        at[g.from[e]].push_back(static_cast<int>(e));
        at[g.to[e]].push_back(static_cast<int>(e));
    }
    std::vector<std::size_t> degree(g.nodes.size());
    std::vector<int> loose;
    for (std::size_t n = 0; n < g.nodes.size(); ++n) {
        degree[n] = at[n].size();
        if (degree[n] == 1)
            loose.push_back(static_cast<int>(n));
    }
    while (!loose.empty()) {
        const int n = loose.back();
        loose.pop_back();
        for (int e : at[n]) {
            if (!keep[e])
                continue;
            keep[e] = false;
            for (int end : {g.from[e], g.to[e]})
                if (--degree[end] == 1)
                    loose.push_back(end);
        }
    }
    return keep;
}

int findRoot(std::vector<int>& parent, int x)
{
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

} // namespace

std::optional<std::vector<Region>> makeRegions(const std::vector<Segment>& lines,
                                               const Stop& stop)
{
    StopAsk stopped(stop);
    const Graph g = buildGraph(lines);
    if (stop && stop())
        return std::nullopt;
    const std::vector<bool> keep = withoutDanglingLines(g);
    const Faces faces = traceFaces(g, keep, stopped);
    if (stopped())
        return std::nullopt;

    std::vector<int> parent(g.nodes.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t e = 0; e < keep.size(); ++e)
        if (keep[e])
            parent[findRoot(parent, g.from[e])] = findRoot(parent, g.to[e]);

    struct Group {
        std::size_t firstKey = 0;
        std::vector<std::pair<std::size_t, Region>> faces; // order key of the face, region
        std::vector<int> outside;
    };
    std::map<int, Group> groups;
    for (const auto& cycle : faces.cycles) {
        if (stopped())
            return std::nullopt;
        const int root = findRoot(parent, origin(g, cycle.front()));
        Group& group = groups.try_emplace(root, Group{2 * lines.size(), {}, {}}).first->second;
        std::size_t lowest = key(g, cycle.front());
        for (int h : cycle)
            lowest = std::min(lowest, key(g, h));
        group.firstKey = std::min(group.firstKey, lowest);
        Region region = regionOf(g, cycle);
        const double area = signedArea(region.loop);
        if (area > 0.0)
            group.faces.emplace_back(lowest, std::move(region));
        else if (area < 0.0)
            group.outside = cycle;
    }

    std::vector<Group*> ordered;
    for (auto& [root, group] : groups)
        if (!group.faces.empty())
            ordered.push_back(&group);
    if (ordered.empty())
        return std::nullopt;
    std::sort(ordered.begin(), ordered.end(),
              [](const Group* x, const Group* y) { return x->firstKey < y->firstKey; });

    std::vector<Region> regions;
    for (Group* group : ordered) {
        std::sort(group->faces.begin(), group->faces.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        if (group->faces.size() > 1 && !group->outside.empty())
            regions.push_back(outlineOf(g, group->outside));
        for (auto& face : group->faces)
            regions.push_back(std::move(face.second));
    }
    return regions;
}

double regionArea(const Region& region) { return std::fabs(signedArea(region.loop)); }

std::vector<Segment> explode(const Region& region)
{
    std::unordered_map<std::size_t, int> uses;
    for (std::size_t c : region.curves)
        ++uses[c];
    std::vector<Segment> out;
    const std::size_t n = region.loop.size();
    for (std::size_t i = 0; i < n; ++i)
        if (uses[region.curves[i]] == 1)
            out.push_back({region.loop[i], region.loop[(i + 1) % n]});
    return out;
}

double polylineArea(const Polyline& pl)
{
    const auto& v = pl.vertices;
    if (v.size() < 2)
        return 0.0;
    const Point& o = v[0].p;
    double twice = 0.0;
    double arcs = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point& a = v[i].p;
        const Point& b = v[(i + 1) % v.size()].p;
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
        const bool closingSpan = i + 1 == v.size();
        if (v[i].bulge == 0.0 || (closingSpan && !pl.closed))
            continue;
        // Circular segment between the chord and the arc: r^2 (theta - sin theta) / 2,
        // on the right of the chord for a positive (counter-clockwise) bulge.
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        const double sweep = 4.0 * std::atan(std::fabs(v[i].bulge));
        const double radius =
            chord * (1.0 + v[i].bulge * v[i].bulge) / (4.0 * std::fabs(v[i].bulge));
        const double segment = radius * radius * (sweep - std::sin(sweep)) / 2.0;
        arcs += v[i].bulge > 0.0 ? segment : -segment;
    }
    return std::fabs(twice / 2.0 + arcs);
}

} // namespace cad::geom
