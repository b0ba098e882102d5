/*
 * Builds each text that messages.h declares by joining literal pieces with names, line numbers and
 * points, which are formatted through the model helpers pointWhere, FormatNum, lineWhere and
 * numTextBeyond. Every function returns a new string and keeps no state, so they may be called in
 * any order. Counts choose between singular and plural wording, and the texts that explain a fault
 * switch over its kind (LooseLine::Why, AddressFault) to pick the reason given.
 */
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

namespace {

// An empty name leaves out the quoted part, so the start reads either "Endblock at 1.00,2.00" or
// "Endblock "OUT" at 1.00,2.00". Both outlet texts begin this way.
std::string outletWhere(const std::string& name, const cad::Point& at)
{
    return "Endblock " + (name.empty() ? std::string() : "\"" + name + "\" ") + "at "
           + model::pointWhere(at);
}

} // namespace

std::string outletOnNoLine(const std::string& name, const cad::Point& at)
{
    return outletWhere(name, at) + " touches no sewer line: put it on the end of the outlet line";
}

std::string outletOnDrainedLine(const std::string& name, const cad::Point& at, std::int64_t line)
{
    return outletWhere(name, at) + " stands on line " + std::to_string(line)
           + ", which an Endblock drains already: erase one of them";
}

std::string outletSplitText(const OutletSplit& s)
{
    // Names an outlet where it stands alone in the sentence: its quoted name, or "the Endblock at"
    // and its point when the block has no name attribute.
    const auto name = [](const OutletBlock& o) {
        return o.name.empty() ? "the Endblock at " + model::pointWhere(o.at) : "\"" + o.name + "\"";
    };
    // Used where the sentence first introduces the two outlets. It always gives the point, with
    // the quoted name before it when there is one.
    const auto named = [](const OutletBlock& o) {
        return (o.name.empty() ? std::string() : "\"" + o.name + "\" ") + "at "
               + model::pointWhere(o.at);
    };
    // At most ten line numbers are listed. For twelve lines, the first ten are joined by ", " and
    // " ..." follows them.
    constexpr std::size_t kNamed = 10;
    std::string lines;
    for (std::size_t k = 0; k < s.lines.size() && k < kNamed; ++k)
        lines += (k == 0 ? "" : ", ") + std::to_string(s.lines[k]);
    if (s.lines.size() > kNamed)
        lines += " ...";
    const std::string fewer =
        " (line" + std::string(s.lines.size() == 1 ? " " : "s ") + lines + ")";
    // The list of lines goes after the outlet that fewer lines drain to, chosen by fewerToA. Only
    // the count for a picks between "line drains to" and "lines drain to"; b's count is followed
    // by "to" alone.
    std::string text = "Endblocks " + named(s.a) + " and " + named(s.b) + " split one network at "
                       + model::pointWhere(s.at) + ": line " + std::to_string(s.lineA)
                       + " starts there draining to " + name(s.a) + ", line "
                       + std::to_string(s.lineB) + " draining to " + name(s.b) + "; "
                       + std::to_string(s.toA)
                       + (s.toA == 1 ? " line drains to " : " lines drain to ") + name(s.a)
                       + (s.fewerToA ? fewer : "") + " and " + std::to_string(s.toB) + " to "
                       + name(s.b) + (s.fewerToA ? "" : fewer)
                       + ": an Endblock stands at an outlet only: erase the one at no outlet, or "
                         "draw the two networks apart";
    // places counts every manhole where the outlets meet, including the one already named at `at`.
    // So 3 gives " (they meet at 2 more places)", 2 gives "1 more place", and 1 adds nothing.
    if (s.places > 1)
        text += " (they meet at " + std::to_string(s.places - 1) + " more place"
                + (s.places == 2 ? "" : "s") + ")";
    return text;
}

