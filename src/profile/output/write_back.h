// The profile edits written back into the plan lines ("SetDWG", and Yes to
// " Setdata to Plan" when the profile window closes): each line's drawn
// entity that still lies where its record says takes the edited design into
// its "SEWER" items 1-3 and 9-15 and, when it carries them, its "asbilt"
// items 11, 12 and 14, so that the next "Get Data" reads the edits.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace profile::output {

// Puts the line's From, To (full fields), Qadd, Dia, Slope, CoverMin,
// Slope2, DiaSel, InvUp and Status into a "SEWER" group of 16 entries at
// least; the other items and every group code stay.
void putProfileItems(cad::XData& sewer, const model::SewerLine& l);

struct WriteBack {
    std::int32_t written = 0;             // lines whose data was written
    std::vector<std::int32_t> notWritten; // lines in place that could not take it
    std::vector<std::int32_t> moved;      // lines whose entity no longer lies where they say
};

// MNUACAD: status "Set SEWER data", bar 0; then for i = 1..nL the bar and
// status panel 3 at the whole percent of i / nL. A line's entity matches
// when its start lies within 1 unit (strictly, x and y each) of (X1, Y1)
// and its end of (X2, Y2); a reversed or moved entity is left unchanged. A
// line without a drawn entity, without a full "SEWER" group, or whose data
// the drawing refuses is passed over. The lines not written, those and the
// moved ones, are named at the end in one box and its log entry.
[[nodiscard]] WriteBack MNUACAD(const model::Tables& t, model::Sink& out,
                                model::Progress& progress);

} // namespace profile::output
