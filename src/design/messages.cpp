/*
 * Builds the fixed wording of the design engine's log lines, message boxes, markers and status
 * reports from line numbers, measured values and limits. Each public function is a pure string
 * builder with no shared state, so they can be called in any order. Numbers pass through
 * model::FormatNum or model::numText, and single-precision values first pass through floatText.
 * Private helpers in the anonymous namespace hold the phrases that several reports share: line
 * counts, crossings, kinds of mistake, mistyped levels, outlets and ground level 0.
 */
#include "design/messages.h"

#include "design/ground_slope.h"
#include "model/no_number.h"
#include "model/numtext.h"
#include "model/rows.h"

#include <array>
#include <charconv>
#include <cmath>

namespace design {

std::string floatText(float v)
{
    // 32 chars holds any shortest float form; the zero fill leaves no stray bytes past res.ptr.
    std::array<char, 32> buf{};
    // With no format argument to_chars writes the shortest text that reads back as the same float.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    double d = 0.0;
    // Reading that text as a double keeps the float's short decimal: 0.1F becomes the double 0.1,
    // not its binary widening 0.100000001490116, so numText gets the value as the user typed it.
    std::from_chars(buf.data(), res.ptr, d);
    return model::numText(d);
}

std::string diaAboveTableText(float dia, float lastDia)
{
    return "Dia= " + floatText(dia) + " > Defined Dia= " + floatText(lastDia);
}

std::string estimateAboveTableText(std::int32_t line, double estimate, float lastDia)
{
    // The estimate is rounded to whole units by FormatNum with 0 decimals, while the table limit
    // keeps its shortest float form.
    return "Calculated Dia= " + model::FormatNum(estimate, 0)
           + " > Defined Dia= " + floatText(lastDia) + "        Line#" + std::to_string(line);
}

std::string hdErrorText(std::int32_t line)
{
    return "error  in line" + std::to_string(line) + "  H/D calculation error ";
}

std::string overloadText(double ratio, std::int32_t line)
{
    // numTextBeyond is given 1 as the limit the ratio stands beyond, the full-capacity ratio.
    return "Q/Qf = " + model::numTextBeyond(ratio, 1) + "        Line#" + std::to_string(line);
}

std::string calcErrorText(std::int32_t number, std::int32_t line)
{
    return "error no:" + std::to_string(number) + " in line # " + std::to_string(line)
           + "  check runoff data  press any key ";
}

std::string calcErrorLog(std::int32_t number, std::int32_t line, const std::string& description)
{
    return "error no:" + std::to_string(number) + " in line # " + std::to_string(line) + ": "
           + description;
}

std::string existingTooFastText(std::int32_t line, double velocity, float maxVel)
{
    return "Existing line " + std::to_string(line) + ": velocity " + model::FormatNum(velocity, 2)
           + " m/s above the maximum velocity " + floatText(maxVel) + " m/s";
}

std::string flowStopText(std::int32_t line)
{
    // The line number follows the closing parenthesis with no space, as "Qmax(end) < Qmax(beg)5".
    return "Qmax(end) < Qmax(beg)" + std::to_string(line);
}

std::string runStoppedText(std::int32_t line)
{
    return "Invert Calculation stopped at line " + std::to_string(line)
           + ": its design flow lies more than 1 l/s below its peak flow (Qmax(end) < "
             "Qmax(beg)); the network is not solved";
}

std::string quickStoppedText(const std::string& place, const std::string& why)
{
    return "Qsolve stopped at " + place + ": " + why + "; the network is not solved";
}

std::string invertRiseText(double rise, std::int32_t up)
{
    return "it starts " + model::FormatNum(rise, 3) + " m above the end of line "
           + std::to_string(up) + ", its main upstream line (more than 0.03 m: Invert Error)";
}

std::string undesignedLineText(bool noDiameter)
{
    // The std::string wrap is needed because both branches are char literals, which cannot be
    // joined with + on their own.
    return std::string(noDiameter ? "its diameter" : "its slope")
           + " is 0 (Calculation Error: Solve designs it)";
}

std::string gaveUpText(std::int32_t line)
{
    return "the line design gave up on line " + std::to_string(line)
           + ": its diameter, or the diameter its design flow needs, lies beyond the diameter "
             "table";
}

std::string diaBeyondTableText(std::int32_t line)
{
    // The line number is appended with no space, as "...diameter data5".
    return "Error:Defined or calculated  diameter is greater than diameter data"
           + std::to_string(line);
}

std::string groundSlopeText(double slope, double limit, const model::SewerLine& l,
                            const model::EndNotes& notes)
{
    std::string text = "Gr-Slope= " + model::numTextBeyond(slope, limit);
    // Equal tests mean both ground levels are 0 or neither is; only when exactly one end is 0 can
    // the text point to a single end, so otherwise the slope stands alone.
    if ((l.GrUp == 0) == (l.GrDown == 0))
        return text;
    const bool up = l.GrUp == 0;
    // The end's coordinates key the notes; an empty answer means the commands reading the drawing
    // found nothing there, and the text then asks for a GELV text.
    const std::string why = up ? notes.why(l.X1, l.Y1) : notes.why(l.X2, l.Y2);
    return text + " (ground level 0 at its " + (up ? "upstream" : "downstream") + " end: "
           + (why.empty() ? "put a GELV text there and run Gelv" : why + " (Gelv)") + ")";
}

std::string groundSlopeMarkerText(double slope, double limit, const model::SewerLine& l,
                                  const model::EndNotes& notes)
{
    // Prefixes the same ground slope text with the marker number kGroundSlopeMarker stands for.
    return "Error #151 :" + groundSlopeText(slope, limit, l, notes);
}

std::string skippedStepText(const std::string& step, std::int32_t line, const std::string& reason)
{
    return step + " of line " + std::to_string(line) + " skipped: " + reason;
}

std::string passLimitText(const std::string& step, std::int32_t line, int passes)
{
    return step + " of line " + std::to_string(line) + " ended after " + std::to_string(passes)
           + " steps of the slope";
}

namespace {

// "3 lines" or "1 line".
std::string linesText(std::int64_t lines)
{
    // Only exactly 1 takes the singular; 0 reads "0 lines".
    return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

// Flows to two decimals; covers, velocities, fillings and levels to three,
// so that a value just beyond a round limit does not read as the limit.
std::string two(double x) { return model::FormatNum(x, 2); }
// Three decimals keeps 1.1996 from reading as 1.20 against a 1.2 limit.
std::string three(double x) { return model::FormatNum(x, 3); }

// "LPCD2 = 0, Project, Criteria tab": the setting that leaves a population
// without flow.
std::string lpcdText(double lpcd)
{
    // lpcd is the LPCD2 value the finding carried, zero when it gives no flow.
    return "LPCD2 = " + model::numText(lpcd) + ", Project, Criteria tab";
}

// A crossing after its line: "crosses line 30 at 10.00,20.00 without a
// manhole, their inverts 0.110 m apart there: the pipes clash by 0.090 m:
// ...".
std::string crossingText(const CriteriaFinding& f)
{
    // f.other is the crossed line and f.at the crossing point.
    std::string text = "crosses line " + std::to_string(f.other) + " at " + model::pointWhere(f.at)
                       + " without a manhole";
    // Only findings that carry levels give the invert gap; f.limit positive is the clash depth,
    // negative the clearance, so -0.05 reads "the pipes pass 0.050 m apart".
    if (f.levels)
        text += ", their inverts " + three(f.value) + " m apart there: "
                + (f.limit > 0.0 ? "the pipes clash by " + three(f.limit) + " m"
                                 : "the pipes pass " + three(-f.limit) + " m apart");
    return text
           + ": lines join only at their ends: put a manhole there and split both lines, or move "
             "one (Edit)";
}

// What the lines standing on a kind of mistake stand on.
std::string mistakeText(const MistakeCount& m)
{
    // Criteria with no phrase here return empty, leaving only the count in outsideCriteriaText.
    switch (m.criterion) {
    case Criterion::GroundZero: return "on ground level 0";
    case Criterion::NoOutlet: return "draining to no outlet";
    case Criterion::MistypedLevel:
        return "on a level standing out from the ground beside it (check their level texts "
               "against the survey)";
    case Criterion::OutletHigh: return "at an outlet above its network";
    case Criterion::NoDensity: return "in zones without population";
    case Criterion::NoFlow: return "with population and no design flow (" + lpcdText(m.limit) + ")";
    case Criterion::Crossing: return "crossing a line without a manhole";
    default: return "";
    }
}

// What shows a line's level mistyped and what to check, without the line:
// never a level to type, which only the survey gives.
std::string mistypedText(const CriteriaFinding& f)
{
    const std::string slope = "ground slope " + model::numTextBeyond(f.value, f.limit);
    constexpr const char* check = "check its level text against the survey (Gelv)";
    // A NoStreet finding has no single end to blame, so it names both ends and the limit instead
    // of a level.
    if (f.typo == TypoSign::NoStreet)
        return slope + ", beyond " + model::numText(f.limit)
               + " either way: no street is so steep: check the level texts at its ends against "
                 "the survey (Gelv)";
    // f.upstream picks which end carries the suspect level f.level.
    const std::string at = ": the level " + two(f.level) + " at its "
                           + (f.upstream ? "upstream" : "downstream") + " end ";
    const std::string side = f.offset > 0.0 ? " above" : " below";
    // OffByTens: f.tens is the amount the level seems to be off by, so f.level - f.tens is the
    // level that would fit; with level 105.30 and tens 10 the text suggests 95.30.
    if (f.typo == TypoSign::OffByTens)
        return slope + at + "lies " + two(std::fabs(f.offset)) + " m" + side
               + " the manholes beside it (" + two(f.level - f.tens) + " would fit them): " + check;
    // Any other typo means the level stands out from every neighbour by at least |f.offset|, with
    // no fitting value to offer.
    return slope + at + "stands " + two(std::fabs(f.offset)) + " m or more" + side
           + " every manhole beside it, each line there on ground steeper than "
           + model::numText(kSteepest) + ": " + check;
}

// "its outlet stands at ground 96.00 m, 5.76 m above the lowest ground 90.24
// m of the lines draining to it, at line 8, its start 5.04 m above it"; the
// start left out where the line has no upstream ground (level 0).
std::string outletText(const CriteriaFinding& f)
{
    // f.value is the outlet's ground, f.limit the lowest ground and f.level the upstream ground of
    // line f.other; a level of 0 means no upstream ground, so the start is left out. With 96.00,
    // 90.24 and 95.28 the text says 5.76 m and its start 5.04 m above it.
    const std::string start =
        f.level == 0.0 ? "" : ", its start " + two(f.level - f.limit) + " m above it";
    return "its outlet stands at ground " + two(f.value) + " m, " + two(f.value - f.limit)
           + " m above the lowest ground " + two(f.limit) + " m of the lines draining to it, at "
           + "line " + std::to_string(f.other) + start;
}

// A line's ground level 0, with what was found at each end without one:
// "ground level 0 at its upstream end: no level text there (Gelv)", "ground
// level 0 at both ends: ...", "ground level 0 at its upstream end: ..., and
// at its downstream end: ... (Gelv)".
std::string groundZeroText(const CriteriaFinding& f, const EndWhy& why)
{
    // An empty end note becomes "no level text there".
    const auto said = [](const std::string& w) {
        return w.empty() ? std::string("no level text there") : w;
    };
    std::string text = "ground level 0 at ";
    // Both ends are named apart only when both are 0 and their notes differ; equal notes collapse
    // to "both ends" with one note. When the upstream flag is unset the downstream end is named.
    if (f.upstream && f.downstream && why.upstream != why.downstream)
        text += "its upstream end: " + said(why.upstream)
                + ", and at its downstream end: " + said(why.downstream);
    else
        text += (f.upstream && f.downstream ? "both ends"
                 : f.upstream               ? "its upstream end"
                                            : "its downstream end")
                + std::string(": ") + said(f.upstream ? why.upstream : why.downstream);
    return text + " (Gelv)";
}

} // namespace

std::string steepGroundNote(std::int64_t lines, const std::string& first)
{
    // kSteepest and kRisingMost are the two ground slope limits of marker 151, the steep falling
    // one and the rising one.
    return linesText(lines) + " on ground sloping beyond " + model::numText(kSteepest) + " or "
           + model::numText(kRisingMost)
           + " (marker 151) with levels agreeing with the manholes beside them: taken as the "
             "ground drawn (the first: "
           + first + ")";
}

std::string runBoxText(RunBox kind, const std::vector<RunBoxRow>& rows)
{
    // Only steep ground rows get "        Line#" and the number appended; other kinds carry the
    // number inside their text.
    auto row = [kind](const RunBoxRow& r) {
        return kind == RunBox::GroundSlope ? r.text + "        Line#" + std::to_string(r.line)
                                           : r.text;
    };
    // A single row is shown as its own text, without header or Line# suffix.
    if (rows.size() == 1)
        return rows.front().text;
    // Reached for zero or several rows; zero rows yield a "0 lines" header and nothing listed.
    const std::string lines = linesText(static_cast<std::int64_t>(rows.size()));
    std::string text;
    switch (kind) {
    case RunBox::Overload: text = lines + " cannot carry their design flow:"; break;
    case RunBox::NoDiameter: text = lines + " got no diameter:"; break;
    case RunBox::Failed: text = "The computation failed on " + lines + ":"; break;
    case RunBox::DiaBeyondTable:
        text = lines + " need a diameter beyond the diameter table:";
        break;
    case RunBox::GroundSlope: text = lines + " lie on ground steeper than 0.5:"; break;
    }
    // At most ten rows are listed; with 13 rows, ten follow the header and then "... and 3 lines
    // more, named in the message log".
    constexpr std::size_t kShown = 10;
    for (std::size_t k = 0; k < rows.size() && k < kShown; ++k)
        text += "\n" + row(rows[k]);
    if (rows.size() > kShown)
        text += "\n... and " + linesText(static_cast<std::int64_t>(rows.size() - kShown))
                + " more, named in the message log";
    return text;
}

std::string criteriaText(const CriteriaFinding& f, const std::string& place, const EndWhy& why)
{
    // The limit is rounded to three places before numText so a limit stored as 1.2000001 reads
    // "1.2".
    const std::string limit = model::numText(model::roundTo(f.limit, 3));
    switch (f.criterion) {
    case Criterion::NoDiameter: return place + ": diameter 0";
    case Criterion::Cover:
        return place + ": cover " + three(f.value) + " m at the "
               + (f.upstream ? "upstream" : "downstream") + " end, below the minimum " + limit
               + " m";
    case Criterion::MaxVelocity:
        return place + ": velocity " + three(f.value) + " m/s, above the maximum " + limit + " m/s";
    case Criterion::MinVelocity:
        return place + ": velocity " + three(f.value) + " m/s at h/D " + three(f.filling)
               + ", below the minimum " + limit + " m/s";
    case Criterion::Filling:
        return place + ": h/D " + three(f.value) + ", above the limit " + limit;
    case Criterion::Capacity:
        // Capacity shows its limit as a flow to two decimals, not the rounded limit.
        return place + ": design flow " + two(f.value) + " l/s, above the full capacity "
               + two(f.limit) + " l/s";
    case Criterion::Crown:
        return place + ": crown " + three(f.value) + " m, above the crown " + three(f.limit)
               + " m of line " + std::to_string(f.other) + " entering its manhole";
    case Criterion::InvertRise:
        return place + ": invert rise at a junction, its invert " + three(f.value) + " m lies "
               + three(f.value - f.limit) + " m above the invert " + three(f.limit) + " m of line "
               + std::to_string(f.other) + " entering its manhole";
    case Criterion::GroundZero: return place + ": " + groundZeroText(f, why);
    case Criterion::NoOutlet:
        // When the finding's own line ends in manhole 0 it says "it"; otherwise it names the line
        // below it that does.
        return place + ": drains to no outlet: "
               + (f.other == f.line ? std::string("it")
                                    : "line " + std::to_string(f.other) + ", below it,")
               + " ends in manhole 0, at no outlet and no line";
    case Criterion::MistypedLevel: return place + ": " + mistypedText(f);
    // SteepGround falls out of the switch, so only the place is returned.
    case Criterion::SteepGround: break; // the lines are summed up by steepGroundNote
    case Criterion::OutletHigh:
        // f.below and f.length are whole metres of the draining lines below the outlet and in all;
        // the laying depth is added only when f.depth is positive.
        return place + ": " + outletText(f) + ", and " + model::FormatNum(f.below, 0)
               + " m of their " + model::FormatNum(f.length, 0)
               + " m lie below it: the network drains against its ground to reach it"
               + (f.depth > 0.0
                      ? ", the design laying the outlet line " + two(f.depth) + " m deep there"
                      : std::string())
               + ": either the Endblock stands at the head of a branch, not at the outlet, or "
                 "the outlet needs a pump or another place";
    case Criterion::UnderBank:
        return place + ": " + outletText(f)
               + ": the network falls toward it, taken as an outlet under a bank (its last pipe "
                 "runs deep)";
    case Criterion::NoDensity:
        return place + ": area " + two(f.value)
               + " ha without population: its zone has no D1/D2/P1/P2 text (Region)";
    case Criterion::NoFlow:
        return place + ": population " + model::FormatNum(f.value, 0) + " and design flow 0 ("
               + lpcdText(f.limit) + ")";
    case Criterion::Crossing: return place + ": " + crossingText(f);
    }
    return place;
}

std::string outsideCriteriaText(std::int64_t lines, bool markers,
                                const std::vector<MistakeCount>& mistakes, std::int64_t inDrawing)
{
    // kLevelRounding is in metres, so times 1000 gives the millimetre tolerance quoted.
    std::string text = linesText(lines) + " outside the criteria (levels within "
                       + model::numText(kLevelRounding * 1000.0)
                       + " mm, h/D, velocities and flows within 0.01 %)";
    bool first = true;
    // Kinds with no line are skipped, and "of them" follows only the first count shown:
    // {GroundZero 2, NoOutlet 4} adds ", 2 of them on ground level 0, 4 draining to no outlet".
    for (const MistakeCount& m : mistakes) {
        if (m.lines == 0)
            continue;
        text += ", " + std::to_string(m.lines) + (first ? " of them " : " ") + mistakeText(m);
        first = false;
    }
    // With no line outside the criteria there is nothing on the marker layer to point to.
    if (markers && lines > 0)
        text += ": error markers on layer ERROR show them";
    if (inDrawing > 0)
        text += "; " + std::to_string(inDrawing) + (inDrawing == 1 ? " mistake" : " mistakes")
                + " of the drawing, named above";
    return text;
}

std::string drawingMistakeText(const model::DrawingMistake& k)
{
    // A finding that names its command itself ("Region did not finish: ...").
    if (k.text.rfind(k.command + " ", 0) == 0)
        return k.text;
    return k.command + ": " + k.text;
}

std::string kindDisagreesText(int group, bool persons)
{
    const std::string g = std::to_string(group);
    // persons picks the key the text says Region read last: P1 for populations, D1 for densities.
    const std::string key = (persons ? "P" : "D") + g;
    // Each branch offers the opposite project setting, or the texts of the kind the project
    // already reads.
    return "the population " + g + " values of the lines are "
           + (persons ? "populations" : "densities") + " (the last D" + g + "/P" + g
           + " text Region read was a " + key + " text) while the project reads them as "
           + (persons ? "densities (Density input" : "populations (Population input")
           + ", Project, Population tab): choose "
           + (persons ? "Population input" : "Density input") + ", or write "
           + (persons ? "D" : "P") + g + " texts and run Region again";
}

std::string notDesignedText(const std::string& place, Undesigned::Why why)
{
    switch (why) {
    case Undesigned::Why::NotReached: return place + ": not designed, the design did not reach it";
    case Undesigned::Why::NoDiameter: return place + ": not designed, no diameter";
    case Undesigned::Why::Failed: return place + ": not designed, its design failed";
    }
    // Reached only for a Why value outside the three cases.
    return place + ": not designed";
}

std::string notDesignedBox(const std::vector<std::int32_t>& lines)
{
    constexpr std::size_t kNamed = 10;
    // notDesignedCount is declared in the header, so it can be called before it is defined below.
    std::string text = notDesignedCount(static_cast<std::int64_t>(lines.size())) + ":";
    // The first number follows a space, the rest a comma; 12 lines list ten numbers and then ",
    // ...".
    for (std::size_t k = 0; k < lines.size() && k < kNamed; ++k)
        text += (k == 0 ? " " : ", ") + std::to_string(lines[k]);
    if (lines.size() > kNamed)
        text += ", ...";
    return text;
}

std::string notDesignedCount(std::int64_t lines) { return linesText(lines) + " not designed"; }

} // namespace design
