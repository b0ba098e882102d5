// What the ground-level engines ("Gelv", "Elv-set") work on and how they end:
// the drawing whose lines and texts they read and write, the sink they report
// to and the progress of the running command. The command binds one from the
// connected drawing; tests bind their own to a model::Recorder.
#pragma once

#include "model/drawing_mistakes.h"
#include "model/progress.h"
#include "model/report.h"

#include <vector>

namespace cad {
class Document;
}

namespace site {

struct Levels {
    cad::Document& doc;
    model::Sink& out;
    model::Progress& progress;
    // What the engine found on the layers it reads and could not use, and
    // the level texts that gave no level, as the closing check of a design
    // counts them.
    std::vector<model::DrawingMistake> unread = {};
    // What the engine found at the line ends it left without a level, as
    // the closing check of a design names it there.
    std::vector<model::EndNote> notes = {};
};

// How a level engine ended.
enum class LevelsEnd {
    Done,      // ran to its end
    Cancelled, // stopped by Esc ("Ready" and "Cancel" reported); what was written stays
};

} // namespace site
