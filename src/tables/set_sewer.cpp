#include "tables/set_sewer.h"

#include "model/rows.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "tables/messages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tables {

namespace {

// The tolerance applies to each coordinate on its own, not to the distance. An end 0.15 off in
// both x and y is in place, though it lies about 0.21 away.
constexpr double kInPlace = 0.2; // drawing units, each coordinate by itself

bool near(double a, double b) { return std::fabs(a - b) < kInPlace; }

// Ends are compared in record order. An entity drawn the other way round is in place only if its
// two ends also lie within tolerance of each other.
bool inPlace(const model::SewerLine& l, const cad::Point& s, const cad::Point& e)
{
    return near(s.x, l.X1) && near(s.y, l.Y1) && near(e.x, l.X2) && near(e.y, l.Y2);
}

cad::XValue single(float v) { return static_cast<double>(v); }

// Line i written (the bar showing it once its entity was read); the reason
// it could not be, when it could not.
std::optional<std::string> writeLine(const model::Tables& t, std::int32_t i, std::int32_t n,
                                     model::Progress& progress)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    // Checked before any call on the entity. A row past the end of Ent counts as a missing entity,
    // just like a null one.
    if (static_cast<std::size_t>(i) >= t.Ent.size() || t.Ent[static_cast<std::size_t>(i)].isNull())
        return std::string(kNoEntityReason);
    cad::Entity e = t.Ent[static_cast<std::size_t>(i)];
    // These reads happen even for a line that turns out not to be in place. A cad::Error from them
    // reaches the catch in mnusetsewer.
    std::optional<cad::XData> group = e.GetXData("SEWER");
    const cad::Point start = e.StartPoint();
    const cad::Point end = e.EndPoint();
    progress.show(i, n);
    // A moved entity is skipped without a reason and without checking its group, and the run goes
    // on.
    if (!inPlace(l, start, end))
        return std::nullopt;
    if (!group)
        return std::string(kNoSewerReason);
    // putSewerItems writes up to index 15, so a shorter group is refused before anything is
    // written.
    if (group->size() < kSewerEntries)
        return shortSewerReason(group->size());
    putSewerItems(*group, l);
    // The group was read as a copy, so the drawing changes only here. A refusal throws and is
    // caught by the caller.
    e.SetXData(*group);
    return std::nullopt;
}

} // namespace

// Entry 0 holds the application name, so item k is entry k. Only the values are replaced; each
// entry's group code stays as read.
void putSewerItems(cad::XData& g, const model::SewerLine& l)
{
    g[1].value = l.From.str();
    g[2].value = l.To.str();
    g[3].value = single(l.Qadd);
    g[9].value = single(l.Dia);
    g[10].value = single(l.Slope);
    g[11].value = single(l.CoverMin);
    g[12].value = single(l.Slope2);
    g[15].value = l.Status.str();
}

SetSewerEnd mnusetsewer(const model::Tables& t, model::Sink& out, model::Progress& progress)
{
    out.status(kSetSewerStatus);
    progress.begin();
    // Row 0 of Lines is unused, so at most size - 1 lines exist. For example, nL 12 with 10 rows
    // gives n = 9. An empty Lines gives -1 and no loop.
    const std::int32_t n = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::optional<std::string> why;
        try {
            why = writeLine(t, i, n, progress);
        } catch (const cad::Error& e) {
            why = e.description();
        }
        if (why) {
            // The run stops here, so the bar and status keep what they last showed.
            out.box(setSewerStoppedText(i, *why));
            return SetSewerEnd::Failed;
        }
    }
    progress.clear();
    out.status("");
    return SetSewerEnd::Written;
}

} // namespace tables
