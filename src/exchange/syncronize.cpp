/*
 * Reads rows from an import sheet, then either rebuilds the line table from them or copies
 * matching rows onto existing lines and writes those lines back into their drawing entities. In
 * Import mode, importRows replaces the tables and relinks the network. Other modes go through
 * matchRows, which finds each line's row with RowIndex, and then writeBack. Sheet, cell and
 * drawing failures are shown and retried once; a second failure ends the run as Failed.
 */
#include "exchange/syncronize.h"

#include "exchange/cell_values.h"
#include "exchange/import_rows.h"
#include "exchange/lateral_by_len.h"
#include "exchange/messages.h"
#include "model/rows.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "network/setsheet.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "platform/sheet/errors.h"
#include "tables/set_sewer.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace exchange {

namespace {

// Two coordinates count as the same when they differ by less than 1: 10.4 and 11.2 match, 10 and
// 11 do not.
constexpr double kSameDistance = 1; // plan units, each coordinate by itself
constexpr std::size_t kAsbuiltEntries = 15;

bool within(double a, double b) { return std::fabs(a - b) < kSameDistance; }

// Runs `step`; a failure of the sheet, of a cell or of the drawing is shown
// and the step run once more, which a passing failure survives. A second
// failure ends with false; it is shown only when it says something else, so
// that a failure that stays (a cell that holds no number) is shown once.
bool retriedOnce(model::Sink& out, const std::function<void()>& step)
{
    std::string shown;
    // There are at most two attempts, and shown holds the text last shown. Failures "A" then "A"
    // give one box; "A" then "B" give two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string failure;
        try {
            step();
            return true;
        } catch (const sheet::Error& e) {
            failure = e.what();
        } catch (const cad::Error& e) {
            failure = e.description();
        } catch (const CellFailure& e) {
            failure = e.what();
        }
        if (failure != shown)
            out.box(failure);
        shown = failure;
    }
    return false;
}

// The first row matching a line, found through an index of the rows by name
// or by the unit square their first point lies in.
class RowIndex {
public:
    RowIndex(const std::vector<ImportedRow>& rows, SyncMode mode) : m_rows(rows), m_mode(mode)
    {
        // Rows are indexed in order, so each square's list ascends, and try_emplace keeps the
        // first row of a repeated name.
        for (std::size_t m = 0; m < rows.size(); ++m) {
            if (byName())
                m_names.try_emplace(key(rows[m].from, rows[m].to), m);
            else
                m_cells[cell(rows[m].number(kX1), rows[m].number(kY1))].push_back(m);
        }
    }

    std::optional<std::size_t> first(const model::SewerLine& l) const
    {
        if (byName()) {
            const auto it = m_names.find(key(l.From.trimmed(), l.To.trimmed()));
            return it == m_names.end() ? std::nullopt : std::optional(it->second);
        }
        std::optional<std::size_t> best;
        const auto cx = static_cast<std::int64_t>(std::floor(l.X1));
        const auto cy = static_cast<std::int64_t>(std::floor(l.Y1));
        // A match needs each coordinate within 1, so its first point lies in the line's unit
        // square or one of the eight around it. X1 10.4 finds a row at 11.2 in square 11.
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = m_cells.find(cellKey(cx + dx, cy + dy));
                if (it == m_cells.end())
                    continue;
                for (const std::size_t m : it->second) {
                    // The lists ascend, so once an index reaches the best found, nothing later in
                    // this square can be earlier. Across all squares the smallest matching row
                    // wins.
                    if (best && m >= *best)
                        break;
                    if (matches(l, m_rows[m]))
                        best = m;
                }
            }
        return best;
    }

private:
    bool byName() const { return m_mode == SyncMode::From || m_mode == SyncMode::FromTo; }
    std::string key(const std::string& from, const std::string& to) const
    {
        // In From mode the from name alone is the key; FromTo joins both names with a newline
        // between them.
        return m_mode == SyncMode::FromTo ? from + '\n' + to : from;
    }
    static std::int64_t cellKey(std::int64_t x, std::int64_t y) { return x * 1000003 ^ y; }
    static std::int64_t cell(double x, double y)
    {
        return cellKey(static_cast<std::int64_t>(std::floor(x)),
                       static_cast<std::int64_t>(std::floor(y)));
    }
    bool matches(const model::SewerLine& l, const ImportedRow& r) const
    {
        const bool start = within(l.X1, r.number(kX1)) && within(l.Y1, r.number(kY1));
        if (m_mode == SyncMode::X1Y1)
            return start;
        // X1Y1 compares the start point only; any other mode reaching here also needs the end
        // point.
        return start && within(l.X2, r.number(kX2)) && within(l.Y2, r.number(kY2));
    }

    const std::vector<ImportedRow>& m_rows;
    SyncMode m_mode;
    std::unordered_map<std::string, std::size_t> m_names;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
};

