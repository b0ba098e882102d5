#include "exchange/set_excel.h"

#include "exchange/layout.h"
#include "exchange/messages.h"
#include "exchange/sheet_writers.h"
#include "model/no_number.h"
#include "model/rows.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"
#include "tables/catalogue.h"

#include <memory>
#include <vector>

namespace exchange {

namespace {

// What linking the lines changes in the tables, taken when it is made and
// put back when it goes (an error on the way included): the links (the
// drawing order among them), the paths and their count, each line's
// chainage, downstream name and status letters, and the lines outside the
// package. The tables are linked in place rather than on a copy: a copy
// of a network of 100,000 lines took more memory than its sheets.
class LinksKept {
public:
    explicit LinksKept(model::Tables& t)
        : m_t(t), m_links(t.Links), m_path(t.Path), m_nPath(t.nPath), m_outer(t.OuterLines)
    {
        const std::int32_t nL = model::linesInUse(t);
        m_lines.reserve(static_cast<std::size_t>(nL));
        for (std::int32_t i = 1; i <= nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            m_lines.push_back({l.To, l.Status, model::row(t.Calc, i).Chainage});
        }
    }
    ~LinksKept()
    {
        m_t.Links = std::move(m_links);
        m_t.Path = std::move(m_path);
        m_t.nPath = m_nPath;
        m_t.OuterLines = std::move(m_outer);
        for (std::size_t k = 0; k < m_lines.size(); ++k) {
            const auto i = static_cast<std::int32_t>(k + 1);
            model::SewerLine& l = model::row(m_t.Lines, i);
            l.To = m_lines[k].to;
            l.Status = m_lines[k].status;
            model::row(m_t.Calc, i).Chainage = m_lines[k].chainage;
        }
    }
    LinksKept(const LinksKept&) = delete;
    LinksKept& operator=(const LinksKept&) = delete;

private:
    struct Line {
        decltype(model::SewerLine::To) to;
        decltype(model::SewerLine::Status) status;
        float chainage = 0;
    };
    model::Tables& m_t;
    std::vector<model::LineLink> m_links;
    std::vector<model::PathRow> m_path;
    std::int32_t m_nPath = 0;
    std::vector<model::SewerLine> m_outer;
    std::vector<Line> m_lines;
};

// Links lines 1..nL of `net` afresh: every link cleared, then linked and
// their paths built. Faults of the linking are reported as the linking
// reports them; the writing goes on.
void relink(network::Net& net)
{
    const std::int32_t nL = model::linesInUse(net.t);
    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(net.t.Links, i) = model::LineLink{};
    if (network::connect(net) != network::Outcome::Completed)
        return;
    static_cast<void>(network::makepath(net));
}

// The sheet named `name`, added when the workbook has none, cleared.
sheet::Sheet& freshSheet(sheet::Workbook& wb, const char* name)
{
    sheet::Sheet* s = wb.find(name);
    if (!s)
        s = &wb.add(name);
    s->clear();
    wb.activate(*s);
    return *s;
}

} // namespace

SetEnd SetExcel(network::Net& net, const std::filesystem::path& file)
{
    tables::Catalogue titles{};
    tables::SetTitles(titles, net.settings);
    auto kept = std::make_unique<LinksKept>(net.t);
    relink(net);
    const model::Tables& t = net.t;
    try {
        std::error_code ec;
        sheet::Workbook wb = std::filesystem::exists(file, ec) ? sheet::Workbook::open(file)
                                                               : sheet::Workbook::create(file);
        net.out.log(kSewerSheet);
        model::logNoNumbers(t, net.out);
        writeSewer(freshSheet(wb, kSewerSheet), t, titles, net.progress);
        net.out.log(kDiameterSheet);
        writeDiameter(freshSheet(wb, kDiameterSheet), t, titles, net.progress);
        kept.reset();
        net.out.log(kProjectSheet);
        writeProject(freshSheet(wb, kProjectSheet), net.settings);
        wb.save();
    } catch (const sheet::Error& e) {
        net.progress.clear();
        net.out.log(saveExcelFailed(e.what()));
        net.out.box(saveExcelFailed(e.what()));
        return SetEnd::Failed;
    }
    net.out.log(kSaveExcelSpacer);
    net.progress.clear();
    net.out.log(kSaveExcelDone);
    return SetEnd::Written;
}

} // namespace exchange
