#include "profile/draw/text_places.h"

#include "profile/draw/label_texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace profile {

namespace {

constexpr double kGridCell = 20; // mm
// Heights of room between texts of neighbouring columns or spans that run
// along one line: about a blank.
constexpr double kWordGap = 0.5;

// The extent of the box's corners along the unit axis (ax, ay).
std::pair<double, double> extent(const TextBox& b, double ax, double ay)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const auto& [x, y] : b.corners) {
        const double d = x * ax + y * ay;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}

// Whether the two boxes stand `clear` apart along the normal of the edge
// from (x1, y1) to (x2, y2); a point has none.
bool apartAcross(const TextBox& a, const TextBox& b, double x1, double y1, double x2, double y2,
                 double clear)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0)
        return false;
    const double ax = (y1 - y2) / len, ay = (x2 - x1) / len;
    const auto [alo, ahi] = extent(a, ax, ay);
    const auto [blo, bhi] = extent(b, ax, ay);
    return ahi + clear <= blo || bhi + clear <= alo;
}

// Whether the two boxes stand `clear` apart along an edge normal of `a`.
bool apartAlongEdgesOf(const TextBox& a, const TextBox& b, double clear = kTextClear)
{
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        const auto& [x1, y1] = a.corners[i];
        const auto& [x2, y2] = a.corners[(i + 1) % a.corners.size()];
        if (apartAcross(a, b, x1, y1, x2, y2, clear))
            return true;
    }
    return false;
}

// The line as a box without width, for the tests of boxes.
TextBox boxOf(const SheetLine& l)
{
    return {{{{l.x1, l.y1}, {l.x2, l.y2}, {l.x2, l.y2}, {l.x1, l.y1}}}};
}

// Whether the segment stands kTextClear apart from the box along the
// segment's own normal or the box's edge normals.
bool apart(const TextBox& box, const SheetLine& l)
{
    const TextBox seg = boxOf(l);
    return apartAcross(box, seg, l.x1, l.y1, l.x2, l.y2, kTextClear) || apartAlongEdgesOf(box, seg);
}

bool sameCell(const TextPlace& a, const TextPlace& b)
{
    return a.cellItem != 0 && a.cellItem == b.cellItem && std::abs(a.cellX - b.cellX) < 1e-6;
}

} // namespace

TextBox textBox(double x, double y, double height, double degrees, const std::string& text)
{
    const double a = degrees * std::numbers::pi / 180;
    const double along = textLength(text, height);
    const double ux = std::cos(a), uy = std::sin(a);
    const double x0 = x, y0 = 10 * y;
    return {{{{x0, y0},
              {x0 + along * ux, y0 + along * uy},
              {x0 + along * ux - height * uy, y0 + along * uy + height * ux},
              {x0 - height * uy, y0 + height * ux}}}};
}

bool crowd(const TextBox& a, const TextBox& b, double clear)
{
    // boxes apart across or along the sheet are apart: most are
    for (const auto& [ax, ay] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
        const auto [alo, ahi] = extent(a, ax, ay);
        const auto [blo, bhi] = extent(b, ax, ay);
        if (ahi + clear <= blo || bhi + clear <= alo)
            return false;
    }
    return !apartAlongEdgesOf(a, b, clear) && !apartAlongEdgesOf(b, a, clear);
}

bool crowd(const TextBox& box, const SheetLine& line) { return !apart(box, line); }

void TextPlaces::placing(bool on)
{
    m_placing = on;
    m_taken.clear();
    m_grid.clear();
    m_lines.clear();
    m_lineGrid.clear();
    m_waiting.clear();
    m_stations.clear();
}

std::array<std::int64_t, 4> TextPlaces::cellsOf(const TextBox& box)
{
    const auto [x1, x2] = extent(box, 1, 0);
    const auto [y1, y2] = extent(box, 0, 1);
    const auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kGridCell)); };
    // one cell further each way: boxes closer than kTextClear across a
    // cell's edge meet there
    return {cell(x1 - kTextClear), cell(y1 - kTextClear), cell(x2 + kTextClear),
            cell(y2 + kTextClear)};
}

bool TextPlaces::clear(const TextBox& box, const TextPlace& place) const
{
    const auto [gx1, gy1, gx2, gy2] = cellsOf(box);
    for (std::int64_t gx = gx1; gx <= gx2; ++gx)
        for (std::int64_t gy = gy1; gy <= gy2; ++gy) {
            if (const auto it = m_grid.find({gx, gy}); it != m_grid.end())
                for (const std::size_t k : it->second) {
                    // the texts of one cell may touch
                    const Taken& t = m_taken[k];
                    if (crowd(t.box, box, sameCell(t.place, place) ? 0 : kTextClear))
                        return false;
                }
            if (!place.offLines)
                continue;
            if (const auto it = m_lineGrid.find({gx, gy}); it != m_lineGrid.end())
                for (const std::size_t k : it->second)
                    if (crowd(box, m_lines[k]))
                        return false;
        }
    return true;
}

