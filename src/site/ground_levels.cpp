#include "site/ground_levels.h"

#include "cad/tally.h"
#include "cad/unread_entities.h"
#include "model/numtext.h"
#include "platform/cad/geometry/spatial_index.h"
#include "site/level_messages.h"
#include "site/level_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace site {

namespace {

constexpr std::int32_t kApplied = 120; // colour of a level text that gave a level
constexpr double kRising = -0.1;       // ground slopes (m/m) of the check
constexpr double kSteep = 0.5;
// Levels read from decimal texts differ from the decimals written by far less.
constexpr double kTextNoise = 1e-9;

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

// A level text this near a place without a level (in x and in y), serving no
// line end elsewhere, is named as the text meant for it.
constexpr double kNearText = 2.0;

// What the level passes leave for the check: why each line end without a
// level has none, the texts already named as disagreeing, and where each text
// that gave a level gave it.
struct PassState {
    explicit PassState(std::size_t lines) : causes(lines + 1) {}
    std::vector<std::array<NoLevelCause, 2>> causes; // by position: end, start
    std::set<std::pair<std::uint32_t, std::uint32_t>> disagreeing;
    std::unordered_map<const LevelText*, cad::Point> served;
};

// The end's level from the texts qualifying for it: the last one in drawing
// order, when their levels agree within kLevelsAgree (each then turns colour
// 120); none when they disagree (named once for each pair of texts) or when
// none gives a level.
void levelEnd(Levels& w, cad::Entity& line, std::int64_t position, const LevelTexts& texts,
              const EndRule& rule, PassState& state)
{
    cad::Point p = rule.end == End::Start ? line.StartPoint() : line.EndPoint();
    std::vector<const LevelText*> giving;
    const LevelText* notALevel = nullptr;
    for (const LevelText* t : texts.around(p, rule.tolerance)) {
        if (std::abs(t->at.x - p.x) >= rule.tolerance || std::abs(t->at.y - p.y) >= rule.tolerance)
            continue;
        if (t->level == 0)
            notALevel = notALevel != nullptr ? notALevel : t;
        else
            giving.push_back(t);
    }
    NoLevelCause& cause = state.causes[static_cast<std::size_t>(position)][rule.end == End::Start];
    cause = {};
    p.z = 0;
    const auto [low, high] = std::minmax_element(
        giving.begin(), giving.end(),
        [](const LevelText* a, const LevelText* b) { return a->level < b->level; });
    if (giving.empty()) {
        if (notALevel != nullptr)
            cause = {.kind = NoLevelCause::Kind::NotALevel,
                     .text = notALevel->string,
                     .at = notALevel->at};
    } else if ((*high)->level - (*low)->level > kLevelsAgree + kTextNoise) {
        cause = {.kind = NoLevelCause::Kind::Disagree,
                 .text = (*low)->string,
                 .at = (*low)->at,
                 .other = {(*high)->string, (*high)->at}};
        const std::uint32_t lowId = (*low)->text.id();
        const std::uint32_t highId = (*high)->text.id();
        if (state.disagreeing.insert(std::minmax(lowId, highId)).second)
            w.out.log(levelsDisagree({(*low)->string, (*low)->at}, {(*high)->string, (*high)->at},
                                     (*high)->level - (*low)->level));
    } else {
        p.z = giving.back()->level;
        for (const LevelText* t : giving) {
            cad::Entity text = t->text;
            text.setColor(kApplied);
            state.served[t] = p;
        }
    }
    if (rule.end == End::Start)
        line.setStartPoint(p);
    else
        line.setEndPoint(p);
}

LevelsEnd levelPass(Levels& w, const std::vector<cad::Entity>& lines, const LevelTexts& texts,
                    const EndRule& rule, PassState& state)
{
    const auto n = static_cast<std::int64_t>(lines.size());
    std::int64_t i = 0;
    for (cad::Entity line : lines) {
        if (w.progress.step(++i, n)) {
            model::reportCancel(w.out, w.progress);
            return LevelsEnd::Cancelled;
        }
        levelEnd(w, line, i, texts, rule, state);
    }
    return LevelsEnd::Done;
}

// A line end without a ground level.
struct BareEnd {
    std::int64_t position = 0; // the line's place in the selection
    bool start = false;
    cad::Point at;
};

// The line ends without a ground level, one group for each place where they
// meet (0.1 in x and in y): one level text is missing there.
class BarePlaces {
public:
    explicit BarePlaces(const std::vector<cad::Entity>& lines)
        : m_firstOf(lines.size() + 1, {kNone, kNone})
    {
        std::int64_t position = 0;
        for (const cad::Entity& line : lines) {
            ++position;
            for (const bool start : {false, true}) {
                const cad::Point p = start ? line.StartPoint() : line.EndPoint();
                if (p.z == 0)
                    add({position, start, p});
            }
        }
    }

