// The line table written back into the lines' "SEWER" data (mnusetsewer):
// for every line 1..nL whose drawn entity still lies where its record says
// (each end within 0.2 drawing units of (X1, Y1) and (X2, Y2), x and y
// compared by themselves), items 1 From, 2 To, 3 Qadd, 9 Dia, 10 Slope, 11
// CoverMin, 12 Slope2 and 15 Status take the record's values; the group's
// other items and every group code stay as read. The tables do not change.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"
#include "platform/cad/xdata.h"

namespace tables {

// The entries of a "SEWER" group: the application name and items 1 to 15.
inline constexpr std::size_t kSewerEntries = 16;

// Puts the line's items 1 From, 2 To (the full fields), 3 Qadd, 9 Dia, 10
// Slope, 11 CoverMin, 12 Slope2 and 15 Status into `group` (kSewerEntries
// entries at least); its other items and the group codes stay.
void putSewerItems(cad::XData& group, const model::SewerLine& l);

enum class SetSewerEnd {
    Written, // every line done; status panels and bar cleared
    Failed,  // stopped at a line: a box said why; the lines before it are written
};

// Status "Set SEWER data", then line by line with the bar and status panel
// 3 at the whole percent of lines done; at the end both panels are emptied
// and the bar set to 0. A line without a drawn entity, or one in place
// whose entity has no "SEWER" group or fewer than its 16 entries, or a
// change the drawing refuses, ends the run with a box naming the line and
// the reason; the panels keep what they showed.
[[nodiscard]] SetSewerEnd mnusetsewer(const model::Tables& t, model::Sink& out,
                                      model::Progress& progress);

} // namespace tables
