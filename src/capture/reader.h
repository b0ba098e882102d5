// What the readers of "Get Data" work on: the drawing they read (and, for the
// "IN-OUT" blocks, write), the tables and settings they fill, the sink they
// report to and the progress of the running command. The command that runs
// them binds one from the program state (readerOf); tests bind their own.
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

namespace capture {

struct Reader {
    cad::Application& acad;
    cad::Document& doc;
    model::Tables& t;
    model::Settings& settings;
    model::Sink& out;
    model::Progress& progress;
};

// How a reader ended.
enum class ReadEnd {
    Done,      // ran to its end
    Cancelled, // stopped by Esc ("Ready" reported)
    Failed,    // stopped by data it cannot read (reported)
};

// The readers' view of the program state: the drawing of the connection (the
// application and its document; cad::Error kObjectNotSet when there is
// none), the tables and settings.
Reader readerOf(model::State& st, model::Sink& out, model::Progress& progress);

} // namespace capture
