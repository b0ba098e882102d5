/*
 * Prepares the outlets that start the network walk. queueOutlets selects every "Endblock" insert,
 * reports those that cannot be read, then hands each outlet to takeOutlet. takeOutlet selects the
 * sewer lines crossing the outlet's insertion point, turns any line that starts there so it ends
 * there, writes the outlet's name into each line's "SEWER" group and queues the numbered lines in
 * the walk. An outlet gets the next number, walk.outlets.size() + 1, and is appended only when it
 * queued a line, so the numbers written to OutletOf match positions in walk.outlets. One Tally
 * shared by all outlets gathers the "drained twice" cases, which become mistakes at the end.
 */
#include "capture/outlets.h"

#include "cad/selection_sets.h"
#include "cad/tally.h"
#include "cad/unread_entities.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/document.h"

#include <utility>

namespace capture {

namespace {

// Index into the "SEWER" group vector; nameLine writes only when the group holds more entries than
// this.
constexpr std::size_t kToItem = 2; // "SEWER" item of the downstream manhole name

// Strips spaces only, not tabs; an empty or all-space text gives empty. Example: "  MH NAME "
// gives "MH NAME".
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Replaces that one item and keeps the rest of the group; a missing or too-short group is logged
// with k, which is 0 for a line without a number.
void nameLine(Reader& r, cad::Entity& line, const std::string& name, std::int32_t k)
{
    auto group = line.GetXData("SEWER");
    if (!group || group->size() <= kToItem) {
        r.out.log(outletNameNotSet(k));
        return;
    }
    (*group)[kToItem] = cad::xText(1000, cad::fitXText(name));
    line.SetXData(*group);
}

void takeOutlet(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends,
                const cad::Entity& block, cad::Tally& twice)
{
    const cad::Point at = block.InsertionPoint();
    r.out.log(outletLog(at));
    cad::SelectionSet lines = cad::freshSet(r.doc, "Edit1");
    // A crossing window of zero size at the point picks the lines on the edit layer that pass
    // through it.
    lines.Select(cad::kSelectCrossing, at, at, {{0, "LINE"}, {8, edit.layer}});
    const std::optional<std::string> name = outletName(block);
    if (lines.Count() == 0)
        r.out.marker(at, kMarkOutlet, kOutletError, 0, outletOnNoLine(name.value_or(""), at));
    // The number this outlet will have if it ends up in walk.outlets.
    const auto outlet = static_cast<std::int32_t>(walk.outlets.size()) + 1;
    bool drains = false;
    bool drainedAlready = false; // marked at each such line, counted once
    for (cad::Entity line : lines.items()) {
        const std::int32_t k = edit.numberOf(line);
        if (coincide(line.StartPoint(), at)) {
            // The new start is the old end and the new end is the outlet point itself, so the line
            // now flows into the outlet; only a numbered line has its ends read again.
            line.setEndPoints(line.EndPoint(), at);
            if (k > 0)
                ends.reread(k);
        }
        // Every crossing line takes the name, including unnumbered lines and lines already drained
        // by an earlier outlet.
        if (name)
            nameLine(r, line, *name, k);
        // When queue refuses a numbered line, an earlier outlet already took it, so this outlet
        // marks it and does not claim it.
        if (k > 0 && walk.queue(k)) {
            model::row(walk.OutletOf, k) = outlet;
            drains = true;
        } else if (k > 0) {
            r.out.marker(at, kMarkOutlet, kOutletError, 0,
                         outletOnDrainedLine(name.value_or(""), at, k));
            drainedAlready = true;
        }
    }
    // One tally entry per outlet, however many of its lines were taken already.
    if (drainedAlready)
        twice.add(kOutletTwiceOne, kOutletTwiceSeveral, {at, {}, {}});
    if (drains)
        walk.outlets.push_back({name.value_or(""), at});
    lines.Delete();
}

} // namespace

// Every attribute is checked, so when several tags match, the last one gives the name.
std::optional<std::string> outletName(const cad::Entity& block)
{
    std::optional<std::string> name;
    for (const cad::Entity& att : block.GetAttributes()) {
        const std::string tag = upperText(trimmed(att.TagString()));
        if (tag == "MH NAME" || tag == "MHNAME")
            name = att.TextString();
    }
    return name;
}

void queueOutlets(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends,
                  std::vector<model::DrawingMistake>& found)
{
    cad::SelectionSet blocks = cad::freshSet(r.doc, "TEST_SS1");
    blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "Endblock"}});
    std::vector<cad::Entity> outlets = blocks.items();
    // The entities are copied out first, so the set can be deleted before any outlet is handled.
    blocks.Delete();
    std::vector<cad::Unread> unread = cad::unreadInserts(outlets, "Endblock", kOutletsRead);
    r.out.log(outletCountLog(static_cast<std::int64_t>(outlets.size())));
    for (model::DrawingMistake& m : cad::logUnread(std::move(unread), r.out))
        found.push_back(std::move(m));
    // Shared by every outlet so that cad::counted can turn the entries into mistakes once, after
    // all outlets.
    cad::Tally twice;
    for (const cad::Entity& block : outlets)
        takeOutlet(r, edit, walk, ends, block, twice);
    for (model::DrawingMistake& m : cad::counted(twice))
        found.push_back(std::move(m));
}

} // namespace capture
