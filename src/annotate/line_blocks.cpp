#include "annotate/line_blocks.h"

#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/block_set.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/line_groups.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

namespace annotate {

namespace {

constexpr const char* kCommand = "DS Block";
constexpr const char* kLayer = "DS";

// Rounds half to even, so 2.5 prints as 2 and 3.5 as 4.
std::string whole(double x) { return model::numText(model::roundHalfEven(x)); }
std::string decimals(double x, int d) { return model::numText(model::roundTo(x, d)); }

bool hasColour(const cad::Entity& e, double colour)
{
    // The colour index is compared exactly with the given number, so only a whole number can
    // match.
    return static_cast<double>(e.Color()) == colour;
}

} // namespace

std::vector<TagText> swTexts(const model::Tables& t, std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const model::LineCalc& c = model::row(t.Calc, i);
    // Slope is shown per thousand to one decimal, so 0.0045 gives "4.5". The tags point at
    // literals, so they outlive the vector.
    std::vector<TagText> texts{
        {"NO", std::to_string(i)},
        {"DIA", model::singleText(l.Dia)},
        {"SLOPE", decimals(static_cast<double>(l.Slope) * 1000, 1)},
        {"LENGTH", whole(l.Length)},
        {"QD", decimals(c.Qd, 1)},
        {"VD", decimals(c.Vd, 2)},
    };
    const std::pair<const char*, float> wholes[] = {
        {"P1", l.Pop1},         {"P2", l.Pop2},         {"AREA1", l.Area1}, {"AREA2", l.Area2},
        {"TAREA1", c.Area1Tot}, {"TAREA2", c.Area2Tot}, {"VS", c.Vmax1},    {"QM", c.Qmax1},
        {"TP1", c.Pop1Tot},     {"TP2", c.Pop2Tot},
    };
    for (const auto& [name, value] : wholes)
        texts.push_back({name, whole(value)});
    return texts;
}

Labelled dsBlock(network::DrawnNet& net, double colour)
{
    model::Tables& t = net.t;
    net.doc.application().ZoomExtents();
    net.doc.Layers().Add(kLayer);
    cad::SelectionSet old = net.freshSet("TEMP");
    net.out.status(kDsBlockStatus);
    net.out.log(kDsBlockLog);
    old.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "SW"}});
    for (cad::Entity e : old.items())
        if (!e.erased() && hasColour(e, colour))
            e.Erase();

    Labelled out;
    const std::int32_t n = model::linesInUse(t);
    net.progress.begin();
    const OnLayer on(net.doc, kLayer);
    for (std::int32_t i = 1; i <= n; ++i) {
        net.progress.show(i, n);
        const cad::Entity line = lineInDrawing(t, i, net.doc);
        if (line.isNull()) {
            const model::SewerLine& l = model::row(t.Lines, i);
            net.out.log(skipped(kCommand, "its drawing entity is gone"), i,
                        model::lineWhere(i, l.From.str(), l.To.str()));
            continue;
        }
        if (!hasColour(line, colour))
            continue;
        // Counted before Esc is read, so a stopped run counts the line whose block was not
        // written.
        ++out.count;
        if (net.progress.poll()) {
            model::reportCancel(net.out, net.progress);
            out.end = network::Outcome::Cancelled;
            return out;
        }
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        // Kept in a local for the insert, since byTag needs the texts to outlive the insertion.
        const auto texts = swTexts(t, i);
        cad::Entity block = insertDefined(
            net.space, midpoint(s, e), "sw", textRotation(s, e),
            [&net](const cad::Error&) { (void)cad::defineProgramBlock(net.doc, "SW"); },
            byTag(texts));
        // A by-layer line leaves the block with the colour it was inserted with.
        if (const std::int32_t c = line.Color(); c != cad::kColorByLayer)
            block.setColor(c);
    }
    return out;
}

} // namespace annotate
