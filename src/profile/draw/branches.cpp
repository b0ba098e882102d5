#include "profile/draw/branches.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "profile/draw/dxf_records.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/primitives.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace profile {

namespace {

constexpr std::size_t kViewColoursItem = 0; // VSpace2: colour of the outer connection lines
constexpr std::size_t kBranchItem = 22; // colour of the network connection lines and their texts
constexpr double kRise = 2.2;           // w of a connection line rising above the band
constexpr int kPathLabelColour = 60;
constexpr int kPathLabelCopyColour = 3;
constexpr double kBlockScale = 10;
constexpr double kNodeTextHeight = 2.5;
constexpr double kNodeTextShift = 0.075; // mm left of the node

// The text offset of the connection line ends: none for the long sheets.
double textOffset(const Run& r)
{
    const std::int32_t opt = r.st.run.SheetOpt;
    return opt == 1 || opt == 3 ? 0 : 1.2;
}

std::string rightTrimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

std::string upperTrimmed(const std::string& s)
{
    std::string t = model::trimBlanks(s);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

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
    txtplot(r, x, y, kPathLabelColour, ps.TxtH + 0.1, 90, "", text, ps.DrawMode);
    if (ps.DrawMode == kCadBlocks)
        txtplot(r, copyX, y, kPathLabelCopyColour, ps.TxtH + 0.1, 90, "", text, kCadEntities);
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
    shown(r, [&] {
        cad::Entity t = r.st.cad.PSpace.AddText(
            "0", {ps.InsPt.x + call.x - kNodeTextShift, ps.InsPt.y + 10 * call.invY, 0},
            kNodeTextHeight);
        t.setLayer(colourLayer(colour));
        t.setColor(cad::kColorByLayer);
    });
    if (r.progress.poll()) {
        r.progress.clear();
        return;
    }
    if (block.isNull())
        return;
    shown(r, [&] {
        for (cad::Entity a : block.GetAttributes()) {
            const std::string tag = upperTrimmed(a.TagString());
            if (tag == "MH" || tag == "DIAS" || tag == "INV" || tag == "LATRAL" || tag == "PACK")
                a.setTextString(fromAttribute(r, tag, call.line, b));
            ps.SheetRef = fromAttribute(r, "DWG", call.line, b);
            if (tag == "DWG")
                a.setTextString(ps.SheetRef);
        }
    });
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
    shown(r, [&] {
        txtplot(r, call.x - 1, call.invY, ps.TxtColor, ps.TxtH, 0, "", "0", ps.DrawMode);
    });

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
        shown(r, [&] {
            LINEplot(r, call.x, call.invY, xEnd, call.invY - 2, ps.DrawMode, colour, "");
            LINEplot(r, xEnd, call.invY - 2, xEnd, call.invY + w, ps.DrawMode, colour, "");
        });
    }
    ps.BranchWork = w;
    const double labelX = rising ? xEnd + 3 : xEnd + 1;
    shown(r, [&] { pathLabel(r, call.line, labelX, labelX, call.invY + w - 1.2); });
    shown(r, [&] {
        txtplot(r, xEnd - 3, call.invY + w, colour, ps.TxtH - 0.05, 90, "", fromText(r, b),
                ps.DrawMode);
    });
    shown(r, [&] {
        const std::string ref =
            ps.ShowRefs ? "(DWG#" + model::printNum(printedSheet(r, call.line)) + ")" : "";
        txtplot(r, xEnd + 4, call.invY + w, colour, ps.TxtH - 0.05, 90, "",
                "I.E. " + model::FormatNum(b.InvDown, 2) + ref, ps.DrawMode);
    });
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
    txtplot(r, call.x - 1, call.invY, ps.TxtColor, ps.TxtH - 0.1, 0, "", "0", ps.DrawMode);

    const bool rising = y10 + call.invY > 90;
    double w = kRise;
    if (rising) {
        LINEplot(r, call.x, call.invY, xEnd, call.invY + 2, ps.DrawMode, connectionColour, "");
        LINEplot(r, call.x + s, call.invY + 2, xEnd, call.invY + 7 + o, ps.DrawMode, connectionColour,
                 "");
    } else {
        w = -7 - (static_cast<double>(b.InvDown) - c.InvDown) - c.Dia / 1000.0 - o;
        LINEplot(r, call.x, call.invY, xEnd, call.invY - 2, ps.DrawMode, connectionColour, "");
        LINEplot(r, xEnd, call.invY - 2, xEnd, call.invY + w, ps.DrawMode, connectionColour, "");
    }
    ps.BranchWork = w;
    if (rising)
        pathLabel(r, call.line, call.x + s + 3, xEnd + 3, call.invY + w - 1.2);
    else
        pathLabel(r, call.line, xEnd + 1, xEnd + 1, call.invY + w - 1.2);
    txtplot(r, xEnd - 1, call.invY + w, colour, ps.TxtH - 0.05, 90, "", fromText(r, b),
            ps.DrawMode);
    ps.SheetRef = "  Pack " + entityPackage(r, cur, "PACKAGE");
    txtplot(r, call.x + s + 0.4, call.invY + w, colour, ps.TxtH - 0.05, 90, "",
            "I.E. " + model::FormatNum(b.InvDown, 2) + (ps.ShowRefs ? ps.SheetRef : ""),
            ps.DrawMode);
}

} // namespace profile
