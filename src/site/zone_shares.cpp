#include "site/zone_shares.h"

#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

namespace site {

namespace {

constexpr std::int32_t kCountedColour = 130; // a line-number text counted in a zone
constexpr double kSquareMetresPerHectare = 10000.0;

// "SEWER" items 4 to 7 and "MAA" item 10.
constexpr std::size_t kArea1 = 4;
constexpr std::size_t kArea2 = 5;
constexpr std::size_t kDensity1 = 6;
constexpr std::size_t kDensity2 = 7;
constexpr std::size_t kZone = 10;

std::string shortGroup(const cad::Entity& line, const std::string& app, std::size_t items)
{
    return entityWhere("sewer line", line.Handle(), line.StartPoint()) + ": its " + app
           + " data has fewer than " + std::to_string(items) + " items";
}

// The line's "MAA" group with the zone number set: none when it has no such
// group, or one too short for it (named).
std::optional<cad::XData> withZone(ZoneDrawing& z, const ZoneLine& l, double zone)
{
    auto maa = l.line.GetXData("MAA");
    if (!maa)
        return std::nullopt;
    if (maa->size() <= kZone) {
        z.out.marker(l.at, kMarkEditError.number, kMarkEditError.text, 0,
                     shortGroup(l.line, "MAA", kZone + 1));
        return std::nullopt;
    }
    (*maa)[kZone].value = zone;
    return maa;
}

void writeZone(ZoneDrawing& z, const ZoneLine& l, double zone)
{
    if (const auto maa = withZone(z, l, zone)) {
        cad::Entity line = l.line;
        line.SetXData(*maa);
    }
}

// The line's share of the zone written into its "SEWER" group, with its
// zone number into its "MAA" group when `maa` is given: one change of the
// line.
void writeShare(const ZoneLine& l, const ZoneShare& share, double total,
                const std::optional<cad::XData>& maa)
{
    cad::Entity line = l.line;
    auto sewer = line.GetXData("SEWER");
    const double length = l.length;
    const double area1 = share.s1 / total * length / kSquareMetresPerHectare;
    const double area2 = share.s2 / total * length / kSquareMetresPerHectare;
    (*sewer)[kArea1].value = area1;
    (*sewer)[kArea2].value = area2;
    (*sewer)[kDensity1].value = share.persons1 ? area1 * share.w1 : share.w1;
    (*sewer)[kDensity2].value = share.persons2 ? area2 * share.w2 : share.w2;
    if (maa)
        sewer->insert(sewer->begin(), maa->begin(), maa->end());
    line.SetXData(*sewer);
}

void reportFaulty(ZoneDrawing& z, const ZoneLine& l)
{
    const auto sewer = l.line.GetXData("SEWER");
    if (!sewer)
        z.out.marker(l.at, kMarkEditError.number, kMarkEditError.text, 0,
                     entityWhere("sewer line", l.line.Handle(), l.line.StartPoint())
                         + ": it has no SEWER data");
    else
        z.out.marker(l.at, kMarkEditError.number, kMarkEditError.text, 0,
                     shortGroup(l.line, "SEWER", kDensity2 + 1));
}

bool takesShare(const cad::Entity& line)
{
    const auto sewer = line.GetXData("SEWER");
    return sewer && sewer->size() > kDensity2;
}

} // namespace

ZoneLines zoneLines(ZoneDrawing& z, const LineIndex& index, const std::vector<cad::Entity>& texts,
                    std::unordered_set<std::uint32_t>& shared)
{
    ZoneLines out;
    for (cad::Entity text : texts) {
        out.pipes = true;
        const auto number = lineNumberOf(text);
        if (!number)
            continue;
        text.setColor(kCountedColour);
        const cad::Point at = text.InsertionPoint();
        const std::vector<MeasuredLine> lines = linesOfText(z, index, number->number, at);
        if (lines.empty())
            out.bare.emplace_back(at, number->item3);
        for (const MeasuredLine& l : lines) {
            if (!shared.insert(l.line.id()).second)
                continue;
            if (!takesShare(l.line)) {
                out.faulty.push_back({l.line, at, l.length});
                continue;
            }
            out.lines.push_back({l.line, at, l.length});
            out.length += l.length;
        }
    }
    return out;
}

bool shareOut(ZoneDrawing& z, const ZoneLines& lines, const ZoneShare& share,
              const cad::Point& zonePoint, const std::string& zoneWhere, EscKey esc)
{
    // A line given its share gets its zone number in the same change; the
    // zone numbers of the others are written first, as the numbers of all
    // would be, so that the marks come in the same order.
    const bool shares = !lines.lines.empty() && lines.length > 0;
    std::vector<std::optional<cad::XData>> zones(shares ? lines.lines.size() : 0);
    if (share.zone) {
        for (std::size_t k = 0; k < lines.lines.size(); ++k) {
            if (shares)
                zones[k] = withZone(z, lines.lines[k], *share.zone);
            else
                writeZone(z, lines.lines[k], *share.zone);
        }
        for (const ZoneLine& l : lines.faulty)
            writeZone(z, l, *share.zone);
    }
    for (const ZoneLine& l : lines.faulty)
        reportFaulty(z, l);
    if (lines.lines.empty())
        return true;
    if (!shares) {
        markZone(z, kMarkNoLength, zonePoint, zoneWhere);
        return true;
    }
    const auto n = static_cast<long long>(lines.lines.size());
    for (long long k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (stepStops(z, k + 1, n, esc)) {
            // Stopped, every line still gets its zone number.
            for (std::size_t j = i; j < zones.size(); ++j)
                if (zones[j]) {
                    cad::Entity line = lines.lines[j].line;
                    line.SetXData(*zones[j]);
                }
            return false;
        }
        writeShare(lines.lines[i], share, lines.length, zones[i]);
    }
    return true;
}

} // namespace site
