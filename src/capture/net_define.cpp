/*
 * Defines the sewer network by a breadth-first walk. defineNetwork steps through walk.WalkQueue by
 * index while joinAt appends to it, so lines queued in one step are visited in later steps of the
 * same loop. joinAt selects the edit-layer lines crossing a small square around the current line's
 * start point, turns and snaps new ones so they end there, queues them, and hands lines already
 * reached to reconsider. Every change to a line's end points is followed by ends.reread, so
 * LineEnds keeps matching the drawing.
 */
#include "capture/net_define.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "capture/drain_path.h"
#include "capture/loose_ends.h"
#include "capture/messages.h"
#include "capture/outlet_splits.h"
#include "platform/cad/document.h"

#include <utility>

namespace capture {

namespace {

// Half-width of the crossing square; lines that only pass through it without an end at the start
// point are dropped later by coincide.
constexpr double kNear = 0.5; // drawing units either side of a start point

// Line m, met at S and already routed, moves to drain into line l when the
// route rule says so and the move closes no loop.
void reconsider(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends, std::int32_t l,
                std::int32_t m, cad::Entity& line, const cad::Point& s)
{
    const cad::Point p = ends.of(m).s;
    const cad::Point q = ends.of(m).e;
    // turn is true when m starts at s, so m would need its ends swapped to flow into l.
    const bool turn = coincide(p, s);
    if (!turn && !coincide(q, s))
        return;
    const double length = ends.length(m);
    // The z of m's far end comes first, then the z of its end at s, whichever way m is drawn.
    const Reach reach = coincide(q, s) ? Reach{length, p.z, q.z} : Reach{length, q.z, p.z};
    Route& route = model::row(walk.routes, m);
    const Route& via = model::row(walk.routes, l);
    if (!changesRoute(route, via, reach))
        return;
    // Only a line that would be turned is checked with drainsTo before it is moved.
    if (turn && drainsTo(r.doc, edit.layer, s, q, line)) {
        r.out.log(routeKept(m));
        return;
    }
    // Either way the line ends exactly at s: a turned line runs from q to s, otherwise p stays its
    // start.
    line.setEndPoints(turn ? q : p, s);
    ends.reread(m);
    route = reroute(via, reach);
    model::row(walk.Down, m) = l;
}

// One step of the walk: the lines at the start point of line l.
void joinAt(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends, std::int32_t l)
{
    const cad::Point s = ends.of(l).s;
    cad::SelectionSet near = cad::freshSet(r.doc, "TEST_SSET2");
    // The filter keeps LINE entities (group code 0) on the edit layer (group code 8).
    near.Select(cad::kSelectCrossing, {s.x + kNear, s.y + kNear, 0}, {s.x - kNear, s.y - kNear, 0},
                {{0, "LINE"}, {8, edit.layer}});
    for (cad::Entity line : near.items()) {
        const std::int32_t m = edit.numberOf(line);
        // 0 means the entity is not one of edit's lines; m == l is the current line itself.
        if (m == 0 || m == l)
            continue;
        if (walk.reached(m)) {
            reconsider(r, edit, walk, ends, l, m, line, s);
            continue;
        }
        cad::Point p = ends.of(m).s;
        cad::Point q = ends.of(m).e;
        // A line starting at s is drawn against the flow; after the swap it ends at s, and p and q
        // are swapped to match the drawing.
        if (coincide(p, s)) {
            line.setEndPoints(q, p);
            ends.reread(m);
            std::swap(p, q);
        }
        if (!coincide(q, s))
            continue;
        // queue cannot fail here, since reached(m) was false above.
        static_cast<void>(walk.queue(m));
        model::row(walk.Down, m) = l;
        // A line already ending at s exactly keeps its record as it is.
        if (!(q == s)) {
            line.setEndPoint(s);
            ends.reread(m);
        }
        model::row(walk.routes, m) =
            firstReach(model::row(walk.routes, l), Reach{ends.length(m), p.z, q.z});
    }
    // The named set is removed so the next step can use the same name.
    near.Delete();
}

} // namespace

EditEnd defineNetwork(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends,
                      std::vector<model::DrawingMistake>& found)
{
    // An empty queue means no outlet line was found, so there is nothing to walk from.
    if (walk.WalkQueue.empty()) {
        r.out.box(kNoOutletLine);
        r.out.log(kNoOutletLine);
        return EditEnd::NoOutletLine;
    }
    const std::int32_t n = edit.count();
    r.progress.begin();
    r.out.status(kNetDefine);
    r.out.log(kNetDefine);
    // size() is read again on each pass because joinAt appends; each line is queued at most once,
    // so there are at most n passes.
    for (std::size_t q = 0; q < walk.WalkQueue.size(); ++q) {
        if (r.progress.step(static_cast<long long>(q) + 1, n)) {
            model::reportCancel(r.out, r.progress);
            return EditEnd::Cancelled;
        }
        joinAt(r, edit, walk, ends, walk.WalkQueue[q]);
    }
    r.progress.clear();
    r.out.status(kCheckSewer);
    // Unreached lines are marked only after the whole walk, so no line still to be reached is
    // marked.
    for (const LooseLine& loose : looseLines(r, edit, walk, ends))
        r.out.marker(loose.at, kMarkNotConnected, kNotConnected, 0, looseLineText(loose));
    for (model::DrawingMistake& split : nameSplits(r, edit, walk, ends))
        found.push_back(std::move(split));
    r.out.log(kEditDone);
    r.out.status("");
    return EditEnd::Done;
}

} // namespace capture
