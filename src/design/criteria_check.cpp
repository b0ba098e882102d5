#include "design/criteria_check.h"

#include "design/capacity.h"
#include "design/ground_slope.h"
#include "design/hydraulics.h"
#include "design/line_crossings.h"
#include "design/line_params.h"
#include "design/messages.h"
#include "model/line_points.h"
#include "model/no_number.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/walks.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <span>

namespace design {

namespace {

constexpr double kWaterSystem = 3.0;
constexpr double kSdgsSystem = 2.0;
constexpr std::int32_t kFlowsAdded = 5;   // Pop2Option: the design flow is the added flow
constexpr std::int32_t kDensityCurve = 3; // Pop2Option: the population from the area by a curve

// Whether `level` lies above `limit` by half a centimetre or more.
bool levelAbove(double level, double limit)
{
    return level - limit >= kLevelRounding - levelNoise(limit);
}

std::optional<CriteriaFinding> cover(const model::Tables& t, const model::Settings& st,
                                     std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const double minimum = l.CoverMin > 0.0F ? static_cast<double>(l.CoverMin) : st.MinCover;
    const double up = static_cast<double>(l.GrUp) - l.InvUp - l.Dia / 1000.0;
    const double down = static_cast<double>(l.GrDown) - l.InvDown - l.Dia / 1000.0;
    const double least = std::min(up, down);
    const double ground = up < down ? l.GrUp : l.GrDown;
    // As levels: the crown against the crown at the minimum cover.
    if (!levelAbove(ground - least, ground - minimum))
        return std::nullopt;
    CriteriaFinding f{i, Criterion::Cover, least, minimum};
    f.upstream = up < down;
    return f;
}

// The start of line i against the lowest end of the lines entering its
// manhole (its main upstream line and those beside it), as crowns or as
// inverts.
std::optional<CriteriaFinding> aboveEntering(const model::Tables& t, std::int32_t i, Criterion c)
{
    const bool crowns = c == Criterion::Crown;
    const model::SewerLine& l = model::row(t.Lines, i);
    const std::int32_t u = model::lineOrNone(t, model::row(t.Links, i).Up);
    if (u == 0)
        return std::nullopt;
    const model::LineLink& ku = model::row(t.Links, u);
    const double own = static_cast<double>(l.InvUp) + (crowns ? l.Dia / 1000.0 : 0.0);
    std::optional<CriteriaFinding> worst;
    for (const std::int32_t e :
         {u, model::lineOrNone(t, ku.Join2), model::lineOrNone(t, ku.Join3)}) {
        const model::SewerLine& le = model::row(t.Lines, e);
        if (e == 0 || !(le.Dia > 0.0F))
            continue;
        const double entering = static_cast<double>(le.InvDown) + (crowns ? le.Dia / 1000.0 : 0.0);
        if (levelAbove(own, entering) && (!worst || entering < worst->limit)) {
            worst = CriteriaFinding{i, c, own, entering};
            worst->other = e;
        }
    }
    return worst;
}

// The least Q/Qf in [0, 1) from which the fitted filling hdq (rising with
// Q/Qf) may lie above h: a line below it fills to h at most.
double ratioFilling(double h)
{
    double lo = 0.0;
    double hi = 1.0;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2.0;
        (hdq(mid) > h ? hi : lo) = mid;
    }
    return lo;
}

// What the hydraulic checks take from the diameter table and the settings,
// worked out once, so that most lines are judged without the partial-flow
// curves: by row, the Q/Qf from which the filling may pass the row's limit;
// the Q/Qf from which it may reach MinHD; the most the velocity curve gives
// above the full-pipe velocity.
struct Bounds {
    std::vector<double> overfilling;
    double minHd = 0.0;
    double fastest = 0.0;

    Bounds(const model::Tables& t, const model::Settings& st)
    {
        const std::int32_t rows = model::diaRowsInUse(t);
        overfilling.resize(static_cast<std::size_t>(rows) + 1);
        for (std::int32_t k = 1; k <= rows; ++k)
            overfilling[static_cast<std::size_t>(k)] = ratioFilling(fillingLimit(t, st, k));
        minHd = ratioFilling(st.MinHD);
        const bool variable = nVariableOn(st.nVariable);
        constexpr int kSteps = 10000;
        for (int k = 0; k <= kSteps; ++k) {
            const double y = static_cast<double>(k) / kSteps;
            fastest = std::max(fastest, vvf(y) * (variable ? depthFactor(y) : 1.0));
        }
        // The curves are smooth: between the samples they rise far less.
        fastest *= 1.01;
    }

