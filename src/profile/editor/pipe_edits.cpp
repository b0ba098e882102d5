/*
 * The profile window's edit panel: handlers that change the selected pipe's status flags, slope,
 * diameter or strategy in the line tables, then ask the held Redesign for a path design from that
 * pipe downstream and redraw the sheet. The selected pipe is the line that the Links row at
 * ps.SelHigh orders to. The constructor hooks showSelected into the editor's redraw callback, so
 * the slope and cover boxes follow the selection, and the destructor removes that hook. Most edits
 * end with redraw(), which gives the sheet list back and grows the per-overlay slope values.
 */
#include "design/context.h"
#include "design/dia_step.h"
#include "design/min_slope.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/editor/edit_panel.h"
#include "profile/editor/status_flags.h"

#include <utility>

namespace profile::editor {

EditPanel::EditPanel(ProfileEditor& editor, std::unique_ptr<Redesign> redesign)
    : ed(editor), m_redesign(std::move(redesign))
{
    ed.draw.vScroll1 = c.VScroll1;
    ed.draw.vScroll2 = c.VScroll2;
    // Every redraw of the editor refreshes the slope and cover boxes; the hook captures this
    // panel, so the destructor clears it.
    ed.redrawn = [this] { showSelected(); };
}

EditPanel::~EditPanel() { ed.redrawn = nullptr; }

// Text2 and Text3 are rewritten only when the selected line, its slope or its minimum cover
// differs from the last values shown, so text typed into the boxes stays while those values stay
// the same.
void EditPanel::showSelected()
{
    const std::int32_t p = selectedLine();
    // A selection whose order is not a valid line leaves the boxes as they are.
    if (!model::isLine(ed.st.tables, p))
        return;
    const model::SewerLine& l = model::row(ed.st.tables.Lines, p);
    const Shown now{p, l.Slope, l.CoverMin};
    if (now == m_shown)
        return;
    m_shown = now;
    c.Text2 = slopeText(l.Slope);
    c.Text3 = model::singleText(l.CoverMin);
}

std::int32_t EditPanel::selectedLine() const
{
    // The Order of the Links row at SelHigh, the highest selected position, gives the line number
    // the editing handlers act on.
    return model::row(ed.st.tables.Links, ed.ps.SelHigh).Order;
}

// The number leading overlay k's tag names its line; k outside 0..overlayCount()-1 gives 0.
std::int32_t EditPanel::overlayLine(Overlay kind, std::int32_t k) const
{
    if (k < 0 || k >= ed.draw.overlayCount())
        return 0;
    return model::toInt(model::leadingNumber(ed.draw.overlay(kind, k).tag));
}

void EditPanel::redesign(std::int32_t line, std::int32_t code)
{
    // Invalid line numbers ask for no design.
    if (model::isLine(ed.st.tables, line))
        m_redesign->solvepath(line, code);
}

void EditPanel::redraw()
{
    // A cover drag showed the handle's ground level in place of the sheet
    // list; the redraw that ends it gives the sheet list back.
    c.Text19Visible = false;
    c.Combo1Visible = true;
    ed.RedrawProfile();
    // VSlope gets one entry per overlay, new entries set to 250; it is never shrunk here.
    if (c.VSlope.size() < static_cast<std::size_t>(ed.draw.overlayCount()))
        c.VSlope.resize(static_cast<std::size_t>(ed.draw.overlayCount()), 250);
}

std::string EditPanel::slopeText(float s)
{
    return shortText(model::roundHalfEven(static_cast<double>(s) * 10000) / 10);
}

void EditPanel::Command11_Click()
{
    // Toggles the 'S' flag only; no design is run.
    const std::int32_t p = selectedLine();
    (void)toggleFlag(model::row(ed.st.tables.Lines, p).Status, 'S');
    redraw();
}

void EditPanel::Command12_Click()
{
    const std::int32_t p = selectedLine();
    // The design with code 3 runs only when toggleFlag reports true.
    if (toggleFlag(model::row(ed.st.tables.Lines, p).Status, 'D'))
        redesign(p, 3);
    redraw();
}

void EditPanel::Command13_Click()
{
    // Toggles 'L' and re-designs with code 0 whichever way the flag went.
    const std::int32_t p = selectedLine();
    (void)toggleFlag(model::row(ed.st.tables.Lines, p).Status, 'L');
    redesign(p, 0);
    redraw();
}

void EditPanel::Command43_Click()
{
    // Toggles 'P' and redraws without a design.
    const std::int32_t p = selectedLine();
    (void)toggleFlag(model::row(ed.st.tables.Lines, p).Status, 'P');
    redraw();
}

void EditPanel::Command23_Click() {}

void EditPanel::Command22_Click()
{
    model::Tables& t = ed.st.tables;
    const std::int32_t p = selectedLine();
    model::SewerLine& l = model::row(t.Lines, p);
    // Clearing 'E' restores the slope saved in Slope2, except with SysType 3, where the current
    // slope stays.
    if (hasFlag(l.Status, 'E')) {
        if (ed.st.settings.SysType != 3)
            l.Slope = l.Slope2;
        (void)removeFlag(l.Status, 'E');
    } else {
        // Setting 'E' saves the current slope in Slope2, or takes the upstream line's slope when
        // that line carries 'E' too.
        addFlag(l.Status, 'E');
        l.Slope2 = l.Slope;
        const std::int32_t u = model::row(t.Links, p).Up;
        if (u > 0 && hasFlag(model::row(t.Lines, u).Status, 'E'))
            l.Slope2 = model::row(t.Lines, u).Slope;
    }
    redesign(p, 0);
    redraw();
}

void EditPanel::Command10_Click()
{
    model::Tables& t = ed.st.tables;
    m_meanSumSL = 0;
    m_meanSumL = 0;
    // Sums length times slope and length over the selected positions SelHigh down to SelLow; e.g.
    // 30 m at 0.004 and 10 m at 0.008 give 0.2 / 40 = 0.005, rounded to four decimals and set on
    // every selected line.
    for (std::int32_t k = ed.ps.SelHigh; k >= ed.ps.SelLow; --k) {
        const model::SewerLine& q = model::row(t.Lines, model::row(t.Links, k).Order);
        m_meanSumSL += q.Length * q.Slope;
        m_meanSumL += q.Length;
    }
    // Pipes without length give no mean: their slopes stay.
    if (m_meanSumL != 0) {
        m_meanSlope =
            model::roundHalfEven(static_cast<double>(m_meanSumSL) / m_meanSumL * 10000) / 10000;
        for (std::int32_t k = ed.ps.SelHigh; k >= ed.ps.SelLow; --k)
            model::row(t.Lines, model::row(t.Links, k).Order).Slope =
                static_cast<float>(m_meanSlope);
    }
    // The design runs from the selected line even when no mean was set.
    redesign(selectedLine(), 3);
    redraw();
}

void EditPanel::Command25_Click()
{
    model::Tables& t = ed.st.tables;
    const std::int32_t p = selectedLine();
    model::SewerLine& l = model::row(t.Lines, p);
    const std::int32_t u = model::row(t.Links, p).Up;
    // d becomes the largest rounded diameter among the upstream line and its Join2 and Join3
    // lines; without an upstream line it stays 0.
    double d = 0;
    if (u > 0) {
        d = model::roundHalfEven(model::row(t.Lines, u).Dia);
        for (const std::int32_t s : {model::row(t.Links, u).Join2, model::row(t.Links, u).Join3})
            if (s > 0 && model::row(t.Lines, s).Dia > d)
                d = model::roundHalfEven(model::row(t.Lines, s).Dia);
    }
    // A pipe already as small as its largest upstream feeder cannot be reduced: only the message
    // is shown.
    if (static_cast<double>(l.Dia) == d) {
        ed.st.dialogs->message(kCannotReduce);
        return;
    }
    const design::SlopeFit fit = design::MinSlopeFit(design::contextOf(ed.st), p);
    l.Dia = static_cast<float>(fit.dia);
    // The fitted minimum slope is enforced with 0.001 to spare: slope 0.002 with a fit of 0.003
    // becomes 0.004; a steeper slope is kept.
    if (fit.slope && l.Slope < *fit.slope)
        l.Slope = static_cast<float>(*fit.slope + 0.001);
    redesign(p, 0);
    redraw();
}

void EditPanel::Command26_Click()
{
    const std::int32_t p = selectedLine();
    redesign(p, 6);
    // After the code 6 design, a line carrying 'S' gets the kSdfLine message.
    if (model::row(ed.st.tables.Lines, p).Status.str().find('S') != std::string::npos)
        ed.st.dialogs->message(kSdfLine);
    redraw();
}

void EditPanel::Slider1_MouseUp(int position)
{
    const std::int32_t p = selectedLine();
    // The slider position is stored as the line's DiaSel and re-designed with code 5.
    model::row(ed.st.tables.Lines, p).DiaSel = position;
    redesign(p, 5);
    redraw();
}

void EditPanel::Picdia_MouseDown(std::int32_t k)
{
    const model::Tables& t = ed.st.tables;
    const OverlayElement marker = ed.draw.overlay(Overlay::Picdia, k);
    ed.draw.setCombo5Visible(true);
    c.combo5Left = marker.left;
    // The diameter list opens 8 units below marker k's top, listing DiaTab entries 1..nDia; the
    // entry whose text equals the line's diameter text is selected, the last one when several
    // match.
    c.combo5Top = marker.top + 8;
    c.Combo5 = {};
    for (std::int32_t i = 1; i <= t.nDia; ++i)
        c.Combo5.items.push_back(shortText(t.DiaTab[static_cast<std::size_t>(i)].Dia));
    const std::string own = shortText(model::row(t.Lines, overlayLine(Overlay::Picdia, k)).Dia);
    for (std::size_t i = 0; i < c.Combo5.items.size(); ++i)
        if (c.Combo5.items[i] == own)
            c.Combo5.ListIndex = static_cast<int>(i);
    // The "Picd" tag with k tells Combo5_Click which marker the list belongs to.
    c.Combo5Tag = "Picd" + std::to_string(k);
}

void EditPanel::Combo5_Click(int i)
{
    // Only lists opened from a diameter marker are handled here.
    if (c.Combo5Tag.rfind("Picd", 0) != 0)
        return;
    const std::string k = c.Combo5Tag.substr(4);
    const std::int32_t r = overlayLine(Overlay::Picdia, model::toInt(model::leadingNumber(k)));
    if (!model::isLine(ed.st.tables, r))
        return;
    model::SewerLine& l = model::row(ed.st.tables.Lines, r);
    c.Combo5.ListIndex = i;
    const std::string text = c.Combo5.text();
    // An empty choice keeps the diameter; otherwise the text's leading number becomes Dia, and the
    // line gets 'D' before the code 3 design.
    if (!text.empty())
        l.Dia = static_cast<float>(model::leadingNumber(text));
    ed.draw.setCombo5Visible(false);
    c.Text19Tag = "Picd" + k;
    if (l.Status.str().find('D') == std::string::npos)
        addFlag(l.Status, 'D');
    redesign(r, 3);
    redraw();
}

void EditPanel::diaKeyLarger(std::int32_t line)
{
    // DiaStep sets the next larger diameter; the line then gets 'D' if it lacks it, and is
    // re-designed with code 3.
    design::DiaStep(design::contextOf(ed.st), design::DiaKey::Larger, line);
    model::SewerLine& l = model::row(ed.st.tables.Lines, line);
    if (l.Status.str().find('D') == std::string::npos)
        addFlag(l.Status, 'D');
    redesign(line, 3);
    redraw();
}

} // namespace profile::editor
