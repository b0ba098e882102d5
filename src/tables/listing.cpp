/*
 * Writes the printed listing. `OutFile` reloads the column views from the settings file and reads
 * the drawing's stamp, then `writeListing` works out the print order once and fills the
 * catalogue's titles. For each of the five views, a `ViewTable` writes the header, rows, dividers
 * and page breaks through one `ReportWriter`, sharing one page counter. A non-empty error from
 * `commit` ends the listing through `fail`.
 */
#include "tables/listing.h"

#include "model/no_number.h"
#include "model/numtext.h"
#include "model/print_line.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "tables/listing_views.h"
#include "tables/messages.h"
#include "tables/print_order.h"
#include "tables/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tables {

namespace {

constexpr std::int32_t kDefaultLinesPerPage = 50;
constexpr std::int32_t kFewestLinesPerPage = 10;
constexpr std::int32_t kDividerEvery = 5;
constexpr std::size_t kNumberChars = 6; // the row-number column

// One view's table, written page by page.
class ViewTable {
public:
    // `page` refers to the counter in `writeListing`, so page numbers run on from one view to the
    // next.
    ViewTable(Listing& l, ReportWriter& w, const ListingFile& file, Catalogue& table,
              std::int32_t& page)
        : m_l(l), m_w(w), m_file(file), m_table(table), m_page(page)
    {
    }

    void write(const std::vector<ListingColumn>& columns, const std::vector<std::int32_t>& order);

private:
    void header();
    // The leading six dashes cover the six-character row-number column, and each column then adds
    // dashes to its own width.
    void divider() { m_w.line(rule("------", '-')); }
    std::string rule(std::string head, char c) const
    {
        for (const ListingColumn& col : *m_columns)
            head.append(col.width, c);
        return head;
    }
    // The member pointer picks `Title1` or `Title2`, each fitted to its column's width.
    std::string titles(std::string head, std::string ColDef::*title) const
    {
        for (const ListingColumn& col : *m_columns)
            head += model::fitChars(m_table[static_cast<std::size_t>(col.code)].*title, col.width);
        return head;
    }

    Listing& m_l;
    ReportWriter& m_w;
    const ListingFile& m_file;
    Catalogue& m_table;
    std::int32_t& m_page;
    // `write` sets this before `header`, `rule` or `titles` read through it.
    const std::vector<ListingColumn>* m_columns = nullptr;
};

void ViewTable::header()
{
    const model::Settings& s = m_l.cells.settings;
    m_w.line(s.ProjTitle);
    model::PrintLine file;
    file.text("Output File: ").text(m_file.name).zone().text("     Page ").number(m_page);
    m_w.line(file.str());
    model::PrintLine criteria;
    criteria.text(" Lpcd=").number(s.LPCD2).zone().text("Connect%=").number(s.Connect2);
    criteria.zone().text("Mincover=").number(s.MinCover);
    m_w.line(criteria.str());
    m_w.line(rule("======", '='));
    m_w.line(titles("No.   ", &ColDef::Title1));
    m_w.line(titles(" #    ", &ColDef::Title2));
    divider();
}

void ViewTable::write(const std::vector<ListingColumn>& columns,
                      const std::vector<std::int32_t>& order)
{
    m_columns = &columns;
    // Position 0 of the views holds the page options. For example, a `T2` of 8 is below 10 and
    // gives 50 lines per page, and `T1` equal to 1 turns the dividers on.
    const model::ColView& options = m_l.cfg.ColViews[0];
    const std::int32_t perPage =
        options.T2 < kFewestLinesPerPage ? kDefaultLinesPerPage : options.T2;
    const bool dividers = options.T1 == 1;
    const auto n = static_cast<std::int32_t>(order.size());
    // Every view starts with its own header, and the page count is not advanced between views.
    header();
    std::string row;
    for (std::int32_t i = 1; i <= n; ++i) {
        m_l.progress.show(i, n);
        // `i` is the printed row number, and `line` is the line placed at that row by the print
        // order.
        const std::int32_t line = order[static_cast<std::size_t>(i - 1)];
        row = model::fitChars(std::to_string(i), kNumberChars);
        for (const ListingColumn& col : columns) {
            // `CellText` sets the catalogue entry's `Text` for this line and code, which is then
            // fitted to the column.
            CellText(m_l.cells, col.code, line, m_table);
            row += model::fitChars(m_table[static_cast<std::size_t>(col.code)].Text, col.width);
        }
        m_w.line(row);
        // With 50 rows per page and 23 lines, dividers follow rows 5, 10, 15 and 20. A page break
        // already has its own divider and the last row gets one below, so neither is doubled.
        if (dividers && i % kDividerEvery == 0 && i % perPage != 0 && i < n)
            divider();
        // A full page ends with a divider and a form feed, then the next page opens with a fresh
        // header.
        if (i % perPage == 0) {
            divider();
            m_w.line("\f");
            ++m_page;
            header();
        }
        if (i == n)
            divider();
    }
}

// The stamp of the drawing's "Lastdate" record; none when the record holds
// no data. Throws cad::Error when the dictionary or the record is missing.
std::optional<std::string> lastDate(cad::Document& doc)
{
    // Each lookup in the chain may throw `cad::Error`; only the first item of the record's data is
    // used.
    const cad::XData data =
        doc.Dictionaries().Item("Lastdate").GetObject("projecttag").GetXRecordData();
    if (data.empty())
        return std::nullopt;
    return data.front().text();
}

// The progress bar is cleared before the box so it does not stay filled behind the message.
ListingEnd fail(Listing& l, const std::string& why)
{
    l.progress.clear();
    l.out.box(why);
    return ListingEnd::Failed;
}

} // namespace

