/*
 * Builds the as-built grid table and creates and sizes the as-built window. asBuiltView switches a
 * control to as-built mode, lays it out, and fills it with the consecutive codes 112 to 122 for
 * the lines in use. loadForm5 creates the window's control, sets its mode, then sizes it through
 * resizeForm5.
 */
#include "tables/asbuilt_table.h"

#include "model/rows.h"

#include <algorithm>

namespace tables {

namespace {

constexpr TableKind kAsBuiltTable{TableMode::AsBuilt, 0, 0, false, TableBar::Nearest, false};
constexpr std::int32_t kFirstCode = 112;
constexpr std::int32_t kLastCode = 122;
constexpr std::int32_t kForm5Width = 7755; // twips
constexpr std::int32_t kForm5Height = 4515;
constexpr std::int32_t kPreviewMost = 4000;

} // namespace

void asBuiltView(FLEX1& c, GridBuild& b)
{
    c.mode = TableMode::AsBuilt;
    UserControl_Resize(c.layout, true);
    std::vector<std::int32_t> codes;
    for (std::int32_t k = kFirstCode; k <= kLastCode; ++k)
        codes.push_back(k);
    // The column list is every code from kFirstCode to kLastCode in order, 11 columns.
    buildTable(c, b, kAsBuiltTable, model::linesInUse(b.cells.t), codes);
}

std::unique_ptr<Form5> loadForm5(const model::Settings& settings, model::CfgData& cfg,
                                 const std::string& cfgFile, model::Sink& out)
{
    auto f = std::make_unique<Form5>();
    f->FLEX11 = UserControl_Initialize(settings, cfg, cfgFile, out);
    // The mode is set before resizeForm5 so the first layout already sees the as-built control.
    f->FLEX11.mode = TableMode::AsBuilt;
    resizeForm5(*f, kForm5Width, kForm5Height);
    return f;
}

void resizeForm5(Form5& f, std::int32_t width, std::int32_t height)
{
    f.layout.width = width;
    f.layout.height = height;
    f.layout.control = {0, 0, width, height};
    ControlLayout& c = f.FLEX11.layout;
    c.width = width;
    c.height = height;
    UserControl_Resize(c, true);
    // The cap applies after the layout, so a layout giving the preview 4600 leaves it at 4000,
    // while 3000 stays.
    c.preview.height = std::min(c.preview.height, kPreviewMost);
}

} // namespace tables
