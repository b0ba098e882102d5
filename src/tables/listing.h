// The printed pipe listing ("Out To file"): a text file beside the drawing
// (net1.dxf gives net1.prn) listing every line once per view "T1" to "T5" as
// paged fixed-width tables, lateral by lateral (print_order.h), with page
// headers and form feeds; titles from the catalogue, cells from CellText.
// Nothing in the drawing changes.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "tables/cell_text.h"
#include "tables/report_file.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cad {
class Document;
}

namespace tables {

// What the listing works on.
struct Listing {
    CellSource cells;    // the tables, settings and run state
    model::CfgData& cfg; // the views (ColViews), reloaded by OutFile
    model::Sink& out;
    model::Progress& progress;
    cad::Document* doc = nullptr; // the drawing: its name, folder and "Lastdate" stamp
    std::string cfgFile;          // the settings file the views are reloaded from
};

// The listing's working set bound from the program state.
[[nodiscard]] Listing listingOf(model::State& st, model::Sink& out, model::Progress& progress);

enum class ListingEnd {
    Written, // the file is in place; "Out to file..." logged
    Failed,  // a box said why; the bar is at 0; an earlier listing is as it was
};

// The listing's file: where it goes, its name for the page headers and the
// drawing's stamp for the date line (none: no date line).
struct ListingFile {
    std::filesystem::path path;
    std::string name;
    std::optional<std::string> stamp;
};

// Writes the listing of views T1..T5 as cfg.ColViews hold them (lines per
// page ColViews(0).T2, 50 when below 10; "5 Line-Divider" when ColViews(0).T1
// is 1) into `file`, the page number running on through the views. Logs
// "Out to file..." when written; a failure to write is shown in a box.
[[nodiscard]] ListingEnd writeListing(Listing& l, const ListingFile& file);

// "Out To file" into the listing's place `place` (reportPlace): reloads the
// views (records 40..60) from the settings file when it exists, finds the
// drawing's stamp (the record "projecttag" of the dictionary "Lastdate"),
// then writeListing. A
// missing stamp ends it with a box, before any file is touched; a settings
// file that cannot be read (a folder, no access) is named with the cause in
// the log and the default views are printed; a view record not usable is
// named in the log and its position takes the default views. Throws
// cad::Error when the drawing is gone.
[[nodiscard]] ListingEnd OutFile(Listing& l, const ReportPlace& place);

} // namespace tables
