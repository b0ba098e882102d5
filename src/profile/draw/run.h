// One drawing run of the profile engine: what it draws with (the program
// state's tables, settings, drawing items and drawing references, the
// profile drawing state, the canvas, the window's controls, the DXF stream),
// where it reports (the command's sink, its progress and Esc key), the block
// set-up it calls when a profile block is missing, and the steps that later
// parts of the engine hang into the per-position loop. How a run ends.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/state.h"
#include "profile/draw/canvas.h"
#include "profile/draw/controls.h"
#include "profile/draw/dxf_stream.h"
#include "profile/draw/state.h"
#include "profile/draw/text_places.h"
#include "profile/draw/value_places.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace profile {

struct Run;

// A step of the run: it reads and writes the drawing state and draws.
using Step = std::function<void(Run&)>;
// A step that may end the strip: true ends it.
using StripStop = std::function<bool(Run&)>;

// The steps of the strip and of the per-position loop that the profile band,
// the labels, the data table and the plan strip fill in; an empty one is
// passed over. The driver calls each in the loop's order and on its condition;
// it lays out XTo of the pipe before `lines`.
struct StepHooks {
    Step elv;             // the elevation scale at a path start
    Step vline;           // the axis line at VLineX
    Step tableFrame;      // the data-table frame at a path start
    StripStop outOfRange; // "Out of Range" over a pipe too deep; true ends the strip
    Step breaks;          // profile breaks (before the axis line at XFrom)
    Step lines;           // ground, pipe and manhole lines
    Step pipeLabels;      // pipe labels and branches (before RunX moves on)
    Step fromSheet;       // the run continues from another sheet (after the elevation scale)
    Step lastStation;     // the upstream station of a path run
    Step headWall;        // the upstream wall of a head manhole (after lastStation)
    Step outerFrom;       // the FROM connection of an outer upstream line
    Step runEnd;          // the downstream end of a run (after its axis line at XTo)
    Step outerDown;       // connections to outer downstream lines (after their axis line at XTo)
    Step levelLabels;     // level and flag labels
    Step tableRows;       // data-table rows
    Step tableBlocks;     // the data table in attribute blocks
    Step notes;           // hydraulic notes
    Step planStrip;       // the plan strip after each strip (scrplan)
    Step frame;           // the sheet frame block after each strip in the block target (Kadr)
};

// How a run ended.
enum class RunEnd {
    Done,       // every strip drawn
    Cancelled,  // Esc stopped it
    Failed,     // an error ended it, reported once
    Incomplete, // a DXF record could not be written: the file lacks the rest
};

// Thrown inside a run to leave it at once; the driver catches it.
struct StopRun {
    RunEnd end = RunEnd::Failed;
};

// A box of the sheet: x in paper mm, y in level units (10 mm).
struct SheetBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // Whether the two boxes share more than an edge.
    [[nodiscard]] bool overlaps(const SheetBox& b) const
    {
        return x1 < b.x2 && x2 > b.x1 && y1 < b.y2 && y2 > b.y1;
    }
};

struct Run {
    model::State& st;
    ProfileState& ps;
    Canvas& canvas;
    ProfileControls& controls;
    DxfStream& dxf;
    model::Sink& out;
    model::Progress& progress;
    StepHooks steps;
    // Defines the layers, text styles and profile blocks; called when a block
    // the run inserts is missing, then the insertion is tried once more.
    std::function<void()> cfgplot;

    // Work values of one call of scrp.
    std::int16_t markNo = 0;        // sheet-index marks written so far
    std::vector<SheetBox> strips{}; // what the strips of the sheet cover (stripBoxes)
    // The lateral names on the key plan of the strip (keyPlan clears them)
    // and the place of the last one.
    std::vector<SheetBox> keyplanNames{};
    SheetBox keyplanName{};
    // The texts of the sheet: those drawn, and those waiting for the end of
    // their strip (text_places.h).
    TextPlaces places{};
    // What the strip being drawn and the sheet left out, by what it shows
    // (left_out.h); the room for the notes under the strip's table and the
    // next key (value_places.h); the lowest a note of the strip may stand
    // (over the texts of the strip under it, level units).
    std::map<std::string, int> stripLeftOut{};
    std::map<std::string, int> sheetLeftOut{};
    NoteRoom notes{};
    double notesFloor = -std::numeric_limits<double>::infinity();
    // In the block target, the blocks whose attributes take the data
    // table's values while they are filled: the pipe's "text2" and the
    // manhole's "TEXT1" (table_rows.h).
    cad::Entity pipeBlock{};
    cad::Entity manholeBlock{};
    // While the band's lines are drawn, the band's foot (level units): a
    // line is cut there and no shape reaches under it, so that nothing of
    // the profile runs through the data table (or the labels) under the band.
    double bandFoot = -std::numeric_limits<double>::infinity();
};

} // namespace profile
