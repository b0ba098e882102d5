#include "profile/draw/branches.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "profile/draw/dxf_records.h"
#include "profile/draw/items.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace profile {

namespace {

constexpr std::size_t kViewColoursItem = 0; // VSpace2: colour of the outer connection lines
constexpr std::size_t kBranchItem = 22; // colour of the network connection lines and their texts
constexpr double kRise = 2.2;           // w of a connection line rising above the band
constexpr int kPathLabelColour = 60;
constexpr int kPathLabelCopyColour = 3;
constexpr double kBlockScale = 10;

constexpr double kLabelBelow = 1.2; // the path label's foot under the connection line's texts
constexpr double kBandClear = 0.3;  // y between the upright texts and the band's foot or top

// An upright text of a connection line: its text and the x of its foot.
struct Upright {
    std::string text;
    double x = 0;
};

// The top of the manhole name that the labelled profile writes upright from
// the band's foot just left of node xN in the file and drawing targets, when
// one of `texts` (height h) would stand across it; else the band's foot.
double nameTop(const Run& r, double xN, const std::string& name, const std::vector<Upright>& texts,
               double h)
{
    const ProfileState& ps = r.ps;
    const double foot = ps.BaseY + 4.0 * ps.HeightStep;
    if (ps.ProfType != 1.0 || ps.DrawMode <= kScreen || !isShown(r.st.cfg.Cfg[kNameItem]))
        return ps.BaseY;
    const double right = xN - 1, left = right - ps.TxtH;
    const bool across = std::any_of(texts.begin(), texts.end(), [&](const Upright& t) {
        return t.x - h < right && t.x > left;
    });
    return across ? foot + textLength(name, ps.TxtH) / 10 : ps.BaseY;
}

// The foot of the upright texts of a connection line into node xN, `foot`
// as the line ends, moved into the band so that the longest text (and the
// path label under them) stands inside it: clear of the data table under
// the band, of the name of the node's manhole standing in the band and of
// the sheet above it.
double uprightFoot(const Run& r, double foot, double xN, const std::string& name,
                   const std::vector<Upright>& texts, double h)
{
    const ProfileState& ps = r.ps;
    double length = 0;
    for (const Upright& t : texts)
        length = std::max(length, textLength(t.text, h));
    const double low =
        nameTop(r, xN, name, texts, h) + kBandClear + (ps.ShowPathNo == 1.0 ? kLabelBelow : 0);
    const double high = ps.BaseY + 16 + 4.0 * ps.HeightStep - kBandClear - length / 10;
    return std::clamp(foot, low, std::max(low, high));
}

// The text offset of the connection line ends: none for the long sheets.
double textOffset(const Run& r)
{
    const std::int32_t opt = r.st.run.SheetOpt;
    return opt == 1 || opt == 3 ? 0 : 1.2;
}

std::string rightTrimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// "FROM " + the upstream manhole + the diameter sign + Dia + "-" + the slope
// per mille with its blank.
std::string fromText(const Run& r, const model::SewerLine& b)
{
    const std::string sign = r.ps.DrawMode > kScreen ? " %%C" : " ";
    return "FROM " + rightTrimmed(b.From.str()) + sign + bareNumber(b.Dia) + "-"
           + model::printNum(slopePerMille(b));
}

// "L" + the path number upright beside the connection line; in the block target once
// more as a plain drawing text.
void pathLabel(Run& r, std::int32_t pathOf, double x, double copyX, double y)
{
    const ProfileState& ps = r.ps;
    if (ps.ShowPathNo != 1.0)
        return;
    const std::string text = "L" + bareNumber(model::row(r.st.tables.Links, pathOf).PathNo);
    txtplot(r, x, y, kPathLabelColour, ps.TxtH + 0.1, 90, "", text, ps.DrawMode, kLabelText);
    if (ps.DrawMode == kCadBlocks)
        txtplot(r, copyX, y, kPathLabelCopyColour, ps.TxtH + 0.1, 90, "", text, kCadEntities,
                kLabelText);
}

// One step of fromsub: its failure is shown and the next step follows.
void shown(Run& r, const std::function<void()>& op)
{
    try {
        op();
    } catch (const cad::Error& e) {
        r.out.box(e.description());
    } catch (const std::logic_error& e) {
        r.out.box(e.what());
    }
}

// The attribute texts of the "FROM" block of line b.
std::string fromAttribute(const Run& r, const std::string& tag, std::int32_t line,
                          const model::SewerLine& b)
{
    if (tag == "MH")
        return "From " + b.From.str();
    if (tag == "DIAS")
        return "%%C" + bareNumber(b.Dia) + "-" + model::FormatNum(b.Slope * 1000.0, 1) + " o/oo";
    if (tag == "INV")
        return "I.E." + model::FormatNum(b.InvDown, 2);
    if (tag == "LATRAL")
        return b.Latral.trimmed();
    if (tag == "PACK")
        return bareNumber(b.Package);
    if (tag == "DWG")
        return "(DWG#" + model::printNum(printedSheet(r, line)) + ")";
    return {};
}

void fromBlock(Run& r, const BranchCall& call, double xEnd, double e, const model::SewerLine& b)
{
    ProfileState& ps = r.ps;
    const double colour = r.st.cfg.Cfg[kBranchItem].Color;
    cad::Entity block;
    shown(r, [&] {
        block = r.st.cad.PSpace.InsertBlock(
            {ps.InsPt.x + xEnd, ps.InsPt.y + 10 * (call.invY + e - 1), 0}, "FROM", kBlockScale,
            kBlockScale, kBlockScale, 0);
    });
    shown(r,
          [&] { r.st.cad.doc->Layers().Add(colourLayer(colour)).setColor(model::toInt(colour)); });
    if (r.progress.poll()) {
        r.progress.clear();
        return;
    }
    if (block.isNull())
        return;
    ps.SheetRef = fromAttribute(r, "DWG", call.line, b);
    std::vector<std::pair<std::string, std::string>> values;
    for (const char* tag : {"MH", "DIAS", "INV", "LATRAL", "PACK", "DWG"})
        values.emplace_back(tag, fromAttribute(r, tag, call.line, b));
    shown(r, [&] { labelBlock(r, block, values); });
}

} // namespace

