/*
 * Measures sheets by the y span their entities reach and moves a sheet's entities up; sheetRise
 * turns a span into the step between sheets.
 */
#include "profile/draw/sheet_span.h"

#include <algorithm>

namespace profile {

void Span::reach(double from, double to)
{
    low = std::min(low, from);
    high = std::max(high, to);
}

void Span::reach(const Span& other)
{
    if (!other.empty())
        reach(other.low, other.high);
}

double sheetRise(const Span& sheets, double least)
{
    if (sheets.empty())
        return least;
    // For example, a span from -20 to 380 with least 300 gives max(300, 400 + 100) = 500; an empty
    // span gives least.
    return std::max(least, sheets.high - sheets.low + kSheetGap);
}

Span spanOf(const std::vector<cad::Entity>& entities, double originY)
{
    Span span;
    // Entities without a bounding box are passed over, so a list of only such entities yields an
    // empty span.
    for (const cad::Entity& e : entities)
        if (const auto box = e.GetBoundingBox())
            span.reach(box->minY - originY, box->maxY - originY);
    return span;
}

void raise(cad::Document& doc, const std::vector<std::uint32_t>& ids, double dy)
{
    const cad::Point from{0, 0, 0};
    const cad::Point to{0, dy, 0};
    for (const std::uint32_t id : ids)
        cad::Entity(&doc, id).Move(from, to);
}

std::vector<std::uint32_t> idsOf(const std::vector<cad::Entity>& entities)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(entities.size());
    for (const cad::Entity& e : entities)
        ids.push_back(e.id());
    return ids;
}

} // namespace profile
