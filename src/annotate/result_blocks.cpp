#include "annotate/result_blocks.h"

#include "annotate/placing.h"
#include "cad/block_definition.h"
#include "model/numtext.h"
#include "model/rows.h"

namespace annotate {

double blockRotation(const cad::Point& s, const cad::Point& e)
{
    const double deg = readableDegrees(s, e);
    // 3.14, not pi: rotations written this way are in users' drawings.
    constexpr double kRoughPi = 3.14;
    return deg * kRoughPi / 180;
}

namespace {

std::string level(double x) { return model::numText(model::roundTo(x, 2)); }

std::int32_t sheetNumber(const model::Tables& t, float sheet)
{
    const std::int32_t k = model::toInt(sheet);
    if (k < 0 || static_cast<std::size_t>(k) >= t.Sheets.size())
        return 0;
    return t.Sheets[static_cast<std::size_t>(k)].SheetNo;
}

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

std::vector<TagText> pipeTexts(const model::Tables& t, std::int32_t i)
{
    using model::FormatNum;
    const model::SewerLine& l = model::row(t.Lines, i);
    const model::LineCalc& c = model::row(t.Calc, i);
    return {
        {"DIA", "D=" + model::singleText(l.Dia)},
        {"SLOPE", "S=" + FormatNum(static_cast<double>(l.Slope) * 1000, 1)},
        {"LEN", "L=" + FormatNum(l.Length, 1)},
        {"QD", "QD=" + FormatNum(c.Qd, 2)},
        {"QM", "QM=" + FormatNum(c.Qmax1, 2)},
        {"AREA2", "A=" + FormatNum(l.Area2, 2)},
        {"TAREA2", "AT=" + FormatNum(c.Area2Tot, 2)},
        {"P1", "P1=" + FormatNum(l.Pop1, 0)},
        {"P2", "P2=" + FormatNum(l.Pop2, 0)},
        {"PT2", "PT1=" + FormatNum(c.Pop1Tot, 0)},
        {"PT1", "D2=" + FormatNum(c.Pop2Tot, 0)},
        {"LATERAL", l.Latral.str()},
        {"PROF", "PRF=" + std::to_string(sheetNumber(t, c.Sheet))},
    };
}

std::vector<TagText> manholeTexts(const model::SewerLine& l, bool atEnd)
{
    const float gr = atEnd ? l.GrDown : l.GrUp;
    const float inv = atEnd ? l.InvDown : l.InvUp;
    const float depth = gr - inv;
    return {
        {"MANHOLE", "M=" + (atEnd ? l.To : l.From).str()},
        {"INV", "I=" + level(inv)},
        {"GR", "G=" + level(gr)},
        {"DEPTH", "H=" + level(depth)},
    };
}

void defineResultBlocks(cad::Document& doc)
{
    (void)cad::defineBlock(doc, kPipeDefinition);
    (void)cad::defineBlock(doc, kManholeDefinition);
}

} // namespace annotate
