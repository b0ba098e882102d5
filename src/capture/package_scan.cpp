/*
 * Reads the "PACKAGE" name of each sewer line in selection order and adds every name not seen
 * before, stopping at Esc or at the first line without a package.
 */
#include "capture/package_scan.h"

#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <unordered_set>

namespace capture {

PackageScan scanPackages(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    const std::vector<cad::Entity> lines = net.sewerLines();
    net.progress.begin();
    net.out.status(kScanPackage);
    PackageScan scan;
    // Seeded with the initial "All" entry, so a line whose package is "All" adds nothing.
    std::unordered_set<std::string> seen(scan.entries.begin(), scan.entries.end());
    const auto n = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 1; i <= n; ++i) {
        if (net.progress.step(i, n)) {
            model::reportCancel(net.out, net.progress, false);
            // The entries found up to this line stay in the result.
            scan.end = network::Outcome::Cancelled;
            return scan;
        }
        const cad::Entity& line = lines[static_cast<std::size_t>(i - 1)];
        const auto name = packageName(line.GetXData("PACKAGE"));
        if (!name) {
            net.out.box(kNoPackage, 0, model::sewerLineWhere(line, i));
            scan.end = network::Outcome::Error;
            return scan;
        }
        // insert reports true only on a name's first appearance, which keeps first-seen order.
        if (seen.insert(*name).second)
            scan.entries.push_back(*name);
    }
    net.progress.clear();
    return scan;
}

} // namespace capture
