// Where a value of the sheet stands when its own place (moved in and shrunk
// as TextPlaces::fit allows) has no room for it. A value of a data-table
// cell that runs along its row stands upright in its cell; where that has
// no room either, a key "(n)" stands in its cell and the value beside the
// same key in a note under the table, one line of notes under another,
// each note starting where its key stands. Nothing a value's place can not
// hold stands where another manhole's or pipe's value belongs.
#pragma once

#include "profile/draw/text_places.h"

#include <optional>
#include <string>

namespace profile {

// A text as it stands: its insertion point and height, and its turn.
struct Placed {
    Fitted at;
    double degrees = 0;
};

// Where a value stands: in its cell (no key), or in a note under the table
// (the value after the note's key), its key in its cell.
struct ValuePlace {
    Placed value;
    std::optional<Placed> key{};
    std::optional<Placed> noteKey{};
    std::string keyText{};
};

// Text heights from one line of notes under a table to the next.
inline constexpr double kNotePitch = 1.6;

// The room for notes under a strip's table: whether values may go there,
// the baseline of the first note's line and the lowest line (level units),
// and the number of the next key (one count for the drawing of a sheet).
struct NoteRoom {
    bool open = false;
    double top = 0;
    double floor = 0;
    int nextKey = 1;
};

// The key text of number n: "(n)".
[[nodiscard]] std::string keyText(int n);

// Where the waiting value `t` (`height` mm high as drawn) stands clear of
// the texts of `places`, in this order: its own place; upright in its
// cell; a key in its cell and a note in `room`. Takes the boxes of what it
// places; none where the value has no place.
[[nodiscard]] std::optional<ValuePlace> placeValue(TextPlaces& places, const WaitingText& t,
                                                   double height, NoteRoom& room);

} // namespace profile
