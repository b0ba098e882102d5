#include "network/line_order.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/lateral_writes.h"
#include "network/line_groups.h"
#include "network/match_net.h"
#include "network/messages.h"
#include "network/naming_steps.h"
#include "network/path_table.h"

#include <cmath>
#include <unordered_map>

namespace network {

namespace {

constexpr double kNameOffset = 4.2; // drawing units beside the middle of the line
constexpr double kNameHeight = 1;
constexpr const char* kNameLayer = "latral";

// Line j drawn again: the new line complete, with the run's colour and
// groups, before the old one goes.
void redraw(Laterals& w, std::int32_t j)
{
    cad::Entity& old = model::row(w.net.t.Ent, j);
    runStep(w.net.out, [&] {
        cad::Entity line = w.net.space.AddLine(old.StartPoint(), old.EndPoint());
        line.setColor(w.colourOf(j));
        line.setLayer(old.Layer());
        line.SetXData(namedGroups(w, j, old.GetXData("").value_or(cad::XData{})));
        old.Erase();
        old = line;
    });
}

bool redrawLaterals(Laterals& w)
{
    const model::Tables& t = w.net.t;
    std::vector<bool> drawn(static_cast<std::size_t>(w.n) + 1, false);
    auto writeRest = [&] {
        for (std::int32_t i = 1; i <= w.n; ++i)
            if (!drawn[static_cast<std::size_t>(i)])
                writeLine(w, i);
        w.settled = true;
    };
    for (std::int32_t p = 1; p <= t.nPath; ++p) {
        w.net.progress.show(p, t.nPath);
        const bool walked = walkLateral(w, p, !w.net.upDown, [&](std::int32_t j) {
            if (!drawn[static_cast<std::size_t>(j)]) {
                drawn[static_cast<std::size_t>(j)] = true;
                redraw(w, j);
            }
            return true;
        });
        if (!walked) {
            writeRest();
            return false;
        }
    }
    writeRest();
    return true;
}

// The lateral name line `line` shows: the run's name of the line it is,
// else (a line the run did not know) its "SEWER" item 8.
std::string shownName(const Laterals& w,
                      const std::unordered_map<std::uint32_t, std::int32_t>& runLine,
                      const cad::Entity& line)
{
    if (const auto it = runLine.find(line.id()); it != runLine.end())
        return w.name[static_cast<std::size_t>(it->second)];
    const auto sewer = line.GetXData(kSewer);
    return sewer ? itemText(*sewer, kSewerName).value_or("") : "";
}

void nameTexts(Laterals& w, const std::unordered_map<std::uint32_t, std::int32_t>& runLine)
{
    DrawnNet& net = w.net;
    cad::SelectionSet old = net.freshSet("TEST_SS1");
    old.Select(cad::kSelectAll, {{0, "TEXT"}, {8, kNameLayer}});
    old.Erase();
    old.Delete();
    net.out.status(kSetLatnameText);
    const auto n = static_cast<std::int32_t>(net.t.Ent.size()) - 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        net.progress.show(i, n);
        const cad::Entity& line = model::row(net.t.Ent, i);
        runStep(net.out, [&] {
            const std::string text = shownName(w, runLine, line);
            const cad::Point s = line.StartPoint();
            const cad::Point e = line.EndPoint();
            const NamePlace place = namePlace(s.x, s.y, e.x, e.y);
            cad::Entity label = net.space.AddText(text, place.at, kNameHeight);
            label.setLayer(kNameLayer);
            label.setRotation(place.rotation);
        });
    }
}

} // namespace

NamePlace namePlace(double x1, double y1, double x2, double y2)
{
    const model::LineAngle a = model::LineAng(x1, y1, x2, y2);
    double d = a.deg;
    // Lines pointing left or down read from left to right; so do those within
    // 5 degrees of pointing straight down to the right.
    if (d > 90 && d < 360)
        d -= 180;
    if (d > -90 && d < -85)
        d -= 180;
    double b = a.rad > 0 && a.rad <= 1.571 ? a.rad + 3.14 : a.rad;
    if (a.rad > -1.48 && a.rad <= 0)
        b = a.rad + 3.14;
    return {
        {(x1 + x2) / 2 - kNameOffset * std::sin(b), (y1 + y2) / 2 + kNameOffset * std::cos(b), 0},
        d / 180 * model::kPi};
}

Outcome orderLines(Laterals& w)
{
    if (!redrawLaterals(w))
        return Outcome::Error;
    // The run's line of each entity, for the names after the renumbering.
    std::unordered_map<std::uint32_t, std::int32_t> runLine;
    for (std::int32_t j = 1; j <= w.n; ++j)
        runLine.emplace(model::row(w.net.t.Ent, j).id(), j);
    if (const Outcome matched = MatchNet(w.net); matched != Outcome::Completed)
        return matched;
    nameTexts(w, runLine);
    w.net.progress.clear();
    w.net.out.log(kSetLateralDone);
    return Outcome::Completed;
}

} // namespace network
