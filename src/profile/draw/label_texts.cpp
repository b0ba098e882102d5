/*
 * Builds what the connection and label steps share, working in mm across and in level units up
 * (ten mm to a level unit). The slope and diameter texts feed pipeLabels, which measures them with
 * textLength and places them along the pipe's invert and crown lines, checking the diameter label
 * against the ground. connectionBlock inserts a block whose attributes connectionLabels and
 * labelBlock then fill through waitAttribute. A text with no attribute to take it, or any text
 * outside the block target, goes out through txtplot instead.
 */
#include "profile/draw/label_texts.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/geometry/text_box.h"
#include "profile/draw/driver.h"
#include "profile/draw/items.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

namespace profile {

// The halves rule applies to the product: a product of 12.5 rounds to 12, giving 1.2 per mille.
double slopePerMille(const model::SewerLine& l)
{
    return model::roundHalfEven(l.Slope * 10000.0) / 10;
}

std::string bareNumber(double x) { return model::trimBlanks(model::printNum(x)); }

std::string slopeText(const ProfileState& ps, const model::SewerLine& l)
{
    return bareNumber(slopePerMille(l)) + ps.SlopeSuffix;
}

std::string diaText(const ProfileState& ps, const model::SewerLine& l)
{
    return ps.DiaPrefix + bareNumber(l.Dia);
}

namespace {

// The advance of each ASCII character in text heights, as the simplex
// drawing fonts set it (its strokes and the room after it): most digits and
// capitals one height, the blank three quarters, the narrow and wide ones
// apart.
const std::array<double, 128>& advances()
{
    // Built once, on the first call. Characters outside every group, including control characters,
    // keep the advance of 1.0.
    static const std::array<double, 128> table = [] {
        std::array<double, 128> t{};
        t.fill(1.0);
        const std::pair<std::string_view, double> groups[] = {
            {" ", 0.75},      {"!',.:;`|iIl", 0.45},  {"1{}", 0.6},     {"()[]", 0.7},
            {"\"frtj", 0.75}, {"*^J", 0.85},          {"hknsuxz", 0.9}, {"-+=/%~W&", 1.2},
            {"m@", 1.4},      {"AMOQVYw<>_#4CG", 1.1}};
        for (const auto& [chars, advance] : groups)
            for (const char c : chars)
                t[static_cast<unsigned char>(c)] = advance;
        return t;
    }();
    return table;
}

} // namespace

// An all-blank text yields 0, because find_last_not_of returns npos and npos + 1 wraps to 0. A
// multi-byte character counts one height. For example, "1.5" at h 2.5 gives (0.6 + 0.45 + 1.0) ×
// 2.5 = 5.125 mm.
double textLength(const std::string& text, double h)
{
    const std::string_view shown = std::string_view(text).substr(0, text.find_last_not_of(' ') + 1);
    double length = 0;
    for (std::size_t i = 0; i < shown.size();) {
        const std::size_t bytes = cad::geom::textCharBytes(shown, i);
        const auto c = static_cast<unsigned char>(shown[i]);
        length += bytes == 1 && c < 128 ? advances()[c] : 1.0;
        i += bytes;
    }
    return length * h;
}

namespace {

// A point of the sheet in paper mm.
struct Mm {
    double x = 0;
    double y = 0;
};

// A line of the pipe from its upstream to its downstream end, in mm, as
// drawn with y in level units from (x1, y1) to (x2, y2).
struct PipeLine {
    Mm a, b;
    // Level-unit y is turned into mm here. Each consumer divides by 10 again where it returns a y.
    PipeLine(double x1, double y1, double x2, double y2) : a{x1, 10 * y1}, b{x2, 10 * y2}
    {
        if (b.x < a.x)
            std::swap(a, b); // drawn right to left: the label still reads left to right
    }
    // The unit vector along it, left to right.
    [[nodiscard]] Mm along() const
    {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // A zero-length pipe is taken as horizontal, so the label still gets a direction.
        return len > 0 ? Mm{(b.x - a.x) / len, (b.y - a.y) / len} : Mm{1, 0};
    }
    // y at x, the line continued past its ends.
    [[nodiscard]] double yAt(double x) const
    {
        // A vertical line gives a.y at every x.
        return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
    }
};

constexpr double kWalls = 2; // mm of a pipe's length its manholes' walls take

// A label `length` long along `line`, centred on its middle, its baseline
// `offset` mm over the line (under it when negative).
PipeLabel alongLine(const PipeLine& line, double length, double offset)
{
    const Mm u = line.along();
    const Mm n{-u.y, u.x}; // up, square to the line
    const double mx = (line.a.x + line.b.x) / 2, my = (line.a.y + line.b.y) / 2;
    return {mx - u.x * length / 2 + n.x * offset, (my - u.y * length / 2 + n.y * offset) / 10,
            std::atan2(u.y, u.x) * 180 / model::kPi, u.x * length <= line.b.x - line.a.x - kWalls};
}

// Whether a label `length` long and `h` high at `at` stands kLabelClear
// under `ground` along its whole top.
bool underGround(const PipeLabel& at, double length, double h, const PipeLine& ground)
{
    const double a = at.degrees * model::kPi / 180;
    const Mm u{std::cos(a), std::sin(a)};
    const Mm top{at.x - u.y * h, 10 * at.y + u.x * h};
    for (const double along : {0.0, length}) {
        const double x = top.x + u.x * along, y = top.y + u.y * along;
        if (y > ground.yAt(x) - kLabelClear)
            return false;
    }
    return true;
}

} // namespace

// The slope baseline sits kLabelClear + slopeH below the invert, so the label's top clears it.
// With slopeH and diaH both 2.5, the offsets are -3.5 for the slope label, +1 for the diameter
// label, or -7 in the fallback under the slope label.
PipeLabels pipeLabels(const ProfileState& ps, const std::string& slope, double slopeH,
                      const std::string& dia, double diaH)
{
    const PipeLine invert(ps.XFrom, ps.InvUpRel, ps.XTo, ps.InvDownRel);
    const PipeLine crown(ps.XFrom, ps.CrownUpRel, ps.XTo, ps.CrownDownRel);
    const PipeLine ground(ps.XFrom, ps.GroundY, ps.XTo, ps.GrDownRel);
    const double slopeLength = textLength(slope, slopeH);
    const double diaLength = textLength(dia, diaH);
    PipeLabels places;
    places.slope = alongLine(invert, slopeLength, -kLabelClear - slopeH);
    places.dia = alongLine(crown, diaLength, kLabelClear);
    if (!underGround(places.dia, diaLength, diaH, ground))
        places.dia = alongLine(invert, diaLength, -2 * kLabelClear - slopeH - diaH);
    return places;
}

// The screen draws the name whether or not the item is shown. Modes below kScreen draw nothing.
void manholeName(Run& r, double x, const std::string& name)
{
    const ProfileState& ps = r.ps;
    const model::CfgItem& item = r.st.cfg.Cfg[kNameItem];
    if (ps.DrawMode == kScreen)
        txtplot(r, x - 1, ps.BaseY + 16.2 + 4.0 * ps.HeightStep, item.Color, ps.TxtH, 90, "", name,
                ps.DrawMode, manholeLabel(kNameLabels));
    else if (ps.DrawMode > kScreen && isShown(item))
        txtplot(r, x - 1, ps.BaseY + 4.0 * ps.HeightStep, item.Color, ps.TxtH, 90, "", name,
                ps.DrawMode, manholeLabel(kNameLabels));
}

double printedSheet(const Run& r, std::int32_t line)
{
    return r.ps.SheetBase + static_cast<double>(model::row(r.st.tables.Calc, line).Sheet);
}

void connectionLine(Run& r, double x1, double y1, double x2, double y2)
{
    const model::CfgItem& item = r.st.cfg.Cfg[kPipeItem];
    if (isShown(item))
        LINEplot(r, x1, y1, x2, y2, r.ps.DrawMode, item.Color, lineType(item));
}

cad::Entity connectionBlock(Run& r, const std::string& name, double x, double crownY)
{
    cad::Entity block;
    guard(r, [&] {
        // The insertion point is shifted by InsPt, and crownY is scaled by 10 to mm, matching how
        // the sheet's drawing is placed.
        block = r.st.cad.PSpace.InsertBlock({x + r.ps.InsPt.x, 10 * crownY + r.ps.InsPt.y, 0}, name,
                                            1, 10, 1, 0);
    });
    // Called after the guard returns, even when the guard skipped the insertion and block stays
    // null.
    escAfterBlock(r);
    return block;
}

// For example, with BaseY 100, StubInvY 99 and below 0.5, the lift is 100 + 0.3 − 98.5 = 1.8.
// Texts already at least 0.3 over the foot get 0.
double connectionTextLift(const ProfileState& ps, double below)
{
    constexpr double kOverFoot = 0.3; // level units
    return std::max(0.0, ps.BaseY + kOverFoot - (ps.StubInvY - below));
}

void labelBlock(Run& r, const cad::Entity& block,
                const std::vector<std::pair<std::string, std::string>>& values)
{
    struct Label {
        cad::Entity a;
        std::string value;
        double x = 0, y = 0, height = 0, degrees = 0;
    };
    std::vector<Label> labels;
    guard(r, [&] {
        const ProfileState& ps = r.ps;
        // Each attribute's insertion point is turned back into sheet coordinates (InsPt removed, y
        // divided by 10), and its rotation from radians into degrees.
        for (const cad::Entity& a : block.GetAttributes()) {
            const std::string tag = upperTrimmed(a.TagString());
            for (const auto& [name, value] : values)
                if (upperTrimmed(name) == tag) {
                    const cad::Point at = a.InsertionPoint();
                    labels.push_back({a, value, at.x - ps.InsPt.x, (at.y - ps.InsPt.y) / 10,
                                      a.Height(), a.Rotation() * 180 / model::kPi});
                }
        }
    });
    // upright labels of one column, from the lowest up
    constexpr double kUpright = 90, kSameColumn = 0.01; // degrees; mm
    std::vector<Label*> upright;
    for (Label& l : labels)
        if (std::abs(l.degrees - kUpright) < 1e-3)
            upright.push_back(&l);
    // Sorting by x and then y puts each column's labels in order from the bottom. A later label
    // therefore compares with an earlier one that may already have moved, so a push carries up the
    // whole column.
    std::stable_sort(upright.begin(), upright.end(), [](const Label* a, const Label* b) {
        return std::tie(a->x, a->y) < std::tie(b->x, b->y);
    });
    for (std::size_t k = 1; k < upright.size(); ++k) {
        const Label& under = *upright[k - 1];
        Label& l = *upright[k];
        // For example, a label under at y 50 whose value reads 12 mm long puts the next label at y
        // ≥ 50 + (12 + 1) / 10 = 51.3.
        if (std::abs(l.x - under.x) < kSameColumn)
            l.y =
                std::max(l.y, under.y + (textLength(under.value, under.height) + kLabelClear) / 10);
    }
    for (const Label& l : labels)
        waitAttribute(r, l.a, l.value, l.x, l.y, l.height, l.degrees, kLabelText);
}

void connectionLabels(Run& r, const cad::Entity& block, const std::vector<ConnectionText>& texts,
                      const std::vector<std::pair<std::string, std::string>>& others)
{
    const ProfileState& ps = r.ps;
    if (ps.DrawMode != kCadBlocks) {
        for (const ConnectionText& t : texts)
            txtplot(r, t.x, t.y, t.colour, t.height, 0, "", t.text, ps.DrawMode, kLabelText);
        return;
    }
    // Each text goes to at most one attribute. When tags repeat, successive attributes of that tag
    // take successive texts.
    std::vector<bool> taken(texts.size(), false);
    if (!block.isNull())
        guard(r, [&] {
            for (const cad::Entity& a : block.GetAttributes()) {
                const std::string tag = upperTrimmed(a.TagString());
                for (std::size_t k = 0; k < texts.size(); ++k)
                    if (!taken[k] && upperTrimmed(texts[k].tag) == tag) {
                        taken[k] = true;
                        waitAttribute(r, a, texts[k].text, texts[k].x, texts[k].y, texts[k].height,
                                      0, kLabelText);
                    }
            }
        });
    // Leftover texts, or all texts when the block is null, are written as plain entities rather
    // than in DrawMode.
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!taken[k])
            txtplot(r, texts[k].x, texts[k].y, texts[k].colour, texts[k].height, 0, "",
                    texts[k].text, kCadEntities, kLabelText);
    if (!block.isNull())
        labelBlock(r, block, others);
}

std::string entityPackage(const Run& r, std::int32_t ent, const std::string& app)
{
    const auto& table = r.st.tables.Ent;
    // Row 0 and rows past the table give an empty string, as do a null or erased entity.
    if (ent < 1 || static_cast<std::size_t>(ent) >= table.size())
        return {};
    const cad::Entity& e = table[static_cast<std::size_t>(ent)];
    if (e.isNull() || e.erased())
        return {};
    const auto group = e.GetXData(app);
    if (!group || group->size() < 2)
        return {};
    return (*group)[1].text();
}

} // namespace profile
