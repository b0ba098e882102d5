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

void writeZone(ZoneDrawing& z, const ZoneLine& l, double zone)
{
    cad::Entity line = l.line;
    auto maa = line.GetXData("MAA");
    if (!maa)
        return;
    if (maa->size() <= kZone) {
        z.out.marker(l.at, kMarkEditError.number, kMarkEditError.text, 0,
                     shortGroup(line, "MAA", kZone + 1));
        return;
    }
    (*maa)[kZone].value = zone;
    line.SetXData(*maa);
}

void writeShare(const ZoneLine& l, const ZoneShare& share, double total)
{
    cad::Entity line = l.line;
    auto sewer = line.GetXData("SEWER");
    const double length = line.Length();
    const double area1 = share.s1 / total * length / kSquareMetresPerHectare;
    const double area2 = share.s2 / total * length / kSquareMetresPerHectare;
    (*sewer)[kArea1].value = area1;
    (*sewer)[kArea2].value = area2;
    (*sewer)[kDensity1].value = share.persons1 ? area1 * share.w1 : share.w1;
    (*sewer)[kDensity2].value = share.persons2 ? area2 * share.w2 : share.w2;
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
        const std::vector<cad::Entity> lines = linesOfText(z, index, number->number, at);
        if (lines.empty())
            out.bare.emplace_back(at, number->item3);
        for (const cad::Entity& line : lines) {
            if (!shared.insert(line.id()).second)
                continue;
            if (!takesShare(line)) {
                out.faulty.push_back({line, at});
                continue;
            }
            out.lines.push_back({line, at});
            out.length += line.Length();
        }
    }
    return out;
}

bool shareOut(ZoneDrawing& z, const ZoneLines& lines, const ZoneShare& share,
              const cad::Point& zonePoint, const std::string& zoneWhere, EscKey esc)
{
    if (share.zone)
        for (const auto* group : {&lines.lines, &lines.faulty})
            for (const ZoneLine& l : *group)
                writeZone(z, l, *share.zone);
    for (const ZoneLine& l : lines.faulty)
        reportFaulty(z, l);
    if (lines.lines.empty())
        return true;
    if (!(lines.length > 0)) {
        markZone(z, kMarkNoLength, zonePoint, zoneWhere);
        return true;
    }
    const auto n = static_cast<long long>(lines.lines.size());
    for (long long k = 0; k < n; ++k) {
        if (stepStops(z, k + 1, n, esc))
            return false;
        writeShare(lines.lines[static_cast<std::size_t>(k)], share, lines.length);
    }
    return true;
}

} // namespace site
