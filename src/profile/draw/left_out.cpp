#include "profile/draw/left_out.h"

#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"
#include "profile/draw/table_frame.h"
#include "profile/draw/value_places.h"

namespace profile {

namespace {

constexpr double kNoteHeight = 2.5; // mm
constexpr double kNoteGap = 0.1;    // level units between the table's foot and a note
constexpr double kNotesDepth = 6;   // level units of notes at most under the table
constexpr double kLabelsUnder = 3;  // level units of the labels under a band without a table
constexpr int kNoteColour = 1;
constexpr int kNoteTries = 12; // lines the note moves down at most to stand clear
// mm from the strip's first manhole to the row-label column's left edge
// (right to left: to its inside edge)
constexpr double kColumnLeft = 76;
constexpr double kColumnRight = 14;

// The foot of the strip's table (or of the labels under its band), level
// units.
double stripFoot(const Run& r)
{
    const ProfileState& ps = r.ps;
    if (ps.ProfType != 2.0)
        return ps.BaseY - kLabelsUnder;
    return ps.BaseY - tableHeight(r) - 4.0 * ps.HeightStep;
}

} // namespace

std::string leftOutKind(const Run& r, const TextPlace& place)
{
    if (place.cellItem != 0)
        return r.st.cfg.Cfg[place.cellItem].Name.trimmed();
    return place.kind == nullptr ? std::string() : std::string(place.kind);
}

void countLeftOut(Run& r, const std::string& kind)
{
    if (!kind.empty())
        ++r.stripLeftOut[kind];
}

std::string countsText(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [kind, n] : counts)
        text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
    return text;
}

void openNotes(Run& r)
{
    const double foot = stripFoot(r);
    r.notes.open = r.ps.ProfType == 2.0 && r.ps.HScale < kOverviewScale;
    r.notes.top = foot - kNoteGap;
    r.notes.floor = std::max(r.notesFloor, foot - kNotesDepth);
}

void noteLeftOut(Run& r)
{
    const std::vector<double>& stations = r.places.stations();
    if (r.stripLeftOut.empty())
        return;
    for (const auto& [kind, n] : r.stripLeftOut)
        r.sheetLeftOut[kind] += n;
    const std::string counts = countsText(r.stripLeftOut);
    r.stripLeftOut.clear();
    if (stations.empty())
        return;
    const ProfileState& ps = r.ps;
    const double x =
        ps.DrawDir == 2 ? stations.back() + kColumnRight : stations.front() - kColumnLeft;
    // under the notes of values standing there, no lower than the room for
    // notes reaches: the strip under it is not drawn yet
    const double pitch = kNotePitch * kNoteHeight / 10;
    double y = r.notes.top - kNoteHeight / 10;
    const auto clear = [&](double at, const std::string& text) {
        return r.places.clear(textBox(x, at, kNoteHeight, 0, text), {});
    };
    for (int k = 0; k < kNoteTries && y - 2 * pitch >= r.notes.floor
                    && !(clear(y, kLeftOutNote) && clear(y - pitch, counts));
         ++k)
        y -= pitch;
    const std::int16_t mode = ps.DrawMode == kCadBlocks ? kCadEntities : ps.DrawMode;
    txtplot(r, x, y, kNoteColour, kNoteHeight, 0, "", kLeftOutNote, mode);
    txtplot(r, x, y - pitch, kNoteColour, kNoteHeight, 0, "", counts, mode);
}

void logLeftOut(Run& r, double sheet)
{
    if (r.sheetLeftOut.empty())
        return;
    r.out.log("Sheet " + bareNumber(sheet)
              + ": values left out at this scale: " + countsText(r.sheetLeftOut));
    r.sheetLeftOut.clear();
}

} // namespace profile
