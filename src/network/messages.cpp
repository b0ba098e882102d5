/*
 * Builds the texts the network operations show and log. The fixed error texts put their line
 * numbers and names into word-for-word strings, keeping the set spacing and spelling. The fault
 * texts are built through settingFaultText. The place texts name lines by number and by their From
 * and To manhole names through a local helper, then add a point taken from a line's marker start
 * or end.
 */
#include "network/messages.h"

#include "model/line_points.h"
#include "model/report.h"
#include "model/rows.h"

#include <algorithm>

namespace network {

std::string settingFaultText(const std::string& caption, const std::string& value,
                             const std::string& rule, const std::string& where)
{
    // The parts join in the order caption, value, rule, where, each taken as given, with nothing
    // trimmed or checked.
    return caption + " = " + value + ": " + rule + " (" + where + ")";
}

std::string curveFaultText(int group, const std::string& area1, const std::string& area2)
{
    // The tab name is used twice, in the caption and in the place, so both show the same group
    // number.
    const std::string tab = "Population(" + std::to_string(group) + ")";
    return settingFaultText(tab + " curve areas", area1 + " and " + area2,
                            "must be two different areas above 0", "Project, " + tab + " tab");
}

std::string criteriaErrorBox(const std::vector<std::string>& faults)
{
    std::string text = kCriteriaError;
    // Each fault goes on its own line under the heading; with no faults the box holds the heading
    // alone.
    for (const std::string& f : faults)
        text += "\n" + f;
    return text;
}

std::string shortLineText(std::int32_t line)
{
    return "  Error :Lenght in line " + std::to_string(line) + "<4   Press any key ...";
}

std::string sameFromText(std::int32_t line, std::int32_t other, const std::string& from)
{
    // No spaces go between the words and the line numbers, and `from` is appended as passed,
    // padding included.
    return "Error: Line" + std::to_string(line) + "& Line" + std::to_string(other) + "From" + from;
}

std::string sameFromNameText(std::int32_t line, std::int32_t other, const std::string& from)
{
    // Only the trailing "!!" tells the name-mode text apart from sameFromText.
    return sameFromText(line, other, from) + "!!";
}

std::string fromEqualsToText(std::int32_t line)
{
    return "Error: Line" + std::to_string(line) + "  From = To  !!";
}

std::string manyBranchBoxText(const std::string& to)
{
    return "Error#44," + manyBranchNameText(to);
}

std::string manyBranchNameText(const std::string& to)
{
    return "Many Bransh To " + to + "(Maximum = 3)";
}

std::string loopInLineText(std::int32_t line)
{
    return " Error : loop In Line" + std::to_string(line);
}

std::string definedDiaText(std::int32_t line)
{
    return " Error :Diameter data not include defined Diameter in line " + std::to_string(line);
}

std::string walkLoopText(std::int32_t line)
{
    return "Error: Check line" + std::to_string(line) + " is in a loop";
}

std::string unnamedLateralsText(std::int32_t unnamed, std::int32_t lines)
{
    return std::to_string(unnamed) + " of " + std::to_string(lines)
           + " lines carry no lateral name: the profile sheets follow lateral names; "
             "\"Set-lateral\" or \"By Len\" gives them";
}

namespace {

std::string named(const model::Tables& t, std::int32_t line)
{
    // Row 0, negative numbers and numbers past the Lines table get blank manhole names without a
    // row read, so a bad number still gives a text.
    if (line <= 0 || static_cast<std::size_t>(line) >= t.Lines.size())
        return model::lineWhere(line, "", "");
    const model::SewerLine& l = model::row(t.Lines, line);
    return model::lineWhere(line, l.From.str(), l.To.str());
}

} // namespace

std::string lineStartWhere(const model::Tables& t, std::int32_t line)
{
    // The point comes from the line's marker start, not from its From name.
    return named(t, line) + " at " + model::pointWhere(model::markerStart(t, line));
}

std::string twoStartsWhere(const model::Tables& t, std::int32_t line, std::int32_t other)
{
    return linesWhere(t, {line, other}) + " start at "
           + model::pointWhere(model::markerStart(t, line)) + ": two lines leave one manhole";
}

std::string endingLinesWhere(const model::Tables& t, const std::vector<std::int32_t>& lines)
{
    // With no lines there is no first line to place, so the text is empty.
    if (lines.empty())
        return {};
    // The point is the end of the first line as passed, while linesWhere lists the lines sorted,
    // so the line that gives the point need not be listed first.
    return linesWhere(t, lines) + " end at "
           + model::pointWhere(model::markerEnd(t, lines.front()));
}

std::string linesWhere(const model::Tables& t, std::vector<std::int32_t> lines)
{
    // The vector is a copy, so sorting leaves the caller's order alone.
    std::sort(lines.begin(), lines.end());
    std::string where;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0)
            where += k + 1 == lines.size() ? " and " : ", ";
        where += named(t, lines[k]);
    }
    return where;
}

} // namespace network
