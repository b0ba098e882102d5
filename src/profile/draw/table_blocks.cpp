/*
 * Draws one pipe's data-table column in the attribute-block target: a "text2" block mid-span
 * filled from the pipe's values, optional slope and diameter texts along the pipe, and a "TEXT1"
 * block at the downstream manhole. Both blocks sit on the Run only while tableRows runs, so
 * TableCell writes the row cells into their attributes. pipeTexts must run before tableRows
 * because it sets SheetRef, which the slope cell's offset reads.
 */
#include "profile/draw/table_blocks.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "profile/draw/driver.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"
#include "profile/draw/station_block.h"
#include "profile/draw/table_rows.h"

#include <cmath>
#include <utility>
#include <vector>

namespace profile {

namespace {

// Drawing item 8, the lateral row, decides whether slope and diameter go along the pipe and gives
// their colour.
constexpr std::size_t kLateralItem = 8;
constexpr double kPipeTextHeight = 2;
constexpr double kUnitLength = 15; // m: a longer pipe's slope text names its unit
constexpr float kDropStep = 0.02F; // m: INVERT1 beyond it
// m: DEPTH1 beyond it; being below kDropStep, a step of 0.015 m yields DEPTH1 while INVERT1 stays
// empty.
constexpr float kDepthStep = 0.01F;

// A number with one blank before it, or its minus sign.
std::string blankLed(double x) { return (x < 0 ? "" : " ") + model::numText(x); }

// The slope in per mille: 10000 slope to a whole number, then tenths.
double perMille(float slope) { return model::roundHalfEven(10000.0 * slope) / 10; }

// Tag and value pairs of the "text2" block; ground 101.5 to 100.0 over 50 m gives GR (1.5 / 50) ×
// 1000 = 30 per mille, left empty for a zero length rather than dividing by it.
std::vector<std::pair<const char*, std::string>>
pipeValues(const model::SewerLine& l, const model::LineCalc& c, std::int32_t line)
{
    std::string gr;
    if (l.Length != 0)
        gr = model::FormatNum((l.GrUp - l.GrDown) / l.Length * 1000.0F, 1);
    return {
        {"LINE#", blankLed(line)},
        {"DIAMETER", model::singleText(l.Dia)},
        {"PACKAGE", blankLed(l.Package)},
        {"SLOPE", slopeCellText(l)},
        {"DISTANCE", distanceText(l)},
        {"QDESIGN", model::numText(model::roundTo(c.Qd, 1))},
        {"VDESIGN", model::FormatNum(c.Vd, 2)},
        {"P1", model::FormatNum(l.Pop1, 0)},
        {"P2", blankLed(model::roundHalfEven(l.Pop2))},
        {"AREA1", model::FormatNum(l.Area1, 3)},
        {"AREA2", model::FormatNum(l.Area2, 3)},
        {"TAREA1", model::FormatNum(c.Area1Tot, 2)},
        {"TAREA2", model::FormatNum(c.Area2Tot, 2)},
        {"QMAX1", model::FormatNum(c.Qmax1, 2)},
        {"VMAX1", model::FormatNum(c.Vmax1, 2)},
        {"TP1", model::FormatNum(c.Pop1Tot, 0)},
        {"TP2", model::FormatNum(c.Pop2Tot, 0)},
        {"LATERAL", l.Latral.trimmed()},
        {"GR", gr},
    };
}

// A text along the pipe at `at` on the current layer, where it stands clear
// of the texts of the sheet (the labels after it keep clear of it).
void pipeText(Run& r, const PipeLabel& at, const std::string& text)
{
    const ProfileState& ps = r.ps;
    if (r.places.placing()) {
        const TextBox box = textBox(at.x, at.y, kPipeTextHeight, at.degrees, text);
        // While placing, a text whose box would overlap one already taken is dropped entirely;
        // otherwise its box is reserved for the labels that follow.
        if (!r.places.clear(box, kPipeLabelText))
            return;
        r.places.take(box, kPipeLabelText);
    }
    guard(r, [&] {
        cad::Entity t = r.st.cad.PSpace.AddText(
            text, {at.x + ps.InsPt.x, 10 * at.y + ps.InsPt.y, 0}, kPipeTextHeight);
        t.setColor(model::toInt(r.st.cfg.Cfg[kLateralItem].Color));
        // Converts degrees to radians for the CAD rotation.
        t.setRotation(at.degrees * 3.14 / 180);
    });
}

void pipeTexts(Run& r, const model::SewerLine& l)
{
    ProfileState& ps = r.ps;
    // Set before the early return: tableRows offsets the slope cell by SheetRef's length even when
    // no text goes along the pipe.
    ps.SheetRef = l.Length > kUnitLength ? " o/oo" : "";
    if (r.st.cfg.Cfg[kLateralItem].Shown != 0)
        return;
    // where the labelled profile writes them along the pipe
    const std::string slope = model::numText(perMille(l.Slope)) + ps.SheetRef;
    const std::string dia = "%%C" + model::singleText(l.Dia);
    const PipeLabels along = pipeLabels(ps, slope, kPipeTextHeight, dia, kPipeTextHeight);
    // Each label is drawn only where pipeLabels found that it fits.
    for (const auto& [at, text] : {std::pair{along.slope, slope}, std::pair{along.dia, dia}})
        if (at.fits)
            pipeText(r, at, text);
}

// The values of the downstream manhole's "TEXT1", by exact tag.
struct ManholeValues {
    const model::Tables& t;
    std::int32_t cur;

