/*
 * Stores, per command and drawing, the mistakes a command found and its notes at line ends, plus
 * how "Region" last wrote population values on each drawing. record replaces a command's earlier
 * kinds and notes on that drawing, and recordStopped swaps in a single stop entry beside them. The
 * readers filter by drawing and keep the stored order. EndNotes sorts its notes by x once, so a
 * lookup scans only a narrow x band.
 */
#include "model/drawing_mistakes.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// Line ends meet within this much in x and in y (drawing units).
constexpr double kMeet = 0.1;

} // namespace

EndNotes::EndNotes(std::vector<EndNote> notes) : m_notes(std::move(notes))
{
    // Sorting by x is what lets at() binary-search; std::sort is not stable, so notes with equal x
    // keep no set order.
    std::sort(m_notes.begin(), m_notes.end(),
              [](const EndNote& a, const EndNote& b) { return a.at.x < b.at.x; });
}

const EndNote* EndNotes::at(double x, double y) const
{
    // Starts at the first note whose x is above x - 0.1 and scans while x stays below x + 0.1,
    // both bounds strict: for x = 10, notes with x strictly between 9.9 and 10.1 are tried, and
    // the first within 0.1 in y is returned.
    auto it = std::lower_bound(m_notes.begin(), m_notes.end(), x - kMeet,
                               [](const EndNote& n, double from) { return !(n.at.x > from); });
    for (; it != m_notes.end() && it->at.x < x + kMeet; ++it)
        if (std::abs(it->at.y - y) < kMeet)
            return &*it;
    return nullptr;
}

std::string EndNotes::why(double x, double y) const
{
    const EndNote* n = at(x, y);
    return n == nullptr ? std::string() : n->why;
}

void DrawingMistakes::record(const std::string& command, const cad::Document* of,
                             std::vector<DrawingMistake> found, std::vector<EndNote> notes)
{
    // Clearing by command and drawing first means a rerun that finds no notes leaves none of the
    // old ones behind.
    std::erase_if(m_notes,
                  [&](const CommandNotes& n) { return n.command == command && n.of == of; });
    if (!notes.empty())
        m_notes.push_back({command, of, std::move(notes)});
    // This also drops any stop entry recordStopped added, since its command and drawing match too.
    std::erase_if(m_kinds,
                  [&](const DrawingMistake& k) { return k.command == command && k.of == of; });
    for (DrawingMistake& k : found) {
        k.command = command;
        k.of = of;
        m_kinds.push_back(std::move(k));
    }
}

void DrawingMistakes::recordStopped(const std::string& command, const cad::Document* of,
                                    const std::string& stop)
{
    // Only an entry with the same stop text is removed, so repeating that stop does not duplicate
    // it, while the kinds of the last finished run stay.
    std::erase_if(m_kinds, [&](const DrawingMistake& k) {
        return k.command == command && k.of == of && k.text == stop;
    });
    m_kinds.push_back({command, of, 1, stop});
}

std::vector<DrawingMistake> DrawingMistakes::in(const cad::Document* of) const
{
    std::vector<DrawingMistake> kinds;
    std::copy_if(m_kinds.begin(), m_kinds.end(), std::back_inserter(kinds),
                 [&](const DrawingMistake& k) { return k.of == of; });
    return kinds;
}

std::vector<EndNote> DrawingMistakes::notesIn(const cad::Document* of) const
{
    std::vector<EndNote> notes;
    for (const CommandNotes& n : m_notes)
        if (n.of == of)
            notes.insert(notes.end(), n.notes.begin(), n.notes.end());
    return notes;
}

void DrawingMistakes::recordWritten(const cad::Document* of, const WrittenKinds& kinds)
{
    std::erase_if(m_written, [&](const auto& w) { return w.first == of; });
    m_written.emplace_back(of, kinds);
}

WrittenKinds DrawingMistakes::writtenIn(const cad::Document* of) const
{
    const auto it = std::find_if(m_written.begin(), m_written.end(),
                                 [&](const auto& w) { return w.first == of; });
    // A drawing with no entry gets an array whose two optionals are both empty.
    return it == m_written.end() ? WrittenKinds{} : it->second;
}

} // namespace model
