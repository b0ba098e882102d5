/*
 * Reads the sewer-layer lines into the line tables in two passes. The first pass counts the lines
 * m that belong to the chosen package, so the outer lines' entities can be placed after the
 * package entities in Ent. The second pass checks that each line's "MAA" number equals its
 * position. It then sends the line to packageLine, which fills Lines row ++nL, or to getouter,
 * which fills OuterLines. Both read the "SEWER" group through sewerFields and set slope and
 * status, and packageLine also reads "asbilt", the package number, handle and run and raises P0.
 */
#include "capture/sewer_lines.h"

#include "cad/selection_sets.h"
#include "capture/edit_checks.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "model/rows.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <algorithm>

namespace capture {

namespace {

// Compared with Settings::SysType; only at this value does statusAndSlope get true for package
// lines.
constexpr double kWaterSystem = 3; // SysType of a water network: steep slopes stay

// What the package filter asks for.
struct Scope {
    std::string sel;  // the chosen entry
    bool all = false; // "All" in any case
    bool takes(const std::optional<std::string>& package) const
    {
        // The name must match exactly; a line without package data is taken only when all is set.
        return all || (package && *package == sel);
    }
};

// Raises each of x and y separately and leaves z alone, so after all package lines P0 is the
// upper-right corner of their end points and its starting value.
void takeMax(cad::Point& p0, const cad::Point& p)
{
    p0.x = std::max(p0.x, p.x);
    p0.y = std::max(p0.y, p.y);
}

// Only x and y are stored; the ends' z values are not kept in the row.
void setEnds(model::SewerLine& line, const cad::Point& s, const cad::Point& e)
{
    line.X1 = s.x;
    line.Y1 = s.y;
    line.X2 = e.x;
    line.Y2 = e.y;
}

// Marker 1 at a group that cannot be read, saying why: items missing, or the
// item that holds a text where a number belongs.
void reportFault(Reader& r, const GroupFault& f, const std::string& app, const cad::Entity& line,
                 const cad::Point& s, std::int32_t position)
{
    // The marker is placed at the line's start point.
    r.out.marker(s, kMarkLineData,
                 f.kind == GroupFault::Kind::NotANumber
                     ? groupItemNoNumber(app, position, f.item, f.text)
                     : incompleteGroup(app, position),
                 0, model::sewerLineWhere(line, position));
}

// The "SEWER" fields of a line, or the report saying why there are none.
void sewerFields(Reader& r, model::SewerLine& row, const cad::Entity& line, const cad::Point& s,
                 const cad::Point& e, std::int32_t position, bool withDiaSel)
{
    // A missing or faulty group is reported, and the row keeps whatever it held before.
    const auto group = line.GetXData("SEWER");
    if (!group) {
        r.out.marker(s, kMarkLineData, kNewSewerLine, 0, model::sewerLineWhere(line, position));
        return;
    }
    if (const GroupFault f = sewerFault(*group)) {
        reportFault(r, f, "SEWER", line, s, position);
        return;
    }
    readSewer(row, *group, s, e, withDiaSel);
}

void packageLine(Reader& r, const cad::Entity& line, const cad::Point& s, const cad::Point& e,
                 const std::optional<std::string>& package, const Address& address,
                 std::int32_t position)
{
    model::Tables& t = r.t;
    // Package rows are numbered in reading order among package lines only. With a filter, row k
    // can therefore differ from the line's position i.
    const std::int32_t k = ++t.nL;
    model::SewerLine& row = model::row(t.Lines, k);
    if (package)
        row.Package = packageNumber(*package);
    model::row(t.Ent, k) = line;
    model::row(t.EntHandle, k) = line.Handle();
    row.Spare10 = address.run;
    takeMax(t.P0, s);
    takeMax(t.P0, e);
    // A faulty "asbilt" group is reported but does not stop the "SEWER" group from being read.
    if (const auto asbuilt = line.GetXData("asbilt")) {
        if (const GroupFault f = asbuiltFault(*asbuilt))
            reportFault(r, f, "asbilt", line, s, position);
        else
            readAsbuilt(row, *asbuilt);
    }
    // Only package lines read with the diameter selection turned on.
    sewerFields(r, row, line, s, e, position, true);
    statusAndSlope(row, r.settings.SysType == kWaterSystem);
    setEnds(row, s, e);
}

// A line outside the package: OuterLines(j), its entity at Ent(m + j).
void getouter(Reader& r, const cad::Entity& line, const cad::Point& s, const cad::Point& e,
              std::int32_t m, std::int32_t position)
{
    model::Tables& t = r.t;
    // Ent index m + j puts the outer entities after the m package entities. Example: n = 10 and m
    // = 6 place them at Ent(7..10). This works because m was counted with the same Scope test.
    const std::int32_t j = t.nOuter + 1;
    model::row(t.Ent, m + j) = line;
    t.nOuter = j;
    model::SewerLine& row = model::row(t.OuterLines, j);
    sewerFields(r, row, line, s, e, position, false);
    statusAndSlope(row, false);
    setEnds(row, s, e);
}

// The manhole names of a line that was not read, for the user to find it.
std::string matchWhere(const cad::Entity& line, std::int32_t position, std::int32_t own)
{
    // Items 1 and 2 are used only when the group has more than 2 entries; otherwise empty texts
    // are passed.
    const auto group = line.GetXData("SEWER");
    const bool named = group && group->size() > 2;
    return matchErrorWhere(position, own, named ? (*group)[1].text() : std::string(),
                           named ? (*group)[2].text() : std::string());
}

} // namespace

LinesRead readLines(Reader& r, const std::string& sewerLayer, const std::string& package)
{
    model::Tables& t = r.t;
    t.nL = 0;
    std::vector<model::DrawingMistake> unread = nameUnreadOnSewerLayer(r, sewerLayer);
    cad::SelectionSet set = cad::freshSet(r.doc, "temp");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, sewerLayer}});
    const std::vector<cad::Entity> lines = set.items();
    const auto n = static_cast<std::int32_t>(lines.size());

    Scope scope;
    scope.sel = package;
    // Any case of "All" turns off filtering.
    scope.all = upperText(scope.sel) == "ALL";
    LinesRead read;
    read.unread = std::move(unread);
    read.allPackages = scope.all;
    // Without a filter every line is a package line, so m = n.
    std::int32_t m = n;
    r.progress.begin();
    if (!scope.all) {
        m = 0;
        // The counting pass only shows progress; Esc is checked only in the reading pass.
        for (std::int32_t k = 0; k < n; ++k) {
            if (scope.takes(packageName(lines[static_cast<std::size_t>(k)].GetXData("PACKAGE"))))
                ++m;
            r.progress.show(k + 1, n);
        }
    }

    r.out.status(kGetSewerDataStatus);
    r.out.log(getSewerDataLog(n));
    model::sizeForCapture(t, n, m);
    // Restarts the bar for the reading pass.
    r.progress.begin();

    std::int32_t i = 0;
    for (const cad::Entity& line : lines) {
        ++i;
        if (r.progress.step(i, n)) {
            model::reportCancel(r.out, r.progress, false);
            read.end = ReadEnd::Cancelled;
            return read;
        }
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        const Address address = readAddress(line.GetXData("MAA"));
        // The first mismatch ends the read, and the lines taken before it stay in the tables.
        if (address.own != i) {
            r.out.box(kMatchError, 0, matchWhere(line, i, address.own));
            read.end = ReadEnd::Failed;
            return read;
        }
        // An incomplete address is marked, but the line is still read.
        if (!address.complete)
            r.out.marker(s, kMarkLineData, incompleteGroup("MAA", i), 0,
                         model::sewerLineWhere(line, i));
        const auto linePackage = packageName(line.GetXData("PACKAGE"));
        if (scope.takes(linePackage))
            packageLine(r, line, s, e, linePackage, address, i);
        else
            getouter(r, line, s, e, m, i);
    }
    r.progress.clear();
    return read;
}

} // namespace capture