void TextPlaces::enter(Grid& grid, const TextBox& reach, std::size_t k)
{
    const auto [gx1, gy1, gx2, gy2] = cellsOf(reach);
    for (std::int64_t gx = gx1; gx <= gx2; ++gx)
        for (std::int64_t gy = gy1; gy <= gy2; ++gy)
            grid[{gx, gy}].push_back(k);
}

void TextPlaces::take(const TextBox& box, const TextPlace& place)
{
    m_taken.push_back({box, place});
    enter(m_grid, box, m_taken.size() - 1);
}

void TextPlaces::line(double x1, double y1, double x2, double y2)
{
    constexpr double kLevel = 1e-6;   // y units: a level line
    constexpr double kUpright = 0.01; // mm: an upright line
    if (std::abs(y2 - y1) <= kLevel || std::abs(x2 - x1) <= kUpright)
        return;
    const SheetLine l{x1, 10 * y1, x2, 10 * y2};
    m_lines.push_back(l);
    enter(m_lineGrid, boxOf(l), m_lines.size() - 1);
}

void TextPlaces::station(double x)
{
    const auto at = std::lower_bound(m_stations.begin(), m_stations.end(), x);
    if (at != m_stations.end() && std::abs(*at - x) < kSameStation)
        return;
    if (at != m_stations.begin() && std::abs(*(at - 1) - x) < kSameStation)
        return;
    m_stations.insert(at, x);
}

std::pair<double, double> TextPlaces::column(double x) const
{
    // the manholes beside the one at x, passing over x itself
    const auto right = std::upper_bound(m_stations.begin(), m_stations.end(), x + kSameStation);
    const auto left = std::lower_bound(m_stations.begin(), m_stations.end(), x - kSameStation);
    const double lo = left == m_stations.begin() ? x - kOpenSide : (*(left - 1) + x) / 2;
    const double hi = right == m_stations.end() ? x + kOpenSide : (x + *right) / 2;
    return {lo, hi};
}

std::optional<Fitted> TextPlaces::fit(double x, double y, double height, double degrees,
                                      const std::string& text, const TextPlace& place) const
{
    // The box of the text 1 mm high about its insertion point: the box at
    // any height is that many times it.
    const TextBox unit = textBox(0, 0, 1, degrees, text);
    const auto [ax, bx] = extent(unit, 1, 0);
    const auto [ay, by] = extent(unit, 0, 1);
    double h = height;
    // off a column's edge: the values of two columns stand kTextClear apart
    // and a little more, which the rounding of their boxes keeps
    constexpr double kEdge = kTextClear / 2 + 0.005;
    if (place.rowHigh > place.rowLow) {
        // a value may reach its row's lines
        const double y0 = 10 * y;
        const double low = 10 * place.rowLow, high = 10 * place.rowHigh;
        if (y0 < low || y0 > high)
            return std::nullopt;
        if (by > 0)
            h = std::min(h, (high - y0) / by);
        if (ay < 0)
            h = std::min(h, (low - y0) / ay);
    }
    // A text running across the columns keeps a blank's room more off their
    // edges: two names or laterals side by side read as one word.
    const double apart =
        std::abs(std::sin(degrees * std::numbers::pi / 180)) < 0.5 ? kWordGap * height / 2 : 0;
    double lo = -INFINITY, hi = INFINITY;
    if (place.keep == Keep::Column && placing()) {
        const auto [cLo, cHi] = column(place.x1);
        lo = cLo + kEdge + apart;
        hi = cHi - kEdge - apart;
        // a value stays on its side of its manhole's line
        if (x + bx * height <= place.x1 + 1e-9)
            hi = std::min(hi, place.x1 - kLineClear);
        else if (x + ax * height >= place.x1 - 1e-9)
            lo = std::max(lo, place.x1 + kLineClear);
    } else if (place.keep == Keep::Span) {
        lo = std::min(place.x1, place.x2) + kLineClear + apart;
        hi = std::max(place.x1, place.x2) - kLineClear - apart;
    }
    if (bx > ax && hi < INFINITY)
        h = std::min(h, (hi - lo) / (bx - ax));
    if (h < height && h < kLeastFitHeight)
        return std::nullopt;
    double dx = 0;
    if (x + ax * h < lo)
        dx = lo - (x + ax * h);
    else if (x + bx * h > hi)
        dx = hi - (x + bx * h);
    return Fitted{x + dx, y, h};
}

void TextPlaces::dropScale(double x)
{
    std::erase_if(m_waiting, [&](const WaitingText& t) {
        return t.place.rank == TextRank::Level && std::abs(t.scaleAt - x) < kSameStation;
    });
}

std::vector<WaitingText> TextPlaces::takeWaiting()
{
    std::vector<WaitingText> waiting = std::move(m_waiting);
    m_waiting.clear();
    std::stable_sort(
        waiting.begin(), waiting.end(),
        [](const WaitingText& a, const WaitingText& b) { return a.place.rank < b.place.rank; });
    return waiting;
}

} // namespace profile
