// Error markers in the drawing: a line from the project reference point P0 to
// the place of a fault, on layer "ERROR", its colour the marker number; the
// marker's message goes to the message log. Each marker carries the
// program's mark (extended data "KULDO"), so that clearing the markers never
// takes what the user drew on that layer. Works through the drawing
// references of the state (set by the connection to the drawing).
#pragma once

#include "platform/cad/entity.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace model {
struct State;
}

namespace cad {

class Document;

// The layer of the markers (any case).
inline constexpr const char* kErrorLayer = "ERROR";
// The mark of a marker: the application "KULDO" with the one text item
// "marker".
inline constexpr const char* kMarkerApp = "KULDO";
inline constexpr const char* kMarkerValue = "marker";

// Draws marker `code` at `at` and logs `message` when it is not empty. A
// marker that cannot be drawn (no drawing connected, a drawing error) is
// reported in the log instead; the caller goes on.
void ErrMark(model::State& st, const Point& at, std::int32_t code, const std::string& message);

// The markers earlier commands left standing, by their number and the point
// they point at: a command that finds a fault an earlier run marked already
// (a second "Qsolve" after "Solve") draws no second marker there. Read from
// the drawing at the first question, so that what the command itself erased
// before it is not counted; a marker erased later no longer stands.
class StandingMarkers {
public:
    explicit StandingMarkers(model::State& st) : m_st(st) {}
    // Whether a marker numbered `code` pointing at `at` stood when first asked
    // and stands still. False without a drawing, or when it cannot be read.
    [[nodiscard]] bool stands(std::int32_t code, const Point& at);

private:
    model::State& m_st;
    bool m_read = false;
    std::map<std::tuple<std::int32_t, double, double, double>, Entity> m_markers;
};

// Gives `e` the mark of a marker (a LINE or CIRCLE the program draws on
// "ERROR"). Throws cad::Error when the drawing fails.
void markAsMarker(Entity& e);

// Whether `e` is one of the program's markers: a LINE or CIRCLE in model
// space that carries the mark exactly (the application with the value the
// program writes), or an unmarked LINE there starting at `P0` exactly, as
// the markers of drawings worked on before the mark existed do. Whatever
// else lies on "ERROR" is the user's: other kinds, anything in paper space
// or a block, and a line or circle carrying the application with any other
// value.
[[nodiscard]] bool isMarker(const Entity& e, const Point& P0);

// Erases the markers (LINEs and CIRCLEs on layer "ERROR" that isMarker takes)
// of earlier commands, through the selection set "ss4"; the user's own
// entities on the layer stay. A drawing failure is shown in a message box
// and ends it.
void ClearErr(model::State& st);
// The same in `doc` with the reference point `P0`; throws cad::Error when the
// drawing fails.
void ClearErr(Document& doc, const Point& P0);

// Erases the markers numbered `numbers` (marker LINEs of those colours),
// those of one check whose numbers no other check uses, through the
// selection set "ss4". A drawing failure is shown in a message box and ends
// it; without a drawing there is nothing to erase.
void ClearMarkers(model::State& st, const std::vector<std::int32_t>& numbers);

} // namespace cad
