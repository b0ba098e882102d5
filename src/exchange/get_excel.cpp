/*
 * Reads the sewer, diameter and project sheets, in that order, into a fresh ExcelTables and turns
 * each way the read can stop into a GetEnd. A missing sheet, an overlong diameter table or a
 * sheet::Error of kind ReadFailed ends as TryAgain and is logged with a request to open the
 * workbook again. Any other sheet::Error and a CellFailure end as Failed and are shown in a box.
 * Only takeExcel changes the program's tables.
 */
#include "exchange/get_excel.h"

#include "exchange/cell_values.h"
#include "exchange/layout.h"
#include "exchange/messages.h"
#include "exchange/sheet_readers.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"

namespace exchange {

namespace {

// The one progress divisor of the diameter sheet: the table's capacity.
constexpr std::int32_t kDiameterRows = model::kMaxDia;

// A sheet missing or a diameter table too long: the user is asked to open
// the right workbook, told what is wrong with this one.
struct TryAgain {
    std::string why;
};

// A missing name lists every sheet the workbook has, in its own order, before the whole read is
// abandoned through TryAgain.
sheet::Sheet& sheetOf(sheet::Workbook& wb, const char* name)
{
    sheet::Sheet* s = wb.find(name);
    if (!s) {
        std::vector<std::string> present;
        for (std::int32_t i = 0; i < wb.count(); ++i)
            present.push_back(wb.sheet(i).name());
        throw TryAgain{missingSheet(wb.file().string(), name, present)};
    }
    return *s;
}

void readSewer(sheet::Workbook& wb, ExcelTables& read, model::Sink& out, model::Progress& progress)
{
    const sheet::Sheet& s = sheetOf(wb, kSewerSheet);
    out.log(kGetExcel);
    const std::int32_t stop = sewerStopRow(s);
    read.stopRow = stop;
    // Sheet row r goes to index r - 2, so index 0 stays blank: with stop 8, rows 3 to 7 fill
    // Lines[1] to Lines[5], nL is 5, and Lines[6] to Lines[8] stay blank.
    read.Lines.assign(static_cast<std::size_t>(stop) + 1, model::SewerLine{});
    out.log(kGetSewer);
    out.log(std::to_string(stop - kFirstRow) + kLineCount);
    for (std::int32_t r = kFirstRow; r < stop; ++r) {
        progress.show(r, stop);
        read.Lines[static_cast<std::size_t>(r - 2)] = readLine(s, r);
    }
    read.nL = stop - kFirstRow;
    progress.clear();
}

void readDiameters(sheet::Workbook& wb, ExcelTables& read, model::Sink& out,
                   model::Progress& progress)
{
    const sheet::Sheet& s = sheetOf(wb, kDiameterSheet);
    out.log(kGetDiameter);
    std::int32_t r = kFirstRow;
    for (;; ++r) {
        progress.show(r - 1, kDiameterRows);
        if (diameterStops(s, r))
            break;
        // The stop test comes first, so a table that exactly fills DiaTab[1..kMaxDia] and is
        // followed by its stop row is accepted; only a row that would land at index kMaxDia + 1,
        // past the array, throws.
        if (r - 2 > model::kMaxDia)
            throw TryAgain{tooManyDiameters(model::kMaxDia)};
        readDiameter(s, r, read.DiaTab[static_cast<std::size_t>(r - 2)]);
    }
    // A stop at row 6 means rows 3 to 5 filled DiaTab[1] to DiaTab[3], so nDia is 3.
    read.nDia = r - kFirstRow;
    progress.clear();
}

} // namespace

ExcelRead GetExcel(const std::filesystem::path& file, const model::Tables& t,
                   const model::Settings& settings, model::Sink& out, model::Progress& progress)
{
    ExcelRead result;
    ExcelTables& read = result.tables;
    read.DiaTab = t.DiaTab;
    read.settings = settings;
    try {
        sheet::Workbook wb = sheet::Workbook::open(file);
        readSewer(wb, read, out, progress);
        readDiameters(wb, read, out, progress);
        out.log(kGetProject);
        readProject(sheetOf(wb, kProjectSheet), read.settings);
        out.log(kGetExcelDone);
        // end is set to Read only after all three sheets are read, so a throw returns the tables
        // filled so far under another end.
        result.end = GetEnd::Read;
    } catch (const TryAgain& again) {
        out.log(again.why);
        out.log(kOpenExcelAndTryAgain);
        result.end = GetEnd::TryAgain;
    } catch (const sheet::Error& e) {
        if (e.kind() == sheet::Error::Kind::ReadFailed) {
            out.log(e.what());
            out.log(kOpenExcelAndTryAgain);
            result.end = GetEnd::TryAgain;
        } else {
            out.box(e.what());
            result.end = GetEnd::Failed;
        }
    } catch (const CellFailure& e) {
        out.box(e.what());
        result.end = GetEnd::Failed;
    }
    return result;
}

void takeExcel(model::Tables& t, model::Settings& settings, model::RunState& run,
               ExcelTables&& read)
{
    t.Lines = std::move(read.Lines);
    t.nL = read.nL;
    model::resizeEmpty(t.Calc, read.stopRow);
    model::resizeEmpty(t.Links, read.stopRow + 10);
    model::resizeEmpty(t.Ent, 0);
    t.nOuter = 0;
    t.DiaTab = read.DiaTab;
    t.nDia = read.nDia;
    settings = std::move(read.settings);
    // These assignments follow the move, so they replace any cost factor or zero DiaSelect that
    // the project sheet or the earlier settings held.
    settings.CostK1 = 1;
    settings.CostK2 = 1;
    settings.CostK3 = 1;
    if (settings.DiaSelect == 0)
        settings.DiaSelect = 3;
    run.ExcelNet = -1;
}

} // namespace exchange
