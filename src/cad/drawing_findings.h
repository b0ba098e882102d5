// The findings of the checks of a drawing opened in the host (its structure,
// its texts), in the command panel's message log: a line naming the
// drawing, then one line per finding with its kind, the handle or record it
// is about and what is wrong. The host runs the checks when it reads a file
// (platform/cad/audit.h, audit_texts.h); this module only shows what they
// found.
#pragma once

namespace model {
struct State;
}

namespace cad {

class Application;
class Document;

// Logs the findings of `doc`; nothing when it has none.
void logFindings(model::State& st, const Document& doc);

// From now on every drawing `host` reads from a file has its findings logged
// (File > Open in the drawing window, the files named when the program starts).
void logFindingsOnOpen(model::State& st, Application& host);

} // namespace cad
