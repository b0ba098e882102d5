/*
 * Builds the hook table for a drawing run by assigning the engine's function for each step to its
 * StepHooks member. The run calls these hooks in its own order, and this table only names them.
 */
#include "profile/draw/engine_steps.h"

#include "profile/draw/band_lines.h"
#include "profile/draw/breaks.h"
#include "profile/draw/downstream.h"
#include "profile/draw/elevation_scale.h"
#include "profile/draw/last_station.h"
#include "profile/draw/level_labels.h"
#include "profile/draw/notes.h"
#include "profile/draw/pipe_labels.h"
#include "profile/draw/plan_strip.h"
#include "profile/draw/sheet_frame.h"
#include "profile/draw/table_blocks.h"
#include "profile/draw/table_frame.h"
#include "profile/draw/table_rows.h"

namespace profile {

StepHooks engineSteps()
{
    // Starts from a default StepHooks, so any member not assigned below keeps its default value.
    StepHooks s;
    s.elv = Elv;
    s.vline = VLine;
    s.tableFrame = TableFrame;
    s.outOfRange = outOfRange;
    s.breaks = breaks;
    s.lines = profileLines;
    s.pipeLabels = pipeLabels;
    s.fromSheet = fromSheet;
    s.lastStation = LastStation;
    s.headWall = headWall;
    s.outerFrom = outerFrom;
    s.runEnd = runEnd;
    s.outerDown = outerDown;
    s.levelLabels = levelLabels;
    s.tableRows = tableRows;
    s.tableBlocks = tableBlocks;
    s.notes = hydraulicNotes;
    s.planStrip = planStrip;
    s.frame = Kadr;
    return s;
}

} // namespace profile