    static double fillingLimit(const model::Tables& t, const model::Settings& st, std::int32_t k)
    {
        return st.SysType == kSdgsSystem ? 1.0 : static_cast<double>(model::row(t.DiaTab, k).HdMax);
    }
};

// Whether `value` lies above `limit` by more than kHydraulicTolerance of it.
bool beyond(double value, double limit) { return value > limit * (1.0 + kHydraulicTolerance); }

// Whether a line at Q/Qf `ratio` cannot carry its design flow.
bool overloaded(double ratio) { return beyond(ratio, 1.0); }

// Capacity, filling and velocities at the design flow; without bounds
// (`b` null) every line is judged by the curves.
void hydraulics(const model::Tables& t, const model::Settings& st, const Bounds* b, std::int32_t i,
                bool existing, std::vector<CriteriaFinding>& found)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const double qd = model::row(t.Calc, i).Qd;
    const std::int32_t k = model::finddia(t, l.Dia);
    if (!(qd > 0.0) || k == 0)
        return;
    const model::DiaRow& row = model::row(t.DiaTab, k);
    const std::optional<double> ratio = qfull(t, qd, i).ratio;
    const bool full = ratio && overloaded(*ratio);
    if (full) {
        found.push_back({i, Criterion::Capacity, qd, qd / *ratio});
    } else if (ratio && (!b || *ratio >= b->overfilling[static_cast<std::size_t>(k)])) {
        const double limit = Bounds::fillingLimit(t, st, k);
        if (const double h = hdq(*ratio); beyond(h, limit))
            found.push_back({i, Criterion::Filling, h, limit});
    }
    // The velocities of a new line follow from the capacity Q/Qf was taken
    // against (within its rounding to 0.01 l/s): a line that cannot run
    // faster than its maximum, nor fill to MinHD, needs no curve. An
    // existing line runs at its second slope; a line running full at its
    // flow over its section.
    if (b && !existing && !full && ratio && *ratio > 0.0) {
        const double d = l.Dia / 1000.0;
        const double area = model::kPi * d * d / 4.0;
        const double fastest = b->fastest * (qd / *ratio + 0.01) / 1000.0 / area;
        const bool slowMatters = st.MinVel > 0.0 && *ratio >= b->minHd;
        if (!slowMatters && (!(row.Maxvel > 0.0F) || fastest <= row.Maxvel))
            return;
    }
    const LinePar p = lineparOf(t, st, qd, i, l.Slope, l.Dia);
    if (!p.velocity)
        return;
    const double v = *p.velocity;
    // A velocity without a partial-flow filling is that of a pipe running full.
    const double filling = p.filling.value_or(1.0F);
    if (row.Maxvel > 0.0F && beyond(v, row.Maxvel))
        found.push_back({i, Criterion::MaxVelocity, v, row.Maxvel});
    if (st.MinVel > 0.0 && filling >= st.MinHD && beyond(st.MinVel, v)) {
        CriteriaFinding f{i, Criterion::MinVelocity, v, st.MinVel};
        f.filling = filling;
        found.push_back(f);
    }
}

// The walks down from lines 1..nL: where each ends (0 for a line whose walk
// runs into a ring), and whether a lift station lies on it, the line itself
// included.
struct WalksDown {
    std::vector<std::int32_t> last;
    std::vector<char> pumped;
};

WalksDown walksDown(const model::Tables& t, std::int32_t nL)
{
    std::vector<char> every(static_cast<std::size_t>(nL) + 1, 1);
    every[0] = 0;
    const std::vector<std::int32_t> order = network::drainOrder(t, nL, every).lines;
    WalksDown w{std::vector<std::int32_t>(static_cast<std::size_t>(nL) + 1, 0),
                std::vector<char>(static_cast<std::size_t>(nL) + 1, 0)};
    // Downstream first: the line below is known before the lines above it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const auto i = static_cast<std::size_t>(*it);
        const std::int32_t down = model::lineOrNone(t, model::row(t.Links, *it).Down);
        const auto d = static_cast<std::size_t>(down);
        w.last[i] = down == 0 ? *it : w.last[d];
        w.pumped[i] = (down != 0 && w.pumped[d] != 0)
                      || model::hasLetter(model::row(t.Lines, *it).Status.str(), 'L');
    }
    return w;
}

// Whether line `last`, the end of a walk down, ends at no outlet: in the
// manhole "0" that a line's data holds until an outlet block or the line
// below names its end, and into no line of another package.
bool endsAtNoOutlet(const model::Tables& t, std::int32_t last)
{
    return last > 0 && model::row(t.Lines, last).To.trimmed() == "0"
           && model::row(t.Links, last).OutDown == 0;
}

