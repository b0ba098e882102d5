/*
 * Writes the hydraulic notes of the pipe being drawn, using one NoteText that carries the note
 * item's colour and rotation for every note. hydraulicNotes sets the note column x first, then
 * draws the depth notes, then length and minimum cover. Flow notes come last, and only for the
 * selection's top pipe or while the item is shown. flowNotes also stores the h/D ratio in
 * ProfileState.
 */
#include "profile/draw/notes.h"

#include "design/capacity.h"
#include "design/self_clean.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/items.h"
#include "profile/draw/primitives.h"

namespace profile {

namespace {

constexpr double kColumnOffset = 5; // mm from the upstream manhole to the note column

struct NoteText {
    Run& r;
    double colour = 0;
    double rotation = 0;

    void operator()(double x, double y, double height, const std::string& text,
                    std::int16_t mode) const
    {
        txtplot(r, x, y, colour, height, rotation, "", text, mode, kLabelText);
    }
};

// Each depth is the first level less the second, to two decimals. For example, GrUp 12.50 and
// InvUp 10.20 give "2.30". The downstream manhole's depths are written only by the last pipe of
// its path; elsewhere they come from the next pipe's upstream notes.
void depthNotes(Run& r, const NoteText& note)
{
    const ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto c = static_cast<std::int32_t>(ps.CurLine);
    const model::LineLink& links = model::row(t.Links, c);
    const model::SewerLine& pipe = model::row(t.Lines, c);
    // The notes stand 0.1 above the foot of the band, BaseY - 4 HeightStep.
    const double y = ps.BaseY - 4.0 * ps.HeightStep + 0.1;
    const double h = ps.TxtH - 0.05;
    auto depth = [](double a, double b) { return model::FormatNum(a - b, 2); };
    note(ps.XFrom + 3, y, h, depth(pipe.GrUp, pipe.InvUp), ps.DrawMode);
    if (links.Up > 0) {
        const model::SewerLine& prev = model::row(t.Lines, links.Up);
        note(ps.XFrom - 1, y, h, depth(pipe.GrUp, prev.InvDown), ps.DrawMode);
        // This is the drop from the previous pipe's outlet to this pipe's inlet, and it can be
        // negative.
        note(ps.XFrom - 1 - ps.TxtH, y, h, depth(prev.InvDown, pipe.InvUp), ps.DrawMode);
    }
    if (network::pathCell(t, links.PathNo, network::kPathLast) != c)
        return;
    note(ps.XTo - 1, y, h, depth(pipe.GrDown, pipe.InvDown), ps.DrawMode);
    if (links.Down > 0)
        note(ps.XTo + 3, y, h, depth(pipe.GrDown, model::row(t.Lines, links.Down).InvUp),
             ps.DrawMode);
}

// Each note line moves h right and v up from the one before. For example, with h = 1 and v = 1, Qd
// stands at (LabelX, y+1.6), Vd at (LabelX+1, y+2.0), HD at (+2, y+2.4), VM1 at (+3, y+2.5) and SC
// at (+4, y+2.9).
void flowNotes(Run& r, const NoteText& note, double h, double v)
{
    ProfileState& ps = r.ps;
    const model::Tables& t = r.st.tables;
    const auto c = static_cast<std::int32_t>(ps.CurLine);
    const model::LineCalc& calc = model::row(t.Calc, c);
    const double y = ps.BaseY - 4.0 * ps.HeightStep;
    const double height = ps.TxtH - 0.05;
    note(ps.LabelX, y + 1.6, height, "Qd=" + model::FormatNum(calc.Qd, 2), ps.DrawMode);
    note(ps.LabelX + h, y + 1.0 + v, height, "Vd=" + model::FormatNum(calc.Vd, 2), kScreen);
    note(ps.LabelX + 3 * h, y - 0.5 + 3 * v, height, "VM1=" + model::FormatNum(calc.Vmax1, 2),
         kScreen);
    const std::optional<double> ratio = design::qfull(t, calc.Qd, c).ratio;
    // When there is no ratio or it lies outside (0, 1), for example 1.2 for a surcharged pipe, HD
    // and SC are skipped and HdRatio keeps its earlier value.
    if (!ratio || *ratio <= 0 || *ratio >= 1)
        return;
    ps.HdRatio = design::hdq(static_cast<float>(*ratio));
    const double small = ps.TxtH - 0.1;
    note(ps.LabelX + 2 * h, y + 0.4 + 2 * v, small, "HD=" + model::FormatNum(ps.HdRatio, 2),
         ps.DrawMode);
    // Where no self-cleansing slope results, 0 is written.
    const double sc = design::SelfClean(t, r.st.settings, c).slope.value_or(0);
    note(ps.LabelX + 4 * h, y - 1.1 + 4 * v, small, "SC=" + model::FormatNum(sc, 4), ps.DrawMode);
}

} // namespace

void hydraulicNotes(Run& r)
{
    ProfileState& ps = r.ps;
    // LabelX is set before the HydInfo test, so it holds even when no notes are drawn.
    ps.LabelX = ps.DrawDir == 2 ? ps.XFrom - kColumnOffset : ps.XFrom + kColumnOffset;
    if (ps.HydInfo != 1)
        return;
    model::CfgItem& item = r.st.cfg.Cfg[kNoteItem];
    const NoteText note{r, item.Color, item.Rotate};
    depthNotes(r, note);

    // These clamps change the configuration item itself, so later pipes see them. For example,
    // HPos "2.5" becomes "1", and VSpace 6 becomes 1, not 4.
    if (model::leadingNumber(item.HPos) > 1)
        item.HPos = "1";
    if (item.VSpace > 4)
        item.VSpace = 1;
    const double h = model::leadingNumber(item.HPos);
    const double v = item.VSpace;
    const model::SewerLine& pipe =
        model::row(r.st.tables.Lines, static_cast<std::int32_t>(ps.CurLine));
    const double height = ps.TxtH - 0.05;
    note(ps.LabelX + h, ps.BaseY + 13.0, height, "l=" + model::printSingle(pipe.Length),
         ps.DrawMode);
    note(ps.LabelX + 2 * h, ps.BaseY + 11.5, height, "MinC=" + model::FormatNum(pipe.CoverMin, 2),
         ps.DrawMode);
    // The pipe counts as the selection's top when the Links row at SelHigh has its Order equal to
    // the current line.
    const bool atSelection = ps.CurLine == model::row(r.st.tables.Links, ps.SelHigh).Order;
    if (atSelection || isShown(item))
        flowNotes(r, note, h, v);
}

} // namespace profile
