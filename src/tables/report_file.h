// The text files the reports write beside the drawing: the file name (the
// drawing's whole name up to its extension, then the report's extension)
// and a writer that puts the lines, each ended by CR LF, in place of the
// report only when every line is written (platform/files), so that a failed
// run leaves an earlier report as it was.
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

// "net1.dxf" and "prn" give "net1.prn", "site.v1.dxf" gives "site.v1.prn"
// (so that "site.v2.dxf" has reports of its own), a name without an
// extension ("plan") gives "plan.prn".
[[nodiscard]] std::string reportName(std::string_view drawingName, std::string_view ext);

struct ReportPlace {
    std::filesystem::path file; // empty when the drawing was never saved
    std::string name;           // the file name without its folder
};

// The report `ext` of the drawing, in the drawing's folder. Throws
// cad::Error when the drawing is gone.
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
