#include "design/inverts.h"

#include "design/criteria_check.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace design {

namespace {

std::int32_t upOf(const model::Tables& t, std::int32_t line)
{
    return model::lineOrNone(t, model::row(t.Links, line).Up);
}

bool startsAfresh(const model::Tables& t, std::int32_t line, std::int32_t u)
{
    const std::string& status = model::row(t.Lines, line).Status.str();
    const std::int32_t path = model::row(t.Links, line).PathNo;
    const bool first = path >= 0 && static_cast<std::size_t>(path) < t.Path.size()
                       && static_cast<std::int32_t>(model::row(t.Path, path)[1]) == line;
    return first || u == 0 || model::hasLetter(status, 'E') || model::hasLetter(status, 'L')
           || model::hasLetter(status, 'F');
}

// A line entering the start manhole of a line beside its main upstream line.
struct Entering {
    float dia;     // mm
    float invDown; // m
};

// At most two lines and three outer lines enter beside the main upstream line.
struct EnteringLines {
    std::array<Entering, 5> at{};
    std::size_t count = 0;
    void add(const model::SewerLine& l, float invDown)
    {
        if (l.Dia > 0.0F)
            at[count++] = {l.Dia, invDown};
    }
    const Entering* begin() const { return at.data(); }
    const Entering* end() const { return at.data() + count; }
};

// The other lines with a diameter entering the start of `line`: Join2 and
// Join3 of its main upstream line u at their designed levels, then its outer
// lines unless the network came from a workbook. A line without diameter has
// no crown to go below.
EnteringLines enteringLines(const Context& d, std::int32_t line, std::int32_t u)
{
    const model::Tables& t = d.t;
    EnteringLines found;
    if (u > 0) {
        const model::LineLink& ku = model::row(t.Links, u);
        for (const std::int32_t j :
             {model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)})
            if (j > 0)
                found.add(model::row(t.Lines, j), designedDown(model::row(t.Lines, j)));
    }
    if (!d.fromWorkbook) {
        const model::LineLink& k = model::row(t.Links, line);
        for (const std::int32_t j : {k.OutUp, k.OutUp2, k.OutUp3})
            if (j > 0 && static_cast<std::size_t>(j) < t.OuterLines.size())
                found.add(model::row(t.OuterLines, j), model::row(t.OuterLines, j).InvDown);
    }
    return found;
}

// The start invert of a line of diameter `lineDia` (mm) that puts its crown
// level with the crown of `e`.
double crownMatched(float lineDia, const Entering& e)
{
    return static_cast<double>(e.invDown) - (lineDia - e.dia) / 1000.0;
}

// The level m lowered below the crown of an entering line `e`.
double belowEntering(double m, float lineDia, const Entering& e, double headloss)
{
    const double allowance = e.dia == lineDia ? headloss + kSmallDrop : 0.0;
    const double x = crownMatched(lineDia, e);
    return m > x + kLevelTolerance ? x - allowance : m;
}

// Whether the junction rule places the line below the other entering lines:
// not an existing line ("E") nor a lift station ("L").
bool belowJunction(const model::SewerLine& l)
{
    const std::string& status = l.Status.str();
    return !model::hasLetter(status, 'E') && !model::hasLetter(status, 'L');
}

constexpr double kCentimetre = 0.01; // m

// `level` (m) to the nearest centimetre, half to even.
double toCentimetre(double level) { return model::roundHalfEven(level * 100.0) / 100.0; }

// How far (m) the levels of `l` fall beyond the fall of its slope:
// (InvUp - InvDown) - Slope x Length.
double offSlope(const model::SewerLine& l)
{
    return static_cast<double>(l.InvUp) - l.InvDown - static_cast<double>(l.Slope) * l.Length;
}

// The slope of the levels of `l`: (InvUp - InvDown) / Length.
double levelsSlope(const model::SewerLine& l)
{
    return (static_cast<double>(l.InvUp) - l.InvDown) / l.Length;
}

// Whether `line`, laid at the slope it has, breaks a criterion of its
// hydraulics (hydraulicFaults) that it meets laid at `designed` (m/m).
bool fallsOutside(const Context& d, std::int32_t line, float designed)
{
    model::SewerLine& l = model::row(d.t.Lines, line);
    const std::vector<Criterion> now = hydraulicFaults(d.t, d.settings, line);
    if (now.empty())
        return false;
    const float laid = l.Slope;
    l.Slope = designed;
    const std::vector<Criterion> before = hydraulicFaults(d.t, d.settings, line);
    l.Slope = laid;
    return std::any_of(now.begin(), now.end(), [&before](Criterion c) {
        return std::find(before.begin(), before.end(), c) == before.end();
    });
}

