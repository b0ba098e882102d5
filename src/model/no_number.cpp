/*
 * Finds lines whose numeric fields hold no finite number and reports each such line once, naming
 * it by number, lateral and end names. kLineValues pairs each float field with the name used in
 * the report. The plan coordinates are checked separately and named only once.
 */
#include "model/no_number.h"

#include "model/numtext.h"
#include "model/rows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model {

namespace {

struct LineValue {
    float SewerLine::*field;
    const char* name;
};

constexpr std::array<LineValue, 23> kLineValues = {{
    {&SewerLine::Area1, "area 1"},
    {&SewerLine::Area2, "area 2"},
    {&SewerLine::Qadd, "added flow"},
    {&SewerLine::Length, "length"},
    {&SewerLine::Dia, "diameter"},
    {&SewerLine::Slope, "slope"},
    {&SewerLine::Slope2, "second slope"},
    {&SewerLine::Pop1, "population 1"},
    {&SewerLine::Pop2, "population 2"},
    {&SewerLine::GrUp, "upstream ground level"},
    {&SewerLine::GrDown, "downstream ground level"},
    {&SewerLine::InvUp, "upstream invert"},
    {&SewerLine::InvDown, "downstream invert"},
    {&SewerLine::WorkLevel, "work level"},
    {&SewerLine::CoverMin, "minimum cover"},
    {&SewerLine::CT, "concentration time"},
    {&SewerLine::AbDia, "as-built diameter"},
    {&SewerLine::AbSlope, "as-built slope"},
    {&SewerLine::AbInvUp, "as-built upstream invert"},
    {&SewerLine::AbInvDown, "as-built downstream invert"},
    {&SewerLine::AbGrUp, "as-built upstream ground level"},
    {&SewerLine::AbGrDown, "as-built downstream ground level"},
    {&SewerLine::AbLength, "as-built length"},
}};

} // namespace

std::string linePlace(const Tables& t, std::int32_t line)
{
    const SewerLine& l = row(t.Lines, line);
    std::string place = "Line " + std::to_string(line);
    const std::string lateral = l.Latral.trimmed();
    const std::string f = l.From.trimmed();
    const std::string to = l.To.trimmed();
    std::string names = lateral;
    if (!f.empty() || !to.empty())
        names += (names.empty() ? "" : ", ") + f + " - " + to;
    return names.empty() ? place : place + " (" + names + ")";
}

std::vector<std::string> noNumberFindings(const Tables& t)
{
    std::vector<std::string> found;
    // Clamping nL to the last row keeps row() inside Lines even when nL is larger; row 0 is
    // skipped.
    const std::int32_t n = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        const SewerLine& l = row(t.Lines, i);
        std::string names;
        for (const LineValue& v : kLineValues)
            if (!std::isfinite(l.*v.field))
                names += (names.empty() ? "" : ", ") + std::string(v.name);
        for (const double xy : {l.X1, l.Y1, l.X2, l.Y2})
            if (!std::isfinite(xy) && names.find("plan point") == std::string::npos)
                names += (names.empty() ? "" : ", ") + std::string("plan point");
        if (!names.empty())
            found.push_back(linePlace(t, i) + ": " + names + ": no number, shown as "
                            + std::string(kNoNumberMark));
    }
    return found;
}

void logNoNumbers(const Tables& t, Sink& out)
{
    // Findings are logged in line order, with one log call each.
    for (const std::string& finding : noNumberFindings(t))
        out.log(finding);
}

} // namespace model
