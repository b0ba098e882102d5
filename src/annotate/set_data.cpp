#include "annotate/set_data.h"

#include "annotate/block_inserts.h"
#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/block_set.h"
#include "model/fixed_text.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/line_groups.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"

#include <array>
#include <cmath>
#include <vector>

namespace annotate {

namespace {

constexpr const char* kCommand = "Set Data";
constexpr const char* kAsbuilt = "asbilt";
constexpr const char* kOutletBlock = "IN-OUT";
// This is the tolerance samePlace uses for each of the four coordinates.
constexpr double kSamePlace = 1.0; // plan units within which a line still lies where the table says

constexpr const char* kOutputLayers[] = {"KULDO",   "OUT-TEXT",  "MH-TEXT", "Cordinate",
                                         "out-Dia", "out-Slope", "out-Len", "LATRAL"};
constexpr const char* kTextLayers[] = {"OUT-TEXT", "OUT-Len",   "MH-TEXT",   "MH-l",
                                       "OUT-Dia",  "OUT-Slope", "CORDINATE", "LATRAL"};

// Colour of the depth text by the depth in metres.
std::int32_t depthTextColour(double h)
{
    // Depth bands run from colour 6 for 2 m or less down to 1 for more than 6 m; for example, h =
    // 3.5 fails the tests for 2 and 3 and gets colour 4.
    if (h <= 2)
        return 6;
    if (h <= 3)
        return 5;
    if (h <= 4)
        return 4;
    if (h <= 5)
        return 3;
    if (h <= 6)
        return 2;
    return 1;
}

void updateSewer(cad::XData& g, const model::SewerLine& l)
{
    using network::setItemReal;
    // From, To and Status are fitted by fitChars to 20, 20 and 7 characters. DiaSel goes through
    // setItemNumber, and the other values through setItemReal.
    network::setItemText(g, 1, model::fitChars(l.From.str(), 20));
    network::setItemText(g, 2, model::fitChars(l.To.str(), 20));
    setItemReal(g, 3, l.Qadd);
    setItemReal(g, 9, l.Dia);
    setItemReal(g, 10, l.Slope);
    setItemReal(g, 11, l.CoverMin);
    setItemReal(g, 12, l.Slope2);
    network::setItemNumber(g, 13, l.DiaSel);
    setItemReal(g, 14, l.InvUp);
    network::setItemText(g, 15, model::fitChars(l.Status.str(), 7));
}

bool samePlace(const model::SewerLine& l, const cad::Point& s, const cad::Point& e)
{
    // Each difference must be strictly below one unit, so a line moved by exactly 1.0 in any
    // coordinate fails the test and keeps its old SEWER data.
    return std::abs(l.X1 - s.x) < kSamePlace && std::abs(l.Y1 - s.y) < kSamePlace
           && std::abs(l.X2 - e.x) < kSamePlace && std::abs(l.Y2 - e.y) < kSamePlace;
}

struct Text {
    std::string text;
    cad::Point at;
    double height = 0;
    std::int32_t colour = cad::kColorByLayer;
    double rotation = 0;
};

// The texts of the lines by their layer: each layer's texts are added while
// it is the active layer, so that no text needs a change of layer.
enum Slot { kDepth, kLateral, kDiameter, kSlope, kLength, kManhole, kCoordinate, kSlots };
// There must be one layer per Slot, in enum order, because addPending indexes this array by slot.
constexpr const char* kSlotLayers[kSlots] = {"OUT-TEXT", "LATRAL",  "OUT-Dia",  "OUT-slope",
                                             "OUT-Len",  "MH-TEXT", "Cordinate"};
using Pending = std::array<std::vector<Text>, kSlots>;
// Lines whose texts are gathered before they are added: few enough that
// the texts waiting take a few megabytes, enough that the changes of layer
// between batches cost nothing.
constexpr std::int32_t kBatchLines = 4096;

void addPending(network::DrawnNet& net, Pending& pending)
{
    for (int k = 0; k < kSlots; ++k) {
        // The OnLayer object is made anew for each slot, so each slot's texts are added while its
        // own layer is active.
        const OnLayer on(net.doc, kSlotLayers[k]);
        for (const Text& t : pending[static_cast<std::size_t>(k)])
            (void)cad::addText(net.space, t.text, t.at, t.height, t.colour, t.rotation);
        // Each list is emptied after it is added, so a later flush never writes the same texts
        // twice.
        pending[static_cast<std::size_t>(k)].clear();
    }
}

cad::Point offset(const cad::Point& p, double dx, double dy) { return {p.x + dx, p.y + dy, 0}; }

void lineTexts(Pending& out, const model::SewerLine& l, const cad::XData& sewer,
               const cad::Entity& line, const cad::Point& s, const cad::Point& e)
{
    const auto add = [&out](Slot slot, Text t) {
        out[static_cast<std::size_t>(slot)].push_back(std::move(t));
    };
    const model::LineAngle ang = model::LineAng(s.x, s.y, e.x, e.y);
    // r turns the texts along the line; t is a separate angle used only to choose the side that
    // "across" offsets point to.
    const double r = textRotation(s, e);
    double t = ang.rad;
    // Angles in (0, 1.571] or (-1.48, 0) are shifted by 3.14, which flips the normal; for example,
    // a line at 0.5 rad uses t = 3.64, so positive offsets point toward about (0.48, -0.88) rather
    // than (-0.48, 0.88).
    if ((t > 0 && t <= 1.571) || (t > -1.48 && t < 0))
        t += 3.14;
    const double nx = -std::sin(t);
    const double ny = std::cos(t);
    const cad::Point m = midpoint(s, e);
    const auto across = [&](double k) { return cad::Point{m.x + k * nx, m.y + k * ny, 0}; };

    // The name, diameter and slope are read from the SEWER group, not the table, so a line whose
    // group was not refreshed shows its stored values. A missing item reads as an empty text or 0.
    const std::string name = network::itemText(sewer, 1).value_or("");
    const double dia = network::hasItems(sewer, 9) ? sewer[9].number() : 0.0;
    const double slope = network::hasItems(sewer, 10) ? sewer[10].number() : 0.0;
    const std::int32_t colour = line.Color();

    // The depth text is written only when InvUp is set, and its height grows with the diameter;
    // for example, Dia 300 gives 300 / 10000 + 1.05 = 1.08.
    if (l.InvUp != 0) {
        const double h = model::roundTo(static_cast<double>(l.GrUp) - l.InvUp, 2);
        add(kDepth, {"h=" + model::numText(h), offset(s, -2, -4), l.Dia / 10000.0 + 1.05,
                     depthTextColour(h)});
    }
    add(kLateral, {l.Latral.trimmed(), across(5), 1.5, cad::kColorByLayer, r});
    add(kDiameter,
        {"%%C" + model::singleText(static_cast<float>(dia)), across(-1), 1.1, colour, r});
    // The slope becomes per mille with one decimal; for example, 0.0034 * 10000 = 34, which rounds
    // to 34 and divides to 3.4.
    const double perMille = model::roundHalfEven(slope * 10000) / 10;
    add(kSlope, {"S=" + model::numText(perMille), across(3.2), 1 + dia / 10000, colour, r});
    add(kLength, {"L=" + model::numText(model::roundTo(l.Length, 2)), across(1.8), 1 + dia / 10000,
                  colour, r});
    add(kManhole, {name, offset(s, 0, 0), 1, colour});
    add(kCoordinate, {"X=" + model::FormatNum(s.x, 2), offset(s, 4, 4), 1.5});
    add(kCoordinate, {"Y=" + model::FormatNum(s.y, 2), offset(s, 4, 2), 1.5});
}

void outletBlock(network::DrawnNet& net, std::int32_t i, const cad::Entity& line,
                 const cad::Point& e)
{
    const model::SewerLine& l = model::row(net.t.Lines, i);
    const model::LineCalc& c = model::row(net.t.Calc, i);
    // This callback is handed to insertDefined, which uses it to make the IN-OUT definition from
    // the program's copy when the drawing lacks one.
    const auto define = [&net](const cad::Error&) {
        (void)cad::defineProgramBlock(net.doc, kOutletBlock);
    };
    const TagText texts[] = {
        {"DIA", model::singleText(l.Dia)},        {"SLOPE", model::singleText(l.Slope)},
        {"INV", model::singleText(l.InvDown)},    {"AREA1", model::singleText(c.Area1Tot)},
        {"AREA2", model::singleText(c.Area2Tot)}, {"P1", model::singleText(c.Pop1Tot)},
        {"P2", model::singleText(c.Pop2Tot)},
    };
    cad::Entity block =
        insertDefined(net.space, e, kOutletBlock, line.Angle(), define, byTag(texts));
    // Moving the block onto OUT-TEXT lets the next clearPlanOutput find it by its layer as well as
    // by its name.
    block.setLayer("OUT-TEXT");
}

void updateAsbuilt(cad::Entity& line, const model::SewerLine& l)
{
    // A line without an asbilt group is left alone; otherwise the group is changed in place and
    // written back whole.
    auto g = line.GetXData(kAsbuilt);
    if (!g)
        return;
    network::setItemText(*g, 1, model::fitChars(l.AbFrom.str(), 8));
    network::setItemText(*g, 2, model::fitChars(l.AbTo.str(), 8));
    network::setItemText(*g, 8, model::fitChars(l.AbLatral.str(), 8));
    network::setItemReal(*g, 9, l.Dia);
    network::setItemReal(*g, 10, l.Slope);
    network::setItemReal(*g, 11, l.AbGrUp);
    network::setItemReal(*g, 12, l.AbGrDown);
    network::setItemReal(*g, 13, l.AbInvDown);
    network::setItemReal(*g, 14, l.AbInvUp);
    network::setItemText(*g, 15, model::fitChars(l.AbMaterial.str(), 8));
    line.SetXData(*g);
}

std::string leftTrimmed(const std::string& s)
{
    // Only spaces are stripped, and an all-blank text becomes empty.
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

} // namespace

void clearPlanOutput(network::DrawnNet& net)
{
    prepareDocument(net, kSetDataLog, kOutputLayers);
    // A single set gathers every kind of old output, then eraseShown erases them while the bar
    // advances.
    cad::SelectionSet set = net.freshSet("TEST3");
    for (const char* layer : kTextLayers)
        set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, layer}});
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {8, "OUT-TEXT"}});
    // "Get Data" takes the outlet blocks onto the sewer layer with the lines:
    // they are found by name wherever they lie.
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, kOutletBlock}});
    net.out.status(kClearText);
    eraseShown(net.progress, set.items());
}

