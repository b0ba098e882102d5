// Selection sets as the commands make them: a set of a name that exists
// already is deleted and the creation repeated (once); the sewer-line set
// "ss4" (SelSewer); the set of the texts on the carrier layer.
#pragma once

#include "platform/cad/selection.h"

#include <string>

namespace model {
struct State;
}

namespace cad {

class Document;

// A new empty set of that name; an existing set of the name is deleted
// first. Throws cad::Error when the document fails.
SelectionSet freshSet(Document& doc, const std::string& name);

// The set "ss4" of every LINE on the sewer layer named by the panel's
// sewer-layer list, followed by every LINE on layer "EDIT".
SelectionSet SelSewer(model::State& st);
// The same for the sewer layer `layer` of `doc`.
SelectionSet SelSewer(Document& doc, const std::string& layer);

// The set `name` ("temp" unless told) of every TEXT on layer "KULDO" (the
// settings texts and whatever else lies there), in drawing order.
SelectionSet settingsTexts(Document& doc, const std::string& name = "temp");

} // namespace cad