std::string outletLog(const cad::Point& at)
{
    // FormatNum is called with 0 decimals, so the point is written in whole units.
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

std::string looseLineText(const LooseLine& loose)
{
    const std::string line = "line " + std::to_string(loose.line);
    const std::string other = "line " + std::to_string(loose.other);
    const std::string at = " at " + model::pointWhere(loose.gapAt);
    const std::string gap = model::FormatNum(loose.gap, 2) + " m from ";
    // The Apart case breaks out of the switch and is answered by the return after it.
    switch (loose.why) {
    case LooseLine::Why::Gap: return line + " ends " + gap + other + at + ": join the ends";
    case LooseLine::Why::OnLine: {
        // Less than half a centimetre reads as on the line.
        const bool on = loose.gap < 0.005;
        return line + " ends " + (on ? "on" : gap) + " the middle of " + other + at
               + ": lines join only at their ends, split " + other + " there"
               + (on ? "" : " and join the ends");
    }
    case LooseLine::Why::Copy:
        // A positive `other` names the line that was copied; 0 or less gives "another line".
        return line + " is a copy of " + (loose.other > 0 ? other : "another line")
               + " (moved to layer temp): erase it";
    case LooseLine::Why::CutOff:
        return line + " reaches no outlet: it is cut off with " + other + at;
    case LooseLine::Why::Apart: break;
    }
    // The distance kNearLine is written with no decimals.
    return line + " reaches no outlet: it lies apart from the network (nothing within "
           + model::FormatNum(kNearLine, 0) + " m): join it, or put an Endblock at its outlet";
}

std::string overlapWhere(const std::string& line, const std::string& other, double metres,
                         double share)
{
    // share is a fraction of the other line and is scaled to a whole percent, so 0.6 gives "60 %".
    // metres keeps two decimals.
    return line + " lies over " + model::FormatNum(metres, 2) + " m of " + other + " ("
           + model::FormatNum(share * 100.0, 0) + " % of it): a line drawn twice: erase what is "
           + "drawn twice";
}

std::string shortLineErased(const std::string& line, double length)
{
    return line + " is " + model::FormatNum(length, 2)
           + " long: Edit erased it (a line of 2 or less is taken for a slip of the pen): draw it "
             "longer if it is a pipe";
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
    // An own number of 0 is read as a missing MAA group. Any other value is named as the line's
    // MAA number.
    return model::lineWhere(line, from, to) + " on the sewer layer: "
           + (own == 0 ? std::string("it has no MAA data")
                       : "its MAA number is " + std::to_string(own))
           + "; run Match again";
}

std::string circleWhere(const std::string& handle, const cad::Point& centre)
{
    return "circle " + handle + " at " + model::pointWhere(centre);
}

std::string inOutValueName(const std::string& tag) { return "IN-OUT value " + tag; }

std::string inOutNotApplied()
{
    return "IN-OUT block not applied: its sewer line has no complete SEWER data";
}

std::string diameterItemNoNumber(const std::string& circleHandle, int item, const std::string& text)
{
    return "Type mismatch: item " + std::to_string(item) + " of the Diameter group of the circle "
           + circleHandle + " holds \"" + text + "\", not a number";
}

std::string updateDwgStopped(AddressFault fault, const std::string& where, std::int64_t own,
                             std::int64_t lines)
{
    std::string why;
    // Only NumberOutside uses `lines`, and only NumberOutside and NumberTwice use `own`. The other
    // kinds ignore both values.
    switch (fault) {
    case AddressFault::NoAddress: why = "it has no MAA data with items 1 to 6"; break;
    case AddressFault::NoLineData: why = "it has no SEWER data"; break;
    case AddressFault::NumberOutside:
        why = "its MAA number " + std::to_string(own) + " is not one of 1 to "
              + std::to_string(lines);
        break;
    case AddressFault::NumberTwice:
        why = "its MAA number " + std::to_string(own) + " is that of an earlier line too";
        break;
    case AddressFault::LinkOutside: why = "its MAA links name a line the drawing lacks"; break;
    case AddressFault::ReachedTwice:
        why = "the main upstream links reach it twice (a loop, or a branch taken as main line)";
        break;
    case AddressFault::NotReached: why = "no path reaches it along the MAA links (a ring)"; break;
    }
    return "Update DWG: " + where + ": " + why
           + "; run Match again. The drawing is left unchanged.";
}

std::string lineSkipped(const std::string& command, const std::string& app)
{
    return command + ": no " + app + " data, the line is left as it was";
}

std::string entityGone(const std::string& command)
{
    return command + ": the line is no longer in the drawing; run Get Data again";
}

std::string notInTable(const std::string& command)
{
    return command
           + ": the line is not in the line table (drawn since Get Data), it is left "
             "as it was";
}

std::string densityNotFolded(int group, int branches)
{
    // A branches value of 1 takes "branch"; every other count, including 0, takes "branches".
    return "Main: density " + std::to_string(group) + " of " + std::to_string(branches)
           + (branches == 1 ? " branch" : " branches")
           + " not folded in, own area and branch area together are 0 or less";
}

std::string nameTextsDisagree(const std::vector<NameText>& texts, const std::string& where)
{
    std::string text = "manhole name texts ";
    // Texts after the first are joined by ", ", and " and " goes before the last, so three texts
    // read "a, b and c".
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k > 0)
            text += k + 1 == texts.size() ? " and " : ", ";
        text += "\"" + texts[k].text + "\" at " + model::pointWhere(texts[k].at);
    }
    // texts must hold at least one entry, because back() is read here. In manholeNamesFromTexts
    // each matching name text overwrites the line's item 1, so the last entry is the name that
    // remains.
    return text + " stand at the start of " + where + ": Get Mh took \"" + texts.back().text
           + "\", the last drawn: check which is the manhole's name (Get Mh reads one name text "
             "at a manhole)";
}