    // The ends of the place whose first end is the given one; empty for any
    // other end, so that each place is reported once.
    [[nodiscard]] const std::vector<BareEnd>* placeFirstAt(std::int64_t position, bool start) const
    {
        const std::int64_t id = m_firstOf[static_cast<std::size_t>(position)][start ? 1 : 0];
        return id == kNone ? nullptr : &m_places[static_cast<std::size_t>(id)];
    }

private:
    static constexpr std::int64_t kNone = -1;

    void add(const BareEnd& end)
    {
        constexpr double kMeet = 0.1;
        const cad::geom::Box around{end.at.x - kMeet, end.at.y - kMeet, end.at.x + kMeet,
                                    end.at.y + kMeet};
        for (const auto id : m_index.query(around)) {
            const cad::Point& first = m_places[id].front().at;
            if (std::abs(first.x - end.at.x) < kMeet && std::abs(first.y - end.at.y) < kMeet) {
                m_places[id].push_back(end);
                return;
            }
        }
        const auto id = m_places.size();
        m_index.insert(static_cast<cad::geom::SpatialIndex::Id>(id),
                       cad::geom::Box{end.at.x, end.at.y, end.at.x, end.at.y});
        m_places.push_back({end});
        m_firstOf[static_cast<std::size_t>(end.position)][end.start ? 1 : 0] =
            static_cast<std::int64_t>(id);
    }

    std::vector<std::vector<BareEnd>> m_places;
    std::vector<std::array<std::int64_t, 2>> m_firstOf; // by position: end, start
    cad::geom::SpatialIndex m_index;                    // ids are positions in m_places
};

// Why the ends of a place have no level: texts that disagree before a text
// that is no level, before none.
NoLevelCause placeCause(const std::vector<BareEnd>& place, const PassState& state)
{
    NoLevelCause worst;
    for (const BareEnd& end : place) {
        const NoLevelCause& c = state.causes[static_cast<std::size_t>(end.position)][end.start];
        if (c.kind == NoLevelCause::Kind::Disagree)
            return c;
        if (c.kind == NoLevelCause::Kind::NotALevel)
            worst = c;
    }
    return worst;
}

// The texts of the manhole-name layer, taken from the drawing the first
// time a place without a level asks for them.
class NameTexts {
public:
    explicit NameTexts(cad::Document& doc) : m_doc(doc) {}

