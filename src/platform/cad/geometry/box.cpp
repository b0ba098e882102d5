/*
 * Axis-aligned box operations in plan x and y only: building a box from two corners in any order,
 * growing it by points or boxes, and closed tests for overlap and containment. Z is ignored
 * throughout.
 */
#include "platform/cad/geometry/box.h"

#include <algorithm>

namespace cad::geom {

// Written as a negation, so a NaN bound also counts as empty.
bool isEmpty(const Box& box) { return !(box.minX <= box.maxX && box.minY <= box.maxY); }

Box boxOf(const Point& a, const Point& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void include(Box& box, const Point& p)
{
    box.minX = std::min(box.minX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxX = std::max(box.maxX, p.x);
    box.maxY = std::max(box.maxY, p.y);
}

void include(Box& box, const Box& other)
{
    // Skipping an empty box keeps its inverted bounds from widening box.
    if (isEmpty(other))
        return;
    box.minX = std::min(box.minX, other.minX);
    box.minY = std::min(box.minY, other.minY);
    box.maxX = std::max(box.maxX, other.maxX);
    box.maxY = std::max(box.maxY, other.maxY);
}

bool overlaps(const Box& a, const Box& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool contains(const Box& box, const Point& p)
{
    return box.minX <= p.x && p.x <= box.maxX && box.minY <= p.y && p.y <= box.maxY;
}

} // namespace cad::geom
