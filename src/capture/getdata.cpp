/*
 * Reads the drawing into the line tables for Get Data: the diameter table, criteria and IN-OUT
 * blocks first, then every sewer line in selection order, split between the chosen package's rows
 * and the outer rows. A first pass counts the package lines so the tables can be sized and the
 * outer entities placed after them in Ent. The second pass checks each line's MAA number against
 * its position, reads its data and marks what is missing. With one package the lines are then
 * linked and their paths built, and drawing or indexing failures end in a message box.
 */
#include "capture/getdata.h"

#include "cad/command_sink.h"
#include "cad/markers.h"
#include "cad/selection_sets.h"
#include "capture/criteria.h"
#include "capture/diameters.h"
#include "capture/inout.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "model/panel.h"
#include "model/progress.h"
#include "model/stages.h"
#include "model/state.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "network/net.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <algorithm>
#include <stdexcept>

namespace capture {

namespace {

constexpr double kWaterSystem = 3; // SysType of a water network: steep slopes stay

// What the package filter asks for.
struct Scope {
    std::string sel;  // the chosen entry
    bool all = false; // "All" in any case
    bool takes(const std::optional<std::string>& package) const
    {
        // With all set, any line is taken, even one without PACKAGE data; otherwise the name must
        // equal sel exactly.
        return all || (package && *package == sel);
    }
};

// Only x and y move up; the z of P0 is left as it is.
void takeMax(cad::Point& p0, const cad::Point& p)
{
    p0.x = std::max(p0.x, p.x);
    p0.y = std::max(p0.y, p.y);
}

void setEnds(model::SewerLine& line, const cad::Point& s, const cad::Point& e)
{
    line.X1 = s.x;
    line.Y1 = s.y;
    line.X2 = e.x;
    line.Y2 = e.y;
}

// The "SEWER" fields of a line, or the marker saying why there are none.
void sewerFields(model::State& st, model::SewerLine& row, const cad::Entity& line,
                 const cad::Point& s, const cad::Point& e, std::int32_t position, bool withDiaSel)
{
    const auto group = line.GetXData("SEWER");
    if (!group)
        cad::ErrMark(st, s, kMarkLineData, kNewSewerLine);
    else if (!sewerComplete(*group))
        cad::ErrMark(st, s, kMarkLineData, incompleteGroup("SEWER", position));
    else
        readSewer(row, *group, s, e, withDiaSel);
}

void packageLine(model::State& st, const cad::Entity& line, const cad::Point& s,
                 const cad::Point& e, const std::optional<std::string>& package,
                 const Address& address, std::int32_t position)
{
    model::Tables& t = st.tables;
    // nL is raised before the row is written, so package rows fill 1..nL with no gap; at() throws
    // out_of_range past the sized tables, and getdata shows that in a message box.
    const std::int32_t k = ++t.nL;
    model::SewerLine& row = t.Lines.at(static_cast<std::size_t>(k));
    if (package)
        row.Package = packageNumber(*package);
    t.Ent.at(static_cast<std::size_t>(k)) = line;
    row.Spare10 = address.run;
    takeMax(t.P0, s);
    takeMax(t.P0, e);
    // The asbilt data is optional: it is read when complete, marked when incomplete, and ignored
    // when absent.
    if (const auto asbuilt = line.GetXData("asbilt")) {
        if (asbuiltComplete(*asbuilt))
            readAsbuilt(row, *asbuilt);
        else
            cad::ErrMark(st, s, kMarkLineData, incompleteGroup("asbilt", position));
    }
    // The SEWER fields come after the as-built ones; the diameter selection is passed on for
    // package lines only.
    sewerFields(st, row, line, s, e, position, true);
    statusAndSlope(row, st.settings.SysType == kWaterSystem);
    setEnds(row, s, e);
}

// A line outside the package: OuterLines(j), its entity at Ent(m + j).
void getouter(model::State& st, const cad::Entity& line, const cad::Point& s, const cad::Point& e,
              std::int32_t m, std::int32_t position)
{
    model::Tables& t = st.tables;
    const std::int32_t j = t.nOuter + 1;
    // Outer entities sit after the m package rows of Ent: with m = 3, the first outer line goes to
    // Ent(4).
    t.Ent.at(static_cast<std::size_t>(m + j)) = line;
    t.nOuter = j;
    model::SewerLine& row = t.OuterLines.at(static_cast<std::size_t>(j));
    sewerFields(st, row, line, s, e, position, false);
    statusAndSlope(row, false);
    setEnds(row, s, e);
}

// Esc check of the line loop; the progress of line i of n when it goes on.
bool stopped(model::State& st, std::int32_t i, std::int32_t n)
{
    if (model::escCancelled(st, false))
        return true;
    model::progressShow(*st.panel, model::progressPercent(i, n));
    return false;
}

// The sewer lines into the tables; false when the reading stopped early.
bool readLines(model::State& st)
{
    model::Panel& panel = *st.panel;
    model::Tables& t = st.tables;
    t.nL = 0;
    cad::SelectionSet set = cad::freshSet(cad::use(st.cad.doc), "temp");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, panel.LayCombo()}});
    const std::vector<cad::Entity> lines = set.items();
    const auto n = static_cast<std::int32_t>(lines.size());

    Scope scope;
    scope.sel = panel.text("Combo2");
    scope.all = upperText(scope.sel) == "ALL";
    // m is the number of package lines; with All every line is a package line, so no counting pass
    // is needed.
    std::int32_t m = n;
    if (!scope.all) {
        m = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            if (scope.takes(packageName(lines[static_cast<std::size_t>(k)].GetXData("PACKAGE"))))
                ++m;
            panel.setPBar(model::progressPercent(k + 1, n));
        }
    }

    panel.setStatusPane(kGetSewerDataStatus);
    model::LogMsg(panel, getSewerDataLog(n));
    model::sizeForCapture(t, n, m);
    panel.setVisible("ProgressBar1", true);
    panel.setPBar(0);

    std::int32_t i = 0;
    for (const cad::Entity& line : lines) {
        if (stopped(st, ++i, n))
            return false;
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        const Address address = readAddress(line.GetXData("MAA"));
        // The MAA number must equal the line's position in this selection (from 1); any mismatch
        // ends the whole reading after the message.
        if (address.own != i) {
            st.dialogs->message(kMatchError);
            return false;
        }
        if (!address.complete)
            cad::ErrMark(st, s, kMarkLineData, incompleteGroup("MAA", i));
        // Esc is polled a second time after the MAA reading, so the progress is shown twice for
        // each line.
        if (stopped(st, i, n))
            return false;
        const auto package = packageName(line.GetXData("PACKAGE"));
        if (scope.takes(package))
            packageLine(st, line, s, e, package, address, i);
        else
            getouter(st, line, s, e, m, i);
    }

    panel.setPBar(0);
    if (!scope.all) {
        // One package is linked at once (outer lines included); "Solve" links
        // a whole network itself. Both report their own faults.
        cad::CommandSink sink(st);
        model::Progress progress = model::progressOf(st);
        network::Net net = network::netOf(st, sink, progress);
        static_cast<void>(network::connect(net));
        static_cast<void>(network::makepath(net));
    }
    model::applyStage(panel, scope.all ? model::Stage::GetDataAll : model::Stage::GetDataPackage);
    model::LogMsg(panel, kGetDataDone);
    return true;
}

