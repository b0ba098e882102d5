#include "profile/editor/view_fit.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace profile::editor {

namespace {

// A sheet not drawn yet: about a sheet of 700 m at 1:1000 with its labels.
constexpr double kNominalSheetWidth = 1000;
constexpr double kNominalSheetHeight = 700;
constexpr double kNominalStripHeight = 300;

// How much wider than the whole sheet level 100 shows: 50 and 100 are both
// stored for the widest view, the one of the whole sheet.
constexpr double kBeyondSheet = 0.2;

// The most steps a control looking for a free place takes each way.
constexpr double kMostSteps = 200;

// w0 * (w1 / w0)^t: evenly by ratio from w0 (t = 0) to w1 (t = 1).
double byRatio(double w0, double w1, double t) { return w0 * std::pow(w1 / w0, t); }

// The least move of [lo, hi] into [from, to] with `margin` inside; a span
// too long for it puts lo `margin` inside (`atLow`) or hi (else).
double intoSpan(double lo, double hi, double from, double to, double margin, bool atLow)
{
    if (hi - lo > to - from - 2 * margin)
        return atLow ? lo - (from + margin) : hi - (to - margin);
    if (lo < from + margin)
        return lo - (from + margin);
    if (hi > to - margin)
        return hi - (to - margin);
    return 0;
}

} // namespace

Box moved(const Box& b, const Shift& s)
{
    return {b.x1 + s.dx, b.y1 + s.dy, b.x2 + s.dx, b.y2 + s.dy, b.empty};
}

double zoomWidth(int v, const ZoomFrame& f)
{
    const double strip = f.strip;
    const double sheet = std::max(f.sheet, strip);
    if (v <= 30)
        return byRatio(strip / 2, strip, v / 30.0);
    if (v <= 50)
        return byRatio(strip, sheet, (v - 30) / 20.0);
    return sheet * (1 + kBeyondSheet * (v - 50) / 50.0);
}

ZoomFrame zoomFrame(const DrawnSheet& sheet, int strip, double aspect, double margin)
{
    const Box whole = sheet.sheet();
    const Box own = sheet.strip(strip);
    const double wide = whole.empty ? kNominalSheetWidth : whole.width();
    const double high = whole.empty ? kNominalSheetHeight : whole.height();
    const double stripHigh = own.empty ? kNominalStripHeight : own.height();
    ZoomFrame f;
    f.sheet = std::max(wide + 2 * margin, (high + 2 * margin) / aspect);
    f.strip = std::min((stripHigh + 2 * margin) / aspect, f.sheet);
    return f;
}

Shift panToHold(const Box& view, const Box& want, double margin)
{
    if (view.empty || want.empty)
        return {};
    // Sideways the left side comes inside first, upright the top.
    return {intoSpan(want.x1, want.x2, view.x1, view.x2, margin, true),
            intoSpan(want.y1, want.y2, view.y1, view.y2, margin, false)};
}

Shift freePlace(const Box& at, const std::vector<Box>& taken, const Box& canvas, bool upDown,
                double reach)
{
    const double w = at.width();
    const double h = at.height();
    if (w <= 0 || h <= 0 || !canvas.holds(at))
        return {};
    Box near = at;
    near.reach(at.x1 - reach, at.y1 - reach);
    near.reach(at.x2 + reach, at.y2 + reach);
    std::vector<Box> nearby;
    for (const Box& b : taken)
        if (b.overlaps(near))
            nearby.push_back(b);
    const auto free = [&](const Box& b) {
        return canvas.holds(b) && std::none_of(nearby.begin(), nearby.end(), [&](const Box& t) {
                   return t.overlaps(b);
               });
    };
    if (free(at))
        return {};
    // Steps that reach exactly as far as `reach` count. A control small
    // against its reach steps by a part of the reach instead of its own
    // size: the key-plan marker, which may go anywhere on the canvas, made
    // billions of steps on a canvas of a million pixels.
    const double stepX = std::max(w, reach / kMostSteps);
    const double stepY = std::max(h, reach / kMostSteps);
    const int across = static_cast<int>(std::floor(reach / stepX + 1e-9));
    const int upright = upDown ? static_cast<int>(std::floor(reach / stepY + 1e-9)) : 0;
    std::vector<Shift> steps;
    for (int i = -across; i <= across; ++i)
        for (int j = -upright; j <= upright; ++j)
            if (i != 0 || j != 0)
                steps.push_back({i * stepX, j * stepY});
    // The nearest first; of equal ones the least upright move, upwards
    // before downwards, then to the left before the right.
    std::sort(steps.begin(), steps.end(), [](const Shift& a, const Shift& b) {
        return std::make_tuple(a.dx * a.dx + a.dy * a.dy, std::abs(a.dy), a.dy, a.dx)
               < std::make_tuple(b.dx * b.dx + b.dy * b.dy, std::abs(b.dy), b.dy, b.dx);
    });
    for (const Shift& s : steps)
        if (free(moved(at, s)))
            return s;
    return {};
}

} // namespace profile::editor
