#include "site/zone_messages.h"

#include "model/report.h"

namespace site {

std::string analizStatus(int pass) { return "Analiz Regions dataPass " + std::to_string(pass); }

namespace {

// "1 zone", "2 zones".
std::string counted(std::size_t n, const std::string& what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

} // namespace

std::string analizLog(int pass, std::size_t regions, std::size_t zones)
{
    std::string log = analizStatus(pass) + "\r\n" + std::to_string(regions)
                      + " Regions: " + counted(zones, "zone");
    if (regions > zones)
        log += ", " + counted(regions - zones, "outline");
    return log;
}

std::string regionOf(std::size_t k, std::size_t n)
{
    return std::to_string(k) + " from " + std::to_string(n);
}

std::string setPackageStatus(const std::string& name) { return "Set Package data  " + name; }

std::string zoneWithoutDensityText(const std::string& where, bool densityZone, std::int64_t lines)
{
    const std::string count = "its " + std::to_string(lines)
                              + (lines == 1 ? " line gets" : " lines get") + " density 0: ";
    if (densityZone)
        return where + ": " + count + "add a D1/D2/P1/P2 text inside it";
    return where + " lies in no density zone: " + count
           + "draw a DENSITY zone round it with a D1/D2/P1/P2 text";
}

std::string outlineWithLines(const cad::Point& at, std::size_t zones, std::int64_t lines)
{
    return "area outline at " + model::pointWhere(at) + " holds " + counted(zones, "zone")
           + ": its " + std::to_string(lines)
           + (lines == 1 ? " line lies in no zone and keeps its values"
                         : " lines lie in no zone and keep their values")
           + ": add a D1/D2/P1/P2 text inside it if it is a zone";
}

std::string entityWhere(const std::string& kind, const std::string& handle, const cad::Point& at)
{
    return kind + " " + handle + " at " + model::pointWhere(at);
}

} // namespace site
