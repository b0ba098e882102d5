/*
 * Holds the 20-row infiltration table as box texts. designTable starts it from model::kInfDesign,
 * and applyView overwrites captions and B boxes from the project window's view. infiltrationText
 * and Command16_Click write it to a file, and Command20_Click parses every box before anything
 * reaches the coefficients.
 */
#include "settings/infiltration_table.h"

#include "model/numtext.h"
#include "model/print_line.h"
#include "platform/files/replace_file.h"
#include "settings/messages.h"

#include <cmath>

namespace settings {

namespace {

// The box as a single-precision number; false when it holds none or one
// beyond the single range.
bool single(const std::string& box, float& value)
{
    double read = 0;
    // The finiteness test is made on the narrowed value, so a text that parses as a double but
    // lies beyond the single range is refused.
    if (!model::parseNumber(box, read) || !std::isfinite(static_cast<float>(read)))
        return false;
    value = static_cast<float>(read);
    return true;
}

} // namespace

InfTable designTable()
{
    InfTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {model::kInfDesign[i].caption, model::kInfDesign[i].b, model::kInfDesign[i].c};
    return table;
}

void applyView(InfTable& table, const std::vector<ViewRow>& rows)
{
    for (const ViewRow& v : rows) {
        // Out-of-range rows are dropped so the 20-entry array is never indexed past its end.
        if (v.row < 0 || v.row >= model::kInfRanges)
            continue;
        InfRow& row = table[static_cast<std::size_t>(v.row)];
        row.caption = v.caption;
        row.b = v.b;
    }
}

std::filesystem::path infiltrationFile(const std::string& cfgFile)
{
    return std::filesystem::path(cfgFile).parent_path() / "Infiltration.txt";
}

std::string infiltrationText(const InfTable& table)
{
    std::string text;
    for (const InfRow& row : table) {
        model::PrintLine line;
        // The leading number is taken, so "1.25x" writes 1.25 and an empty box writes 0.
        line.number(model::leadingNumber(row.b)).zone().number(model::leadingNumber(row.c));
        text += line.str() + "\r\n";
    }
    return text;
}

std::string Command16_Click(const InfTable& table, const std::filesystem::path& file)
{
    if (const std::string failure = files::replaceFile(file, infiltrationText(table));
        !failure.empty())
        return "Cannot write " + file.string() + ": " + failure;
    return {};
}

std::string Command20_Click(const InfTable& table, std::array<float, model::kInfRanges>& InfB,
                            std::array<float, model::kInfRanges>& InfC)
{
    std::array<float, model::kInfRanges> b{};
    std::array<float, model::kInfRanges> c{};
    // Every value is parsed into locals first. InfB and InfC are assigned only after all 40 boxes
    // pass, and within a row B is checked before C.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!single(table[i].b, b[i]))
            return notANumber(table[i].caption, "B", table[i].b);
        if (!single(table[i].c, c[i]))
            return notANumber(table[i].caption, "C", table[i].c);
    }
    InfB = b;
    InfC = c;
    return {};
}

} // namespace settings
