#include "exchange/set_excel.h"

#include "exchange/layout.h"
#include "exchange/messages.h"
#include "exchange/sheet_writers.h"
#include "model/rows.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"
#include "tables/catalogue.h"

#include <memory>

namespace exchange {

namespace {

// The tables of `net` linked afresh on a copy: every link of lines 1..nL
// cleared, then linked and their paths built. Faults of the linking are
// reported as the linking reports them; the writing goes on.
model::Tables linkedCopy(const network::Net& net)
{
    model::Tables copy = net.t;
    const std::int32_t nL = model::linesInUse(copy);
    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(copy.Links, i) = model::LineLink{};
    network::Net onCopy{copy, net.settings, net.mode, net.calc, net.out, net.progress};
    if (network::connect(onCopy) != network::Outcome::Completed)
        return copy;
    static_cast<void>(network::makepath(onCopy));
    return copy;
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

SetEnd SetExcel(const network::Net& net, const std::filesystem::path& file)
{
    tables::Catalogue titles{};
    tables::SetTitles(titles, net.settings);
    // The copy is as large as the tables; it is let go once the sheets hold
    // what it gave them, before the save takes its own memory.
    auto t = std::make_unique<const model::Tables>(linkedCopy(net));
    try {
        std::error_code ec;
        sheet::Workbook wb = std::filesystem::exists(file, ec) ? sheet::Workbook::open(file)
                                                               : sheet::Workbook::create(file);
        net.out.log(kSewerSheet);
        writeSewer(freshSheet(wb, kSewerSheet), *t, titles, net.progress);
        net.out.log(kDiameterSheet);
        writeDiameter(freshSheet(wb, kDiameterSheet), *t, titles, net.progress);
        t.reset();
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
