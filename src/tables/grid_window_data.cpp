/*
 * Creates and resizes the grid window's data. loadForm3 makes the control, blanks the labels and
 * fits the control at the window's own size through resizeForm3.
 */
#include "tables/grid_window_data.h"

namespace tables {

std::unique_ptr<Form3> loadForm3(const model::Settings& settings, model::CfgData& cfg,
                                 const std::string& cfgFile, model::Sink& out)
{
    auto f = std::make_unique<Form3>();
    f->FLEX11 = UserControl_Initialize(settings, cfg, cfgFile, out);
    f->Label1.fill(" ");
    resizeForm3(*f, f->layout.width, f->layout.height);
    return f;
}

void resizeForm3(Form3& f, std::int32_t width, std::int32_t height)
{
    f.layout.width = width;
    f.layout.height = height;
    Form_Resize(f.layout);
    ControlLayout& c = f.FLEX11.layout;
    // Copied from the control box that Form_Resize has just computed, so the window's layout must
    // come first.
    c.width = f.layout.control.width;
    c.height = f.layout.control.height;
    UserControl_Resize(c, f.FLEX11.mode == TableMode::AsBuilt);
}

} // namespace tables
