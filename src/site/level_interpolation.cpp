#include "site/level_interpolation.h"

#include "model/numtext.h"

#include <array>

namespace site {

namespace {

constexpr double kNear = 2;    // a spot closer than this decides its node
constexpr double kSingle = 10; // the one usable candidate must lie closer than this
constexpr int kSlots = 5;      // candidates kept per quadrant
constexpr int kDecimals = 2;   // the mean is rounded to hundredths

struct Candidate {
    Spot spot;
    double d = 0;
};

struct Quadrant {
    std::array<Candidate, kSlots> slots{};
    int used = 0;

    void offer(const Candidate& c)
    {
        if (used < kSlots) {
            slots[static_cast<std::size_t>(used++)] = c;
            return;
        }
        // The first farther slot gives way, not the farthest; the last slot
        // never does. Levels depend on this order of replacement.
        for (int k = 0; k < kSlots - 1; ++k) {
            Candidate& s = slots[static_cast<std::size_t>(k)];
            if (s.d > c.d) {
                s = c;
                return;
            }
        }
    }
};

// The quadrant of a spot at (dx, dy) from the node, 0..3; -1 on the node's
// negative x or negative y half-axis.
int quadrantOf(double dx, double dy)
{
    if (dx >= 0 && dy >= 0)
        return 0;
    if (dx < 0 && dy > 0)
        return 1;
    if (dx < 0 && dy < 0)
        return 2;
    if (dx > 0 && dy < 0)
        return 3;
    return -1;
}

} // namespace

NodeLevel interpolateLevel(const cad::Point& node, std::span<const Spot> spots)
{
    std::array<Quadrant, 4> quadrants{};
    for (const Spot& s : spots) {
        const double dx = s.x - node.x;
        const double dy = s.y - node.y;
        const double d = model::dist(node, cad::Point{s.x, s.y, 0});
        if (d < kNear && s.level != 0)
            return {NodeLevel::Rule::Near, s.level};
        const int q = quadrantOf(dx, dy);
        if (q >= 0)
            quadrants[static_cast<std::size_t>(q)].offer({s, d});
    }

    double w = 0;
    double wz = 0;
    int n = 0;
    const Candidate* usable = nullptr;
    for (const Quadrant& q : quadrants)
        for (int k = 0; k < q.used; ++k) {
            const Candidate& c = q.slots[static_cast<std::size_t>(k)];
            if (c.spot.level <= 0 || c.d <= 0)
                continue;
            w += 1 / (c.d * c.d);
            wz += c.spot.level / (c.d * c.d);
            ++n;
            usable = &c;
        }
    if (n >= 2)
        return {NodeLevel::Rule::Mean, model::roundTo(wz / w, kDecimals)};
    if (n == 1 && usable->d < kSingle)
        return {NodeLevel::Rule::Single, usable->spot.level};
    return {};
}

} // namespace site
