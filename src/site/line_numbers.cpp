/*
 * Writes and reads the sewer line-number texts. numberLines takes the lines from cad::SelSewer in
 * selection order. For each line it reads the number from the line's MAA group, puts a TEXT at the
 * line's midpoint with a TSEWER group, and files the measured line under its number in a
 * LineIndex. lineNumberOf reads a TSEWER group back. linesOfText uses the index to find the line a
 * text names, or falls back to a crossing window around the text when the number is unknown. Each
 * selection set is read into a vector and deleted before the entities are used.
 */
#include "site/line_numbers.h"

#include "cad/selection_sets.h"
#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "site/zone_messages.h"

#include <cmath>
#include <limits>

namespace site {

namespace {

constexpr double kTextHeight = 0.01;
constexpr double kWindow = 0.5; // the square around a text, in x and in y

// The group is the application name followed by five reals: the number, the length and three
// zeros; lineNumberOf reads items 1 and 2, and item 3 only when present.
cad::XData tsewer(double number, double length)
{
    return {cad::xText(1001, "TSEWER"), cad::xReal(1040, number), cad::xReal(1040, length),
            cad::xReal(1040, 0),        cad::xReal(1040, 0),      cad::xReal(1040, 0)};
}

} // namespace

std::vector<cad::Entity> sewerTexts(ZoneDrawing& z, const std::string& setName)
{
    // The set is read into a vector and deleted before returning, so callers hold entities, not
    // the set.
    cad::SelectionSet texts = cad::freshSet(z.doc, setName);
    texts.Select(cad::kSelectAll, {{0, "TEXT"}, {8, z.sewerLayer}});
    std::vector<cad::Entity> out = texts.items();
    texts.Delete();
    return out;
}

ZoneEnd eraseSewerTexts(ZoneDrawing& z, const std::string& setName, EscKey esc)
{
    const std::vector<cad::Entity> texts = sewerTexts(z, setName);
    z.progress.begin();
    // eraseEach returning false, taken here as Esc, gives Cancelled.
    return eraseEach(z, texts, esc) ? ZoneEnd::Done : ZoneEnd::Cancelled;
}

Numbering numberLines(ZoneDrawing& z, EscKey esc)
{
    Numbering out;
    const std::vector<cad::Entity> lines = cad::SelSewer(z.doc, z.sewerLayer).items();
    const auto n = static_cast<long long>(lines.size());
    out.index.byNumber.reserve(lines.size());
    out.lines.reserve(lines.size());
    // k runs from 1 so stepStops gets a count of lines done; the third of ten lines passes k = 3,
    // n = 10.
    for (long long k = 1; k <= n; ++k) {
        const cad::Entity& line = lines[static_cast<std::size_t>(k - 1)];
        const MeasuredLine m = measured(line);
        const cad::Point& mid = m.middle;
        const auto maa = line.GetXData("MAA");
        if (stepStops(z, k, n, esc)) {
            out.end = ZoneEnd::Cancelled;
            return out;
        }
        // Item 1 of MAA is the number, so a group of fewer than two items has none; the run stops
        // at the first such line, and the texts already written stay.
        if (!maa || maa->size() < 2) {
            z.out.box(kEditError, 0,
                      entityWhere("sewer line", line.Handle(), mid) + ": it has no MAA number");
            out.end = ZoneEnd::Failed;
            return out;
        }
        const double number = (*maa)[1].number();
        cad::Entity text = cad::addText(z.space, cad::numberAsText(number), mid, kTextHeight,
                                        cad::kColorByLayer, 0, z.sewerLayer);
        // Only the text's copy of the length is rounded; the index keeps m with the length as
        // measured.
        text.SetXData(tsewer(number, model::roundHalfEven(m.length)));
        // Lines sharing a number share one bucket, in selection order; linesOfText chooses among
        // them by distance.
        out.index.byNumber[number].push_back(m);
        out.lines.push_back(line);
    }
    return out;
}

MeasuredLine measured(const cad::Entity& line)
{
    return {line, midpoint(line), line.Length()};
}

cad::Point midpoint(const cad::Entity& line)
{
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    return {(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
}

std::optional<LineNumber> lineNumberOf(const cad::Entity& text)
{
    const auto group = text.GetXData("TSEWER");
    if (!group || group->size() < 3)
        return std::nullopt;
    return LineNumber{(*group)[1].number(), (*group)[2].number(),
                      group->size() > 3 ? (*group)[3].number() : 0.0};
}

std::vector<MeasuredLine> linesOfText(ZoneDrawing& z, const LineIndex& index, double number,
                                      const cad::Point& at)
{
    // Keys are doubles, so only a number exactly equal to one read from an MAA group is found.
    if (const auto it = index.byNumber.find(number); it != index.byNumber.end()) {
        const MeasuredLine* own = nullptr;
        // Starting at infinity makes the first line own; with a strict < a tie keeps the earlier
        // line.
        double nearest = std::numeric_limits<double>::infinity();
        for (const MeasuredLine& line : it->second) {
            const cad::Point& m = line.middle;
            // Distance in plan only; z plays no part.
            const double d = std::hypot(m.x - at.x, m.y - at.y);
            if (d < nearest) {
                nearest = d;
                own = &line;
            }
        }
        // A number found in the index never falls through to the window search, even when its
        // nearest line is off the sewer layer.
        if (own != nullptr && cad::sameName(own->line.Layer(), z.sewerLayer))
            return {*own};
        return {};
    }
    cad::SelectionSet near = cad::freshSet(z.doc, "TEST_SSET2");
    // A one-by-one square centred on the text at its z, corners given high then low.
    near.Select(cad::kSelectCrossing, {at.x + kWindow, at.y + kWindow, at.z},
                {at.x - kWindow, at.y - kWindow, at.z}, {{0, "Line"}, {8, z.sewerLayer}});
    std::vector<MeasuredLine> lines;
    for (const cad::Entity& line : near.items())
        lines.push_back(measured(line));
    near.Delete();
    return lines;
}

} // namespace site
