// The text files the reports write beside the drawing: where each goes, and
// a writer that puts the lines, each ended by CR LF, in place of the report
// only when every line is written (platform/files), so that a failed run
// leaves an earlier report as it was.
//
// Report names. A drawing's reports are its name up to its extension, then
// the report's extension: "net1.dxf" gives "net1.prn", "net1.out" and
// "net1.csv"; "site.v1.dxf" gives "site.v1.prn" (so that "site.v2.dxf" has
// reports of its own); "plan" gives "plan.prn". Those names are not taken
// where they would write over a drawing: when one of them is the drawing
// itself ("net.out", "net.csv", "net.prn"), or when the drawing is no
// ".dxf" drawing ("site", "site.", "site.v1") and the ".dxf" drawing of that
// name lies beside it ("site.dxf", whose reports they are). Such a drawing's
// reports are named after its whole name and "-report": "net.out-report.prn",
// "site-report.csv" ("-report2" and on while a drawing beside owns that name
// too). The commands log why.
#pragma once

#include "platform/files/replace_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace cad {
class Document;
}

namespace tables {

struct ReportPlace {
    std::filesystem::path file; // empty when the drawing was never saved
    std::string name;           // the file name without its folder
    // Why the reports are not named the drawing's plain way, for the log
    // (tables/messages.h reportsRenamedText); empty when they are.
    std::string renamed;
};

// The report `ext` ("prn", "out" or "csv") of the drawing named `drawing`
// whose file is `file` (empty for a drawing never saved), by the rule above.
[[nodiscard]] ReportPlace reportPlaceOf(const std::string& drawing,
                                        const std::filesystem::path& file, std::string_view ext);
// The same for the document `doc`. Throws cad::Error when the drawing is gone.
[[nodiscard]] ReportPlace reportPlace(const cad::Document& doc, std::string_view ext);

class ReportWriter {
public:
    explicit ReportWriter(std::filesystem::path file);

    // Writes one line and CR LF.
    void line(std::string_view text);
    // Puts the written lines in place of the report. Empty on success, else
    // what failed ("Cannot write /jobs/net1.prn: No space left on device");
    // the report is then as it was before.
    [[nodiscard]] std::string commit();

private:
    std::filesystem::path m_file;
    std::unique_ptr<files::Replacement> m_out; // none while the drawing has no folder
};

} // namespace tables
