#include "profile/draw/primitives.h"

#include "model/fixed_text.h"
#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "profile/draw/dxf_records.h"
#include "profile/draw/left_out.h"
#include "profile/draw/level_places.h"
#include "profile/draw/run_errors.h"
#include "profile/draw/text_style.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>

namespace profile {

namespace {

constexpr double kTextPi = 3.14; // the screen text's offset angle takes pi as 3.14

// The mode of a guarded call as it is tried again: a call drawing in the
// run's mode follows the run's mode (the handler may change it), another
// keeps its own.
struct ModeOf {
    ModeOf(const Run& r, std::int16_t mode) : m_mode(mode), m_follows(mode == r.ps.DrawMode) {}
    std::int16_t operator()(const Run& r) const { return m_follows ? r.ps.DrawMode : m_mode; }

private:
    std::int16_t m_mode;
    bool m_follows;
};

// Whether an element at `coordinates` is left out in the target of `mode`:
// a place that is no finite number (on a level that is none, as a level
// text "1e308" leaves) would put "inf" and "nan" on the canvas and into the
// DXF file, so LINEplot and txtplot draw it in neither (the "View" that
// opens the profile names the line); the drawing refuses it itself, and
// the refusal is handled as any other.
bool leftOut(const Run& r, std::int16_t mode, std::initializer_list<double> coordinates)
{
    const std::int16_t target = ModeOf(r, mode)(r);
    return target != kCadEntities && target != kCadBlocks
           && !std::all_of(coordinates.begin(), coordinates.end(),
                           [](double c) { return std::isfinite(c); });
}

// The modes that draw texts: the canvas, the file, the drawing's entities.
bool drawsText(std::int16_t mode)
{
    return mode == kScreen || mode == kDxfFile || mode == kCadEntities;
}

// A text of blanks only shows nothing.
bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Errors that no single drawing call handles: the run's handler does.
bool forTheRun(const cad::Error& e)
{
    return e.number() == cad::kDisconnected || e.number() == cad::kObjectNotSet;
}

void writeDxf(Run& r, const std::vector<std::string>& record)
{
    if (r.dxf.write(record))
        return;
    r.out.box(r.dxf.error());
    r.out.log(r.dxf.error());
    throw StopRun{RunEnd::Incomplete};
}

cad::Point paperPoint(const Run& r, double x, double y)
{
    return {x + r.ps.InsPt.x, 10 * y + r.ps.InsPt.y, 0};
}

// The file holds the sheet as paper space does, in paper mm: a scale on x
// alone (or on the texts) would stretch the profile sideways and stand the
// data table's texts over their rows.
cad::Point dxfPoint(const Run& r, double x, double y)
{
    return {x + r.st.run.DxfOrgX, 10 * y + r.st.run.DxfOrgY, 0};
}

// The steps of a text in paper space, each failing alone: the message, and
// the rest of the run on the screen.
void cadText(Run& r, double x, double y, double colour, double height, double rotation,
             const std::string& style, const std::string& text)
{
    auto refused = [&](const cad::Error& e) {
        if (forTheRun(e))
            throw e;
        r.out.box(e.description());
        r.ps.DrawMode = kScreen;
    };
    cad::Entity t;
    try {
        t = r.st.cad.PSpace.AddText(text, paperPoint(r, x, y), height);
    } catch (const cad::Error& e) {
        refused(e);
        return;
    }
    const std::vector<std::function<void()>> steps{
        [&] { t.setRotation(rotation * model::kPi / 180); },
        [&] { t.setLayer(colourLayer(colour)); },
        [&] { t.setColor(cad::kColorByLayer); },
        [&] { t.setHeight(height); },
        [&] {
            if (style.empty())
                return;
            try {
                t.setStyleName(style);
            } catch (const cad::Error& e) {
                if (e.number() != cad::kKeyNotFound)
                    throw;
                makeTextStyle(t.Document(), style);
                t.setStyleName(style);
            }
        },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (const cad::Error& e) {
            refused(e);
        }
    }
}

// The lowest and highest y of a text's box at y: its height h across the
// baseline, and along it (no font at hand) h for each character.
std::pair<double, double> textSpan(double y, double h, double degrees, std::size_t chars)
{
    const double a = degrees * std::numbers::pi / 180;
    const double along = h * static_cast<double>(chars) * std::sin(a);
    const double across = h * std::cos(a);
    const auto [low, high] = std::minmax({0.0, along, across, along + across});
    return {y + low, y + high};
}

// A text drawn to the target of `modeOf`.
void drawText(Run& r, double x, double y, double colour, double height, double rotation,
              const std::string& style, const std::string& text, const ModeOf& modeOf)
{
    const double h = shownHeight(height);
    guard(r, [&] {
        const ProfileState& ps = r.ps;
        switch (modeOf(r)) {
        case kScreen:
            FontStuff(r.canvas, x - ps.PanX, ps.PanY - 10 * y, text, rotation, h, colour);
            return;
        case kDxfFile: {
            const cad::Point at = dxfPoint(r, x, y);
            const auto [low, high] = textSpan(at.y, h, rotation, text.size());
            r.dxf.reach(low, high);
            std::vector<std::string> record = textRecord(at.x, at.y, colour, h, rotation, text);
            record.back() = r.dxf.encode(record.back());
            writeDxf(r, record);
            return;
        }
        case kCadEntities: cadText(r, x, y, colour, h, rotation, style, text); return;
        default: return;
        }
    });
}

} // namespace

std::string upperTrimmed(const std::string& s)
{
    std::string t = model::trimBlanks(s);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

void LINEplot(Run& r, double x1, double y1, double x2, double y2, std::int16_t mode, double colour,
              const std::string& linetype)
{
    if (leftOut(r, mode, {x1, y1, x2, y2}))
        return;
    const double foot = r.bandFoot;
    if (y1 < foot && y2 < foot)
        return;
    if (y1 < foot)
        std::tie(x1, y1) = std::pair{x1 + (x2 - x1) * (foot - y1) / (y2 - y1), foot};
    else if (y2 < foot)
        std::tie(x2, y2) = std::pair{x2 + (x1 - x2) * (foot - y2) / (y1 - y2), foot};
    const ModeOf modeOf(r, mode);
    if (r.places.placing())
        r.places.line(x1, y1, x2, y2);
    guard(r, [&] {
        const ProfileState& ps = r.ps;
        switch (modeOf(r)) {
        case kScreen:
            r.canvas.line(x1 - ps.PanX, ps.PanY - 10 * y1, x2 - ps.PanX, ps.PanY - 10 * y2,
                          model::AciColor(model::toInt(colour)));
            return;
        case kDxfFile: {
            const cad::Point a = dxfPoint(r, x1, y1);
            const cad::Point b = dxfPoint(r, x2, y2);
            r.dxf.reach(std::min(a.y, b.y), std::max(a.y, b.y));
            writeDxf(r, lineRecord(a.x, a.y, b.x, b.y, colour, linetype));
            return;
        }
        case kCadEntities:
        case kCadBlocks:
            try {
                cad::Entity l =
                    r.st.cad.PSpace.AddLine(paperPoint(r, x1, y1), paperPoint(r, x2, y2));
                l.setLayer(colourLayer(colour));
                l.setColor(cad::kColorByLayer);
            } catch (const cad::Error& e) {
                if (forTheRun(e))
                    throw;
                r.out.log("Profile line not drawn: " + e.description());
            }
            return;
        default: return;
        }
    });
}

double shownHeight(double height) { return height > 0 ? height : kMinTextHeight; }

void txtplot(Run& r, double x, double y, double colour, double height, double rotation,
             const std::string& style, const std::string& text, std::int16_t mode,
             const TextPlace& place)
{
    if (blank(text) || leftOut(r, mode, {x, y}))
        return;
    if (r.places.placing() && place.rank != TextRank::Frame) {
        r.places.wait(
            {x, y, colour, height, rotation, style, text, mode, mode == r.ps.DrawMode, place});
        return;
    }
    const ModeOf modeOf(r, mode);
    if (r.places.placing() && drawsText(modeOf(r))) {
        r.places.take(textBox(x, y, shownHeight(height), rotation, text), place);
    }
    drawText(r, x, y, colour, height, rotation, style, text, modeOf);
}

namespace {

// Puts `value` into the attribute `a` standing at (x, y) (y in level units)
// `height` high and turned `degrees`, left aligned (attValue: with "Explode
// Attrib" a text takes its place).
void attributeAt(Run& r, cad::Entity a, const Fitted& at, double degrees, const std::string& value)
{
    guard(r, [&] {
        if (a.Alignment() != 0)
            a.setAlignment(0);
        a.Move(a.InsertionPoint(), paperPoint(r, at.x, at.y));
        a.setHeight(at.height);
        a.setRotation(degrees * model::kPi / 180);
        attValue(r, a, value);
    });
}

} // namespace

void waitAttribute(Run& r, const cad::Entity& a, const std::string& value, double x, double y,
                   double height, double degrees, const TextPlace& place, double colour)
{
    if (blank(value) || !r.places.placing()) {
        attributeAt(r, a, {x, y, shownHeight(height)}, degrees, value);
        return;
    }
    WaitingText t{x, y, colour, height, degrees, "", value, kCadBlocks, false, place};
    t.attribute = a;
    r.places.wait(std::move(t));
}

void waitAttribute(Run& r, const cad::Entity& a, const std::string& value, const TextPlace& place)
{
    const cad::Point at = a.InsertionPoint();
    waitAttribute(r, a, value, at.x - r.ps.InsPt.x, (at.y - r.ps.InsPt.y) / 10, a.Height(),
                  a.Rotation() * 180 / model::kPi, place);
}

void levelNumber(Run& r, WaitingText t)
{
    if (leftOut(r, t.mode, {t.x, t.y}))
        return;
    if (r.places.placing()) {
        r.places.wait(std::move(t));
        return;
    }
    drawText(r, t.x, t.y, t.colour, t.height, t.rotation, t.style, t.text, ModeOf(r, t.mode));
}

namespace {

// The value `t` as `at` places it: its key in its cell and in the note (the
// drawing's plain texts for a block's attribute), the value or the
// attribute.
void drawValue(Run& r, const WaitingText& t, const ValuePlace& at, const ModeOf& modeOf)
{
    const bool attribute = !t.attribute.isNull();
    const ModeOf keyMode = attribute ? ModeOf(r, kCadEntities) : modeOf;
    for (const std::optional<Placed>& key : {at.key, at.noteKey})
        if (key)
            drawText(r, key->at.x, key->at.y, t.colour, key->at.height, key->degrees, t.style,
                     at.keyText, keyMode);
    const Placed& v = at.value;
    if (attribute)
        attributeAt(r, t.attribute, v.at, v.degrees, t.text);
    else
        drawText(r, v.at.x, v.at.y, t.colour, v.at.height, v.degrees, t.style, t.text, modeOf);
}

} // namespace

void placeWaitingTexts(Run& r)
{
    openNotes(r);
    const std::vector<WaitingText> waiting = r.places.takeWaiting();
    const auto values = std::find_if(waiting.begin(), waiting.end(), [](const WaitingText& t) {
        return t.place.rank != TextRank::Level;
    });
    std::vector<WaitingText> numbers;
    for (auto it = waiting.begin(); it != values; ++it)
        if (drawsText(it->followsRun ? r.ps.DrawMode : it->mode))
            numbers.push_back(*it);
    placeLevels(r, numbers, [&](const WaitingText& t, double x) {
        drawText(r, x, t.y, t.colour, t.height, t.rotation, t.style, t.text,
                 ModeOf(r, t.followsRun ? r.ps.DrawMode : t.mode));
    });
    for (auto it = values; it != waiting.end(); ++it) {
        const WaitingText& t = *it;
        const bool attribute = !t.attribute.isNull();
        const ModeOf modeOf(r, t.followsRun ? r.ps.DrawMode : t.mode);
        if (!attribute && !drawsText(modeOf(r)))
            continue;
        const std::optional<ValuePlace> at =
            placeValue(r.places, t, shownHeight(t.height), r.notes);
        if (at) {
            drawValue(r, t, *at, modeOf);
            continue;
        }
        // a value left out leaves its attribute empty
        if (attribute)
            guard(r, [&] { attValue(r, t.attribute, ""); });
        countLeftOut(r, leftOutKind(r, t.place));
    }
    noteLeftOut(r);
    r.places.endStrip();
}

void solid(Run& r, double x1, double x2, double x3, double x4, double y1, double y2, double y3,
           double y4, std::int16_t mode)
{
    const ModeOf modeOf(r, mode);
    for (double* y : {&y1, &y2, &y3, &y4})
        *y = std::max(*y, r.bandFoot);
    guard(r, [&] {
        const std::int16_t m = modeOf(r);
        if (m != kCadEntities && m != kCadBlocks)
            return;
        cad::Entity s = r.st.cad.PSpace.AddSolid(paperPoint(r, x1, y1), paperPoint(r, x2, y2),
                                                 paperPoint(r, x3, y3), paperPoint(r, x4, y4));
        s.setLayer(colourLayer(model::roundHalfEven(r.st.cfg.Cfg[21].Color)));
        s.setColor(cad::kColorByLayer);
    });
}

void attplot(Run& r, const cad::Entity& block, const std::string& tag, const std::string& value)
{
    guard(r, [&] {
        const std::string wanted = upperTrimmed(tag);
        for (const cad::Entity& a : block.GetAttributes())
            if (upperTrimmed(a.TagString()) == wanted)
                attValue(r, a, value);
    });
}

void attValue(Run& r, cad::Entity a, const std::string& value)
{
    if (!r.controls.Check2()) {
        a.setTextString(value);
        return;
    }
    // An empty value shows nothing: a text of it would be one more object
    // for the reader to find, with nothing in it.
    if (blank(value))
        return;
    const cad::Point at = a.InsertionPoint();
    cad::Entity t = r.st.cad.PSpace.AddText(value, at, 10);
    t.setRotation(a.Rotation());
    t.setLayer(a.Layer());
    t.setColor(a.Color());
    t.setHeight(a.Height());
    t.setStyleName(a.StyleName());
    t.setAlignment(a.Alignment());
    if (a.Alignment() > 0)
        t.setTextAlignmentPoint(at);
}

void FontStuff(Canvas& canvas, double x, double y, const std::string& text, double angle,
               double height, double colour)
{
    const auto pixels =
        model::toInt(height * kTextCell * canvas.pixelWidth() / canvas.scaleWidth());
    if (pixels <= 0)
        return;
    const double theta = angle * kTextPi / 180;
    canvas.text(x - height * 0.4 * std::sin(theta) / 0.3, y - height * 0.4 * std::cos(theta) / 0.3,
                text, model::toInt(angle * 10), pixels, model::AciColor(model::toInt(colour)));
}

} // namespace profile
