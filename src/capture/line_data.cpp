/*
 * Turns the items of a line's extended-data groups into fields of a line-table row. The fault
 * checks decide whether a group may be read at all: readSewer and readAsbuilt index items up to 15
 * without bounds checks, so they need a group that sewerFault or asbuiltFault passed.
 * statusAndSlope then works on the Status and Slope that readSewer stored. The address and package
 * readers take a group that may be absent and fall back to defaults.
 */
#include "capture/line_data.h"

#include "model/numtext.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace capture {

namespace {

// The last item index each reader uses; a group is complete only when its size is above it, that
// is 16 items numbered 0 to 15.
constexpr std::size_t kSewerLast = 15;
constexpr std::size_t kAsbuiltLast = 15;
constexpr std::size_t kRunText = 8; // "MAA" item of the run (sheet) text
// An item 13 outside 1 to 10 falls back to selection 3.
constexpr std::int32_t kDefaultDiaSel = 3;
constexpr std::int32_t kMaxDiaSel = 10;
constexpr float kSteepSlope = 0.6F;

// The items each reader takes as numbers.
constexpr std::array<std::size_t, 11> kSewerNumbers{3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
constexpr std::array<std::size_t, 6> kAsbuiltNumbers{7, 9, 10, 11, 12, 14};

// Reals and integers count as they are; a text counts only when model::parseNumber accepts it.
bool holdsNumber(const cad::XItem& item)
{
    if (std::holds_alternative<double>(item.value)
        || std::holds_alternative<std::int32_t>(item.value))
        return true;
    double v = 0;
    return std::holds_alternative<std::string>(item.value)
           && model::parseNumber(std::get<std::string>(item.value), v);
}

template <std::size_t N>
GroupFault fault(const cad::XData& group, std::size_t last,
                 const std::array<std::size_t, N>& numbers)
{
    GroupFault f;
    // Size is checked before any item is indexed; only the first failing number item, in the
    // array's order, is reported.
    if (group.size() <= last) {
        f.kind = GroupFault::Kind::Missing;
        return f;
    }
    for (const std::size_t k : numbers)
        if (!holdsNumber(group[k])) {
            f.kind = GroupFault::Kind::NotANumber;
            f.item = k;
            f.text = group[k].text();
            return f;
        }
    return f;
}

float single(const cad::XItem& item) { return static_cast<float>(item.number()); }

} // namespace

std::string upperText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

GroupFault sewerFault(const cad::XData& group) { return fault(group, kSewerLast, kSewerNumbers); }

GroupFault asbuiltFault(const cad::XData& group)
{
    return fault(group, kAsbuiltLast, kAsbuiltNumbers);
}

void readSewer(model::SewerLine& line, const cad::XData& g, const cad::Point& s,
               const cad::Point& e, bool withDiaSel)
{
    line.From = g[1].text();
    line.To = g[2].text();
    line.Qadd = single(g[3]);
    line.GrUp = static_cast<float>(s.z);
    line.GrDown = static_cast<float>(e.z);
    line.Length = static_cast<float>(model::roundTo(model::dist(s, e), 2));
    line.Area1 = single(g[4]);
    line.Area2 = single(g[5]);
    line.Pop1 = single(g[6]);
    line.Pop2 = single(g[7]);
    line.Latral = g[8].text();
    line.Dia = single(g[9]);
    line.Slope = single(g[10]);
    line.CoverMin = single(g[11]);
    line.Slope2 = single(g[12]);
    if (withDiaSel) {
        const std::int32_t sel = model::toInt(g[13].number());
        // An item 13 holding 12 gives 3; one holding 7 stays 7.
        line.DiaSel = sel <= 0 || sel > kMaxDiaSel ? kDefaultDiaSel : sel;
    }
    line.InvUp = single(g[14]);
    // InvUp 100.00, Length 50 and Slope 0.01 give InvDown 99.50.
    line.InvDown = static_cast<float>(static_cast<double>(line.InvUp)
                                      - static_cast<double>(line.Length) * line.Slope);
    line.Status = g[15].text();
}

void readAsbuilt(model::SewerLine& line, const cad::XData& g)
{
    line.AbFrom = g[1].text();
    line.AbTo = g[2].text();
    line.AbLength = single(g[7]);
    line.AbLatral = g[8].text();
    line.AbDia = single(g[9]);
    line.AbSlope = single(g[10]);
    line.AbGrUp = single(g[11]);
    line.AbGrDown = single(g[12]);
    line.AbInvUp = single(g[14]);
    line.AbMaterial = g[15].text();
    line.AbInvDown = static_cast<float>(model::roundTo(
        static_cast<double>(line.AbInvUp) - static_cast<double>(line.AbLength) * line.AbSlope, 2));
}

void statusAndSlope(model::SewerLine& line, bool keepSteep)
{
    if (!line.Status.str().empty())
        line.Status = upperText(line.Status.str());
    const bool steep = line.Slope > kSteepSlope || line.Slope < 0;
    // A slope of 0.8 with status "S" becomes 0; with "SE" or with keepSteep it stays. Upper-casing
    // first lets a lower-case "e" count.
    if (steep && line.Status.str().find('E') == std::string::npos && !keepSteep)
        line.Slope = 0;
}

Address readAddress(const std::optional<cad::XData>& group)
{
    Address a;
    if (!group)
        return a;
    if (group->size() > 1)
        a.own = model::toInt((*group)[1].number());
    // A group with item 1 but no item 8 keeps its own number, leaves run empty and is flagged
    // incomplete; an absent group is not flagged.
    if (group->size() > kRunText)
        a.run = (*group)[kRunText].text();
    else
        a.complete = false;
    return a;
}

std::optional<std::string> packageName(const std::optional<cad::XData>& group)
{
    if (!group || group->size() < 2)
        return std::nullopt;
    return (*group)[1].text();
}

std::int32_t packageNumber(const std::string& name)
{
    return model::toInt(model::leadingNumber(name));
}

} // namespace capture
