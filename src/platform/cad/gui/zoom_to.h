// "Zoom to" of the drawing window's View menu: the active drawing's view
// centred on an entity named by its handle, its extents filling the view
// (the space that holds it is shown first), or on a typed point x,y at the
// view's present scale. Works on the host's API and views; no window.
#pragma once

#include <string>

namespace cad {
class Application;
}

namespace cad::gui {

struct ZoomOutcome {
    bool done = false;
    std::string problem; // for the user, when not done
};

// Zooms the active drawing to `typed`: a handle (hexadecimal, as the
// drawing stores it) or a point "x,y" / "x,y,z". Not done, with the reason:
// no drawing open, text neither a handle nor a point, no entity with that
// handle, an entity not drawn in model space or a layout.
[[nodiscard]] ZoomOutcome zoomTo(Application& host, const std::string& typed);

} // namespace cad::gui