void fromsub(Run& r, const BranchCall& call)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const double o = textOffset(r);
    if (model::row(t.Links, cur).Down == 0)
        return;
    const model::SewerLine& b = model::row(t.Lines, call.line);
    const model::SewerLine& c = model::row(t.Lines, cur);
    const double colour = r.st.cfg.Cfg[kBranchItem].Color;
    const double s = call.side;
    const double xEnd = call.x + 10 * s;
    const double y10 = ps.BaseY + 10.0;
    const double h = ps.TxtH - 0.05;
    const std::string from = fromText(r, b);
    const std::string invert =
        "I.E. " + model::FormatNum(b.InvDown, 2)
        + (ps.ShowRefs ? "(DWG#" + model::printNum(printedSheet(r, call.line)) + ")" : "");
    const std::vector<Upright> texts{{from, xEnd - 3}, {invert, xEnd + 4}};
    const bool rising = y10 - call.invY > 4;
    double w = kRise;
    double e = 0;
    if (rising) {
        e = y10 - call.invY < 15 ? y10 - call.invY + 5 : 15;
        shown(r, [&] {
            LINEplot(r, call.x, call.invY, xEnd, call.invY + 2, ps.DrawMode, colour, "");
            LINEplot(r, xEnd, call.invY + 2, xEnd, call.invY + e + o, ps.DrawMode, colour, "");
        });
    } else {
        w = static_cast<double>(b.InvDown) - c.InvDown - c.Dia / 1000.0 - o;
        e = w + 5;
        if (call.invY - w > y10 - 15) {
            w = y10 - 10.5 - call.invY;
            e = w + 5;
        }
    }
    const double foot = uprightFoot(r, call.invY + w, call.x, c.To.trimmed(), texts, h);
    if (!rising) {
        // The falling line ends where its texts begin, inside the band.
        w = foot - call.invY;
        shown(r, [&] {
            LINEplot(r, call.x, call.invY, xEnd, call.invY - 2, ps.DrawMode, colour, "");
            LINEplot(r, xEnd, call.invY - 2, xEnd, call.invY + w, ps.DrawMode, colour, "");
        });
    }
    ps.BranchWork = w;
    const double labelX = rising ? xEnd + 3 : xEnd + 1;
    shown(r, [&] { pathLabel(r, call.line, labelX, labelX, foot - kLabelBelow); });
    for (const Upright& t : texts)
        shown(r,
              [&] { txtplot(r, t.x, foot, colour, h, 90, "", t.text, ps.DrawMode, kLabelText); });
    if (ps.DrawMode == kCadBlocks)
        fromBlock(r, call, xEnd, e, b);
}

