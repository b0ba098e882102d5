// The as-built window Form5 on the screen: a grid window (Form3Window)
// without header labels whose control fills it, showing the as-built table
// beside its sketch. Every resize lays it out (tables/asbuilt_table.h) and
// builds the table again through the rebuild handler it was made with,
// once for the resize events that arrive together, then puts the sketch
// in view (set0). Closing only hides it: the window is kept.
#pragma once

#include "tables/asbuilt_table.h"
#include "tables/gui/grid_window.h"

#include <functional>

namespace tables::gui {

class Form5Window : public Form3Window {
    Q_OBJECT
public:
    // `rebuild` builds the as-built table into the window's data again
    // (mnuasbilt); `actions` (may be null) outlives the window.
    Form5Window(Form5& form, std::function<void()> rebuild, Form3Actions* actions = nullptr,
                QWidget* parent = nullptr);

    // mnuasbilt: the table built again, then showTable.
    void mnuasbilt();
    // The table as the data holds it laid out for the window and shown, the
    // sketch put in view (set0).
    void showTable();

protected:
    void fit(std::int32_t width, std::int32_t height) override;

private:
    Form5* m_form5;
    std::function<void()> m_rebuild;
    bool m_pending = false;
};

} // namespace tables::gui