void run(model::State& st)
{
    cad::Application& acad = cad::use(st.cad.acad);
    cad::Document& doc = cad::use(st.cad.doc);
    doc.Activate();
    model::LogMsg(*st.panel, kActiveDocument + doc.Name());
    acad.ZoomExtents();
    // A false result from getdia or getcriteria stops the reading before any block or line is
    // read.
    if (!getdia(st) || !getcriteria(st))
        return;
    getinout(st);
    // The result is dropped: after an early stop, what was read stays in the tables.
    readLines(st);
}

} // namespace

void getdata(model::State& st)
{
    model::EscPollStart(st);
    try {
        run(st);
    } catch (const cad::Error& e) {
        // A lost connection adds a log line before the message box.
        if (e.number() == cad::kDisconnected)
            model::LogMsg(*st.panel, kActiveDocumentNotFound);
        st.dialogs->message(e.description());
    } catch (const std::out_of_range& e) {
        st.dialogs->message(e.what());
    }
}

void Command16_Click(model::State& st)
{
    model::newproject(st.settings, st.run, st.tables);
    model::LogMsg(*st.panel, kGetDataLog);
    // A DiaSelect of 0 becomes 3 before reading; any other value is kept.
    if (st.settings.DiaSelect == 0)
        st.settings.DiaSelect = 3;
    getdata(st);
    // The stage is applied whether or not getdata finished.
    model::applyStage(*st.panel, model::Stage::GetDataReturned);
}

} // namespace capture