void from8sub(Run& r, const BranchCall& call)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto cur = static_cast<std::int32_t>(ps.CurLine);
    const double o = textOffset(r);
    const model::SewerLine& b = model::row(t.OuterLines, call.line);
    const model::SewerLine& c = model::row(t.Lines, cur);
    // A colour index is whole: the item's field is taken to the nearest one
    // (its default 0.2 gives 0), so that no file gets a fractional colour.
    const double connectionColour = model::roundHalfEven(r.st.cfg.Cfg[kViewColoursItem].VSpace2);
    const double colour = r.st.cfg.Cfg[kBranchItem].Color;
    const double s = call.side;
    const double xEnd = call.x + 10 * s;
    const double y10 = ps.BaseY + 10.0;
    const double h = ps.TxtH - 0.05;
    const std::string from = fromText(r, b);
    ps.SheetRef = "  Pack " + entityPackage(r, cur, "PACKAGE");
    const std::string invert =
        "I.E. " + model::FormatNum(b.InvDown, 2) + (ps.ShowRefs ? ps.SheetRef : "");
    const std::vector<Upright> texts{{from, xEnd - 1}, {invert, call.x + s + 0.4}};
    // the name at this node is the From of the pipe, written by the pipe above
    const std::string name = c.From.trimmed();
    const bool rising = y10 + call.invY > 90;
    // Seven under the line's invert reaches into the data table: a falling
    // line ends where its texts begin, inside the band.
    const double fall = -7 - (static_cast<double>(b.InvDown) - c.InvDown) - c.Dia / 1000.0 - o;
    const double foot = uprightFoot(r, call.invY + (rising ? kRise : fall), call.x, name, texts, h);
    const double w = rising ? kRise : foot - call.invY;
    if (rising) {
        LINEplot(r, call.x, call.invY, xEnd, call.invY + 2, ps.DrawMode, connectionColour, "");
        LINEplot(r, call.x + s, call.invY + 2, xEnd, call.invY + 7 + o, ps.DrawMode,
                 connectionColour, "");
    } else {
        LINEplot(r, call.x, call.invY, xEnd, call.invY - 2, ps.DrawMode, connectionColour, "");
        LINEplot(r, xEnd, call.invY - 2, xEnd, call.invY + w, ps.DrawMode, connectionColour, "");
    }
    ps.BranchWork = w;
    if (rising)
        pathLabel(r, call.line, call.x + s + 3, xEnd + 3, foot - kLabelBelow);
    else
        pathLabel(r, call.line, xEnd + 1, xEnd + 1, foot - kLabelBelow);
    for (const Upright& t : texts)
        txtplot(r, t.x, foot, colour, h, 90, "", t.text, ps.DrawMode, kLabelText);
}

} // namespace profile
