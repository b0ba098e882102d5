/*
 * Names a selected line by its position, its "SEWER" From and To texts and its start point; a
 * missing group or item passes an empty name on.
 */
#include "capture/line_place.h"

#include "model/report.h"
#include "network/line_groups.h"

namespace capture {

std::string selectedLineWhere(const cad::Entity& line, std::int64_t position)
{
    const auto sewer = line.GetXData(network::kSewer);
    const std::string from =
        sewer ? network::itemText(*sewer, network::kSewerFrom).value_or("") : "";
    const std::string to = sewer ? network::itemText(*sewer, network::kSewerTo).value_or("") : "";
    return model::lineAtWhere(position, from, to, line.StartPoint());
}

} // namespace capture