std::string levelOnNameLayer(const NameText& text, const std::string& where,
                             const std::string& name)
{
    return "the text \"" + text.text + "\" on layer MH-TEXT at " + model::pointWhere(text.at)
           + ", at the start of " + where + " beside the manhole name \"" + name
           + "\", reads as a ground level, not a name: Get Mh took \"" + name
           + "\" for the name; if \"" + text.text + "\" is the level there, put it on layer GELV";
}

std::string nameTwice(const std::string& name, const cad::Point& first, const cad::Point& second)
{
    return "manhole name \"" + name + "\" stands at two manholes, at " + model::pointWhere(first)
           + " and " + model::pointWhere(second) + ": give each manhole a name of its own";
}

std::string crossingWhere(const std::string& line, const std::string& other, const cad::Point& at,
                          bool atAnEnd)
{
    const std::string both = line + " and " + other;
    // The wording is chosen by atAnEnd: "meet", with advice to split the other line, versus
    // "cross", with advice to add a manhole or move a line.
    if (atAnEnd)
        return both + " meet at " + model::pointWhere(at)
               + ", the end of one on the middle of the other: lines join only at their ends: "
                 "split the other there";
    return both + " cross at " + model::pointWhere(at)
           + ": lines join only at their ends: put a manhole there and split both lines, or move "
             "one";
}

std::string drawnInMillimetres(double middle, bool header)
{
    // The parenthesis about the units header is added only when header is true. middle is written
    // with two decimals.
    return "the drawing is likely drawn in millimetres: half its sewer lines are "
           + model::FormatNum(middle, 2) + " units long or longer, and a drawing unit is a metre "
           + "to KULDO" + (header ? " (its units header says millimetres)" : "")
           + ": scale the drawing by 0.001 to metres and run Edit again";
}

std::string lineOnOtherLayer(const std::string& layer, const cad::Point& s, const cad::Point& e,
                             const cad::Point& meets, const std::string& chosen)
{
    return "the line on " + layer + " from " + model::pointWhere(s) + " to " + model::pointWhere(e)
           + " meets the sewer lines of " + chosen + " at " + model::pointWhere(meets)
           + ": Edit and Get Data read " + chosen
           + " only, and the design leaves it out with what drains through it: move it to "
           + chosen;
}

std::string nameTextOff(const std::string& where, const NameText& text, bool aligned, double off)
{
    const std::string named = where + ": the manhole name text \"" + text.text + "\"";
    // An aligned text is described by where its insertion point lies, not by a distance. Otherwise
    // the distance is formatted by numTextBeyond against 0.4, the same limit that
    // manhole_texts.cpp holds as kNear.
    if (aligned)
        return named + " is aligned there, its insertion point lies at "
               + model::pointWhere(text.at)
               + ": align it left at the manhole (Get Mh reads a name text at its insertion "
                 "point)";
    return named + " at " + model::pointWhere(text.at) + " stands " + model::numTextBeyond(off, 0.4)
           + " m off: move it there (Get Mh reads a name text whose insertion point lies within "
             "0.4 of a line's start, in x and in y)";
}

} // namespace capture
