#include "capture/messages.h"

#include "model/numtext.h"
#include "model/report.h"

namespace capture {

std::string getDataStopped(const std::string& what) { return "Get data not completed: " + what; }

std::string editLinesLog(std::int64_t lines) { return std::to_string(lines) + " Line"; }

std::string outletCountLog(std::int64_t blocks)
{
    return "Endblock count = " + std::to_string(blocks);
}

std::string outletLog(const cad::Point& at)
{
    return "Endblock X= " + model::FormatNum(at.x, 0) + " Y=" + model::FormatNum(at.y, 0);
}

std::string outletNameNotSet(std::int64_t line)
{
    return "Sewer line " + std::to_string(line)
           + " at an outlet: its SEWER data is incomplete, the outlet's name is not set";
}

std::string routeKept(std::int64_t line)
{
    return "Sewer line " + std::to_string(line)
           + " keeps its route: the other way would close a loop of the drawn lines";
}

std::string getSewerDataLog(std::int64_t lines)
{
    return "Get sewer data " + std::to_string(lines) + " Line";
}

std::string incompleteGroup(const std::string& app, std::int64_t line)
{
    return "Incomplete " + app + " data in sewer line " + std::to_string(line)
           + ": the line data is not read";
}

std::string groupItemNoNumber(const std::string& app, std::int64_t line, std::size_t item,
                              const std::string& text)
{
    return app + " data of sewer line " + std::to_string(line) + ": item " + std::to_string(item)
           + " holds \"" + text + "\" where a number belongs: the line data is not read";
}

std::string matchErrorWhere(std::int64_t line, std::int64_t own, const std::string& from,
                            const std::string& to)
{
    return model::lineWhere(line, from, to) + " on the sewer layer: "
           + (own == 0 ? std::string("it has no MAA data")
                       : "its MAA number is " + std::to_string(own))
           + "; run Match again";
}

std::string circleWhere(const std::string& handle, const cad::Point& centre)
{
    return "circle " + handle + " at " + model::FormatNum(centre.x, 2) + ","
           + model::FormatNum(centre.y, 2);
}

std::string inOutNotApplied()
{
    return "IN-OUT block not applied: its sewer line has no complete SEWER data";
}

std::string diameterItemNoNumber(const std::string& circleHandle, int item, const std::string& text)
{
    return "Type mismatch: item " + std::to_string(item) + " of the Diameter group of the circle "
           + circleHandle + " holds \"" + text + "\", not a number";
}

} // namespace capture