    std::string operator()(const std::string& tag) const
    {
        const model::SewerLine& l = model::row(t.Lines, cur);
        const std::int32_t down = model::row(t.Links, cur).Down;
        const model::SewerLine& d = model::row(t.Lines, down);
        const float step = std::abs(d.InvUp - l.InvDown);
        // A downstream index of 0 or less counts as no leaving line, so INVERT1 stays empty.
        const bool drops = down > 0 && step > kDropStep;
        const float depth = l.GrDown - l.InvDown;
        // Tags are compared exactly, case and blanks included.
        if (tag == "STAITION/MANHOLE")
            return l.To.trimmed();
        if (tag == "GROUND.ELEVATION")
            return model::FormatNum(l.GrDown, 2);
        if (tag == "INVERT.ELEVATION")
            return model::FormatNum(l.InvDown, 2);
        if (tag == "INVERT1")
            return drops ? model::FormatNum(d.InvUp, 2) : "";
        if (tag == "KM") {
            const std::int32_t path = model::row(t.Links, cur).PathNo;
            if (network::pathCell(t, path, network::kPathLast) == cur)
                return "0+000";
            return model::StaText(model::row(t.Calc, down).Chainage);
        }
        if (tag == "DEPTH")
            return model::FormatNum(depth, 2);
        if (tag == "DEPTH1")
            return down > 0 && step > kDepthStep ? model::FormatNum(l.GrDown - d.InvUp, 2) : "";
        if (tag == "DROP")
            return manholeDrop(t, cur, down);
        // The depth is rounded to 2 decimals as text and read back, then the diameter in mm is
        // taken off in metres: depth 2.40 with Dia 300 gives 2.1.
        if (tag == "COVER")
            return model::numText(model::leadingNumber(model::FormatNum(depth, 2))
                                  - l.Dia / 1000.0);
        // An unknown tag yields an empty string, not none, so fillOtherAttributes empties that
        // attribute instead of leaving it.
        return {};
    }
};

} // namespace

void tableBlocks(Run& r)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const model::SewerLine& l = model::row(t.Lines, cur);
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock(
            {(ps.XFrom + ps.XTo) / 2 + ps.InsPt.x, 10 * ps.BaseY + ps.InsPt.y, 0}, "text2", 1, 1, 1,
            0);
    });
    escAfterBlock(r);
    if (!block.isNull()) {
        const auto values = pipeValues(l, model::row(t.Calc, cur), cur);
        // Unlike ManholeValues, this lookup ignores case and surrounding blanks and returns none
        // for a tag it does not know.
        fillOtherAttributes(r, block, [&](const std::string& tag) -> std::optional<std::string> {
            const std::string wanted = upperTrimmed(tag);
            for (const auto& [name, value] : values)
                if (wanted == name)
                    return value;
            return std::nullopt;
        });
    }
    pipeTexts(r, l);
    const cad::Entity manhole = stationBlock(r, ps.XTo, ManholeValues{t, cur});
    // The table's values go into the two blocks where every target writes them.
    r.pipeBlock = block;
    r.manholeBlock = manhole;
    tableRows(r);
    // Cleared so that a TableCell call outside tableRows finds no block and writes plain texts.
    r.pipeBlock = {};
    r.manholeBlock = {};
}

} // namespace profile
