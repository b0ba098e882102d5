#include "capture/manhole_texts.h"

#include "cad/tally.h"
#include "cad/unread_entities.h"
#include "capture/messages.h"
#include "model/numtext.h"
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

// How far q lies from p: the larger of the distances in x and in y.
double off(const cad::Point& p, const cad::Point& q)
{
    return std::max(std::abs(q.x - p.x), std::abs(q.y - p.y));
}

// A text the window of a line's start selected that gave it no name: its
// insertion point too far off, or, for a text not aligned left, the point it
// is aligned at nearer than its insertion point.
struct Candidate {
    std::uint32_t text = 0;
    NameText named;
    bool aligned = false;
    double off = 0;
};

Candidate candidateOf(const cad::Entity& text, const cad::Point& s)
{
    const cad::Point at = text.InsertionPoint();
    Candidate c{text.id(), {text.TextString(), at}, false, off(s, at)};
    if (text.Alignment() != 0)
        if (const double a = off(s, text.TextAlignmentPoint()); a < c.off) {
            c.aligned = true;
            c.off = a;
        }
    return c;
}

// A line whose start no text named although the window found texts: the
// lines are named once every text has been tried, so that a text naming
// another manhole is not named as this one's.
struct Unnamed {
    cad::Point start;
    std::string where;
    std::vector<Candidate> candidates;
};

// The kinds of mistake of the name texts, as the closing check of a design
// counts them.
constexpr const char* kNoText[] = {"manhole without a name text (text not found)",
                                   "manholes without a name text (text not found)"};
constexpr const char* kTextOff[] = {"manhole name text standing off its manhole",
                                    "manhole name texts standing off their manholes"};
constexpr const char* kAligned[] = {
    "manhole name text aligned at its manhole, its insertion point off",
    "manhole name texts aligned at their manholes, their insertion points off"};
constexpr const char* kDisagree[] = {"manhole with name texts of different names",
                                     "manholes with name texts of different names"};
constexpr const char* kTwice[] = {"manhole name standing at two manholes",
                                  "manhole names standing at two manholes"};

constexpr const char* kLevelOnNames[] = {
    "level text on MH-TEXT beside a manhole name (not taken for the name)",
    "level texts on MH-TEXT beside manhole names (not taken for the names)"};

// The texts matching a line's start: the names, and the texts reading as
// ground levels beside a name text there, which give no name (a level text
// drawn on the name layer must not rename a manhole that has its name).
struct TextsAtStart {
    std::vector<cad::Entity> names;
    std::vector<cad::Entity> levels;
};

TextsAtStart textsAtStart(const std::vector<cad::Entity>& matching)
{
    TextsAtStart at;
    for (const cad::Entity& text : matching)
        (model::readsAsLevel(text.TextString()) ? at.levels : at.names).push_back(text);
    if (at.names.empty())
        return {at.levels, {}};
    return at;
}

void tally(cad::Tally& found, const char* const (&kind)[2], const cad::Point& at,
           const std::string& label = {})
{
    found.add(kind[0], kind[1], cad::Place{at, {}, label});
}

// Marker 120 at the start of each line of `unnamed`, naming the text nearest
// to it that named no other line, and why it gave no name.
void nameUnnamed(network::DrawnNet& net, const std::vector<Unnamed>& unnamed,
                 const std::unordered_set<std::uint32_t>& used, cad::PlacesMet& noName,
                 cad::Tally& found)
{
    std::unordered_set<std::uint32_t> named; // the texts counted, once each
    for (const Unnamed& u : unnamed) {
        const Candidate* nearest = nullptr;
        for (const Candidate& c : u.candidates)
            if (!used.contains(c.text) && (nearest == nullptr || c.off < nearest->off))
                nearest = &c;
        if (nearest == nullptr) {
            net.out.marker(u.start, kMarkTextNotFound, kTextNotFound, 0, u.where);
            if (noName.first(u.start))
                tally(found, kNoText, u.start);
            continue;
        }
        net.out.marker(u.start, kMarkTextNotFound, kTextNotFound, 0,
                       nameTextOff(u.where, nearest->named, nearest->aligned, nearest->off));
        if (named.insert(nearest->text).second)
            tally(found, nearest->aligned ? kAligned : kTextOff, nearest->named.at,
                  nearest->named.text);
    }
}

} // namespace

MhTextsRun manholeNamesFromTexts(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    const std::vector<cad::Entity> lines = net.sewerLines();
    net.progress.begin();
    net.out.status(kGetMhnameStatus);
    net.out.log(kGetMhnameLog);
    // Names are no part of the design: what is left unread is named only.
    cad::LayerUse use{kTextLayer, {"TEXT"}, kManholeNamesRead};
    use.unusable = {cad::notPlanTexts({"TEXT"}, kManholeNamesRead)};
    (void)cad::logUnread(cad::unreadEntities(net.doc, use), net.out);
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
    std::unordered_set<std::uint32_t> used;
    std::unordered_set<std::uint32_t> levelsNamed;
    // The manholes a kind of mistake was counted at: lines starting at one
    // manhole (a head draining two ways) name it each, and it counts once.
    cad::PlacesMet noName;
    cad::PlacesMet twoNames;
    std::vector<Unnamed> unnamed;
    cad::Tally found;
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
        // One out of plan was named with what the layer holds unread.
        std::vector<cad::Entity> around = texts.items();
        std::erase_if(around, cad::outOfPlan);
        if (around.empty()) {
            net.out.marker(s, kMarkTextNotFound, kTextNotFound, 0, model::sewerLineWhere(line, i));
            if (noName.first(s))
                tally(found, kNoText, s);
            continue;
        }
        std::vector<NameText> taken;
        Unnamed missed{s, model::sewerLineWhere(line, i), {}}; // before its name is taken
        std::vector<cad::Entity> matching;
        for (cad::Entity text : around) {
            const cad::Point at = text.InsertionPoint();
            if (near(s.x, at.x) && near(s.y, at.y))
                matching.push_back(text);
            else
                missed.candidates.push_back(candidateOf(text, s));
        }
        const TextsAtStart start = textsAtStart(matching);
        for (const cad::Entity& text : start.levels) {
            if (!levelsNamed.insert(text.id()).second)
                continue;
            net.out.log(levelOnNameLayer({text.TextString(), text.InsertionPoint()}, missed.where,
                                         start.names.back().TextString()));
            tally(found, kLevelOnNames, text.InsertionPoint(), text.TextString());
        }
        for (cad::Entity text : start.names) {
            const cad::Point at = text.InsertionPoint();
            std::string name = text.TextString();
            if (const auto [first, added] = named.try_emplace(name, FirstName{text.id(), at});
                !added && first->second.text != text.id() && reported.insert(name).second) {
                net.out.log(nameTwice(name, first->second.at, at));
                tally(found, kTwice, at, name);
            }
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
            used.insert(text.id());
        }
        if (taken.empty()) {
            unnamed.push_back(std::move(missed));
            continue;
        }
        const auto differs = [&taken](const NameText& t) { return t.text != taken.front().text; };
        if (std::any_of(taken.begin(), taken.end(), differs)) {
            net.out.log(nameTextsDisagree(taken, missed.where));
            if (twoNames.first(s))
                tally(found, kDisagree, s);
        }
    }
    texts.Delete();
    nameUnnamed(net, unnamed, used, noName, found);
    run.found = cad::counted(found);
    net.progress.clear();
    return run;
}

} // namespace capture
