/*
 * Fills the naming run's work table from the drawing and cuts the network into path rows.
 * scanLines must run first: it sizes every Laterals table to n + 1 rows and stores each line's
 * entity in Ent and its links in the work table. cutLaterals then follows the main links down from
 * each head. paint is how the run changes a line's colour: colour tracks every change, while drawn
 * does not.
 */
#include "network/lateral_scan.h"

#include "model/rows.h"
#include "network/line_groups.h"
#include "network/messages.h"
#include "network/path_table.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>

namespace network {

namespace {

constexpr std::int32_t kHasUpstreamColour = 21;
constexpr std::int32_t kFirstSingleColour = 6;
constexpr std::int32_t kSecondSingleColour = 7;
// A drawing's colour numbers end at 255; a level beyond it keeps that colour.
constexpr std::int32_t kLastColour = 255;

// A link item as a line of the run: a number outside 1..n is none.
std::int32_t lineOf(std::int32_t value, std::int32_t n)
{
    // Example with n = 10: 0, 11 and -1 all read as none.
    return value >= 1 && value <= n ? value : 0;
}

} // namespace

void Laterals::paint(std::int32_t i, std::int32_t c)
{
    // Example: a level of 300 paints colour 255.
    colour[static_cast<std::size_t>(i)] = std::min(c, kLastColour);
}

Outcome scanLines(Laterals& w)
{
    DrawnNet& net = w.net;
    net.doc.Activate();
    net.out.log(kActiveDocument + net.doc.Name());
    net.doc.application().ZoomExtents();
    const std::vector<cad::Entity> selected = net.sewerLines();
    const auto n = static_cast<std::int32_t>(selected.size());
    net.progress.begin();
    net.out.status(kGetData);
    net.out.log(kSetLatral);

    w.n = n;
    // Row 0 stays blank so that each row's index is the line's own number.
    w.addr.assign(static_cast<std::size_t>(n) + 1, AddrRow{});
    w.colour.assign(static_cast<std::size_t>(n) + 1, 0);
    w.drawn.assign(static_cast<std::size_t>(n) + 1, 0);
    w.name.assign(static_cast<std::size_t>(n) + 1, std::string());
    w.sewer.assign(static_cast<std::size_t>(n) + 1, LineNames{});
    model::resizeEmpty(net.t.Ent, n);
    for (std::int32_t c = 1; c <= n; ++c) {
        if (escaped(net, c, n))
            return Outcome::Cancelled;
        const cad::Entity& e = selected[static_cast<std::size_t>(c - 1)];
        const std::int32_t colour = e.Color();
        // Taken from the drawn colours before any painting; the naming uses it for its deepest
        // level.
        w.largestColour = std::max(w.largestColour, colour);
        const auto maa = e.GetXData(kMaa);
        const auto sewer = e.GetXData(kSewer);
        // Item kMaaUp + 3 is the last item the further upstream loop below reads.
        if (!maa || !hasItems(*maa, kMaaUp + 3) || !sewer) {
            net.out.box(kEditError, 0, model::sewerLineWhere(e, c));
            return Outcome::Error;
        }
        // Rows are indexed by selection order, so item 1 must equal that place.
        if (itemNumber(*maa, kMaaOwn) != c) {
            net.out.box(kMatchError, 0, model::sewerLineWhere(e, c));
            net.out.log(kMatchError);
            return Outcome::Error;
        }
        model::row(net.t.Ent, c) = e;
        w.sewer[static_cast<std::size_t>(c)] = {itemText(*sewer, kSewerFrom).value_or(""),
                                                itemText(*sewer, kSewerTo).value_or(""),
                                                itemText(*sewer, kSewerName).value_or("")};
        w.colour[static_cast<std::size_t>(c)] = colour;
        // colour changes with every later paint; drawn keeps what the drawing holds.
        w.drawn[static_cast<std::size_t>(c)] = colour;
        AddrRow& row = w.at(c);
        row.down = lineOf(itemNumber(*maa, kMaaDown), n);
        row.up = lineOf(itemNumber(*maa, kMaaUp), n);
        for (std::size_t k = 0; k < row.more.size(); ++k)
            row.more[k] = lineOf(itemNumber(*maa, kMaaUp + 1 + k), n);
        // Runs after the colour is stored, so it overrides it; manhole naming keeps the drawn
        // colours.
        if (w.mode != NamingMode::Manholes && row.up > 0)
            w.paint(c, kHasUpstreamColour);
    }
    net.out.status(kSetLatral);
    net.progress.begin();
    return Outcome::Completed;
}

Outcome cutLaterals(Laterals& w)
{
    DrawnNet& net = w.net;
    model::Tables& t = net.t;
    const std::int32_t n = w.n;
    std::int32_t heads = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Lines that no head walk reaches, as in a ring without a head, keep lateral 0.
        w.at(i).lateral = 0;
        if (w.at(i).up == 0)
            ++heads;
    }
    // Counting the heads first sizes Path to one row per head, and the rows are filled in head
    // order.
    t.nPath = heads;
    model::resizeEmpty(t.Path, heads);

    std::int32_t p = 0;
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.at(h).up != 0)
            continue;
        net.progress.show(h, n);
        setPathCell(t, ++p, kPathFirst, h);
        WalkLimit limit(n);
        for (std::int32_t j = h;; j = w.at(j).down) {
            const AddrRow& row = w.at(j);
            // Checked on every line of the walk, the last one included, before the stop test.
            if (row.more[0] >= 1 && w.at(row.more[0]).up == 0)
                w.paint(row.more[0], kFirstSingleColour);
            if (row.more[1] >= 1 && w.at(row.more[1]).up == 0)
                w.paint(row.more[1], kSecondSingleColour);
            w.at(j).lateral = p;
            if (!w.continues(j)) {
                // The last line is the first that does not continue: it has no downstream line, or
                // its downstream line's main upstream line is another.
                setPathCell(t, p, kPathLast, j);
                break;
            }
            if (!limit.step()) {
                w.loop(j);
                return Outcome::Error;
            }
        }
    }
    return Outcome::Completed;
}

} // namespace network