// Of each outlet line, the lowest ground of the lines draining to it by
// gravity and the line it lies at (0 for none), the length of those lines
// but itself and of those lying wholly below the outlet's ground; indexed by
// line.
struct LowestGround {
    std::vector<double> level;
    std::vector<std::int32_t> line;
    std::vector<double> length;
    std::vector<double> below;
};

LowestGround lowestGround(const model::Tables& t, const WalksDown& w, std::int32_t nL)
{
    const auto n = static_cast<std::size_t>(nL) + 1;
    LowestGround low{std::vector<double>(n, 0.0), std::vector<std::int32_t>(n, 0),
                     std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
    for (std::int32_t i = 1; i <= nL; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::int32_t o = w.last[k];
        if (o == 0 || w.pumped[k] != 0)
            continue;
        const auto ko = static_cast<std::size_t>(o);
        const model::SewerLine& l = model::row(t.Lines, i);
        for (const float g : {l.GrUp, l.GrDown}) {
            if (g != 0.0F && (low.line[ko] == 0 || g < low.level[ko])) {
                low.level[ko] = g;
                low.line[ko] = i;
            }
        }
        // The outlet line reaches the outlet's ground by its end: the
        // network above it is measured.
        if (i == o || l.GrUp == 0.0F || l.GrDown == 0.0F)
            continue;
        low.length[ko] += l.Length;
        if (std::max(l.GrUp, l.GrDown) < model::row(t.Lines, o).GrDown)
            low.below[ko] += l.Length;
    }
    return low;
}

// An outlet line whose outlet stands above the lowest ground of its network
// by more than a pipe at its least cover: at the head of a branch when the
// network drains against its ground to reach it, else under a bank.
std::optional<CriteriaFinding> outletHigh(const model::Tables& t, const model::Settings& st,
                                          const LowestGround& low, std::int32_t i)
{
    const auto k = static_cast<std::size_t>(i);
    const model::SewerLine& l = model::row(t.Lines, i);
    if (low.line[k] == 0 || l.GrDown == 0.0F || endsAtNoOutlet(t, i)
        || model::row(t.Links, i).OutDown != 0)
        return std::nullopt;
    const double cover = l.CoverMin > 0.0F ? static_cast<double>(l.CoverMin) : st.MinCover;
    const double pipe = cover + l.Dia / 1000.0 + kLevelRounding;
    if (!(l.GrDown - low.level[k] > pipe))
        return std::nullopt;
    const bool mostBelow = low.below[k] > low.length[k] / 2.0;
    const bool startHigh = l.GrUp != 0.0F && l.GrUp - low.level[k] > pipe;
    CriteriaFinding f{i, mostBelow && startHigh ? Criterion::OutletHigh : Criterion::UnderBank,
                      l.GrDown, low.level[k]};
    f.other = low.line[k];
    f.level = l.GrUp;
    f.below = low.below[k];
    f.length = low.length[k];
    if (l.Dia > 0.0F)
        f.depth = static_cast<double>(l.GrDown) - l.InvDown;
    return f;
}

// The walks down and the lowest grounds of the outlets, and the lines
// crossing; none for a network from a workbook.
struct Outlets {
    WalksDown walks;
    LowestGround low;
    std::vector<LineCrossing> crossings;
};

// The crossing `c` as the check finds it.
CriteriaFinding crossing(const model::Tables& t, const LineCrossing& c)
{
    CriteriaFinding f{c.line, Criterion::Crossing, 0.0, 0.0};
    f.other = c.other;
    f.at = c.at;
    if (const std::optional<CrossingLevels> levels = crossingLevels(t, c)) {
        f.levels = true;
        f.value = levels->apart;
        f.limit = levels->clash;
    }
    return f;
}

// A finding of the level typo of a line.
CriteriaFinding mistyped(const LevelTypo& typo)
{
    CriteriaFinding f{typo.line, Criterion::MistypedLevel, typo.slope, kNoStreet};
    f.typo = typo.sign;
    // A slope no street has is marked at the line's start: either level may be wrong.
    f.upstream = typo.sign == TypoSign::NoStreet || typo.upstream;
    f.level = typo.level;
    f.offset = typo.offset;
    f.tens = typo.tens;
    return f;
}

// The mistakes of the drawing or the settings line i stands on, and the
// notes on its ground; `typo` the level typo it stands on, if any.
void mistakes(const model::Tables& t, const model::Settings& st, const std::optional<Outlets>& o,
              const std::optional<LevelTypo>& typo, std::int32_t i,
              std::vector<CriteriaFinding>& found)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    if (l.GrUp == 0.0F || l.GrDown == 0.0F) {
        CriteriaFinding f{i, Criterion::GroundZero, 0.0, 0.0};
        f.upstream = l.GrUp == 0.0F;
        f.downstream = l.GrDown == 0.0F;
        found.push_back(f);
    }
    if (typo)
        found.push_back(mistyped(*typo));
    else if (o && l.GrUp != 0.0F && l.GrDown != 0.0F)
        if (const std::optional<double> g = groundSlope(l); g && beyondGroundLimits(*g))
            found.push_back({i, Criterion::SteepGround, *g, groundLimitOf(*g)});
    if (o) {
        const std::int32_t end = o->walks.last[static_cast<std::size_t>(i)];
        if (endsAtNoOutlet(t, end)) {
            CriteriaFinding f{i, Criterion::NoOutlet, 0.0, 0.0};
            f.other = end;
            found.push_back(f);
        }
        if (const auto f = outletHigh(t, st, o->low, i))
            found.push_back(*f);
        const auto first = std::lower_bound(
            o->crossings.begin(), o->crossings.end(), i,
            [](const LineCrossing& c, std::int32_t line) { return c.line < line; });
        for (auto c = first; c != o->crossings.end() && c->line == i; ++c)
            found.push_back(crossing(t, *c));
    }
    // A "Water" system has no flows; population method 5 takes the design
    // flow from the added flow, not from the population; with storm data
    // an area carries flow without population, and a density curve gives
    // an area its population. A zone with a density of either group has one.
    if (st.SysType == kWaterSystem || st.Pop2Option == kFlowsAdded)
        return;
    const bool storm = st.A1Coef != 0.0 && st.B1Coef != 0.0;
    if (!storm && st.Pop2Option != kDensityCurve && l.Area2 > 0.0F && l.Pop1 == 0.0F
        && l.Pop2 == 0.0F)
        found.push_back({i, Criterion::NoDensity, l.Area2, 0.0});
    const model::LineCalc& c = model::row(t.Calc, i);
    if (c.Qd == 0.0F && c.Pop2Tot > 0.0F)
        found.push_back({i, Criterion::NoFlow, c.Pop2Tot, st.LPCD2});
}

