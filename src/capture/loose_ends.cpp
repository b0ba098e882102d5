#include "capture/loose_ends.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace capture {

namespace {

// The point of the segment a-b nearest to p, in plan, and where it lies
// along the segment (0 at a, 1 at b).
struct Foot {
    double distance = 0.0;
    double along = 0.0;
};

Foot footOn(const cad::Point& p, const cad::Point& a, const cad::Point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return {std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)), t};
}

struct Near {
    std::int32_t line = 0;
    double gap = 0.0;
    bool onEnd = false; // nearest to an end of the line rather than its middle
    cad::Point at;      // the loose end
};

// The lines of the sewer layer other than line k that cross the square of
// half side `reach` round `p` (set "TEST_SSET2"), by their numbers in `edit`.
std::vector<std::int32_t> linesNear(Reader& r, const EditLines& edit, std::int32_t k,
                                    const cad::Point& p, double reach)
{
    cad::SelectionSet set = cad::freshSet(r.doc, "TEST_SSET2");
    set.Select(cad::kSelectCrossing, {p.x - reach, p.y - reach, 0}, {p.x + reach, p.y + reach, 0},
               {{0, "LINE"}, {8, edit.layer}});
    std::vector<std::int32_t> out;
    for (const cad::Entity& line : set.items())
        if (const std::int32_t m = edit.numberOf(line); m != 0 && m != k)
            out.push_back(m);
    set.Delete();
    return out;
}

// What lies around one end of line k: whether another line ends there (and
// which unreached ones), and the nearest reached line.
struct AroundEnd {
    bool joined = false;
    std::vector<std::int32_t> joinedUnreached;
    std::optional<Near> nearest;
};

AroundEnd around(Reader& r, const EditLines& edit, const NetWalk& walk, const LineEnds& ends,
                 std::int32_t k, const cad::Point& p)
{
    AroundEnd out;
    for (const std::int32_t m : linesNear(r, edit, k, p, kNearLine)) {
        const Ends& e = ends.of(m);
        if (coincide(p, e.s) || coincide(p, e.e)) {
            out.joined = true;
            if (!walk.reached(m))
                out.joinedUnreached.push_back(m);
            continue;
        }
        if (!walk.reached(m))
            continue;
        const Foot foot = footOn(p, e.s, e.e);
        if (foot.distance >= kNearLine || (out.nearest && out.nearest->gap <= foot.distance))
            continue;
        // Within a hundredth of the length from an end counts as at that end.
        constexpr double kEndShare = 0.01;
        out.nearest =
            Near{m, foot.distance, foot.along < kEndShare || foot.along > 1 - kEndShare, p};
    }
    return out;
}

// The line of the sewer layer whose ends are those of line k.
std::int32_t original(Reader& r, const EditLines& edit, const LineEnds& ends, std::int32_t k)
{
    const Ends& c = ends.of(k);
    for (const std::int32_t m : linesNear(r, edit, k, c.s, kCoincide))
        if (sameEnds(c, ends.of(m)))
            return m;
    return 0;
}

// Groups of unreached lines joined end to end.
struct Groups {
    std::vector<std::int32_t> parent;

    explicit Groups(std::int32_t n) : parent(static_cast<std::size_t>(n) + 1)
    {
        std::iota(parent.begin(), parent.end(), 0);
    }
    std::int32_t root(std::int32_t k)
    {
        while (parent[static_cast<std::size_t>(k)] != k) {
            auto& p = parent[static_cast<std::size_t>(k)];
            p = parent[static_cast<std::size_t>(p)];
            k = p;
        }
        return k;
    }
    void join(std::int32_t a, std::int32_t b)
    {
        parent[static_cast<std::size_t>(root(a))] = root(b);
    }
};

} // namespace

std::vector<LooseLine> looseLines(Reader& r, const EditLines& edit, const NetWalk& walk,
                                  const LineEnds& ends)
{
    std::vector<LooseLine> out;
    Groups groups(edit.count());
    for (std::int32_t k = 1; k <= edit.count(); ++k) {
        if (walk.reached(k))
            continue;
        const Ends& e = ends.of(k);
        LooseLine loose{k, LooseLine::Why::Apart, 0, 0.0, e.e, e.e};
        const cad::Entity& line = edit.lines[static_cast<std::size_t>(k - 1)];
        if (!cad::sameName(line.Layer(), edit.layer)) {
            loose.why = LooseLine::Why::Copy;
            loose.other = original(r, edit, ends, k);
            out.push_back(loose);
            continue;
        }
        std::optional<Near> gap;
        for (const cad::Point& p : {e.e, e.s}) {
            const AroundEnd a = around(r, edit, walk, ends, k, p);
            for (std::int32_t m : a.joinedUnreached)
                groups.join(k, m);
            if (!a.joined && a.nearest && (!gap || a.nearest->gap < gap->gap))
                gap = a.nearest;
        }
        if (gap) {
            loose.why = gap->onEnd ? LooseLine::Why::Gap : LooseLine::Why::OnLine;
            loose.other = gap->line;
            loose.gap = gap->gap;
            loose.at = gap->at;
            loose.gapAt = gap->at;
        }
        out.push_back(loose);
    }
    // Each group's first line with a gap of its own.
    std::vector<const LooseLine*> cut(static_cast<std::size_t>(edit.count()) + 1, nullptr);
    for (const LooseLine& l : out) {
        const bool hasGap = l.why == LooseLine::Why::Gap || l.why == LooseLine::Why::OnLine;
        auto& first = cut[static_cast<std::size_t>(groups.root(l.line))];
        if (hasGap && first == nullptr)
            first = &l;
    }
    for (LooseLine& l : out) {
        const LooseLine* first = cut[static_cast<std::size_t>(groups.root(l.line))];
        if (l.why == LooseLine::Why::Apart && first != nullptr) {
            l.why = LooseLine::Why::CutOff;
            l.other = first->line;
            l.gapAt = first->gapAt;
        }
    }
    return out;
}

} // namespace capture
