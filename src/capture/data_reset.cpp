/*
 * Clears the design data of every selected sewer line. Both end levels go to 0, and the "sewer"
 * group from kSewerTo on and the "maa" group from kMaaOwn on are zeroed. Both groups are then
 * written back together. A line lacking either group is logged and left as it was.
 */
#include "capture/data_reset.h"

#include "capture/messages.h"
#include "network/line_groups.h"

namespace capture {

namespace {

constexpr const char* kCommand = "Data Reset";
constexpr const char* kSewerApp = "sewer";
constexpr const char* kMaaApp = "maa";

bool isPointCode(std::int32_t code) { return code >= 1010 && code <= 1013; }

// Items `first` to the last of the group become 0 under their codes.
void zeroFrom(cad::XData& group, std::size_t first)
{
    for (std::size_t k = first; k < group.size(); ++k) {
        cad::XItem& item = group[k];
        // Point-coded items (1010 to 1013) become the origin point, so each item keeps the value
        // kind its code needs; all others become the integer 0.
        if (isPointCode(item.code))
            item.value = cad::Point{};
        else
            item.value = std::int32_t{0};
    }
}

} // namespace

network::Outcome dataReset(network::DrawnNet& net)
{
    const std::vector<cad::Entity> lines = net.sewerLines();
    const auto n = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 1; i <= n; ++i) {
        // Esc returns before line i; the lines already done stay reset.
        if (net.progress.step(i, n)) {
            model::reportCancel(net.out, net.progress, false);
            return network::Outcome::Cancelled;
        }
        cad::Entity line = lines[static_cast<std::size_t>(i - 1)];
        cad::Point start = line.StartPoint();
        cad::Point end = line.EndPoint();
        auto sewer = line.GetXData(kSewerApp);
        auto maa = line.GetXData(kMaaApp);
        if (!sewer || !maa) {
            // The log names the missing group: MAA when only "maa" lacks, else SEWER, also when
            // both lack.
            net.out.log(lineSkipped(kCommand, sewer ? "MAA" : "SEWER"), 0,
                        model::sewerLineWhere(line, i));
            continue;
        }
        start.z = 0;
        end.z = 0;
        line.setEndPoints(start, end);
        zeroFrom(*sewer, network::kSewerTo);
        zeroFrom(*maa, network::kMaaOwn);
        sewer->insert(sewer->end(), maa->begin(), maa->end());
        line.SetXData(*sewer); // both groups in one change
    }
    net.out.log(kDataResetDone);
    net.progress.clear();
    return network::Outcome::Completed;
}

} // namespace capture
