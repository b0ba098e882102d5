// Generated sewer trees for the benchmarks: a trunk with a lateral entering
// at every trunk manhole and a sub-lateral entering at every lateral manhole,
// each branch named, put into the line tables numbered in shuffled order as a
// drawing gives them, with the project settings the network check needs.
#pragma once

#include "model/rows.h"
#include "model/state.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace bench {

struct Segment {
    double x1, y1, x2, y2;
    std::string from, to, latral;
};

// Branches of `side` lines each: `side` trunk lines, one lateral per trunk
// manhole, one sub-lateral per lateral manhole above the trunk.
inline std::vector<Segment> herringbone(int side)
{
    constexpr double kStep = 30.0; // m between manholes
    const double trunkStep = (side + 1) * kStep;
    auto name = [](const std::string& branch, int k) { return branch + "-" + std::to_string(k); };
    std::vector<Segment> out;
    for (int k = 0; k < side; ++k) {
        const double x = k * trunkStep;
        out.push_back({x, 0, x + trunkStep, 0, name("T", k), name("T", k + 1), "T"});
        const std::string lateral = "L" + std::to_string(k);
        for (int m = 0; m < side; ++m) {
            const std::string lower = m == 0 ? name("T", k) : name(lateral, m);
            out.push_back({x, (m + 1) * kStep, x, m * kStep, name(lateral, m + 1), lower, lateral});
            if (m == 0)
                continue;
            const std::string sub = "S" + std::to_string(k) + "-" + std::to_string(m);
            for (int s = 0; s < side; ++s) {
                const std::string below = s == 0 ? name(lateral, m) : name(sub, s);
                out.push_back({x + (s + 1) * kStep, m * kStep, x + s * kStep, m * kStep,
                               name(sub, s + 1), below, sub});
            }
        }
    }
    return out;
}

// The segments in the shuffled order in which a drawing gives them (the
// same order for the same seed).
inline std::vector<Segment> shuffled(std::vector<Segment> segs, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    std::shuffle(segs.begin(), segs.end(), rng);
    return segs;
}

inline void fill(model::State& st, const std::vector<Segment>& segs)
{
    std::vector<std::size_t> order(segs.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(7);
    std::shuffle(order.begin(), order.end(), rng);
    model::Tables& t = st.tables;
    const auto n = static_cast<std::int32_t>(segs.size());
    model::sizeForCapture(t, n, n);
    t.nL = n;
    for (std::int32_t i = 1; i <= n; ++i) {
        const Segment& s = segs[order[static_cast<std::size_t>(i - 1)]];
        model::SewerLine& l = model::row(t.Lines, i);
        l.From = s.from;
        l.To = s.to;
        l.Latral = s.latral;
        l.Status = "";
        l.X1 = 500000 + s.x1;
        l.Y1 = 3500000 + s.y1;
        l.X2 = 500000 + s.x2;
        l.Y2 = 3500000 + s.y2;
        l.Length = static_cast<float>(std::hypot(s.x2 - s.x1, s.y2 - s.y1));
        l.Area1 = 0.5F;
        l.Pop1 = 40;
        l.Area2 = 0.25F;
        l.Pop2 = 12;
        l.Qadd = i % 100 == 0 ? 0.5F : 0;
    }
    model::Settings& set = st.settings;
    set.CostK1 = set.CostK2 = set.CostK3 = 1;
    set.Connect2 = 100;
    set.MinCover = 1.2;
    set.Pop1Option = 1;
    set.Pop2Option = 2;
    st.run.CalcMode = std::string(1, 'D');
    st.run.SheetOpt = 1;
}

} // namespace bench
