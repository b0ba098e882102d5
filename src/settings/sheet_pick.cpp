#include "settings/sheet_pick.h"

#include "model/numtext.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/errors.h"

#include <optional>

namespace settings {

namespace {

constexpr double kGrid = 100;    // the base point lies on this grid, drawing units
constexpr double kXOffset = 8.7; // taken off x before it is snapped
constexpr const char* kPrompt = "Enter Insertion point: ";

// The picked point; none when the user gives up after a cancelled pick.
// Throws cad::Error on any other failure.
std::optional<cad::Point> pickPoint(model::State& st)
{
    for (;;) {
        try {
            return cad::use(st.cad.doc).Utility().GetPoint(kPrompt);
        } catch (const cad::Error& e) {
            if (e.number() != cad::kPickCancelled)
                throw;
            st.dialogs->message(e.description());
            if (!st.dialogs->okCancel("Please Enter Insertion Point"))
                return std::nullopt;
        }
    }
}

} // namespace

SheetBase sheetBaseOf(const cad::Point& picked)
{
    const double x = model::roundHalfEven((picked.x - kXOffset) / kGrid) * kGrid;
    const double y = model::roundHalfEven(picked.y / kGrid) * kGrid;
    return {model::FormatNum(x, 0), model::FormatNum(y, 0)};
}

PickEnd Command1_Click(ProjectForm& f, model::State& st)
{
    std::optional<cad::Point> picked;
    try {
        cad::Application& acad = cad::use(st.cad.acad);
        acad.bringToFront();
        acad.ZoomExtents();
        picked = pickPoint(st);
    } catch (const cad::Error& e) {
        st.dialogs->message(e.description());
        const bool gone = e.number() == cad::kDisconnected || e.number() == cad::kObjectNotSet
                          || e.number() == cad::kNoDocument;
        return gone ? PickEnd::NoDrawing : PickEnd::Failed;
    }
    if (!picked)
        return PickEnd::Cancelled;
    const SheetBase base = sheetBaseOf(*picked);
    f.rows[0].text = base.x;
    f.rows[1].text = base.y;
    return PickEnd::Picked;
}

} // namespace settings
