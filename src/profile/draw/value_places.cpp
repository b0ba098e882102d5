#include "profile/draw/value_places.h"

#include "profile/draw/label_texts.h"

namespace profile {

namespace {

constexpr double kUpright = 90;
constexpr double kRowFoot = 0.05;  // level units an upright value stands over its row's lower line
constexpr double kKeyGap = 0.6;    // heights between a note's key and its value
// The texts of the notes: no cell, no row, no lines to keep off.
constexpr TextPlace kNoteText{};

bool inCell(const TextPlace& p) { return p.rowHigh > p.rowLow; }

// `text` at `at` turned `degrees`, where it stands clear.
std::optional<Placed> clearAt(const TextPlaces& places, const std::optional<Fitted>& at,
                              double degrees, const std::string& text, const TextPlace& place)
{
    if (!at || !places.clear(textBox(at->x, at->y, at->height, degrees, text), place))
        return std::nullopt;
    return Placed{*at, degrees};
}

// `text`, standing along its row from x, upright in its cell: centred where
// it stood (a pipe's value in its span), from just over the row's lower line.
std::optional<Placed> upright(const TextPlaces& places, const std::string& text, double x,
                              double height, const TextPlace& place)
{
    const double centre =
        place.keep == Keep::Span ? (place.x1 + place.x2) / 2 : x + textLength(text, height) / 2;
    const double y = place.rowLow + kRowFoot;
    const std::optional<Fitted> first =
        places.fit(centre + height / 2, y, height, kUpright, text, place);
    if (!first)
        return std::nullopt;
    return clearAt(places,
                   places.fit(centre + first->height / 2, y, first->height, kUpright, text, place),
                   kUpright, text, place);
}

// `text` in the cell of `t`: at its place, or upright where it ran along
// the row.
std::optional<Placed> inItsCell(const TextPlaces& places, const WaitingText& t,
                                const std::string& text, double height)
{
    if (auto at = clearAt(places, places.fit(t.x, t.y, height, t.rotation, text, t.place),
                          t.rotation, text, t.place))
        return at;
    if (t.rotation != 0 || !inCell(t.place))
        return std::nullopt;
    return upright(places, text, t.x, height, t.place);
}

void take(TextPlaces& places, const Placed& p, const std::string& text, const TextPlace& place)
{
    places.take(textBox(p.at.x, p.at.y, p.at.height, p.degrees, text), place);
}

} // namespace

std::string keyText(int n) { return "(" + std::to_string(n) + ")"; }

std::optional<ValuePlace> placeValue(TextPlaces& places, const WaitingText& t, double height,
                                     NoteRoom& room)
{
    if (const std::optional<Placed> at = inItsCell(places, t, t.text, height)) {
        take(places, *at, t.text, t.place);
        return ValuePlace{*at};
    }
    if (!room.open || !inCell(t.place))
        return std::nullopt;
    const std::string key = keyText(room.nextKey);
    const std::optional<Placed> keyAt = inItsCell(places, t, key, height);
    if (!keyAt)
        return std::nullopt;
    // the note starts under the key's left end
    const double x = keyAt->degrees == kUpright ? keyAt->at.x - keyAt->at.height : keyAt->at.x;
    const double valueX = x + textLength(key, height) + kKeyGap * height;
    for (double y = room.top - height / 10; y >= room.floor; y -= kNotePitch * height / 10) {
        const Placed noteKey{{x, y, height}, 0};
        const Placed value{{valueX, y, height}, 0};
        if (!places.clear(textBox(x, y, height, 0, key), kNoteText)
            || !places.clear(textBox(valueX, y, height, 0, t.text), kNoteText))
            continue;
        take(places, *keyAt, key, t.place);
        take(places, noteKey, key, kNoteText);
        take(places, value, t.text, kNoteText);
        ++room.nextKey;
        return ValuePlace{value, keyAt, noteKey, key};
    }
    return std::nullopt;
}

} // namespace profile
