// What the annotation commands work on: the drawing they write into (the
// application for its zooms, the document and its model space), the line
// tables and settings they read, the sink they report to and the progress
// of the running command. The command binds one from the program state
// (planOf); tests and benchmarks bind their own.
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
