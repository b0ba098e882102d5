#include "design/level_typos.h"

#include "design/ground_slope.h"
#include "model/rows.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace design {

namespace {

// One line at a manhole: how far the manhole lies above the line's other
// end (m) over its length (m), and whether the line leaves it.
struct AtManhole {
    std::int32_t line = 0;
    bool leaving = false;
    double height = 0.0;
    double length = 0.0;
    double level = 0.0; // the manhole's level as the line has it
};

// The slope a line runs from its manhole downhill, the manhole's level moved
// down by `offset`, judged as the design judges a ground slope.
double fromManhole(const AtManhole& m, double offset)
{
    return judgedSlope((m.height - offset) / m.length);
}

// A line's ground slope after its manhole's level moved down by `offset`.
double slopeAfter(const AtManhole& m, double offset)
{
    const double s = fromManhole(m, offset);
    return m.leaving ? s : -s;
}

// Whether every line at the manhole, its level moved down by `offset`, runs
// from it at a slope above `from` (from it downhill) or every one below
// -`from` (uphill).
bool standsOut(const std::vector<AtManhole>& at, double offset, double from)
{
    const auto above = [&](const AtManhole& m) { return fromManhole(m, offset) > from; };
    const auto below = [&](const AtManhole& m) { return fromManhole(m, offset) < -from; };
    return std::all_of(at.begin(), at.end(), above) || std::all_of(at.begin(), at.end(), below);
}

// Whether a line at the manhole lies on ground beyond the limits once its
// level moved down by `offset`.
bool beyondAfter(const std::vector<AtManhole>& at, double offset)
{
    return std::any_of(at.begin(), at.end(), [&](const AtManhole& m) {
        return beyondGroundLimits(slopeAfter(m, offset));
    });
}

// The whole number of tens, hundreds or thousands of metres the manhole's
// level lies off, its sign that of the heights: the least that puts it
// among the manholes beside it with every line there within the limits.
std::optional<double> tensOff(const std::vector<AtManhole>& at)
{
    const double sign = at.front().height > 0.0 ? 1.0 : -1.0;
    for (const double power : {10.0, 100.0, 1000.0})
        for (int k = 1; k <= 9; ++k) {
            const double offset = sign * k * power;
            if (!standsOut(at, offset, kStreetLevel) && !beyondAfter(at, offset))
                return offset;
        }
    return std::nullopt;
}

// What shows the level of the manhole `at` mistyped, if anything.
std::optional<LevelTypo> manholeTypo(const std::vector<AtManhole>& at)
{
    if (at.size() < 2 || !standsOut(at, 0.0, 0.0) || !beyondAfter(at, 0.0))
        return std::nullopt;
    LevelTypo typo;
    const auto least = std::min_element(at.begin(), at.end(), [](const auto& a, const auto& b) {
        return std::fabs(a.height) < std::fabs(b.height);
    });
    typo.offset = least->height;
    if (const std::optional<double> off = tensOff(at)) {
        typo.sign = TypoSign::OffByTens;
        typo.tens = *off;
        return typo;
    }
    if (!standsOut(at, 0.0, kSteepest))
        return std::nullopt;
    typo.sign = TypoSign::StandsOut;
    return typo;
}

// Line i at its manhole: upstream (leaving it) or downstream; none where a
// level is missing or the line has no length.
std::optional<AtManhole> atManhole(const model::Tables& t, std::int32_t i, bool leaving)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    if (l.GrUp == 0.0F || l.GrDown == 0.0F || !(l.Length > 0.0F))
        return std::nullopt;
    const double up = l.GrUp;
    const double down = l.GrDown;
    return AtManhole{i, leaving, leaving ? up - down : down - up, l.Length, leaving ? up : down};
}

} // namespace

std::vector<LevelTypo> levelTypos(const model::Tables& t, std::int32_t nL)
{
    // The lines entering each line's start, in one array by line.
    std::vector<std::int32_t> first(static_cast<std::size_t>(nL) + 2, 0);
    for (std::int32_t j = 1; j <= nL; ++j)
        if (const std::int32_t d = model::lineOrNone(t, model::row(t.Links, j).Down); d > 0)
            ++first[static_cast<std::size_t>(d) + 1];
    for (std::size_t k = 1; k < first.size(); ++k)
        first[k] += first[k - 1];
    std::vector<std::int32_t> entering(static_cast<std::size_t>(first.back()));
    std::vector<std::int32_t> filled(first.begin(), first.end() - 1);
    for (std::int32_t j = 1; j <= nL; ++j)
        if (const std::int32_t d = model::lineOrNone(t, model::row(t.Links, j).Down); d > 0)
            entering[static_cast<std::size_t>(filled[static_cast<std::size_t>(d)]++)] = j;

    std::vector<std::optional<LevelTypo>> found(static_cast<std::size_t>(nL) + 1);
    std::vector<AtManhole> at;
    for (std::int32_t i = 1; i <= nL; ++i) {
        at.clear();
        if (const auto m = atManhole(t, i, true))
            at.push_back(*m);
        for (std::int32_t k = first[static_cast<std::size_t>(i)];
             k < first[static_cast<std::size_t>(i) + 1]; ++k)
            if (const auto m = atManhole(t, entering[static_cast<std::size_t>(k)], false))
                at.push_back(*m);
        const std::optional<LevelTypo> typo = manholeTypo(at);
        if (!typo)
            continue;
        for (const AtManhole& m : at) {
            std::optional<LevelTypo>& f = found[static_cast<std::size_t>(m.line)];
            if (f)
                continue;
            f = *typo;
            f->line = m.line;
            f->upstream = m.leaving;
            f->level = m.level;
            f->slope = groundSlope(model::row(t.Lines, m.line)).value_or(0.0);
        }
    }

    std::vector<LevelTypo> typos;
    for (std::int32_t i = 1; i <= nL; ++i) {
        std::optional<LevelTypo>& f = found[static_cast<std::size_t>(i)];
        const model::SewerLine& l = model::row(t.Lines, i);
        if (!f && l.GrUp != 0.0F && l.GrDown != 0.0F)
            if (const std::optional<double> g = groundSlope(l); g && std::fabs(*g) > kNoStreet)
                f = LevelTypo{i, TypoSign::NoStreet, *g};
        if (f)
            typos.push_back(*f);
    }
    return typos;
}

} // namespace design
