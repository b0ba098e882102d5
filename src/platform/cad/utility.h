// The document's Utility object (point picks, angles) and the source of
// point picks: the drawing window while it runs (the user clicks in the
// drawing or types coordinates), a script in the tests. A pick that is
// cancelled, or asked for when nobody can answer, fails with kPickCancelled.
#pragma once

#include "platform/cad/point.h"

#include <optional>
#include <string>

namespace cad {

class Document;

// Answers point picks; nullopt when the user cancels.
class PickSource {
public:
    virtual ~PickSource() = default;
    virtual std::optional<Point> pick(Document& doc, const std::string& prompt) = 0;
};

class Utility {
public:
    explicit Utility(Document* doc) : m_doc(doc) {}
    // A point the user picks in the document's active space, asked with
    // `prompt`; kPickCancelled when cancelled or when no pick source runs.
    Point GetPoint(const std::string& prompt) const;
    // Plan direction from p1 to p2 in radians, 0 up to 2 pi (0 for equal points).
    double AngleFromXAxis(const Point& p1, const Point& p2) const;

private:
    Document* m_doc;
};

} // namespace cad
