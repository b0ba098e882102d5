/*
 * Tags the entities of each drawn sheet, gathers the tagged entities and their boxes, computes how
 * far a new sheet must rise to clear the sheets already drawn, and erases entities by record.
 */
#include "profile/draw/drawn_sheets.h"

#include "platform/cad/document.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/xdata.h"

#include <algorithm>
#include <map>
#include <string>

namespace profile {

void tagSheet(const std::vector<cad::Entity>& sheet)
{
    if (sheet.empty())
        return;
    // Every entity of the sheet gets the same tag: the application name under code 1001 and the
    // first entity's handle under code 1000, which groups them as one drawing.
    const cad::XData tag{cad::xText(1001, kSheetApp), cad::xText(1000, sheet.front().Handle())};
    for (cad::Entity e : sheet)
        e.SetXData(tag);
}

std::vector<std::uint32_t> taggedIn(const cad::Block& space)
{
    std::vector<std::uint32_t> ids;
    for (const cad::Entity& e : space.entities())
        if (e.hasXData(kSheetApp))
            ids.push_back(e.id());
    return ids;
}

std::vector<cad::geom::Box> sheetBoxes(const cad::Block& space)
{
    // Entities are keyed by the handle text. An entity whose tag lacks a second item falls under
    // the empty key, so all such entities share one box.
    std::map<std::string, cad::geom::Box> sheets;
    for (const cad::Entity& e : space.entities()) {
        if (!e.hasXData(kSheetApp))
            continue;
        const std::optional<cad::XData> tag = e.GetXData(kSheetApp);
        const std::string drawing = tag && tag->size() > 1 ? (*tag)[1].text() : std::string();
        if (const auto box = e.GetBoundingBox())
            cad::geom::include(sheets[drawing], *box);
    }
    std::vector<cad::geom::Box> boxes;
    for (const auto& [drawing, box] : sheets)
        boxes.push_back(box);
    return boxes;
}

cad::geom::Box boxOf(const std::vector<cad::Entity>& sheet)
{
    cad::geom::Box box;
    for (const cad::Entity& e : sheet)
        if (const auto b = e.GetBoundingBox())
            cad::geom::include(box, *b);
    return box;
}

double riseClear(cad::geom::Box box, const std::vector<cad::geom::Box>& others, double gap)
{
    if (cad::geom::isEmpty(box))
        return 0;
    double rise = 0;
    // The walk stops after at most others.size() + 1 moves, even when the sheet never stands
    // clear.
    for (std::size_t step = 0; step <= others.size(); ++step) {
        double past = 0; // how far up the sheet must go past what it touches
        for (const cad::geom::Box& o : others)
            if (box.minX < o.maxX && box.maxX > o.minX && box.minY < o.maxY + gap
                && box.maxY > o.minY - gap)
                past = std::max(past, o.maxY + gap - box.minY);
        if (past <= 0)
            break;
        box.minY += past;
        box.maxY += past;
        rise += past;
    }
    return rise;
}

void eraseAll(cad::Document& doc, const std::vector<std::uint32_t>& ids)
{
    for (const std::uint32_t id : ids) {
        cad::Entity e(&doc, id);
        if (!e.erased())
            e.Erase();
    }
}

} // namespace profile