// The whole centimetre at or below `level` (m): where rounding would lift
// it by more than the noise of a single-precision level, the centimetre
// below.
float centimetreAtOrBelow(double level)
{
    const double rounded = toCentimetre(level);
    return static_cast<float>(rounded > level + levelNoise(level) ? rounded - kCentimetre
                                                                  : rounded);
}

// The whole centimetre below `level`, itself a whole centimetre.
float centimetreBelow(float level)
{
    return static_cast<float>((model::roundHalfEven(level * 100.0) - 1.0) / 100.0);
}

// Whether the start of `line`, rounded, lies above the crown of a line
// entering its manhole only because that line lies a centimetre below where
// its rounding put it: the design laid it no higher than that crown.
bool aboveLoweredLine(const Context& d, std::int32_t line)
{
    const model::Tables& t = d.t;
    const model::SewerLine& l = model::row(t.Lines, line);
    const std::int32_t u = upOf(t, line);
    if (u == 0 || model::hasLetter(l.Status.str(), 'L'))
        return false;
    const model::LineLink& ku = model::row(t.Links, u);
    for (const std::int32_t j :
         {u, model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)}) {
        const model::SewerLine& e = model::row(t.Lines, j);
        if (j == 0 || !(e.Dia > 0.0F))
            continue;
        const double designed = crownMatched(l.Dia, {e.Dia, designedDown(e)});
        const double laid = crownMatched(l.Dia, {e.Dia, e.InvDown});
        if (l.InvUp <= designed + kLevelTolerance && l.InvUp > laid + kLevelTolerance)
            return true;
    }
    return false;
}

} // namespace

float invertAtCover(const model::SewerLine& l, float ground)
{
    return static_cast<float>(static_cast<double>(ground) - l.CoverMin - l.Dia / 1000.0);
}

void layDown(model::SewerLine& l)
{
    l.InvDown =
        static_cast<float>(static_cast<double>(l.InvUp) - static_cast<double>(l.Slope) * l.Length);
}

bool closeSmallDrop(const Context& d, std::int32_t line)
{
    model::Tables& t = d.t;
    const std::int32_t u = upOf(t, line);
    if (u == 0)
        return false;
    model::SewerLine& l = model::row(t.Lines, line);
    const float up = designedDown(model::row(t.Lines, u));
    const double drop = static_cast<double>(up) - l.InvUp;
    if (!(drop > 0.0 && drop < kSmallDrop - kLevelTolerance))
        return false;
    // Closing the drop would otherwise lift the line above the crown of a
    // smaller or lower line entering the manhole beside u: water standing
    // in that line, or running uphill out of it.
    if (belowJunction(l))
        for (const Entering& e : enteringLines(d, line, u))
            if (up > crownMatched(l.Dia, e) + kLevelTolerance)
                return false;
    l.InvUp = up;
    return true;
}

void startInvert(const Context& d, std::int32_t line, bool markJoins)
{
    model::Tables& t = d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const std::int32_t u = upOf(t, line);
    const double headloss = d.settings.MhHeadloss;

    if (startsAfresh(t, line, u)) {
        l.InvUp = invertAtCover(l, l.GrUp);
    } else {
        const model::SewerLine& lu = model::row(t.Lines, u);
        const float end = designedDown(lu);
        l.InvUp = static_cast<float>(static_cast<double>(end) - (l.Dia - lu.Dia) / 1000.0);
        if (static_cast<double>(end) - l.InvUp < headloss)
            l.InvUp = static_cast<float>(end - headloss);
    }

    if (markJoins && u > 0) {
        const model::LineLink& ku = model::row(t.Links, u);
        for (const std::int32_t j :
             {model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)})
            if (j > 0)
                model::row(t.Links, j).Mark = 1;
    }

    if (belowJunction(l)) {
        double m = l.InvUp;
        for (const Entering& e : enteringLines(d, line, u))
            m = belowEntering(m, l.Dia, e, headloss);
        l.InvUp = static_cast<float>(m);
    }
    (void)closeSmallDrop(d, line);
}