network::Outcome setLineResults(network::DrawnNet& net)
{
    model::Tables& t = net.t;
    net.out.status(kSetSewerData);
    net.progress.begin();
    Pending pending;
    const std::int32_t n = model::linesInUse(t);
    for (std::int32_t i = 1; i <= n; ++i) {
        net.progress.show(i, n);
        // The flush comes before line i is handled, at each multiple of 4096, so at most 4095
        // lines' texts wait in memory.
        if (i % kBatchLines == 0)
            addPending(net, pending);
        model::SewerLine& l = model::row(t.Lines, i);
        const auto skip = [&](const char* why) {
            net.out.log(skipped(kCommand, why), i, model::lineWhere(i, l.From.str(), l.To.str()));
        };
        cad::Entity line = lineInDrawing(t, i, net.doc);
        if (line.isNull()) {
            skip("its drawing entity is gone");
            continue;
        }
        auto sewer = line.GetXData(network::kSewer);
        if (!sewer) {
            skip("it has no SEWER data");
            continue;
        }
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        // Only the SEWER rewrite depends on the position test; the texts and the asbilt update
        // happen for a moved line too.
        if (samePlace(l, s, e)) {
            updateSewer(*sewer, l);
            line.SetXData(*sewer);
        }
        // Latral is trimmed in the table itself, so the lateral text and later readers of the
        // table see the trimmed name.
        if (!l.Latral.str().empty())
            l.Latral = leftTrimmed(l.Latral.str());
        lineTexts(pending, l, *sewer, line, s, e);
        // Esc is polled only at outlet lines, so a cancel takes effect at the next outlet. Lines
        // already walked keep their texts, but that outlet gets neither its block nor its asbilt
        // update.
        if (model::row(t.Links, i).Down == 0) {
            if (net.progress.poll()) {
                addPending(net, pending);
                model::reportCancel(net.out, net.progress, false);
                return network::Outcome::Cancelled;
            }
            outletBlock(net, i, line, e);
        }
        updateAsbuilt(line, l);
    }
    // This last flush writes the texts of the lines since the latest multiple of 4096.
    addPending(net, pending);
    net.progress.clear();
    net.out.status("");
    net.out.log(kSetDataDone);
    return network::Outcome::Completed;
}

} // namespace annotate
