/*
 * Builds the texts the ground-level commands show from counts, causes and places. noLevelWhy words
 * a cause on its own. noLevelWhere puts the place and the line ends in front of that cause and
 * then adds an instruction that fits its kind. levelsDisagree and groundSlopeWhere show places
 * through model::pointWhere and numbers through model::numTextBeyond.
 */
#include "site/level_messages.h"

#include "model/numtext.h"
#include "model/report.h"

namespace site {

// Each count is written whole by std::to_string, right after "=" with no space, and the three
// parts are joined by newlines: 12, 5 and 4 give "Total =12\nGelv0 =5\nFind Gelv =4".
std::string elvSetCounts(std::int64_t total, std::int64_t noLevel, std::int64_t found)
{
    return "Total =" + std::to_string(total) + "\nGelv0 =" + std::to_string(noLevel)
           + "\nFind Gelv =" + std::to_string(found);
}

std::string noLevelWhy(const NoLevelCause& cause)
{
    using Kind = NoLevelCause::Kind;
    // NoText leaves the switch and gets the empty string below, so a caller that puts the cause
    // into a sentence has to skip it when it is empty.
    switch (cause.kind) {
    case Kind::NoText: break;
    case Kind::RunsOn:
        return "no level text there, nor a manhole name text, the two lines meeting there running "
               "straight on";
    case Kind::NotALevel: return "its level text \"" + cause.text + "\" is no level";
    case Kind::Disagree:
        return "its level texts \"" + cause.text + "\" and \"" + cause.other + "\" disagree";
    case Kind::TextOff:
        return "the level text \"" + cause.text + "\" at " + model::pointWhere(cause.at)
               + " stands " + model::numTextBeyond(cause.off, 0.1) + " m off";
    case Kind::Aligned:
        return "the level text \"" + cause.text
               + "\" is aligned there, its insertion point lies at " + model::pointWhere(cause.at);
    case Kind::OnNameLayer:
        return "the text \"" + cause.text + "\" at " + model::pointWhere(cause.at)
               + " reads as a level and stands on layer MH-TEXT";
    }
    return {};
}

std::string noLevelWhere(const cad::Point& at, const std::vector<LineEndName>& ends,
                         const NoLevelCause& cause)
{
    using Kind = NoLevelCause::Kind;
    // RunsOn and OnNameLayer have no level text at the place, so their message opens "no level
    // text at"; NotALevel, Disagree, TextOff and Aligned open "no level at".
    const bool noText =
        cause.kind == Kind::NoText || cause.kind == Kind::RunsOn || cause.kind == Kind::OnNameLayer;
    std::string text =
        (noText ? "no level text at " : "no level at ") + model::pointWhere(at) + " for ";
    // Lists the ends with commas and puts " and " before the last one: three ends give "A, B and
    // C", one end gives just "A", and no ends leave the text ending in " for ".
    for (std::size_t k = 0; k < ends.size(); ++k) {
        if (k > 0)
            text += k + 1 == ends.size() ? " and " : ", ";
        text += (ends[k].start ? "the start of " : "the end of ") + ends[k].line;
    }
    // Every kind but NoText returns here with its own instruction; RunsOn writes its cause out
    // itself rather than through noLevelWhy.
    switch (cause.kind) {
    case Kind::NoText: break;
    case Kind::RunsOn:
        return text
               + ": these two lines meet there running straight on, and no manhole name text "
                 "stands there either: if they are one pipe drawn in two pieces, join them into "
                 "one line; if a manhole stands there, put a GELV text there";
    case Kind::NotALevel:
        return text + ": " + noLevelWhy(cause) + ": write the level there in figures";
    case Kind::Disagree: return text + ": " + noLevelWhy(cause) + ": erase the wrong one";
    case Kind::TextOff:
        return text + ": " + noLevelWhy(cause)
               + ": move it there (Gelv reads a level text whose insertion point lies within 0.1 "
                 "of a line's end and 0.2 of its start, in x and in y)";
    case Kind::Aligned:
        return text + ": " + noLevelWhy(cause)
               + ": align it left at the line end (Gelv reads a level text at its insertion "
                 "point)";
    case Kind::OnNameLayer:
        return text + ": " + noLevelWhy(cause)
               + ": if it is the level there, put it on layer GELV (Gelv reads level texts on "
                 "GELV)";
    }
    // Only NoText reaches this line.
    return text + ": put a GELV text there";
}

std::string levelsDisagree(const NamedText& a, const NamedText& b, double apart)
{
    // The gap is shown through numTextBeyond with kLevelsAgree as the limit, the same 5 mm past
    // which two texts count as disagreeing.
    return "level texts \"" + a.text + "\" at " + model::pointWhere(a.at) + " and \"" + b.text
           + "\" at " + model::pointWhere(b.at) + " disagree by "
           + model::numTextBeyond(apart, kLevelsAgree) + " m: Gelv took neither";
}

std::string groundSlopeWhere(const std::string& where, double slope, double limit,
                             MissingLevel missing)
{
    std::string text = where + ": ground slope " + model::numTextBeyond(slope, limit);
    // Names the end without a level, because the slope was worked out from that end.
    if (missing != MissingLevel::None)
        text += std::string(" (no level at its ")
                + (missing == MissingLevel::AtStart ? "start" : "end") + ")";
    return text;
}

} // namespace site
