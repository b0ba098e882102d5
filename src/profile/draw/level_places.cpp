#include "profile/draw/level_places.h"

#include "profile/draw/elevation_scale.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/left_out.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace profile {

namespace {

constexpr double kStep = 1;           // mm a scale beside its station moves on at least
constexpr int kSteps = 24;            // places at most a scale beside its station tries
constexpr double kApart = 1;          // mm a scale keeps from another's place

double heightOf(const WaitingText& t) { return shownHeight(t.height); }

// The box of the level number `t` at x, where it stands clear (of the
// sloping lines too, as its place asks, unless `overLines`).
std::optional<TextBox> clearAt(const Run& r, const WaitingText& t, double x, bool overLines)
{
    const TextBox box = textBox(x, t.y, heightOf(t), t.rotation, t.text);
    TextPlace place = t.place;
    place.offLines = place.offLines && !overLines;
    if (!r.places.clear(box, place))
        return std::nullopt;
    return box;
}

// One scale: its numbers, its station and how far its numbers reach at
// their own places.
struct Scale {
    std::span<const WaitingText> numbers;
    double at = 0;
    double x1 = 0, x2 = 0;
};

// The shifts (mm) the numbers of a scale after a break may stand at beside
// its station (from their x beside it), over the pipe after the break, up
// to `limit` (the place of the next scale): from beside the station on to
// the next manhole, nearest first; none that stands them where the scale of
// another manhole stands (22 mm left of it, or 12 mm right of it right to
// left), where they would read as that manhole's.
std::vector<double> besideShifts(const Run& r, const Scale& s, double width, double limit)
{
    const std::vector<double>& stations = r.places.stations();
    const WaitingText& number = s.numbers.front();
    const bool leftward = r.ps.DrawDir == 2;
    double room = 0;
    if (!leftward) {
        const auto next = std::upper_bound(stations.begin(), stations.end(), s.at + kSameStation);
        if (next != stations.end())
            room = std::min(*next - kScaleBeside, limit) - (s.at + kScaleBeside) - width;
    } else {
        const auto here = std::lower_bound(stations.begin(), stations.end(), s.at - kSameStation);
        if (here != stations.begin())
            room = (s.at - kScaleBeside) - width - std::max(*(here - 1) + kScaleBeside, limit);
    }
    // the manhole whose scale would stand where the number stands shifted
    const auto another = [&](double shift) {
        const double x = *number.besideX + shift + s.at - number.x;
        const auto near = std::lower_bound(stations.begin(), stations.end(), x - kApart);
        return near != stations.end() && *near <= x + kApart;
    };
    std::vector<double> shifts;
    if (room < 0)
        return shifts;
    const int steps = std::min(kSteps, static_cast<int>(room / kStep));
    for (int k = 0; k <= steps; ++k) {
        const double shift = k == 0 ? 0 : (leftward ? -1 : 1) * room * k / steps;
        if (!another(shift))
            shifts.push_back(shift);
    }
    return shifts;
}

void placeScale(Run& r, const Scale& s, double limit,
                const std::function<void(const WaitingText&, double)>& draw)
{
    const bool broken = s.numbers.front().besideX.has_value();
    // the places to try: each number's own x, or beside the station moved on
    std::vector<std::optional<double>> shifts{std::nullopt};
    if (broken) {
        double width = 0;
        for (const WaitingText& t : s.numbers)
            width = std::max(width, textLength(t.text, heightOf(t)));
        for (const double shift : besideShifts(r, s, width, limit))
            shifts.emplace_back(shift);
    }
    const auto xOf = [](const WaitingText& t, const std::optional<double>& shift) {
        return shift ? *t.besideX + *shift : t.x;
    };
    const auto standing = [&](const std::optional<double>& shift, bool overLines) {
        return std::count_if(s.numbers.begin(), s.numbers.end(), [&](const WaitingText& t) {
            return clearAt(r, t, xOf(t, shift), overLines).has_value();
        });
    };
    std::size_t best = 0;
    bool overLines = false;
    for (const bool over : {false, true}) {
        std::ptrdiff_t most = 0;
        for (std::size_t k = 0; k < shifts.size(); ++k)
            if (const std::ptrdiff_t n = standing(shifts[k], over); n > most)
                std::tie(most, best) = std::pair{n, k};
        overLines = over;
        if (most > 0 || !broken)
            break;
    }
    bool any = false;
    for (const WaitingText& t : s.numbers) {
        const double x = xOf(t, shifts[best]);
        const std::optional<TextBox> box = clearAt(r, t, x, overLines);
        if (!box)
            continue;
        r.places.take(*box, t.place);
        draw(t, x);
        any = true;
    }
    if (broken && !any)
        countLeftOut(r, kLevelScales);
}

} // namespace

void placeLevels(Run& r, std::span<const WaitingText> numbers,
                 const std::function<void(const WaitingText&, double)>& draw)
{
    std::vector<Scale> scales;
    while (!numbers.empty()) {
        Scale s{numbers, numbers.front().scaleAt, std::numeric_limits<double>::infinity(),
                -std::numeric_limits<double>::infinity()};
        const auto end = std::find_if(numbers.begin(), numbers.end(),
                                      [&](const WaitingText& t) { return t.scaleAt != s.at; });
        s.numbers = numbers.first(static_cast<std::size_t>(end - numbers.begin()));
        for (const WaitingText& t : s.numbers) {
            s.x1 = std::min(s.x1, t.x);
            s.x2 = std::max(s.x2, t.x + textLength(t.text, heightOf(t)));
        }
        scales.push_back(s);
        numbers = numbers.subspan(s.numbers.size());
    }
    const bool leftward = r.ps.DrawDir == 2;
    for (const Scale& s : scales) {
        // a scale beside its station stays short of the place of the next
        // one along the strip where that lies ahead of the station (where
        // manholes stand closer than a scale's place to its station, the
        // next one's lies behind it: its limit left a break no room at all)
        double limit = leftward ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
        for (const Scale& o : scales) {
            if (!leftward && o.at > s.at + kSameStation && o.x2 > s.at)
                limit = std::min(limit, o.x1 - kApart);
            else if (leftward && o.at < s.at - kSameStation && o.x1 < s.at)
                limit = std::max(limit, o.x2 + kApart);
        }
        placeScale(r, s, limit, draw);
    }
}

} // namespace profile
