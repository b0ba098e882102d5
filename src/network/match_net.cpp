#include "network/match_net.h"

#include "model/rows.h"
#include "network/line_groups.h"
#include "network/messages.h"
#include "network/point_grid.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace network {

namespace {

constexpr std::size_t kUpItems = 4; // items 3 to 6

struct DrawnLine {
    cad::Point start;
    cad::Point end;
    std::optional<std::string> name; // "MAA" item 8; none when the group lacks it
};

// Ends meet within the square of 0.1 drawing units, x and y apart, the
// differences compared in double precision.
bool meet(const cad::Point& a, const cad::Point& b)
{
    return std::abs(a.x - b.x) < 0.1 && std::abs(a.y - b.y) < 0.1;
}

// Two lateral names are equal when both are there and identical.
bool sameLateral(const DrawnLine& a, const DrawnLine& b)
{
    return a.name && b.name && *a.name == *b.name;
}

struct Address {
    std::int32_t down = 0;
    std::array<std::int32_t, kUpItems> up{}; // items 3, 4, 5, 6
};

class Matcher {
public:
    Matcher(DrawnNet& net, const std::vector<DrawnLine>& lines) : m_net(net), m_lines(lines)
    {
        const auto n = static_cast<std::int32_t>(lines.size()) - 1;
        m_starts.build(n, [&](std::int32_t k) { return xy(lines[idx(k)].start); });
        m_ends.build(n, [&](std::int32_t k) { return xy(lines[idx(k)].end); });
    }

    Address of(std::int32_t i)
    {
        Address a;
        const DrawnLine& li = m_lines[idx(i)];
        // The last line in selection order that starts where i ends.
        for (const std::int32_t j : near(m_starts, li.end))
            if (meet(li.end, m_lines[idx(j)].start))
                a.down = std::max(a.down, j);
        for (const std::int32_t j : near(m_ends, li.start))
            if (meet(li.start, m_lines[idx(j)].end))
                enter(a, i, j);
        return a;
    }

private:
    static std::size_t idx(std::int32_t k) { return static_cast<std::size_t>(k); }
    static std::pair<double, double> xy(const cad::Point& p) { return {p.x, p.y}; }

    // The lines that may meet p, each once, in selection order.
    const std::vector<std::int32_t>& near(const PointGrid& grid, const cad::Point& p)
    {
        m_near.clear();
        grid.near(p.x, p.y, m_near);
        std::sort(m_near.begin(), m_near.end());
        m_near.erase(std::unique(m_near.begin(), m_near.end()), m_near.end());
        return m_near;
    }

    // Line j enters the upstream node of i: the main upstream line when it is
    // the first of i's name, else the next free further upstream item; a
    // fourth further line is marked and takes the last item.
    void enter(Address& a, std::int32_t i, std::int32_t j)
    {
        if (a.up[0] == 0 && sameLateral(m_lines[idx(i)], m_lines[idx(j)])) {
            a.up[0] = j;
            return;
        }
        for (std::size_t k = 1; k < kUpItems; ++k) {
            if (a.up[k] == 0) {
                a.up[k] = j;
                return;
            }
        }
        m_net.out.marker(m_lines[idx(j)].end, kMarkBranches, kMoreBranches, 0,
                         model::sewerLineWhere(model::row(m_net.t.Ent, j), j) + ", ending at "
                             + model::pointWhere(m_lines[idx(j)].end)
                             + ", where four lines enter sewer line " + std::to_string(i));
        a.up[kUpItems - 1] = j;
    }

    DrawnNet& m_net;
    const std::vector<DrawnLine>& m_lines;
    PointGrid m_starts;
    PointGrid m_ends;
    std::vector<std::int32_t> m_near;
};

} // namespace

Outcome MatchNet(DrawnNet& net)
{
    net.out.log(kMatchStart);
    net.doc.Activate();
    const std::vector<cad::Entity> selected = net.sewerLines();
    net.out.log(kActiveDocument + net.doc.Name());
    net.progress.begin();
    net.out.status(kGetData);
    net.out.log(kGetDataLog);

    const auto n = static_cast<std::int32_t>(selected.size());
    model::resizeEmpty(net.t.Ent, n);
    std::vector<DrawnLine> lines(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        if (escaped(net, k, n))
            return Outcome::Cancelled;
        const cad::Entity& e = selected[static_cast<std::size_t>(k - 1)];
        DrawnLine& l = lines[static_cast<std::size_t>(k)];
        l.start = e.StartPoint();
        l.end = e.EndPoint();
        const auto group = e.GetXData(kMaa);
        if (!group || !hasItems(*group, kMaaUp + kUpItems - 1)) {
            net.out.box(kEditError, 0, model::sewerLineWhere(e, k));
            return Outcome::Error;
        }
        model::row(net.t.Ent, k) = e;
        l.name = itemText(*group, kMaaName);
    }

    net.progress.begin();
    net.out.status(kMatchAddress);
    net.out.log(kMatchAddress);
    Matcher matcher(net, lines);
    for (std::int32_t i = 1; i <= n; ++i) {
        const Address a = matcher.of(i);
        cad::Entity& e = model::row(net.t.Ent, i);
        auto group = e.GetXData(kMaa);
        if (!group) {
            net.out.log(kEditErrorLog, 0, model::sewerLineWhere(e, i));
            return Outcome::Error;
        }
        setItemNumber(*group, kMaaOwn, i);
        setItemNumber(*group, kMaaDown, a.down);
        for (std::size_t k = 0; k < kUpItems; ++k)
            setItemNumber(*group, kMaaUp + k, a.up[k]);
        e.SetXData(*group);
        net.progress.show(i, n);
    }
    net.progress.clear();
    net.out.log(kMatchDone);
    return Outcome::Completed;
}

} // namespace network
