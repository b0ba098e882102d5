#include "profile/draw/engine_steps.h"

#include "profile/draw/band_lines.h"
#include "profile/draw/breaks.h"
#include "profile/draw/elevation_scale.h"
#include "profile/draw/notes.h"
#include "profile/draw/table_frame.h"

namespace profile {

StepHooks engineSteps()
{
    StepHooks s;
    s.elv = Elv;
    s.vline = VLine;
    s.tableFrame = TableFrame;
    s.outOfRange = outOfRange;
    s.breaks = breaks;
    s.lines = profileLines;
    s.notes = hydraulicNotes;
    return s;
}

} // namespace profile