Listing listingOf(model::State& st, model::Sink& out, model::Progress& progress)
{
    return {cellsOf(st), st.cfg, out, progress, st.cad.doc, st.run.CfgFile};
}

ListingEnd writeListing(Listing& l, const ListingFile& file)
{
    // One order serves every view, so each view lists the lines in the same sequence.
    const std::vector<std::int32_t> order = printOrder(l.cells.t, l.out, l.progress);
    Catalogue table{};
    SetTitles(table, l.cells.settings);

    ReportWriter w(file.path);
    // The date line comes before the first header, only when a stamp was found.
    if (file.stamp)
        w.line(kLastSetDate + *file.stamp);
    std::int32_t page = 1;
    for (int view = 1; view <= kListingViews; ++view) {
        const std::vector<ListingColumn> columns = listingColumns(l.cfg.ColViews, view);
        ViewTable(l, w, file, table, page).write(columns, order);
    }
    if (const std::string error = w.commit(); !error.empty())
        return fail(l, error);
    l.progress.clear();
    // Lines without a number are logged only after the file has been committed.
    model::logNoNumbers(l.cells.t, l.out);
    l.out.log(kOutToFileDone);
    return ListingEnd::Written;
}

ListingEnd OutFile(Listing& l, const ReportPlace& place)
{
    cad::Document& doc = cad::use(l.doc);
    std::error_code ec;
    // The `error_code` form of `exists` does not throw; on an error it returns false, and the
    // views in `cfg` are printed as they are.
    if (!l.cfgFile.empty() && std::filesystem::exists(l.cfgFile, ec)) {
        auto& views = l.cfg.ColViews;
        const model::CfgIo io = model::readColViews(l.cfgFile, views);
        if (!io.ok()) {
            // An unreadable file replaces every view with the defaults, and the error and the
            // defaults notice are logged together. The findings are logged either way.
            views = model::defaultCfg().ColViews;
            l.out.log(io.error + std::string(model::kCfgDefaultsUsed));
        }
        for (const std::string& finding : io.findings)
            l.out.log(finding);
        // The same floor as in `write` is stored back into `cfg`, so later users of the views see
        // 50 too.
        if (views[0].T2 < kFewestLinesPerPage)
            views[0].T2 = kDefaultLinesPerPage;
    }
    // The stamp is read after the views, and `lastDate` can throw `cad::Error` from here.
    const std::optional<std::string> stamp = lastDate(doc);
    return writeListing(l, {place.file, place.name, stamp});
}

} // namespace tables