void importRows(network::Net& net, const std::vector<ImportedRow>& rows, const SyncRun& run,
                const network::SheetOptions& sheets)
{
    model::Tables& t = net.t;
    const auto n = static_cast<std::int32_t>(rows.size());
    // Lines, links and calculation rows are sized for the n imported lines plus 10, and the entity
    // table for none, before nL is set to n.
    model::resizeEmpty(t.Lines, n + 10);
    model::resizeEmpty(t.Links, n + 10);
    model::resizeEmpty(t.Calc, n + 10);
    model::resizeEmpty(t.Ent, 0);
    t.nL = n;
    for (std::int32_t k = 1; k <= n; ++k) {
        model::SewerLine& l = model::row(t.Lines, k);
        takeRow(l, rows[static_cast<std::size_t>(k - 1)], run.map);
        // Cover is ground up minus invert down minus Dia / 1000: GrUp 100, InvDown 98 and Dia 500
        // give 1.5.
        l.CoverMin = l.GrUp - l.InvDown - l.Dia / 1000;
    }
    // A network the naming could not link has been reported by the naming's
    // own linking: linked again, it would be reported twice.
    if (setlatralbylen(net) != network::Outcome::Completed
        || network::connect(net) != network::Outcome::Completed)
        return;
    // makepath and setsheet run only after the naming and linking completed; their own outcomes
    // are not checked.
    static_cast<void>(network::makepath(net));
    static_cast<void>(network::setsheet(net, sheets));
}

void matchRows(network::Net& net, const std::vector<ImportedRow>& rows, const SyncRun& run)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    const RowIndex index(rows, run.mode);
    net.progress.begin();
    for (std::int32_t k = 1; k <= nL; ++k) {
        net.progress.show(k, nL);
        model::SewerLine& l = model::row(t.Lines, k);
        // A line without a matching row keeps every field; a matched line takes the row through
        // run.map.
        if (const std::optional<std::size_t> m = index.first(l))
            takeRow(l, rows[*m], run.map);
    }
    net.progress.clear();
}

void putNumber(cad::XItem& item, double value) { item.value = value; }

// Line k written into its entity when the entity lies on the line's points.
void writeLine(network::Net& net, std::int32_t k)
{
    const model::SewerLine& l = model::row(net.t.Lines, k);
    cad::Entity e = net.t.Ent[static_cast<std::size_t>(k)];
    std::optional<cad::XData> sewer = e.GetXData("SEWER");
    const cad::Point start = e.StartPoint();
    const cad::Point end = e.EndPoint();
    // Each coordinate of the entity's points must lie within 1 of the line's ends. Otherwise the
    // line is passed over without a log line.
    if (!within(start.x, l.X1) || !within(start.y, l.Y1) || !within(end.x, l.X2)
        || !within(end.y, l.Y2))
        return;
    // A missing or short SEWER group is logged with the line's number and names, and asbilt is
    // then not touched either.
    if (!sewer || sewer->size() < tables::kSewerEntries) {
        net.out.log(kNoSewerGroup, k, model::lineWhere(k, l.From.str(), l.To.str()));
        return;
    }
    tables::putSewerItems(*sewer, l);
    // Entries 13 and 14 get the selected diameter and the upstream invert after putSewerItems. The
    // group is stored before asbilt is read.
    putNumber((*sewer)[13], l.DiaSel);
    putNumber((*sewer)[14], static_cast<double>(l.InvUp));
    e.SetXData(*sewer);
    std::optional<cad::XData> asbilt = e.GetXData("asbilt");
    // asbilt is updated only when it holds at least 15 entries, since entry 14 is set; the SEWER
    // update already stored stays either way.
    if (!asbilt || asbilt->size() < kAsbuiltEntries)
        return;
    putNumber((*asbilt)[11], static_cast<double>(l.AbGrUp));
    putNumber((*asbilt)[12], static_cast<double>(l.AbGrDown));
    putNumber((*asbilt)[14], static_cast<double>(l.AbInvUp));
    e.SetXData(*asbilt);
}

bool writeBack(network::Net& net)
{
    const model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(net.t);
    net.progress.begin();
    for (std::int32_t k = 1; k <= nL; ++k) {
        net.progress.show(k, nL);
        // Lines without an entity row, or whose entity is null, are skipped.
        if (static_cast<std::size_t>(k) >= t.Ent.size()
            || t.Ent[static_cast<std::size_t>(k)].isNull())
            continue;
        // One line failing twice stops the write back; the lines before it keep what was written.
        if (!retriedOnce(net.out, [&] { writeLine(net, k); }))
            return false;
    }
    net.progress.clear();
    return true;
}

} // namespace

SyncEnd Syncronize(network::Net& net, const sheet::Sheet& s, const SyncRun& run,
                   const network::SheetOptions& sheets)
{
    net.out.log(kImportXls);
    std::vector<ImportedRow> rows;
    // A read that fails twice ends the run before any table is changed.
    if (!retriedOnce(net.out,
                     [&] { rows = readImportRows(s, run.map, run.startRow, net.progress); }))
        return SyncEnd::Failed;
    // Only Import mode treats no rows as an end of its own. The other modes go on with no rows,
    // leave every line unchanged and still write each one back.
    if (run.mode == SyncMode::Import) {
        if (rows.empty()) {
            net.out.log(kNoRowsImported);
            net.out.box(kNoRowsImported);
            return SyncEnd::NoRows;
        }
        importRows(net, rows, run, sheets);
    } else {
        matchRows(net, rows, run);
        if (!writeBack(net))
            return SyncEnd::Failed;
    }
    net.out.status(kImportSyncDone);
    net.out.log(kImportSyncDone);
    return SyncEnd::Done;
}

} // namespace exchange
