#include "site/ground_levels.h"

#include "model/numtext.h"
#include "site/level_messages.h"
#include "site/level_texts.h"

#include <cmath>

namespace site {

namespace {

constexpr std::int32_t kApplied = 120; // colour of a level text that gave a level
constexpr double kRising = -0.1;       // ground slopes (m/m) of the check
constexpr double kSteep = 0.5;

enum class End { Start, Finish };

struct EndRule {
    End end;
    double tolerance; // drawing units, per coordinate, strict
};

// A level text stands at a line's start within 0.2 units; at its end only
// within 0.1, so that at a node between two lines the text is found for the
// line that ends there only when it lies close to the node.
constexpr EndRule kStartRule{End::Start, 0.2};
constexpr EndRule kEndRule{End::Finish, 0.1};

void levelEnd(cad::Entity& line, const LevelTexts& texts, const EndRule& rule)
{
    cad::Point p = rule.end == End::Start ? line.StartPoint() : line.EndPoint();
    double level = 0;
    for (const LevelText* t : texts.around(p, rule.tolerance)) {
        if (std::abs(t->at.x - p.x) >= rule.tolerance || std::abs(t->at.y - p.y) >= rule.tolerance
            || t->level == 0)
            continue;
        level = t->level;
        cad::Entity text = t->text;
        text.setColor(kApplied);
    }
    p.z = level;
    if (rule.end == End::Start)
        line.setStartPoint(p);
    else
        line.setEndPoint(p);
}

LevelsEnd levelPass(Levels& w, const std::vector<cad::Entity>& lines, const LevelTexts& texts,
                    const EndRule& rule)
{
    const auto n = static_cast<std::int64_t>(lines.size());
    std::int64_t i = 0;
    for (cad::Entity line : lines) {
        if (w.progress.step(++i, n)) {
            model::reportCancel(w.out, w.progress);
            return LevelsEnd::Cancelled;
        }
        levelEnd(line, texts, rule);
    }
    return LevelsEnd::Done;
}

// The checks of the line at `position` of the selection; each marker's
// message is followed by the line it stands for.
void checkLine(Levels& w, const cad::Entity& line, std::int64_t position)
{
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    const std::string where = model::sewerLineWhere(line, position);
    if (e.z == 0)
        w.out.marker(e, kMarkNoLevel, kNoLevel, 0, where + ": its end point");
    if (s.z == 0)
        w.out.marker(s, kMarkNoLevel, kNoLevel, 0, where + ": its start point");
    const double length = model::dist(s, e);
    if (length == 0) {
        w.out.log(kZeroLength, 0, where);
        return;
    }
    const double g = (s.z - e.z) / length;
    if (g > -kSteep && g < kRising)
        w.out.marker(s, kMarkRisingGround, kRisingGround, 0, where);
    else if (std::abs(g) >= kSteep)
        w.out.marker(s, kMarkSteepGround, kSteepGround, 0, where);
}

LevelsEnd checkPass(Levels& w, const std::vector<cad::Entity>& lines)
{
    w.progress.begin();
    w.out.status(kCheckGelvStatus);
    const auto n = static_cast<std::int64_t>(lines.size());
    std::int64_t i = 0;
    for (const cad::Entity& line : lines) {
        if (w.progress.step(++i, n)) {
            model::reportCancel(w.out, w.progress);
            return LevelsEnd::Cancelled;
        }
        checkLine(w, line, i);
    }
    return LevelsEnd::Done;
}

} // namespace

LevelsEnd SetGelv(Levels& w, const std::vector<cad::Entity>& lines)
{
    w.progress.begin();
    w.out.status(kSetGelvStatus);
    w.out.log(kGelvHelp);
    const LevelTexts texts = LevelTexts::take(w.doc, kLevelLayer);
    if (levelPass(w, lines, texts, kStartRule) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    w.progress.begin();
    w.out.status(kSetGelvStatus);
    if (levelPass(w, lines, texts, kEndRule) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    if (checkPass(w, lines) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    w.progress.clear();
    w.out.status("");
    w.out.log(kGelvDone);
    return LevelsEnd::Done;
}

} // namespace site
