/*
 * Keeps, for each import field, the sheet column it reads and whether it is ticked, and stores
 * this as import.col beside the configuration file. A loaded map starts from the design defaults.
 * Each line of the file then overwrites one field in order: its magnitude gives the column and its
 * sign gives the tick. columnMapText writes the same form that applyColumnMap reads.
 */
#include "exchange/column_map.h"

#include "model/numtext.h"
#include "platform/files/replace_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace exchange {

const std::array<const char*, kImportFields> kFieldCaptions = {
    " From", " To",  " Gr.El.From", " Gr.El.To", "Length", "Inv.EL1", "INV.El2", "Dia", "Slope",
    "Area1", "Pop1", "Area2",       "Pop2",      "X1",     "Y1",      "X2",      "Y2",
};

namespace {

constexpr std::size_t kFieldWidth = 14;

} // namespace

ColumnMap designColumnMap()
{
    // The fields take columns 1 to 13, and the last four take 19 to 22; only the fields up to
    // kSlope start ticked.
    static constexpr std::array<int, kImportFields> columns = {1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                               10, 11, 12, 13, 19, 20, 21, 22};
    ColumnMap map;
    for (int k = 0; k < kImportFields; ++k) {
        map[static_cast<std::size_t>(k)].column =
            std::to_string(columns[static_cast<std::size_t>(k)]);
        map[static_cast<std::size_t>(k)].ticked = k <= kSlope;
    }
    return map;
}

double columnOf(const ImportField& f) { return model::leadingNumber(f.column); }

// Only sets ticks and never clears them. The cases fall through, so FromTo ticks both To and From,
// and X1Y1X2Y2 ticks all four coordinates.
void tickKeys(ColumnMap& map, SyncMode mode)
{
    const auto tick = [&map](int row) { map[static_cast<std::size_t>(row)].ticked = true; };
    switch (mode) {
    case SyncMode::FromTo: tick(kTo); [[fallthrough]];
    case SyncMode::From: tick(kFrom); break;
    case SyncMode::X1Y1X2Y2:
        tick(kX2);
        tick(kY2);
        [[fallthrough]];
    case SyncMode::X1Y1:
        tick(kX1);
        tick(kY1);
        break;
    case SyncMode::Import: break;
    }
}

// Each field becomes one line: its column, negated when unticked, and a space, padded with blanks
// to the next multiple of 14 characters and ended by CR LF. For example, a 4-character "-19 "
// grows to 14 characters, and a 15-character one to 28.
std::string columnMapText(const ColumnMap& map)
{
    std::string text;
    for (const ImportField& f : map) {
        const double column = columnOf(f);
        std::string line = model::printNum(f.ticked ? column : -column) + " ";
        const std::size_t width = (line.size() + kFieldWidth - 1) / kFieldWidth * kFieldWidth;
        line.resize(width, ' ');
        text += line + "\r\n";
    }
    return text;
}

// Lines map to fields in order: extra lines are ignored, and missing ones leave their fields
// unchanged. A column of 0 has no sign, so its tick stays as it was, the design default when
// loading. getline splits on LF, leaving the CR behind the number.
void applyColumnMap(ColumnMap& map, const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    for (std::size_t k = 0; k < map.size() && std::getline(in, line); ++k) {
        const double n = model::leadingNumber(line);
        map[k].column = model::numText(std::fabs(n));
        if (n < 0)
            map[k].ticked = false;
        else if (n > 0)
            map[k].ticked = true;
    }
}

std::filesystem::path columnMapFile(const std::filesystem::path& cfgFile)
{
    return cfgFile.parent_path() / "import.col";
}

// A file that cannot be opened yields the defaults unchanged.
ColumnMap loadColumnMap(const std::filesystem::path& file)
{
    ColumnMap map = designColumnMap();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return map;
    std::ostringstream text;
    text << in.rdbuf();
    applyColumnMap(map, text.str());
    return map;
}

// Empty on success; otherwise a message naming the file and the failure replaceFile returned.
std::string saveColumnMap(const std::filesystem::path& file, const ColumnMap& map)
{
    if (const std::string failure = files::replaceFile(file, columnMapText(map)); !failure.empty())
        return "Cannot write " + file.string() + ": " + failure;
    return {};
}

} // namespace exchange
