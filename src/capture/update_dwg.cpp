/*
 * Reads each line's address, lets pathOrder check it and set the order before anything is changed,
 * then draws every line again in that order and runs MatchNet.
 */
#include "capture/update_dwg.h"

#include "capture/messages.h"
#include "capture/path_order.h"
#include "model/rows.h"
#include "network/line_groups.h"
#include "network/match_net.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"

#include <algorithm>

namespace capture {

namespace {

constexpr std::size_t kAddressItems = 6; // "MAA" items 1 to 6 that MatchNet rewrites
constexpr const char* kTempLayer = "TEMP";

// Reports the line that keeps the address from being whole.
network::Outcome stop(network::DrawnNet& net, AddressFault fault, const cad::Entity& line,
                      std::int32_t member, std::int32_t own, std::int32_t n)
{
    // The same text goes to the box and to the log.
    const std::string text = updateDwgStopped(fault, model::sewerLineWhere(line, member), own, n);
    net.out.box(text);
    net.out.log(text);
    return network::Outcome::Error;
}

} // namespace

network::Outcome updateDwg(network::DrawnNet& net)
{
    const std::vector<cad::Entity> lines = net.sewerLines();
    net.progress.begin();
    net.out.status(kGetDataLog);
    net.out.log(kUpdateDwg);

    const auto n = static_cast<std::int32_t>(lines.size());
    std::vector<DrawnAddress> address(lines.size());
    // Starting at 1 keeps nPath at least 1 even when every level item is lower.
    std::int32_t paths = 1;
    for (std::int32_t p = 1; p <= n; ++p) {
        if (net.progress.step(p, n)) {
            model::reportCancel(net.out, net.progress, false);
            return network::Outcome::Cancelled;
        }
        const cad::Entity& line = lines[static_cast<std::size_t>(p - 1)];
        const auto maa = line.GetXData(network::kMaa);
        // own is passed as 0 because the address was not read.
        if (!maa || !network::hasItems(*maa, kAddressItems))
            return stop(net, AddressFault::NoAddress, line, p, 0, n);
        const auto sewer = line.GetXData(network::kSewer);
        if (!sewer)
            return stop(net, AddressFault::NoLineData, line, p, 0, n);
        DrawnAddress& a = address[static_cast<std::size_t>(p - 1)];
        a.own = network::itemNumber(*maa, network::kMaaOwn);
        a.down = network::itemNumber(*maa, network::kMaaDown);
        a.up = network::itemNumber(*maa, network::kMaaUp);
        // A line without a name gets an empty text, which sorts last in the descending order.
        a.name = network::itemText(*sewer, network::kSewerName).value_or("");
        // nPath becomes the greatest level item among the lines.
        paths = std::max(paths, network::itemNumber(*maa, network::kMaaLevel));
    }
    const PathOrder order = pathOrder(address);
    if (!order.whole) {
        // order.member is a 1-based selection position, so the index is one less.
        const auto k = static_cast<std::size_t>(order.member - 1);
        return stop(net, order.fault, lines[k], order.member, address[k].own, n);
    }

    // The tables and the drawing change only after the whole address has passed.
    net.t.nPath = paths;
    model::resizeEmpty(net.t.LatNames, n);
    net.doc.application().ZoomExtents();
    net.doc.Layers().Add(kTempLayer);
    net.out.status(kUpdateDwg);
    for (std::int32_t p = 1; p <= n; ++p) {
        // members[p] for p from 1 gives the selection position of the p-th line to draw.
        cad::Entity old =
            lines[static_cast<std::size_t>(order.members[static_cast<std::size_t>(p)] - 1)];
        cad::Entity line =
            cad::addLine(net.space, old.StartPoint(), old.EndPoint(), old.Layer(), old.Color());
        // The new line carries every extended-data group of the old one before the old line is
        // touched.
        line.copyXDataFrom(old);
        old.setLayer(kTempLayer);
        // Each old line goes as soon as its new one stands: a run of the
        // command again then draws the new lines in the room the old ones
        // leave, and a rewrite that fails part way leaves each line once.
        old.Erase();
        net.progress.show(p, n);
    }
    net.progress.clear();
    // Ent is filled by MatchNet from the new lines, and its outcome is the command's outcome.
    return network::MatchNet(net);
}

} // namespace capture
