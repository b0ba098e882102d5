/*
 * Builds the line shown under the canvas that says how the view box stands against each drawn
 * strip of a sheet. viewNote walks the sheet's strips in order and sorts each into three cases:
 * wholly held, partly seen or wholly outside. For a partly seen strip, inside and area give the
 * shown percent and sidesBeyond the sides the rest lies on. For a strip wholly outside, sideOf
 * names its side, and joined strings the parts together. Empty strips are skipped, and a sheet
 * with none drawn gives an empty note.
 */
#include "profile/editor/view_note.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace profile::editor {

namespace {

// Index k of sheet.strips picks the name: 0 upper, 1 lower.
constexpr std::array<const char*, 2> kStripNames{"upper strip", "lower strip"};

// The part of `b` inside `view`; empty when they share no area.
Box inside(const Box& b, const Box& view)
{
    if (!b.overlaps(view))
        return {};
    // Overlap is checked first, so these corners never cross and the box can be marked not empty.
    return {std::max(b.x1, view.x1), std::max(b.y1, view.y1), std::min(b.x2, view.x2),
            std::min(b.y2, view.y2), false};
}

// An empty box counts as no area, which keeps the percent below from dividing by an empty strip's
// size.
double area(const Box& b) { return b.empty ? 0 : b.width() * b.height(); }

// The sides of `view` past which `b` reaches, as words: "to the left",
// "to the right", "above", "below".
std::vector<std::string> sidesBeyond(const Box& b, const Box& view)
{
    std::vector<std::string> sides;
    if (b.x1 < view.x1)
        sides.emplace_back("to the left");
    if (b.x2 > view.x2)
        sides.emplace_back("to the right");
    // Sheet boxes have y upwards, so reaching past the view's top y2 reads as "above" and past y1
    // as "below".
    if (b.y2 > view.y2)
        sides.emplace_back("above");
    if (b.y1 < view.y1)
        sides.emplace_back("below");
    return sides;
}

// The side of `view` a box wholly outside it lies on: the one it lies
// furthest beyond.
std::string sideOf(const Box& b, const Box& view)
{
    // Each entry is the gap from the view's side to the box's far side, positive only where the
    // box lies beyond it; e.g. view 0..10 by 0..10 and box x 12..14, y 11..13 give -14, 2, 1, -13,
    // so "to the right". On a tie max_element keeps the first: left, right, above, then below.
    const std::array<std::pair<double, const char*>, 4> beyond{{{view.x1 - b.x2, "to the left"},
                                                                {b.x1 - view.x2, "to the right"},
                                                                {b.y1 - view.y2, "above"},
                                                                {view.y1 - b.y2, "below"}}};
    return std::max_element(beyond.begin(), beyond.end(),
                            [](const auto& a, const auto& c) { return a.first < c.first; })
        ->second;
}

// Puts ", " between words and `last` before the final one: {"a", "b", "c"} with " and " gives "a,
// b and c"; one word stands alone and none gives "".
std::string joined(const std::vector<std::string>& words, const char* last)
{
    std::string s;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            s += i + 1 == words.size() ? last : ", ";
        s += words[i];
    }
    return s;
}

} // namespace

std::string viewNote(const std::string& name, int position, int of, const DrawnSheet& sheet,
                     const Box& view, const std::string& wholeKey)
{
    const std::string head =
        "Sheet " + name + " (" + std::to_string(position) + " of " + std::to_string(of) + "): ";
    std::vector<std::string> parts;
    // whole stays true only while every drawn strip lies in the view; drawn turns true at the
    // first strip that is not empty.
    bool whole = true;
    bool drawn = false;
    for (std::size_t k = 0; k < sheet.strips.size(); ++k) {
        const Box& strip = sheet.strips[k];
        if (strip.empty)
            continue;
        drawn = true;
        if (view.holds(strip)) {
            parts.push_back(std::string(kStripNames[k]) + " whole");
            continue;
        }
        whole = false;
        const Box seen = inside(strip, view);
        if (seen.empty) {
            parts.push_back(std::string(kStripNames[k]) + " " + sideOf(strip, view));
            continue;
        }
        // Rounded down: a strip shown all but a sliver does not read as whole.
        const int percent =
            area(strip) > 0 ? static_cast<int>(std::floor(100 * area(seen) / area(strip))) : 0;
        // E.g. a strip of area 200 with 79.6 of it in the view gives floor(39.8) = 39: "upper
        // strip 39 % (more to the right)".
        parts.push_back(std::string(kStripNames[k]) + " " + std::to_string(percent) + " % (more "
                        + joined(sidesBeyond(strip, view), " and ") + ")");
    }
    if (!drawn)
        return {};
    if (whole)
        return head + "the whole sheet. Space: the selected pipe close up.";
    // With an empty wholeKey the note ends at the strip parts and names no key.
    const std::string key = wholeKey.empty() ? "" : " " + wholeKey + ": the whole sheet.";
    return head + joined(parts, ", ") + "." + key;
}

} // namespace profile::editor
