// Small services on the connected drawing: showing a place of it in the
// drawing window (ZoomPt), the named dictionaries with their records
// (GetXRec) and the drawing's "Lastdate" stamp (SetLastDate). They work
// through the drawing references of the state, which the connection sets.
#pragma once

#include "platform/cad/point.h"

#include <string>

namespace model {
struct State;
}

namespace cad {

// Shows the window p1-p2 of the active drawing zoomed out to half scale (the
// window in the middle at half its size) and brings the drawing window to
// the front. Throws cad::Error when the drawing fails (no trap of its own).
void ZoomPt(model::State& st, const Point& p1, const Point& p2);

// Makes sure the dictionary `name` of the drawing holds a record `key`. When
// the dictionary or the record had to be created (the record empty), the
// "Lastdate" stamp is renewed (SetLastDate). Throws cad::Error when creating
// fails.
void GetXRec(model::State& st, const std::string& name, const std::string& key);

// Writes the current stamp into the record "projecttag" of the dictionary
// "Lastdate" (one item, group code 2; both made when missing) and into
// LastDate.
void SetLastDate(model::State& st);

// The stamp cut from a date-and-time text: everything up to the first blank
// and the five characters after it ("11.12.2026 05:42:07" gives
// "11.12.2026 05:42"); a text without a blank gives its first five characters.
std::string lastDateStamp(const std::string& dateTime);

// The current local date and time as text, "dd.mm.yyyy hh:mm:ss".
std::string nowText();

} // namespace cad
