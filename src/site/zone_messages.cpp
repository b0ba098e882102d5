/*
 * Builds the texts declared in zone_messages.h by joining strings, with no state kept between
 * calls. Counts get their plural through counted. Points are formatted by model::pointWhere, and
 * lengths and areas by model::FormatNum with two decimals. Because every function only returns a
 * string, the callers can build and log these texts in any order.
 */
#include "site/zone_messages.h"

#include "model/numtext.h"
#include "model/report.h"

#include <cctype>

namespace site {

std::string analizStatus(int pass) { return "Analiz Regions dataPass " + std::to_string(pass); }

namespace {

// "1 zone", "2 zones".
std::string counted(std::size_t n, const std::string& what)
{
    // Only exactly 1 stays singular: 0 gives "0 zones", and 2 gives "2 zones".
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

} // namespace

std::string analizLog(int pass, std::size_t regions, std::size_t zones)
{
    std::string log = analizStatus(pass) + "\r\n" + std::to_string(regions)
                      + " Regions: " + counted(zones, "zone");
    // Outlines are the regions that are not zones, so with 7 regions and 6 zones this adds ", 1
    // outline". The guard leaves out the outline count when every region is a zone. It also keeps
    // the unsigned subtraction from running when zones exceed regions.
    if (regions > zones)
        log += ", " + counted(regions - zones, "outline");
    return log;
}

std::string noZoneClosed(int pass)
{
    // The table is indexed by pass - 1, so pass must be 1, 2 or 3. Pass 1 names all three zone
    // layers, pass 2 the density layers, and pass 3 the area layers.
    static const char* const kLayers[] = {"AREA, DENSITY and AREA-DENSITY",
                                          "DENSITY and AREA-DENSITY", "AREA and AREA-DENSITY"};
    return "pass " + std::to_string(pass) + ": the zone lines on " + kLayers[pass - 1]
           + " close no zone";
}

std::string regionOf(std::size_t k, std::size_t n)
{
    return std::to_string(k) + " from " + std::to_string(n);
}

std::string setPackageStatus(const std::string& name) { return "Set Package data  " + name; }

std::string zoneWithoutDensityText(const std::string& where, bool densityZone, std::int64_t lines)
{
    // The plural follows `lines` being exactly 1, so 0 lines reads "its 0 lines get density 0".
    const std::string count = "its " + std::to_string(lines)
                              + (lines == 1 ? " line gets" : " lines get") + " density 0: ";
    if (densityZone)
        return where + ": " + count + "add a D1/D2/P1/P2 text inside it";
    return where + " lies in no density zone: " + count
           + "draw a DENSITY zone round it with a D1/D2/P1/P2 text";
}

std::string densityLoweredBy(const std::string& where, double area, std::int64_t lines)
{
    // `area` comes in m2 and is divided by 10000 to show hectares, so 30000 m2 prints as "3.00
    // ha".
    return where + " has no D1/D2/P1/P2 text: its " + model::FormatNum(area / 10000, 2)
           + " ha count as density 0 in the densities of " + std::to_string(lines)
           + (lines == 1 ? " line" : " lines") + ": add a D1/D2/P1/P2 text inside it";
}

std::string outlineWithLines(const cad::Point& at, std::size_t zones, std::int64_t lines)
{
    return "area outline at " + model::pointWhere(at) + " holds " + counted(zones, "zone")
           + ": its " + std::to_string(lines)
           + (lines == 1 ? " line lies in no zone and keeps its values"
                         : " lines lie in no zone and keep their values")
           + ": add a D1/D2/P1/P2 text inside it if it is a zone";
}

std::string blockWithoutRoom(const std::string& where, double across)
{
    return where + " is too narrow for its zone block (" + model::FormatNum(across, 2)
           + " m across where it stands): the block reaches over its side, and its values "
             "reach its lines all the same";
}

std::string boundaryWhere(const std::string& drawnAs, const std::string& layer, const cad::Point& s,
                          const cad::Point& e)
{
    // A plain line puts its layer first ("AREA line"). Every other kind puts the layer after "on"
    // ("arc on AREA").
    const std::string what = drawnAs == "line" ? layer + " line" : drawnAs + " on " + layer;
    return what + " from " + model::pointWhere(s) + " to " + model::pointWhere(e);
}

std::string boundaryKind(const std::string& drawnAs, const std::string& layer)
{
    const std::string what = drawnAs == "line" ? layer + " line" : drawnAs + " on " + layer;
    // `what` always holds " line" or " on ", so front() has a character. The article depends only
    // on its first letter, uppercased: "arc on AREA" gets "an", and "side of a polyline on AREA"
    // gets "a".
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(what.front())));
    return (std::string("AEIOU").find(first) != std::string::npos ? "an " : "a ") + what;
}

