#include "capture/manhole_texts.h"

#include "cad/unread_entities.h"
#include "capture/messages.h"
#include "network/line_groups.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace capture {

namespace {

constexpr double kWindow = 1; // drawing units either side of the start point
constexpr float kNear = 0.4F; // drawing units, in x and in y
constexpr std::int32_t kUsedColour = 120;
constexpr const char* kTextLayer = "MH-TEXT";
constexpr const char* kSewerApp = "sewer";

bool near(double a, double b) { return static_cast<float>(std::abs(a - b)) < kNear; }

} // namespace

MhTextsRun manholeNamesFromTexts(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    const std::vector<cad::Entity> lines = net.sewerLines();
    net.progress.begin();
    net.out.status(kGetMhnameStatus);
    net.out.log(kGetMhnameLog);
    // Names are no part of the design: what is left unread is named only.
    (void)cad::logUnread(cad::unreadEntities(net.doc, {kTextLayer, {"TEXT"}, kManholeNamesRead}),
                         net.out);
    MhTextsRun run;
    run.lines = static_cast<std::int32_t>(lines.size());

    // The first text of each name, to name a name standing at two manholes
    // once.
    struct FirstName {
        std::uint32_t text = 0;
        cad::Point at;
    };
    std::unordered_map<std::string, FirstName> named;
    std::unordered_set<std::string> reported;
    cad::SelectionSet texts = net.freshSet("TEST2");
    for (std::int32_t i = 1; i <= run.lines; ++i) {
        if (network::escaped(net, i, run.lines)) {
            run.end = network::Outcome::Cancelled;
            return run;
        }
        cad::Entity line = lines[static_cast<std::size_t>(i - 1)];
        const cad::Point s = line.StartPoint();
        texts.Clear();
        texts.Select(cad::kSelectCrossing, {s.x - kWindow, s.y - kWindow, 0},
                     {s.x + kWindow, s.y + kWindow, 0}, {{0, "TEXT"}, {8, kTextLayer}});
        if (texts.Count() == 0) {
            net.out.marker(s, kMarkTextNotFound, kTextNotFound, 0, model::sewerLineWhere(line, i));
            continue;
        }
        std::vector<NameText> taken;
        const std::string where = model::sewerLineWhere(line, i); // before its name is taken
        for (cad::Entity text : texts.items()) {
            const cad::Point at = text.InsertionPoint();
            if (!near(s.x, at.x) || !near(s.y, at.y))
                continue;
            std::string name = text.TextString();
            if (const auto [first, added] = named.try_emplace(name, FirstName{text.id(), at});
                !added && first->second.text != text.id() && reported.insert(name).second)
                net.out.log(nameTwice(name, first->second.at, at));
            taken.push_back({std::move(name), at});
            auto sewer = line.GetXData(kSewerApp);
            if (!sewer) {
                net.out.box(lineSkipped(kGetMhnameLog, "SEWER"), 0, model::sewerLineWhere(line, i));
                run.end = network::Outcome::Error;
                return run;
            }
            network::setItemText(*sewer, network::kSewerFrom, text.TextString());
            line.SetXData(*sewer);
            text.setColor(kUsedColour);
        }
        const auto differs = [&taken](const NameText& t) { return t.text != taken.front().text; };
        if (std::any_of(taken.begin(), taken.end(), differs))
            net.out.log(nameTextsDisagree(taken, where));
    }
    texts.Delete();
    net.progress.clear();
    return run;
}

} // namespace capture
