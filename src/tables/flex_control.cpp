/*
 * Builds a new FLEX1 control and resets its undo stack. The settings views are read into a copy,
 * so an unreadable file leaves cfg.ColViews untouched; every finding is logged in either case.
 */
#include "tables/flex_control.h"

#include <filesystem>
#include <system_error>

namespace tables {

FLEX1 UserControl_Initialize(const model::Settings& settings, model::CfgData& cfg,
                             const std::string& cfgFile, model::Sink& out)
{
    FLEX1 c;
    c.layout = createdLayout(kControlWidth, kControlHeight);
    SetTitles(c.table, settings);
    std::error_code ec;
    // In the error_code form, a file system error counts as no file instead of throwing.
    if (!cfgFile.empty() && std::filesystem::exists(cfgFile, ec)) {
        auto views = cfg.ColViews;
        const model::CfgIo io = model::readColViews(cfgFile, views);
        if (io.ok())
            cfg.ColViews = views;
        else
            out.box(io.error);
        for (const std::string& finding : io.findings)
            out.log(finding);
    }
    return c;
}

void resetUndoStack(FLEX1& c) { c.UndoStack.assign(1, UndoEntry{}); }

} // namespace tables