std::string drawnTwice(const std::string& line, const std::string& other, std::size_t more)
{
    std::string out = line + " is drawn twice, also as " + other + ": it is read once";
    // `more` counts further sides of the same entity. A value of 0 adds nothing, and 3 becomes "
    // (and 3 more of its sides)" through counted.
    if (more > 0)
        out += " (and " + counted(more, "more of its side") + ")";
    return out;
}

std::string throughLineMiddle(const std::string& line, const std::string& number,
                              const cad::Point& at)
{
    return line + " runs through the middle of sewer line " + number + " at "
           + model::pointWhere(at)
           + ": a zone side must pass beside it, or that line takes no zone's share";
}

std::string crossingWhere(const std::string& line, const std::string& other, const cad::Point& at,
                          Meeting meeting)
{
    const std::string where =
        " at " + model::pointWhere(at) + ": zone lines join only at their ends";
    // Each case where a line ends on the middle of the other returns its own advice. Crossing
    // breaks out of the switch to the shared text below, and so does any value that is none of the
    // three.
    switch (meeting) {
    case Meeting::LineEnds:
        return line + " ends on the middle of " + other + where + ": split that line there";
    case Meeting::OtherEnds:
        return line + " has the end of " + other + " on its middle" + where + ": split it there";
    case Meeting::Crossing: break;
    }
    return line + " crosses " + other + " at " + model::pointWhere(at)
           + ": both are cut there, and the zones they bound end at the crossing";
}

std::string openEndsWhere(const std::string& line, const std::vector<OpenEnd>& ends)
{
    std::string out = line;
    // Each open end adds one clause. The first follows a colon and the rest follow semicolons, so
    // two ends read "...: its end at A ...; its end at B ...".
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const OpenEnd& o = ends[i];
        out += (i == 0 ? ": its end at " : "; its end at ") + model::pointWhere(o.end);
        // An empty gap means no boundary line lay within 5. A gap under 0.005 counts as touching,
        // so the end is reported as lying on the other's middle. Otherwise toEnd chooses between
        // the distance to an end, which also names that end's point, and the distance to a middle.
        // For example, a gap of 0.6 with toEnd set gives "lies 0.60 m from the end of ... at ...".
        if (!o.gap)
            out += " joins no zone line";
        else if (*o.gap < 0.005)
            out += " lies on the middle of " + o.other + ": zone lines join only at their ends";
        else if (o.toEnd)
            out += " lies " + model::FormatNum(*o.gap, 2) + " m from the end of " + o.other + " at "
                   + model::pointWhere(o.at) + ": ends join only less than 0.5 apart in x and in y";
        else
            out += " lies " + model::FormatNum(*o.gap, 2) + " m from the middle of " + o.other
                   + ": zone lines join only at their ends";
    }
    return out;
}

std::string notZoneSide(const std::string& what)
{
    return what + " is not read as a zone side: draw zones with lines, polylines or arcs";
}

std::string entityWhere(const std::string& kind, const std::string& handle, const cad::Point& at)
{
    return kind + " " + handle + " at " + model::pointWhere(at);
}

std::string groupMissingText(const std::string& where, int group)
{
    // The group number is printed as given in all three places, so group 2 yields "no D2 or P2
    // text" and "density 2 of 0".
    const std::string g = std::to_string(group);
    return where + " has no D" + g + " or P" + g
           + " text, though other density zones have one: its lines get density " + g
           + " of 0: add one inside it";
}

std::string textInNoZoneText(const std::string& text, const cad::Point& at)
{
    return "density text \"" + text + "\" at " + model::pointWhere(at)
           + " lies in no density zone, or across a zone line: it is not read: put it wholly "
             "inside its zone";
}

std::string linesInNoZoneText(const std::string& count, bool one, const std::string& places)
{
    // `places` is appended with no separator, so it must bring its own leading space, as " (the
    // first at ...)" does.
    return count
           + (one ? " keeps the areas and densities it had: draw the zones round it"
                  : " keep the areas and densities they had: draw the zones round them")
           + places;
}

} // namespace site
