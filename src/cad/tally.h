// Findings of a drawing counted by kind, with the places of the first few, as
// the log and the closing check of a design name them: "4 polylines on SEWER
// (the first at x,y)", "2 texts on DENSITY ("Zone A" at x,y and "park" at
// x,y)".
#pragma once

#include "model/drawing_mistakes.h"
#include "platform/cad/geometry/spatial_index.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cad {

class Entity;

// Where a finding lies: a point, or the handle of an entity that holds none;
// a text's string beside it where what it says is the finding.
struct Place {
    std::optional<Point> at;
    std::string handle;
    std::string label;
};

// An entity's place (Entity::PlacePoint, else its handle), with its text
// string as the label when `labelled`.
Place placeOf(const Entity& e, bool labelled = false);

// The places named of a kind: each while there are few, else the first.
inline constexpr std::size_t kFewPlaces = 3;

// One kind of finding: how the log names one and several, how many, and the
// places of the first kFewPlaces.
struct Tallied {
    std::string one;     // "polyline on SEWER"
    std::string several; // "polylines on SEWER"
    std::int64_t count = 0;
    std::vector<Place> places;
};

// "4 polylines on SEWER", "1 polyline on SEWER".
std::string countText(const Tallied& t);
// Where they lie, after a blank: " (at 1.00,2.00; 3.00,4.00 and 5.00,6.00)",
// " (the first at 1.00,2.00)", " ("Zone A" at 1.00,2.00)", " (handle 2F)";
// empty without a place.
std::string placesText(const Tallied& t);

// Findings in the order their kinds were first met.
class Tally {
public:
    void add(const std::string& one, const std::string& several, const Place& place);
    [[nodiscard]] const std::vector<Tallied>& kinds() const { return m_kinds; }

private:
    Tallied& kind(const std::string& one, const std::string& several);
    std::vector<Tallied> m_kinds;
};

// The places a kind of finding was met at, so that a finding marked at one
// place more than once (a manhole where two lines start, a crossing marked by
// each line) counts once.
class PlacesMet {
public:
    // Whether `at` is a place not met before: no place met before lies
    // within 0.1 of it in x and in y, as line ends meet.
    bool first(const Point& at);

private:
    std::vector<Point> m_met;
    geom::SpatialIndex m_index; // ids are positions in m_met
};

// Each kind of `found`, in order, as the closing check of a design counts
// it: "4 polylines on SEWER (the first at x,y)" (countText and placesText).
std::vector<model::DrawingMistake> counted(const Tally& found);

} // namespace cad
