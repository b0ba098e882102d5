// The annotation engines' working set: the drawing the design is written
// into (the application for its zooms, the document), the line tables and
// project settings it comes from, and where the engines report (sink,
// progress). planOf binds it from the program state for a command.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

namespace cad {
class Application;
class Document;
} // namespace cad

namespace model {
struct State;
}

namespace annotate {

struct Plan {
    cad::Application& acad;
    cad::Document& doc;
    model::Tables& t;
    model::Settings& settings;
    model::Sink& out;
    model::Progress& progress;
};

// How an annotation command ended.
enum class PlanEnd {
    Done,      // ran to its end
    Cancelled, // stopped by Esc ("Ready" reported)
    Refused,   // stopped by a fault of its input, reported before anything changed
    Stopped,   // stopped by a fault of a drawn entity, reported; what was written stays
};

// The plan of the connection: its application and document (cad::Error
// kObjectNotSet when there is none), the tables and settings.
Plan planOf(model::State& st, model::Sink& out, model::Progress& progress);

} // namespace annotate
