/*
 * Writes the grid as comma-separated lines through ReportWriter. appendField quotes cells where
 * needed, and the file is replaced only on commit.
 */
#include "tables/table_export.h"

#include "tables/report_file.h"

namespace tables {

namespace {

void appendField(std::string& line, const std::string& cell)
{
    // A cell holding a comma, a quote or a line break is quoted, with each inner quote doubled:
    // a"b becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        line += cell;
    } else {
        line += '"';
        for (const char ch : cell) {
            if (ch == '"')
                line += '"';
            line += ch;
        }
        line += '"';
    }
    // Every field, the last one included, ends with a comma.
    line += ',';
}

} // namespace

std::string exportTable(const GridModel& g, const std::filesystem::path& file,
                        model::Progress& progress)
{
    ReportWriter w(file);
    std::string line;
    const std::int32_t rows = g.Rows();
    for (std::int32_t r = 0; r < rows; ++r) {
        progress.show(r, rows);
        line.clear();
        for (std::int32_t c = kFixedCols; c < g.Cols(); ++c)
            appendField(line, g.text(r, c));
        w.line(line);
    }
    // commit's text is passed on as is. After a failed write, the earlier file stays.
    return w.commit();
}

} // namespace tables
