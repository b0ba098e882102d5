/*
 * Keeps the window's editing overlays in step with the selection. placeOverlays walks the
 * selection from SelHigh down and numbers the slots from 1, loading a slot the first time the
 * count is short. It places only the slot whose selected line is the pipe being drawn.
 * hideOverlays resets every slot's elements before a redraw.
 */
#include "profile/draw/overlays.h"

#include "design/cost.h"
#include "model/numtext.h"
#include "model/rows.h"

namespace profile {

void placeOverlays(Run& r)
{
    ProfileState& ps = r.ps;
    ProfileControls& c = r.controls;
    const model::Tables& t = r.st.tables;
    const auto line = static_cast<std::int32_t>(ps.CurLine);
    std::int32_t slot = 0;
    // LoopI is left at each position visited, ending at SelLow.
    for (std::int32_t j = ps.SelHigh; j >= ps.SelLow; --j) {
        ps.LoopI = static_cast<std::int16_t>(j);
        ++slot;
        if (c.overlayCount() < slot + 1)
            c.loadOverlay(slot);
        if (model::row(t.Links, j).Order != line)
            continue;
        const model::SewerLine& l = model::row(t.Lines, line);
        const double half = l.Length / ps.HScale / 2;
        const double side = ps.DrawDir == 2 ? -1 : 1;
        const std::string tag = std::to_string(line);
        // Canvas y runs down, at 10 units per level unit from PanY. The cover handle stands at the
        // pipe's minimum cover level, and the diameter marker 20 units below it.
        const double cover = ps.PanY - 10 * (ps.GroundY - l.CoverMin);
        const double handle = ps.XFrom - ps.PanX + side * (half + 0.2);
        c.setOverlay(Overlay::pcover, slot, {tag, handle, cover, true});
        c.setOverlay(Overlay::Picdia, slot, {tag, handle, cover + 20, true});
        c.setCombo5Visible(false);
        const design::LineCost cost =
            design::PipeCost(t, r.st.settings, line, design::CostPart::Total);
        // The cost is added to the number the label already shows, so the label totals the
        // selected pipes drawn since it was last reset.
        c.setLabel10(model::numText(model::leadingNumber(c.Label10()) + cost.value));
        c.setOverlay(Overlay::VSlope, slot,
                     {tag, ps.XFrom - ps.PanX + side * (half + 1), ps.PanY - 10 * ps.BaseY, true});
    }
}

void hideOverlays(ProfileControls& controls)
{
    for (std::int32_t i = 0; i < controls.overlayCount(); ++i)
        for (const Overlay kind : {Overlay::VSlope, Overlay::pcover, Overlay::Picdia}) {
            OverlayElement e = controls.overlay(kind, i);
            e.visible = false;
            e.tag.clear();
            controls.setOverlay(kind, i, e);
        }
}

} // namespace profile
