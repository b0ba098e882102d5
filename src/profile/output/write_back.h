// The profile edits written back into the plan lines ("SetDWG", and Yes to
// " Setdata to Plan" when the profile window closes): each line's drawn
// entity that still lies where its record says takes the edited design into
// its "SEWER" items 1-3 and 9-15 and, when it carries them, its "asbilt"
// items 11, 12 and 14, so that the next "Get Data" reads the edits. A line
// redrawn in place ("Update DWG", "Draw Plan") is found where it lies.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace cad {
class Document;
}

namespace profile::output {

// Puts the line's From, To (full fields), Qadd, Dia, Slope, CoverMin,
// Slope2, DiaSel, InvUp and Status into a "SEWER" group of 16 entries at
// least; the other items and every group code stay.
void putProfileItems(cad::XData& sewer, const model::SewerLine& l);

// The lines not written, by cause.
struct WriteBack {
    std::int32_t written = 0;             // lines whose data was written
    std::vector<std::int32_t> notWritten; // lines in place without a full "SEWER" group, or refused
    std::vector<std::int32_t> notFound;   // no entity of the drawing has the line's handle
    std::vector<std::int32_t> erased; // the line's entity was erased, nothing stands in its place
    std::vector<std::int32_t> moved;  // the line's entity lies elsewhere
};

// MNUACAD: status "Set SEWER data", bar 0; then for i = 1..nL the bar and
// status panel 3 at the whole percent of i / nL. A drawn line lies in the
// place of line i when its start lies within 1 unit (strictly, x and y
// each) of (X1, Y1) and its end of (X2, Y2): a reversed one does not. Line
// i's data goes to the first of these that lies in its place: Ent(i), the
// entity with the handle EntHandle(i), a line of `doc`'s model space
// carrying "SEWER" data (the line drawn again there since "Get Data").
// When none does, the entity of its handle (else Ent(i)) tells why: none
// (not found by its handle), erased, or lying elsewhere (moved or turned).
// A line in its place without a full "SEWER" group, or whose data the
// drawing refuses, is passed over. The lines not written are named at the
// end by cause in one box and its log entries. `doc` may be null (no
// search of the drawing). A line whose entity's drawing was closed is
// looked for in `doc` alone.
[[nodiscard]] WriteBack MNUACAD(const model::Tables& t, cad::Document* doc, model::Sink& out,
                                model::Progress& progress);

} // namespace profile::output
