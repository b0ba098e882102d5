/*
 * Computes the texts and the rotation of the result blocks, and registers their default
 * definitions. pipeText builds a PipeLine view of row i of the line and calculation tables and
 * passes it to the formatter at index k of kPipeTexts, which must stay in step with kPipeTags.
 * manholeText picks the start or end values of one line. defineResultBlocks hands the two fixed
 * definitions to cad::defineBlock.
 */
#include "annotate/result_blocks.h"

#include "annotate/placing.h"
#include "cad/block_definition.h"
#include "model/numtext.h"
#include "model/rows.h"

namespace annotate {

double blockRotation(const cad::Point& s, const cad::Point& e)
{
    // readableDegrees gives the turned direction in degrees; for example, 90 degrees becomes 90 *
    // 3.14 / 180 = 1.57 radians.
    const double deg = readableDegrees(s, e);
    // 3.14, not pi: rotations written this way are in users' drawings.
    constexpr double kRoughPi = 3.14;
    return deg * kRoughPi / 180;
}

namespace {

// Levels are rounded to two places before they are formatted.
std::string level(double x) { return model::numText(model::roundTo(x, 2)); }

std::int32_t sheetNumber(const model::Tables& t, float sheet)
{
    const std::int32_t k = model::toInt(sheet);
    // A sheet index that is negative, or not below Sheets.size(), gives sheet number 0 instead of
    // a read out of range, so the text shows "PRF=0".
    if (k < 0 || static_cast<std::size_t>(k) >= t.Sheets.size())
        return 0;
    return t.Sheets[static_cast<std::size_t>(k)].SheetNo;
}

// Eight attribute texts are stacked one unit apart at x -1.5, from y 2 down to -6, inside a frame
// of four lines with corners (-1.6, -6.2) and (4.0, 3.2).
const cad::BlockDefinition kPipeDefinition{
    kPipeBlock,
    {cad::DefAttribute{1, 0, "Qdsign", {-1.5, 2, 0}, "QD", ""},
     cad::DefAttribute{1, 0, "Diameter", {-1.5, 1, 0}, "DIA", ""},
     cad::DefAttribute{1, 0, "Len", {-1.5, -1, 0}, "LEN", ""},
     cad::DefAttribute{1, 0, "SLope", {-1.5, -2, 0}, "Slope", ""},
     cad::DefAttribute{1, 0, "LATERAL", {-1.5, -3, 0}, "Lateral", ""},
     cad::DefAttribute{1, 0, "PRF", {-1.5, -4, 0}, "Prof", ""},
     cad::DefAttribute{1, 0, "AREA2", {-1.5, -5, 0}, "Area2", ""},
     cad::DefAttribute{1, 0, "Pop2", {-1.5, -6, 0}, "P2", ""},
     cad::DefLine{{-1.6, 3.2, 0}, {-1.6, -6.2, 0}}, cad::DefLine{{-1.6, 3.2, 0}, {4.0, 3.2, 0}},
     cad::DefLine{{4.0, 3.2, 0}, {4.0, -6.2, 0}}, cad::DefLine{{-1.6, -6.2, 0}, {4.0, -6.2, 0}}},
    "0",
    false};

const cad::BlockDefinition kManholeDefinition{
    kEndManholeBlock,
    {cad::DefAttribute{1, 0, "Manhol", {0.2, -1.5, 0}, "MANHOLE", ""},
     cad::DefAttribute{1, 0, "Gr", {0.2, -2.5, 0}, "Gr", ""},
     cad::DefAttribute{1, 0, "INV", {0.2, -3.5, 0}, "INV", ""},
     cad::DefAttribute{1, 0, "Depth", {0.2, -4.5, 0}, "Depth", ""},
     cad::DefLine{{0, 0, 0}, {0, -4.2, 0}}},
    "0",
    false};

} // namespace

namespace {

// What the text of a pipe-block tag is made from.
struct PipeLine {
    // PipeLine holds references, so it must not outlive the tables; pipeText keeps it only for the
    // duration of the call.
    const model::Tables& t;
    const model::SewerLine& l;
    const model::LineCalc& c;
};

using model::FormatNum;

// The texts in the order of kPipeTags.
std::string (*const kPipeTexts[])(const PipeLine&) = {
    [](const PipeLine& r) { return "D=" + model::singleText(r.l.Dia); },
    [](const PipeLine& r) { return "S=" + FormatNum(static_cast<double>(r.l.Slope) * 1000, 1); },
    [](const PipeLine& r) { return "L=" + FormatNum(r.l.Length, 1); },
    [](const PipeLine& r) { return "QD=" + FormatNum(r.c.Qd, 2); },
    [](const PipeLine& r) { return "QM=" + FormatNum(r.c.Qmax1, 2); },
    [](const PipeLine& r) { return "A=" + FormatNum(r.l.Area2, 2); },
    [](const PipeLine& r) { return "AT=" + FormatNum(r.c.Area2Tot, 2); },
    [](const PipeLine& r) { return "P1=" + FormatNum(r.l.Pop1, 0); },
    [](const PipeLine& r) { return "P2=" + FormatNum(r.l.Pop2, 0); },
    [](const PipeLine& r) { return "PT1=" + FormatNum(r.c.Pop1Tot, 0); },
    [](const PipeLine& r) { return "D2=" + FormatNum(r.c.Pop2Tot, 0); },
    [](const PipeLine& r) { return r.l.Latral.str(); },
    [](const PipeLine& r) { return "PRF=" + std::to_string(sheetNumber(r.t, r.c.Sheet)); },
};
// The count of formatters is tied to the count of tags, so adding a tag without a text fails to
// compile; the order of the two arrays is not checked.
static_assert(std::size(kPipeTexts) == std::size(kPipeTags));

} // namespace

std::string pipeText(const model::Tables& t, std::int32_t i, std::size_t k)
{
    // The same i indexes both the Lines and the Calc tables; k is not range-checked here, so
    // callers must keep it below std::size(kPipeTags).
    return kPipeTexts[k]({t, model::row(t.Lines, i), model::row(t.Calc, i)});
}

std::string manholeText(const model::SewerLine& l, bool atEnd, std::size_t k)
{
    // atEnd switches both levels to the downstream end; for example, gr 105.30 and inv 102.10 give
    // a depth of 3.20 for "H=".
    const float gr = atEnd ? l.GrDown : l.GrUp;
    const float inv = atEnd ? l.InvDown : l.InvUp;
    switch (k) {
    case 0: return "M=" + (atEnd ? l.To : l.From).str();
    case 1: return "I=" + level(inv);
    case 2: return "G=" + level(gr);
    // Any k from 3 upward returns the depth text.
    default: return "H=" + level(gr - inv);
    }
}

void defineResultBlocks(cad::Document& doc)
{
    (void)cad::defineBlock(doc, kPipeDefinition);
    (void)cad::defineBlock(doc, kManholeDefinition);
}

} // namespace annotate