    const LevelTexts& texts()
    {
        if (!m_texts)
            m_texts = LevelTexts::take(m_doc, kNameLayer);
        return *m_texts;
    }

private:
    static constexpr const char* kNameLayer = "MH-TEXT";
    cad::Document& m_doc;
    std::optional<LevelTexts> m_texts;
};

// The text on the name layer reading as a level (model::readsAsLevel)
// standing nearest to `at`, within kNearText in x and in y: a level text
// drawn on the wrong layer.
NoLevelCause levelOnNameLayer(NameTexts& names, const cad::Point& at)
{
    NoLevelCause cause;
    double nearest = kNearText;
    for (const LevelText* t : names.texts().around(at, kNearText)) {
        const double off = std::max(std::abs(t->at.x - at.x), std::abs(t->at.y - at.y));
        if (off < nearest && model::readsAsLevel(t->string)) {
            nearest = off;
            cause = {.kind = NoLevelCause::Kind::OnNameLayer, .text = t->string, .at = t->at};
        }
    }
    return cause;
}

// Why a place without a level text serving it has none: the level text
// standing nearest, too far off or aligned there with its insertion point off,
// unless it gave the level of a line end elsewhere; else a text reading as a
// level on the name layer near it; none when no such text stands near.
NoLevelCause nearCause(const LevelTexts& texts, NameTexts& names, const cad::Point& at,
                       const PassState& state)
{
    const LevelTexts::Near near = texts.nearest(at, kNearText);
    if (near.text == nullptr)
        return levelOnNameLayer(names, at);
    if (const auto served = state.served.find(near.text);
        served != state.served.end()
        && (std::abs(served->second.x - at.x) >= kStartRule.tolerance
            || std::abs(served->second.y - at.y) >= kStartRule.tolerance))
        return levelOnNameLayer(names, at);
    if (near.byAlignment)
        return {
            .kind = NoLevelCause::Kind::Aligned, .text = near.text->string, .at = near.text->at};
    return {.kind = NoLevelCause::Kind::TextOff,
            .text = near.text->string,
            .at = near.text->at,
            .off = near.off};
}

// Whether the place of `ends` is one where two lines meet, one running
// straight on from the other, without any text, of a level or a manhole
// name: likely one pipe drawn in two pieces.
bool runsStraightOn(const std::vector<cad::Entity>& lines, const std::vector<BareEnd>& ends,
                    NameTexts& names)
{
    // Lines within a degree of one another run straight on.
    constexpr double kStraight = 0.0175;
    // The window in which "Get  Mh" looks for a manhole's name (units either side).
    constexpr double kNameWindow = 1.0;
    if (ends.size() != 2 || ends[0].start == ends[1].start)
        return false;
    const auto direction = [&lines](const BareEnd& e) {
        const cad::Entity& line = lines[static_cast<std::size_t>(e.position - 1)];
        const cad::Point s = line.StartPoint();
        const cad::Point t = line.EndPoint();
        const double length = std::hypot(t.x - s.x, t.y - s.y);
        return std::array<double, 2>{(t.x - s.x) / length, (t.y - s.y) / length};
    };
    const auto a = direction(ends[0]);
    const auto b = direction(ends[1]);
    if (!(a[0] * b[0] + a[1] * b[1] > 0.0) || !(std::abs(a[0] * b[1] - a[1] * b[0]) < kStraight))
        return false;
    return names.texts().around(ends.front().at, kNameWindow).empty();
}

// The places without a level whose cause is a mistake of the drawing, as the
// closing check of a design counts them: one and several.
struct PlaceKind {
    NoLevelCause::Kind cause;
    const char* one;
    const char* several;
};
constexpr PlaceKind kPlaceKinds[] = {
    {NoLevelCause::Kind::RunsOn,
     "place where two lines meet running straight on without a level or name text (one pipe in "
     "two pieces?)",
     "places where two lines meet running straight on without a level or name text (one pipe in "
     "two pieces?)"},
    {NoLevelCause::Kind::NotALevel, "level text that is no level", "level texts that are no level"},
    {NoLevelCause::Kind::Disagree, "manhole whose level texts disagree",
     "manholes whose level texts disagree"},
    {NoLevelCause::Kind::TextOff, "level text standing off its manhole",
     "level texts standing off their manholes"},
    {NoLevelCause::Kind::Aligned, "level text aligned at its manhole, its insertion point off",
     "level texts aligned at their manholes, their insertion points off"},
};

// What the check counts: the kinds found, and the places of the texts
// counted, so that a text standing off two places without a level counts
// once.
struct Found {
    cad::Tally kinds;
    cad::PlacesMet texts;
};

// The cause of the place at `at` counted, where it is a mistake of the
// drawing: a level text drawn on the name layer is counted by "Get  Mh",
// which reads that layer, where it stands beside a name, and a place with no
// text by the lines standing on ground level 0.
void count(Found& found, const NoLevelCause& cause, const cad::Point& at)
{
    for (const PlaceKind& k : kPlaceKinds)
        if (k.cause == cause.kind) {
            const bool text = !cause.text.empty() && cause.kind != NoLevelCause::Kind::Disagree;
            if (text && !found.texts.first(cause.at))
                return;
            found.kinds.add(k.one, k.several,
                            text ? cad::Place{cause.at, {}, cause.text} : cad::Place{at, {}, {}});
        }
}

// The checks of the line at `position` of the selection: marker 5 at each
// of its ends that is the first end of a place without a level (the place's
// ends named after it, and why it has none), then its ground slope.
void checkLine(Levels& w, const std::vector<cad::Entity>& lines, std::int64_t position,
               const LevelTexts& texts, const BarePlaces& bare, const PassState& state,
               NameTexts& names, Found& found)
{
    const cad::Entity& line = lines[static_cast<std::size_t>(position - 1)];
    for (const bool start : {false, true})
        if (const std::vector<BareEnd>* place = bare.placeFirstAt(position, start)) {
            std::vector<LineEndName> ends;
            for (const BareEnd& end : *place)
                ends.push_back(
                    {model::sewerLineName(lines[static_cast<std::size_t>(end.position - 1)],
                                          end.position),
                     end.start});
            NoLevelCause cause = placeCause(*place, state);
            if (cause.kind == NoLevelCause::Kind::NoText)
                cause = nearCause(texts, names, place->front().at, state);
            if (cause.kind == NoLevelCause::Kind::NoText && runsStraightOn(lines, *place, names))
                cause.kind = NoLevelCause::Kind::RunsOn;
            w.out.marker(place->front().at, kMarkNoLevel, kNoLevel, 0,
                         noLevelWhere(place->front().at, ends, cause));
            count(found, cause, place->front().at);
            if (const std::string why = noLevelWhy(cause); !why.empty())
                for (const BareEnd& end : *place)
                    w.notes.push_back({end.at, why});
        }
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    const std::string where = model::sewerLineWhere(line, position);
    const double length = model::dist(s, e);
    if (length == 0) {
        w.out.log(kZeroLength, 0, where);
        return;
    }
    const double g = (s.z - e.z) / length;
    // A slope from a missing level names it: the level, not the ground, is at fault.
    const MissingLevel missing = (s.z == 0) == (e.z == 0) ? MissingLevel::None
                                 : s.z == 0               ? MissingLevel::AtStart
                                                          : MissingLevel::AtEnd;
    if (g > -kSteep && g < kRising)
        w.out.marker(s, kMarkRisingGround, kRisingGround, 0,
                     groundSlopeWhere(where, g, kRising, missing));
    else if (std::abs(g) >= kSteep)
        w.out.marker(s, kMarkSteepGround, kSteepGround, 0,
                     groundSlopeWhere(where, g, g > 0 ? kSteep : -kSteep, missing));
}

LevelsEnd checkPass(Levels& w, const std::vector<cad::Entity>& lines, const LevelTexts& texts,
                    const PassState& state)
{
    w.progress.begin();
    w.out.status(kCheckGelvStatus);
    const BarePlaces bare(lines);
    NameTexts names(w.doc);
    Found found;
    const auto n = static_cast<std::int64_t>(lines.size());
    for (std::int64_t i = 1; i <= n; ++i) {
        if (w.progress.step(i, n)) {
            model::reportCancel(w.out, w.progress);
            return LevelsEnd::Cancelled;
        }
        checkLine(w, lines, i, texts, bare, state, names, found);
    }
    for (model::DrawingMistake& m : cad::counted(found.kinds))
        w.unread.push_back(std::move(m));
    return LevelsEnd::Done;
}

} // namespace

LevelsEnd SetGelv(Levels& w, const std::vector<cad::Entity>& lines)
{
    w.progress.begin();
    w.out.status(kSetGelvStatus);
    w.out.log(kGelvHelp);
    const LevelTexts texts = LevelTexts::take(w.doc, kLevelLayer);
    texts.nameUnread(w.out, kLevelTextName, kGelvCommand);
    w.unread = cad::logUnread(
        cad::unreadEntities(w.doc, levelTextsUse(kLevelLayer, kLevelTextsRead)), w.out);
    PassState state(lines.size());
    if (levelPass(w, lines, texts, kStartRule, state) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    w.progress.begin();
    w.out.status(kSetGelvStatus);
    if (levelPass(w, lines, texts, kEndRule, state) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    if (checkPass(w, lines, texts, state) == LevelsEnd::Cancelled)
        return LevelsEnd::Cancelled;
    w.progress.clear();
    w.out.status("");
    w.out.log(kGelvDone);
    return LevelsEnd::Done;
}

} // namespace site
