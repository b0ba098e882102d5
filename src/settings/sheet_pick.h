// "Pick" on the "Sheet Index" tab of the project window: the base point of
// the sheet index taken from a point picked in the drawing (the drawing
// host's GetPoint), snapped to a multiple of 100 and written into the boxes
// "Base Point(Left) X:" and "Base Point(Top) Y:" (rows 0 and 1).
#pragma once

#include "platform/cad/point.h"
#include "settings/project_form.h"

#include <string>

namespace model {
struct State;
}

namespace settings {

// The base point of a picked point as whole-number texts: X = round((x -
// 8.7) / 100) * 100 and Y = round(y / 100) * 100, halves to the even
// neighbour: (358.7, 250) gives "400" and "200".
struct SheetBase {
    std::string x;
    std::string y;
};
[[nodiscard]] SheetBase sheetBaseOf(const cad::Point& picked);

enum class PickEnd {
    Picked,    // the two boxes hold the new base point
    Cancelled, // the user cancelled; the drawing window stays in front
    NoDrawing, // no drawing connected, or the drawing is gone
    Failed,    // another drawing failure, shown; the boxes are as they were
};

// Brings the drawing window to the front, zooms to the drawing's extents and
// asks for a point ("Enter Insertion point: "). A cancelled pick shows its
// description, then asks "Please Enter Insertion Point" (OK asks for the
// point again, Cancel ends). Any other failure is shown with its
// description and leaves the boxes unchanged. The window goes back to the
// front itself after Picked and Failed.
[[nodiscard]] PickEnd Command1_Click(ProjectForm& f, model::State& st);

} // namespace settings
