/*
 * Colours the drawn sewer lines by one value read from each line's extended data through
 * itemValue. The invert and diameter checks walk checkedLines with the progress bar counting 1..n,
 * count the lines whose value cannot be read and log that count at the end. The zone check walks
 * only the sewer-line set and stops at the first line that has no zone. Each check calls only
 * setColor on the lines; everything else goes to the log or a box.
 */
#include "annotate/line_colours.h"

#include "annotate/colour_bands.h"
#include "annotate/line_values.h"
#include "annotate/messages.h"
#include "cad/selection_sets.h"
#include "model/numtext.h"
#include "model/rows.h"

#include <algorithm>

namespace annotate {

namespace {

// Item indexes within an extended-data group whose item 0 is the application name, so in the SEWER
// group as planGroups writes it, 14 is InvUp and 9 is Dia.
constexpr std::size_t kInvertItem = 14;
constexpr std::size_t kDiaItem = 9;
constexpr std::size_t kZoneItem = 10;

// The handle and layer let the user find the offending line in the drawing from the message box.
std::string placeOf(const cad::Entity& line)
{
    return "LINE " + line.Handle() + " on layer " + line.Layer();
}

} // namespace

cad::SelectionSet checkedLines(cad::Document& doc, const std::string& sewerLayer)
{
    cad::SelectionSet set = cad::SelSewer(doc, sewerLayer);
    // Group code 0 filters by entity type and group code 8 by layer.
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, "sewer1"}});
    return set;
}

PlanEnd colourByInvert(Plan& p, const std::string& sewerLayer, double base)
{
    const std::vector<cad::Entity> lines = checkedLines(p.doc, sewerLayer).items();
    std::optional<double> low;
    std::optional<double> high;
    // Rows are 1-based, so row 1 needs a vector of at least two elements.
    if (p.t.nL >= 1 && p.t.Lines.size() > 1)
        low = high = static_cast<double>(model::row(p.t.Lines, 1).InvUp);
    std::int64_t kept = 0;
    const auto n = static_cast<long long>(lines.size());
    for (long long c = 1; c <= n; ++c) {
        cad::Entity line = lines[static_cast<std::size_t>(c - 1)];
        const std::optional<double> x = itemValue(line, "sewer", kInvertItem);
        if (x) {
            low = low ? std::min(*low, *x) : *x;
            high = high ? std::max(*high, *x) : *x;
            line.setColor(invertColour(*x, base));
        } else {
            ++kept;
        }
        p.progress.show(c, n);
    }
    // Levels to the centimetre, as the plan's texts show them.
    p.out.log(kMinInvert + model::numText(model::roundTo(low.value_or(0), 2)));
    p.out.log(kMaxInvert + model::numText(model::roundTo(high.value_or(0), 2)));
    for (const std::string& legend : invertLegend(base))
        p.out.log(legend);
    if (kept > 0)
        p.out.log(linesKept(kept, kNoInvert));
    return PlanEnd::Done;
}

PlanEnd colourByAsbuilt(Plan& p, const std::string& sewerLayer)
{
    p.out.log(kAsbuiltTitle);
    p.out.log(kAsbuiltLegend1);
    p.out.log(kAsbuiltLegend2);
    const std::vector<cad::Entity> lines = checkedLines(p.doc, sewerLayer).items();
    std::int64_t kept = 0;
    const auto n = static_cast<long long>(lines.size());
    for (long long c = 1; c <= n; ++c) {
        cad::Entity line = lines[static_cast<std::size_t>(c - 1)];
        const std::optional<double> a =
            hasGroup(line, "asbilt") ? itemValue(line, "asbilt", kDiaItem) : 0.0;
        const std::optional<double> d = itemValue(line, "sewer", kDiaItem);
        // Checked before d, so a line without as-built data is coloured even when its design
        // diameter cannot be read.
        if (a && *a == 0)
            line.setColor(kNoAsbuiltColour);
        else if (a && d)
            line.setColor(asbuiltColour(*d, *a));
        else
            ++kept;
        p.progress.show(c, n);
    }
    p.progress.clear();
    if (kept > 0)
        p.out.log(linesKept(kept, kNoDesignDia));
    return PlanEnd::Done;
}

PlanEnd colourByZone(Plan& p, const std::string& sewerLayer)
{
    // Uses the sewer-line set itself, so unlike the other two checks the LINEs of layer sewer1 are
    // not coloured here.
    for (cad::Entity line : cad::SelSewer(p.doc, sewerLayer).items()) {
        const std::optional<double> z = itemValue(line, "MAA", kZoneItem);
        if (!z) {
            p.out.box(kNoZone, 0, placeOf(line));
            // Lines coloured before this one keep their new colour.
            return PlanEnd::Stopped;
        }
        line.setColor(zoneColour(model::toInt(*z)));
    }
    return PlanEnd::Done;
}

} // namespace annotate