// What the commands reading the drawing found at the ends of a line a
// ground level 0 stands on.
EndWhy endWhy(const model::Tables& t, const CriteriaFinding& f, const model::EndNotes& notes)
{
    EndWhy why;
    if (f.criterion != Criterion::GroundZero)
        return why;
    const model::SewerLine& l = model::row(t.Lines, f.line);
    if (f.upstream)
        why.upstream = notes.why(l.X1, l.Y1);
    if (f.downstream)
        why.downstream = notes.why(l.X2, l.Y2);
    return why;
}

} // namespace

std::optional<bool> carriesDesignFlow(const model::Tables& t, std::int32_t line)
{
    const std::optional<double> ratio = qfull(t, model::row(t.Calc, line).Qd, line).ratio;
    if (!ratio)
        return std::nullopt;
    return !overloaded(*ratio);
}

std::vector<CriteriaFinding> checkCriteria(const model::Tables& t, const model::Settings& st,
                                           bool fromWorkbook)
{
    std::vector<CriteriaFinding> found;
    const bool water = st.SysType == kWaterSystem;
    const Bounds bounds(t, st);
    std::int32_t nL = 0;
    while (model::isLine(t, nL + 1))
        ++nL;
    std::optional<Outlets> outlets;
    std::vector<std::optional<LevelTypo>> typos(static_cast<std::size_t>(nL) + 1);
    if (!fromWorkbook) {
        WalksDown walks = walksDown(t, nL);
        LowestGround low = lowestGround(t, walks, nL);
        outlets = Outlets{std::move(walks), std::move(low), lineCrossings(t, nL)};
        for (const LevelTypo& typo : levelTypos(t, nL))
            typos[static_cast<std::size_t>(typo.line)] = typo;
    }
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        mistakes(t, st, outlets, typos[static_cast<std::size_t>(i)], i, found);
        if (!(l.Dia > 0.0F)) {
            found.push_back({i, Criterion::NoDiameter, 0.0, 0.0});
            continue;
        }
        if (const auto f = cover(t, st, i))
            found.push_back(*f);
        const std::string& status = l.Status.str();
        if (water || model::hasLetter(status, 'F'))
            continue;
        if (!model::hasLetter(status, 'L'))
            for (const Criterion c : {Criterion::Crown, Criterion::InvertRise})
                if (const auto f = aboveEntering(t, i, c))
                    found.push_back(*f);
        hydraulics(t, st, &bounds, i, model::hasLetter(status, 'E'), found);
    }
    return found;
}

