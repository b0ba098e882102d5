/*
 * Turns key presses in the profile view (prof1) and the swatch (Picture1) into editor actions.
 * Both handlers pass through commonKey, which switches on the key code and on the modifier value
 * in shift, compared with kShift, kCtrl and kAlt. The actions pan by EditStep, step scroll bars,
 * step the diameter, toggle display settings in ProfileState and redraw. The key code is returned,
 * changed in some cases. swatchSheet, called from F9 in the swatch, moves the selection onto the
 * sheet and strip holding a linked line, then redraws and centres on it.
 */
#include "design/context.h"
#include "design/dia_step.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/editor/edit_panel.h"

#include <algorithm>

namespace profile::editor {

namespace {

// The values match the Windows virtual-key codes; the digit and keypad ranges are only used as
// bounds in the default case.
enum Key : int {
    kTab = 9,
    kSpace = 32,
    kPageUp = 33,
    kPageDown = 34,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kDigit0 = 48,
    kDigit9 = 57,
    kB = 66,
    kD = 68,
    kH = 72,
    kI = 73,
    kL = 76,
    kM = 77,
    kR = 82,
    kS = 83,
    kT = 84,
    kPad0 = 96,
    kPad9 = 105,
    kF2 = 113,
    kF3 = 114,
    kF4 = 115,
    kF5 = 116,
    kF6 = 117,
    kF7 = 118,
    kF8 = 119,
    kF9 = 120,
};

} // namespace

// swatch is true only for Picture1. The returned code is 0 after Ctrl+M, and keypad digits come
// back as top-row digits: for example, Pad7 (103) returns 55.
int EditPanel::commonKey(int keyCode, int shift, bool swatch)
{
    model::Tables& t = ed.st.tables;
    ProfileState& ps = ed.ps;
    const std::int32_t line = selectedLine();
    switch (keyCode) {
    case kTab:
        if (shift == 0)
            ed.Command3_Click();
        else if (shift == kShift)
            ed.Command4_Click();
        break;
    case kPageUp:
        if (ed.c.VScroll5 > 0)
            ed.setVScroll5(ed.c.VScroll5 - 1);
        break;
    case kPageDown:
        if (ed.c.VScroll5 < ed.c.VScroll5Max)
            ed.setVScroll5(ed.c.VScroll5 + 1);
        break;
    case kM:
        if (shift == kCtrl) {
            keyCode = 0;
            Command10_Click();
        }
        break;
    case kUp:
        ps.PanY -= ed.m.EditStep;
        redraw();
        break;
    case kDown:
        ps.PanY += ed.m.EditStep;
        redraw();
        break;
    case kRight:
        ps.PanX -= ed.m.EditStep;
        redraw();
        if (shift == kCtrl) {
            // After the step pan, Ctrl+Right shifts the view back by the selected line's length in
            // screen units before Command5 runs.
            ps.PanX += model::row(t.Lines, line).Length / ps.HScale;
            ed.Command5_Click();
        }
        break;
    case kLeft:
        ps.PanX += ed.m.EditStep;
        redraw();
        // Ctrl+Left only moves on when the selection spans more than one link.
        if (shift == kCtrl && ps.SelHigh != ps.SelLow) {
            ps.PanX -= model::row(t.Lines, line).Length / ps.HScale;
            ed.Command6_Click();
        }
        break;
    case kSpace: ed.Command7_Click(); break;
    case kF2:
        // Alt+F2 redesigns after the step and the swatch's Shift+F2 does not. Every other F2
        // combination steps larger.
        if (shift == kAlt || (swatch && shift == kShift)) {
            // The swatch's Shift+F2 steps the diameter down without re-design.
            design::DiaStep(design::contextOf(ed.st), design::DiaKey::Smaller, line);
            if (shift == kAlt)
                redesign(line, 3);
            redraw();
        } else {
            diaKeyLarger(line);
        }
        break;
    case kF3:
        if (shift == kShift)
            setVScroll3(c.VScroll3 - 1);
        else
            setVScroll1(c.VScroll1 - 1);
        break;
    case kF4:
        if (shift == kShift)
            setVScroll3(c.VScroll3 + 1);
        else
            setVScroll1(c.VScroll1 + 1);
        break;
    case kF5: ed.Command1_Click(); break;
    case kF6:
        if (shift == kShift)
            setVScroll4(c.VScroll4 - 1);
        else
            setVScroll2(c.VScroll2 - 1);
        break;
    case kF7:
        if (shift == kShift)
            setVScroll4(c.VScroll4 + 1);
        else
            setVScroll2(c.VScroll2 + 1);
        break;
    case kF8:
        if (!swatch)
            Command18_Click();
        break;
    case kF9: {
        // The link at SelLow gives an Order, which is used again as a link index; that second
        // link's joins choose the target.
        const model::LineLink& e = model::row(t.Links, model::row(t.Links, ps.SelLow).Order);
        if (swatch) {
            const std::int32_t target = shift == kShift ? e.Join3 : e.Join2;
            if (target > 0)
                swatchSheet(target);
        } else if (shift == kAlt) {
            // Without a Join3, Up is used, and a negative Up becomes sheet search 0.
            ed.findsheet(e.Join3 > 0 ? e.Join3 : std::max(e.Up, 0));
        } else if (shift == 0) {
            ed.findsheet(e.Join2 > 0 ? e.Join2 : std::max(e.Down, 0));
        }
        break;
    }
    case kH:
        if (shift == kAlt) {
            // Cycles 0,1,2,3,4 and then back to 0.
            ps.HeightStep =
                ps.HeightStep < 4 ? static_cast<std::int16_t>(ps.HeightStep + 1) : std::int16_t{0};
            redraw();
        }
        break;
    case kI:
        if (shift == kAlt) {
            // Any value other than 1, including 0, becomes 1.
            ps.HydInfo = ps.HydInfo == 1 ? std::int16_t{0} : std::int16_t{1};
            redraw();
        }
        break;
    case kL:
        // An empty ShowPathNo counts as 0, so the first press turns it on. L acts whatever
        // modifier is held.
        ps.ShowPathNo = ps.ShowPathNo.value_or(0) == 0 ? 1.0 : 0.0;
        redraw();
        break;
    case kR:
        if (shift == kAlt)
            ps.ShowRefs = !ps.ShowRefs;
        // R redraws even when Alt is not held.
        redraw();
        break;
    case kB:
        if (shift == kAlt) {
            const std::int32_t p = model::row(t.Links, line).PathNo;
            // Path row 0 and path numbers past the table are skipped.
            if (p >= 1 && p < static_cast<std::int32_t>(t.Path.size())) {
                double& base = t.Path[static_cast<std::size_t>(p)][6];
                const double top = swatch ? 7 : 4.0 * ps.HeightStep + 12;
                // Column 6 counts up to a top and then wraps. For example, with HeightStep 2 the
                // top is 20, and 20 wraps to -2; in the swatch 7 wraps to -1.
                base = base < top ? base + 1 : (swatch ? -1 : -2);
            }
            redraw();
        }
        break;
    case kS: Command11_Click(); break;
    case kD: Command12_Click(); break;
    case kT:
        if (shift == kAlt) {
            // An empty ProfType or any value other than 2 becomes 2.
            ps.ProfType = ps.ProfType.value_or(0) == 2 ? 1.0 : 2.0;
            ps.HeightStep = 0;
            redraw();
            ed.keepRowLabels();
        }
        break;
    default:
        if (keyCode >= kPad0 && keyCode <= kPad9)
            keyCode -= 48;
        if (keyCode >= kDigit0 && keyCode <= kDigit9) {
            const int digit = keyCode - kDigit0;
            // Key 0 sets a step of 10 rather than 0.
            ed.m.EditStep = static_cast<std::int16_t>(digit == 0 ? 10 : digit);
            ed.c.Label8 = std::to_string(ed.m.EditStep);
        }
        break;
    }
    return keyCode;
}

int EditPanel::prof1_KeyDown(int keyCode, int shift) { return commonKey(keyCode, shift, false); }

int EditPanel::Picture1_KeyDown(int keyCode, int shift) { return commonKey(keyCode, shift, true); }

void EditPanel::swatchSheet(std::int32_t target)
{
    model::Tables& t = ed.st.tables;
    const int sheet = model::toInt(model::row(t.Calc, target).Sheet);
    if (sheet < 0 || sheet >= static_cast<int>(t.Sheets.size()))
        return;
    const model::SheetRec& s = t.Sheets[static_cast<std::size_t>(sheet)];
    // The strips as the sheet table holds them (a one-strip sheet in its
    // second slot); only the strip holding the target is searched, down to
    // its low end.
    const auto holds = [&](std::int32_t lo, std::int32_t hi) {
        // A strip whose start is 0 or below is treated as empty.
        for (std::int32_t k = std::max(lo, 1); lo > 0 && k <= hi; ++k)
            if (model::row(t.Links, k).Order == target)
                return true;
        return false;
    };
    const bool upper = holds(s.Start1, s.End1);
    // If the target appears in both strips, the upper one wins.
    if (!upper && !holds(s.Start2, s.End2))
        return;
    const std::int32_t lo = upper ? s.Start1 : s.Start2;
    const std::int32_t hi = upper ? s.End1 : s.End2;
    const model::FixedText<20>& from = model::row(t.Lines, target).From;
    std::int32_t found = 0;
    for (std::int32_t k = hi; k >= lo && k >= 1; --k)
        if (model::row(t.Lines, model::row(t.Links, k).Order).From == from && k != ed.ps.SelLow) {
            found = k;
            break;
        }
    if (found == 0)
        return;
    ed.m.SheetIdx = sheet;
    ed.m.CurSheetNo = s.SheetNo;
    ed.ps.Start1 = s.Start1;
    ed.ps.End1 = s.End1;
    ed.ps.Start2 = s.Start2;
    ed.ps.End2 = s.End2;
    ed.ps.SelStrip = upper ? 1 : 2;
    // For example, with HeightStep 1 the baseline is 66.2 for the upper strip and 22 for the
    // lower.
    ed.m.BaseY = upper ? 58.2F + 8.0F * ed.ps.HeightStep : 18.0F + 4.0F * ed.ps.HeightStep;
    ed.m.PosCursor = found;
    ed.ps.SelHigh = found;
    ed.ps.SelLow = found;
    // The stations of the sheet's strips are laid out before the view
    // centres on the pipe.
    ed.ps.DrawMode = 0;
    ed.RedrawProfile();
    ed.ps.DrawMode = kScreen;
    // Runs the same action as the Space key.
    ed.Command7_Click();
}

} // namespace profile::editor