void finishLine(const Context& d, std::int32_t line, bool slopeKept)
{
    model::Tables& t = d.t;
    model::SewerLine& l = model::row(t.Lines, line);
    const bool existing = model::hasLetter(l.Status.str(), 'E');
    bool raised = false;
    layDown(l);
    if (!existing && static_cast<double>(l.GrDown) - l.InvDown - l.Dia / 1000.0 < l.CoverMin) {
        l.InvDown = invertAtCover(l, l.GrDown);
        l.InvUp = static_cast<float>(static_cast<double>(l.InvDown)
                                     + static_cast<double>(l.Length) * l.Slope);
        raised = !slopeKept && closeSmallDrop(d, line);
    }
    const double up = l.InvUp;
    const double down = l.InvDown;
    const auto roundedUp = static_cast<float>(toCentimetre(up));
    l.InvDown = static_cast<float>(toCentimetre(down));
    l.InvUp = roundedUp;
    if (!slopeKept && closeSmallDrop(d, line))
        raised = true;
    const float designedStart = l.InvUp;
    float designedEnd = l.InvDown;
    bool endBelow = roundingTakesCover(down, invertAtCover(l, l.GrDown));
    bool startBelow = (l.InvUp == roundedUp && roundingTakesCover(up, invertAtCover(l, l.GrUp)))
                      || aboveLoweredLine(d, line);
    if (endBelow)
        l.InvDown = centimetreBelow(l.InvDown);
    if (startBelow)
        l.InvUp = centimetreBelow(l.InvUp);
    // With the rounding, a centimetre below at one end could leave the levels
    // falling up to 1.5 cm off the slope: flatter than the line's minimum
    // slope by more than the rounding of a level, or steeper than a slope
    // that stays. The other end then follows a centimetre down. An existing
    // pipe lies as it lies. An end laid lower so is where the lines below
    // start from: the centimetre is the line's slope, not its cover.
    if (!existing) {
        const double off = offSlope(l);
        const double noise = levelNoise(std::max(std::fabs(up), std::fabs(down)));
        if (off < -(kCentimetre + noise) && !endBelow) {
            endBelow = true;
            l.InvDown = centimetreBelow(l.InvDown);
            designedEnd = l.InvDown;
        } else if (slopeKept && off > kCentimetre + noise && !startBelow) {
            l.InvUp = centimetreBelow(l.InvUp);
            startBelow = true;
        }
    }
    // Closing a drop raises the start of a line already laid, and a
    // centimetre below for cover moves one end: a slope the design chose
    // becomes that of the levels, so that the slope, the levels and the
    // velocities tell of one pipe. A slope that stays keeps its value, its
    // levels within a centimetre of it, and the drop open.
    if (!slopeKept && (raised || endBelow || startBelow) && l.Length > 0.0F) {
        const float designed = l.Slope;
        l.Slope = static_cast<float>(levelsSlope(l));
        // Flatter than designed, the pipe may fall outside a criterion of its
        // hydraulics (filling, capacity, velocity) it met as designed: its
        // end then goes down to the centimetre at or below where the designed
        // slope from its start ends, and the line keeps at least its fall.
        if (l.Slope < designed && fallsOutside(d, line, designed)) {
            l.InvDown = centimetreAtOrBelow(static_cast<double>(l.InvUp)
                                            - static_cast<double>(designed) * l.Length);
            designedEnd = l.InvDown;
            l.Slope = static_cast<float>(levelsSlope(l));
        }
    }

    const std::int32_t u = upOf(t, line);
    if (existing && u > 0) {
        model::SewerLine& lu = model::row(t.Lines, u);
        const std::int32_t j = model::lineOrNone(t, model::row(t.Links, u).Join2);
        if (j > 0 && model::row(t.Lines, j).WorkLevel < lu.WorkLevel)
            lu.WorkLevel = model::row(t.Lines, j).WorkLevel;
        l.WorkLevel = static_cast<float>(static_cast<double>(lu.WorkLevel)
                                         - static_cast<double>(l.Slope2) * l.Length);
    } else {
        l.WorkLevel = l.InvDown;
    }
    layLevels(l);
    l.Laid.RoundedUp = designedStart;
    l.Laid.RoundedDown = designedEnd;
}

bool roundingTakesCover(double level, double atCover)
{
    const double top = atCover + levelNoise(atCover);
    return level <= top && toCentimetre(level) > top;
}

float designedUp(const model::SewerLine& l) { return asLaid(l) ? l.Laid.RoundedUp : l.InvUp; }

float designedDown(const model::SewerLine& l) { return asLaid(l) ? l.Laid.RoundedDown : l.InvDown; }

void layLevels(model::SewerLine& l)
{
    l.Laid = {l.InvUp, l.InvDown, l.Slope, l.Length, l.InvUp, l.InvDown};
}

bool asLaid(const model::SewerLine& l)
{
    return l.InvUp == l.Laid.InvUp && l.InvDown == l.Laid.InvDown && l.Slope == l.Laid.Slope
           && l.Length == l.Laid.Length;
}

} // namespace design
