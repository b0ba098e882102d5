/*
 * Runs the first checks of Edit in a fixed order: texts on the sewer layer are erased, unread
 * entities are named, short lines are erased or marked, lines without SEWER data are moved to
 * EDIT, the view is zoomed to the lines' box, and the final selection is returned after a units
 * check. Each step selects the lines again because the step before may have erased or moved some.
 * The mistakes found are appended to the caller's vector.
 */
#include "capture/edit_checks.h"

#include "cad/selection_sets.h"
#include "cad/tally.h"
#include "cad/unread_entities.h"
#include "capture/drawing_units.h"
#include "capture/messages.h"
#include "capture/other_layers.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <limits>

namespace capture {

namespace {

constexpr double kErasedLength = 2;   // drawing units: shorter lines are slips of the pen
constexpr double kShortLength = 4;    // drawing units: shorter lines are marked
constexpr double kZoomOut = 0.9;      // of the network's box
constexpr std::int32_t kRelative = 1; // zoom scale relative to the current view

// The box starts inverted (lower at the largest double, upper at the lowest), so the first take
// sets both corners; empty records whether any point came in.
struct Box {
    cad::Point lower{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
    cad::Point upper{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                     0};
    bool empty = true;

    void take(const cad::Point& p)
    {
        lower.x = std::min(lower.x, p.x);
        lower.y = std::min(lower.y, p.y);
        upper.x = std::max(upper.x, p.x);
        upper.y = std::max(upper.y, p.y);
        empty = false;
    }
};

void clearTexts(Reader& r, const std::string& layer)
{
    r.doc.Layers().Add("TEMP");
    cad::SelectionSet texts = cad::freshSet(r.doc, "TEMP");
    texts.Select(cad::kSelectAll, {{0, "TEXT"}, {8, layer}});
    r.out.status(kEditStatus);
    for (cad::Entity text : texts.items()) {
        text.Erase();
        r.out.status(kEraseText);
    }
}

} // namespace

std::vector<model::DrawingMistake> nameUnreadOnSewerLayer(Reader& r, const std::string& layer)
{
    // The program's own texts (line numbers, package markers) stay there.
    std::vector<model::DrawingMistake> unread = cad::logUnread(
        cad::unreadEntities(r.doc, {layer, {"LINE"}, kSewerLinesRead, {"TEXT"}}), r.out);
    for (model::DrawingMistake& m : nameLinesOnOtherSewerLayers(r, layer))
        unread.push_back(std::move(m));
    return unread;
}

namespace {

void checkLengths(Reader& r, const std::string& layer, std::vector<model::DrawingMistake>& found)
{
    // Lengths of 2 or less are erased and tallied, so the erasures come back as one counted
    // mistake, while those above 2 and below 4 only get a marker: 1.5 is erased, 3 is marked and 4
    // is left alone.
    cad::Tally erased;
    const cad::SelectionSet lines = cad::SelSewer(r.doc, layer);
    r.out.status(kCheckXdata);
    r.out.log(kCheckXdata);
    std::int64_t position = 0;
    for (cad::Entity line : lines.items()) {
        // position counts from 1 in selection order and names the line in both the log line and
        // the marker.
        ++position;
        const double length = line.Length();
        if (length <= kErasedLength) {
            r.out.log(shortLineErased(model::sewerLineWhere(line, position), length));
            erased.add("sewer line of 2 or less erased", "sewer lines of 2 or less erased",
                       {line.StartPoint(), {}, {}});
            line.Erase();
        } else if (length < kShortLength)
            r.out.marker(line.StartPoint(), kMarkShortLine, kShortLine, 0,
                         model::sewerLineWhere(line, position));
    }
    for (model::DrawingMistake& m : cad::counted(erased))
        found.push_back(std::move(m));
}

// Lines without line data go to "EDIT", where they get new data once
// numbered; the box of every line's ends comes back.
Box checkLineData(Reader& r, const std::string& layer)
{
    const cad::SelectionSet lines = cad::SelSewer(r.doc, layer);
    Box box;
    for (cad::Entity line : lines.items()) {
        if (!line.hasXData("SEWER"))
            line.setLayer("EDIT");
        box.take(line.StartPoint());
        box.take(line.EndPoint());
    }
    return box;
}

} // namespace

std::vector<cad::Entity> checkDrawnLines(Reader& r, const std::string& layer,
                                         std::vector<model::DrawingMistake>& found)
{
    clearTexts(r, layer);
    (void)nameUnreadOnSewerLayer(r, layer);
    checkLengths(r, layer, found);
    const Box box = checkLineData(r, layer);
    // The zoom is skipped when no line was seen, since the box would still hold its inverted
    // limits.
    if (!box.empty) {
        r.acad.ZoomWindow(box.lower, box.upper);
        r.acad.ZoomScaled(kZoomOut, kRelative);
    }
    // The selection is made afresh because lines were erased and moved by the steps above.
    const cad::SelectionSet lines = cad::SelSewer(r.doc, layer);
    const std::int32_t n = lines.Count();
    r.out.log(editLinesLog(n));
    if (n < 1) {
        r.out.box(kNothingSelected);
        r.out.log(kNothingSelected);
    }
    std::vector<cad::Entity> selected = lines.items();
    for (model::DrawingMistake& m : nameDrawingUnits(r, selected))
        found.push_back(std::move(m));
    return selected;
}

} // namespace capture
