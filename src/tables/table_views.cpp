/*
 * Turns a view's ColViews entries into grid column codes and builds the grid from them.
 * viewColumns asks accepted for positions 1 to 20, puts 0 where an entry is refused, and cuts the
 * list after the last accepted position. showView hands the result to lineTable.
 */
#include "tables/table_views.h"

#include "model/numtext.h"

#include <cmath>
#include <optional>

namespace tables {

namespace {

constexpr std::int32_t kLastValue = 71;   // last accepted code below the cost columns
constexpr std::int32_t kLastCustom = 58;  // the custom view's
constexpr std::int32_t kFirstExtra = 107; // accepted codes 107..119
constexpr std::int32_t kLastExtra = 119;
constexpr std::size_t kPositions = 20;

// The entry of `view` at position j as a code; none when refused.
std::optional<std::int32_t> accepted(const model::ColView& v, View view)
{
    // T4 holds a real, so its bounds are open. 71.9 passes because it is below 72, and 106.5
    // passes because it is above 106; the value is then converted by toInt.
    if (view == View::T4) {
        const double m = std::fabs(static_cast<double>(v.T4));
        if ((m > 0.0 && m < kLastValue + 1) || (m > kFirstExtra - 1 && m < kLastExtra + 1))
            return model::toInt(v.T4);
        return std::nullopt;
    }
    std::int16_t entry = 0;
    switch (view) {
    case View::T1: entry = v.T1; break;
    case View::T2: entry = v.T2; break;
    case View::T3: entry = v.T3; break;
    case View::T5: entry = v.T5; break;
    default: entry = v.Custom; break;
    }
    // The value is widened before abs, so an entry of -32768 does not overflow. The sign survives
    // in the returned entry.
    const std::int32_t m = std::abs(static_cast<std::int32_t>(entry));
    // Custom accepts a shorter low range, 1 to 58, and the same 107 to 119.
    const std::int32_t last = view == View::Custom ? kLastCustom : kLastValue;
    if ((m >= 1 && m <= last) || (m >= kFirstExtra && m <= kLastExtra))
        return entry;
    return std::nullopt;
}

} // namespace

std::vector<std::int32_t> viewColumns(const std::array<model::ColView, model::kColViews>& views,
                                      View view)
{
    std::vector<std::int32_t> codes;
    std::size_t n = 0;
    for (std::size_t j = 1; j <= kPositions; ++j) {
        const std::optional<std::int32_t> code = accepted(views[j], view);
        // A refused position keeps its place as 0, so later columns do not shift left.
        codes.push_back(code.value_or(0));
        if (code)
            n = j;
    }
    // If positions 1 and 3 are accepted, the result is {code1, 0, code3}. If none are accepted,
    // the list is empty.
    codes.resize(n);
    return codes;
}

void showView(FLEX1& c, GridBuild& b, View view)
{
    lineTable(c, b, viewColumns(b.cells.cfg.ColViews, view));
}

} // namespace tables