std::vector<Criterion> hydraulicFaults(const model::Tables& t, const model::Settings& st,
                                       std::int32_t line)
{
    std::vector<CriteriaFinding> found;
    const model::SewerLine& l = model::row(t.Lines, line);
    const std::string& status = l.Status.str();
    if (l.Dia > 0.0F && st.SysType != kWaterSystem && !model::hasLetter(status, 'F'))
        hydraulics(t, st, nullptr, line, model::hasLetter(status, 'E'), found);
    std::vector<Criterion> faults;
    for (const CriteriaFinding& f : found)
        faults.push_back(f.criterion);
    return faults;
}

std::int32_t criterionMarker(Criterion c)
{
    for (const CriterionKind& k : kCriteria)
        if (k.criterion == c)
            return k.marker;
    return criterionMarker(Criterion::NoDiameter);
}

bool criterionNote(Criterion c)
{
    return std::any_of(std::begin(kCriteria), std::end(kCriteria),
                       [c](const CriterionKind& k) { return k.criterion == c && k.note; });
}

std::vector<std::int32_t> criteriaMarkers()
{
    std::vector<std::int32_t> numbers;
    for (const CriterionKind& k : kCriteria)
        if (!k.note)
            numbers.push_back(k.marker);
    return numbers;
}

void reportCriteria(const model::Tables& t, const std::vector<CriteriaFinding>& findings,
                    model::Sink& out, bool markers,
                    const std::vector<model::DrawingMistake>& drawing, const model::EndNotes& notes)
{
    // Lines, not findings, are counted: a line crossing three others is one
    // line crossing, and so is each of the three.
    std::set<std::int32_t> lines;
    std::vector<MistakeCount> onMistakes;
    std::vector<std::set<std::int32_t>> linesOn;
    for (const CriterionKind& k : kCriteria)
        if (k.mistake) {
            onMistakes.push_back({k.criterion, 0, 0.0});
            linesOn.emplace_back();
        }
    std::vector<std::int32_t> steep;
    for (const CriteriaFinding& f : findings) {
        if (f.criterion == Criterion::SteepGround) {
            steep.push_back(f.line);
            continue;
        }
        // The text names the line; a note is logged only.
        std::string text = criteriaText(f, model::linePlace(t, f.line), endWhy(t, f, notes));
        if (criterionNote(f.criterion)) {
            out.log(std::move(text));
            continue;
        }
        if (markers) {
            const bool end =
                ((f.criterion == Criterion::Cover || f.criterion == Criterion::GroundZero
                  || f.criterion == Criterion::MistypedLevel)
                 && !f.upstream)
                || f.criterion == Criterion::OutletHigh;
            const cad::Point at = f.criterion == Criterion::Crossing ? f.at
                                  : end                              ? model::markerEnd(t, f.line)
                                        : model::markerStart(t, f.line);
            out.marker(at, criterionMarker(f.criterion), std::move(text));
        } else {
            out.log(std::move(text));
        }
        // A crossing is found once for the pair; both lines cross.
        const std::int32_t pair[] = {f.line, f.other};
        const std::span<const std::int32_t> concerned(pair,
                                                      f.criterion == Criterion::Crossing ? 2 : 1);
        lines.insert(concerned.begin(), concerned.end());
        for (std::size_t k = 0; k < onMistakes.size(); ++k)
            if (onMistakes[k].criterion == f.criterion) {
                linesOn[k].insert(concerned.begin(), concerned.end());
                onMistakes[k].lines = static_cast<std::int64_t>(linesOn[k].size());
                onMistakes[k].limit = f.limit;
            }
    }
    if (!steep.empty())
        out.log(steepGroundNote(static_cast<std::int64_t>(steep.size()),
                                model::linePlace(t, steep.front())));
    std::int64_t inDrawing = 0;
    for (const model::DrawingMistake& k : drawing) {
        out.log(drawingMistakeText(k));
        inDrawing += k.count;
    }
    const bool unsound = inDrawing > 0
                         || std::any_of(onMistakes.begin(), onMistakes.end(),
                                        [](const MistakeCount& m) { return m.lines > 0; });
    out.log(outsideCriteriaText(static_cast<std::int64_t>(lines.size()), markers, onMistakes,
                                inDrawing));
    // A check that finds none takes back what an earlier one said.
    out.status(unsound ? kNotSound : "");
}

void judgeCriteria(const Context& d, model::Sink& out)
{
    reportCriteria(d.t, checkCriteria(d.t, d.settings, d.fromWorkbook), out, !d.fromWorkbook,
                   d.mistakes, d.endNotes);
}

} // namespace design
