// Large realistic sewer networks for the benchmarks, written as DXF through
// the drawing host: a trunk from the outlet, mains branching off its manholes
// to either side, sub-mains off the mains and so on down to the laterals,
// each branch wandering a little and its pipes 35 to 75 m long (every k-th
// 4.5 to 5 m where asked); at most three pipes enter a manhole. As in a
// user's drawing, no two pipes cross: each
// keeps 1 m clear of every pipe it does not meet at a manhole (pipe_grid.h),
// a branch ending where it finds no way clear and the laterals branching to
// fill the room left, so that the only crossings are those asked for.
// The ground falls toward the outlet along the network (3 m per km, or as
// steep as asked) with a gentle wave; the z of each end point is its ground level. Every line
// carries its line data (manhole names, lateral name, 0.10 to 0.35 ha of
// group 2 at 120 to 260 persons per ha), its number and its package, and the
// drawing its project carriers: a diameter table of 200 to 3000 mm and the
// settings of a sanitary design, or of a storm design by the rational method
// (an intensity curve in two ranges). Some pipes may be existing ones, and
// two manholes may be drawn a few centimetres apart (the pipe moved for it
// may cross others). Coordinates start from any origin: projected ones of millions of metres or
// small local ones.
#pragma once

#include "carrier/carrier.h"
#include "line_data.h"
#include "model/settings.h"
#include "model/tables.h"
#include "pipe_grid.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace town {
inline constexpr double kFall = 0.003; // m of ground per m along the network
} // namespace town

// A town, or a deep tree, the worst case of every walk down the network: a
// trunk of a twentieth of the lines (5,000 of 100,000) with a lateral of ten
// pipes entering each of its manholes from either side.
enum class TownShape { Town, DeepTree };

struct TownOptions {
    int lines = 1000;
    TownShape shape = TownShape::Town;
    bool raw = false;
    // Every k-th line gets its upstream manhole's name as a text on layer
    // "MH-TEXT" at its start (0: none; 2: half the manholes).
    int mhTextEvery = 0;
    // Short lines on the sewer layer, each across the middle of one pipe
    // without meeting its ends, spread over the town, as a drawing with
    // crossings has them: the only crossings of the town.
    int crossings = 0;
    // Every line without a lateral name, as after "Edit" and "Match" before
    // the laterals are named.
    bool blankLaterals = false;
    // The lines written in random order, as a user's drawing grows, instead
    // of branch after branch.
    bool shuffled = false;
    // The settings of a storm design: the storm flow of group 2's areas by
    // the rational method, concentration times iterated.
    bool storm = false;
    // Every k-th pipe laid is an existing one ("E"), of a diameter by the
    // rank of its branch, at its ground's fall (at least its row's minimum
    // slope); 0: none.
    int existingEvery = 0;
    // The ground's fall along the network toward the outlet (m per m).
    double fall = town::kFall;
    // The height of the wave on the ground, as a factor of a town's (about
    // 0.7 m each way): steep ground that rises against the flow here and
    // there.
    double wave = 1;
    // Every k-th pipe laid is a short one, 4.5 to 5 m long (0: none).
    int shortEvery = 0;
    // Every k-th manhole laid has a long name of 14 to 18 characters
    // ("KULDO-HILL-" before its branch's name and number; 0: none).
    int longNameEvery = 0;
    // Two manholes this far apart (m; 0: none), as a slip of the pen draws
    // them: the upstream end of the head pipe of a branch in the middle of
    // the town moved beside the manhole of another branch nearest to it.
    double nearPair = 0;
    double x0 = 3512000.0; // the outlet
    double y0 = 5406000.0;
    unsigned seed = 7;
};

namespace town {

inline constexpr double kPi = 3.141592653589793;

// The wave on the ground, m.
inline double wave(double x, double y)
{
    return 0.4 * std::sin(x / 83.0) * std::cos(y / 97.0) + 0.3 * std::sin((x + y) / 61.0);
}

struct Node {
    double x = 0;
    double y = 0;
    double along = 0; // m along the network from the outlet
    std::string name;
    double ground(const TownOptions& o) const
    {
        return 100.0 + o.fall * along + o.wave * wave(x - o.x0, y - o.y0);
    }
};

struct Branch {
    Node start;     // where it enters the line below (its downstream end)
    double heading; // radians, pointing upstream
    int level;
    int segments;
    std::string name;
};

// Pipes of a branch at each level (trunk, mains, sub-mains, collectors,
// laterals), scaled with the size of the town, and the chance of a branch on
// either side of each of its manholes. The branches are laid level by level,
// so that a town of the size asked for lacks only some of its last laterals.
inline int segmentsAt(const TownOptions& o, int level)
{
    if (o.shape == TownShape::DeepTree)
        return level == 0 ? o.lines / 20 : 10;
    const double base[] = {120, 45, 18, 9, 5};
    const double scale = std::pow(o.lines / 100000.0, 0.2);
    return std::max(3, static_cast<int>(std::lround(base[std::min(level, 4)] * scale)));
}
// A town fills the room its branches leave, its pipes kept apart: its
// laterals branch too.
inline double branchChance(const TownOptions& o, int level)
{
    if (o.shape == TownShape::DeepTree)
        return level == 0 ? 1.0 : 0.0;
    const double p[] = {0.12, 0.3, 0.25, 0.2, 0.4};
    return p[std::min(level, 4)];
}

// How a branch runs: the spread of its turn at each manhole (radians) and
// the spread of the angle a new branch leaves it at around the right angle.
// The laterals of a deep tree, one at either side of every manhole of its
// trunk, leave it nearly square and run nearly straight, so that they lie
// side by side and each has its ten pipes.
struct Wander {
    double turn;
    double leave;
};
inline Wander wanderOf(const TownOptions& o)
{
    return o.shape == TownShape::DeepTree ? Wander{0.01, 0.05} : Wander{0.12, 0.3};
}

// The manholes laid so far, by the square metre they lie in: a branch whose
// next manhole would lie in the square of another or next to it ends before
// it, so that no two lines start at one point and every line lies on a path.
class Manholes {
public:
    void add(double x, double y) { m_cells.insert(cell(x, y)); }
    bool near(double x, double y) const
    {
        const auto [cx, cy] = cell(x, y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                if (m_cells.count({cx + dx, cy + dy}))
                    return true;
        return false;
    }

private:
    static std::pair<std::int64_t, std::int64_t> cell(double x, double y)
    {
        return {static_cast<std::int64_t>(std::floor(x)), static_cast<std::int64_t>(std::floor(y))};
    }
    std::set<std::pair<std::int64_t, std::int64_t>> m_cells;
};

// The minimum slope of the table row of diameter d (mm).
inline double minSlope(double d) { return std::max(0.0004, 1.0 / d); }

// An existing pipe of a branch at `level` between two manholes: its
// diameter by the branch's rank, at the ground's fall, at least the minimum
// slope of its row, to four decimals.
inline GivenPipe existingPipe(int level, double fall)
{
    const double dias[] = {1000, 600, 400, 300, 250};
    const double d = dias[std::min(level, 4)];
    return {d, std::round(std::max(fall, minSlope(d)) * 10000.0) / 10000.0, "E"};
}

inline void carriers(cad::Block& space, const cad::Point& p0, bool storm = false)
{
    const float dias[] = {200, 250,  300,  350,  400,  500,  600,  700,
                          800, 1000, 1200, 1400, 1600, 2000, 2500, 3000};
    for (const float d : dias) {
        model::DiaRow row;
        row.Dia = d;
        row.Mins = static_cast<float>(minSlope(d));
        row.Maxvel = 3;
        row.HdMax = d <= 300 ? 0.7F : 0.8F;
        row.n = 0.013F;
        row.Pipeprice = d / 4;
        row.PipeCons = 100 + d / 5;
        row.MhCons = 600 + d / 2;
        row.BaseDepth = 1.5F;
        row.CostFactor = 1.2F;
        cad::Entity circle = space.AddCircle(p0, d / 20.0);
        circle.setLayer("KULDO");
        circle.SetXData(carrier::diameterGroup(row));
    }
    model::Settings s;
    s.LPCD2 = 150;
    s.Connect1 = 100;
    s.Connect2 = 100;
    s.LoadFactor = 1;
    s.MinCover = 1.2;
    s.MinVel = 0.6;
    s.MinHD = 0.3;
    s.MhHeadloss = 0.03;
    s.nVariable = "N";
    s.LimitMaxPf = 4;
    s.InterConTime = 180;
    s.InfiltOption = 1;
    s.InfiltFirst = 20;
    s.InfiltEnd = 40;
    s.InflowOption = 1;
    s.Pop2Option = 1;
    s.Pop1Option = 1;
    s.Title7 = "0";
    s.DiaSelect = 3;
    if (storm) {
        s.MinConTime = 5;
        s.A1Coef = 300;
        s.B1Coef = 0.8;
        s.C1Coef = 10;
        s.InterConTime = 60;
        s.A2Coef = 600;
        s.B2Coef = 1;
        s.C2Coef = 20;
        s.CValu = 0.5;
        s.InletTime = 10;
        s.AreaCoef = 1;
    }
    cad::Entity text = space.AddText("KULDO", p0, 100);
    text.setLayer("KULDO");
    for (const cad::XData& group : carrier::settingsGroups(s))
        text.SetXData(group);
}

// The upstream end of the head pipe of a branch nearest the middle of the
// list moved to `gap` m east of the nearest manhole that a pipe of another
// branch leaves and one enters.
template <typename Pipe> void moveHeadBeside(std::vector<Pipe>& pipes, double gap)
{
    std::set<std::string> entered;
    std::set<std::string> left;
    for (const Pipe& p : pipes) {
        entered.insert(p.down.name);
        left.insert(p.up.name);
    }
    std::size_t head = pipes.size();
    for (std::size_t k = pipes.size() / 2; k < pipes.size() && head == pipes.size(); ++k)
        if (entered.count(pipes[k].up.name) == 0)
            head = k;
    if (head == pipes.size())
        return;
    Node& moved = pipes[head].up;
    const Node* beside = nullptr;
    double nearest = 0;
    for (const Pipe& p : pipes) {
        if (p.branch == pipes[head].branch || left.count(p.down.name) == 0)
            continue;
        const double d = std::hypot(p.down.x - moved.x, p.down.y - moved.y);
        if (beside == nullptr || d < nearest) {
            beside = &p.down;
            nearest = d;
        }
    }
    if (beside != nullptr) {
        moved.x = beside->x + gap;
        moved.y = beside->y;
    }
}

} // namespace town

// What a town drawing holds: its pipes, and the pairs of lines in it that
// meet elsewhere than at a shared end.
struct TownDrawn {
    int lines = 0;
    std::int64_t crossings = 0;
};

// Writes the network to `path`.
inline TownDrawn drawTown(const std::filesystem::path& path, const TownOptions& o)
{
    using namespace town;
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    cad::Block ms = doc.ModelSpace();
    doc.Layers().Add("SEWER");
    doc.Layers().Add("KULDO");
    carriers(ms, {o.x0 + 2000, o.y0 + 2000, 0}, o.storm);
    const cad::XData package = [] {
        cad::XData d{cad::xText(1001, "PACKAGE"), cad::xText(1000, "0")};
        for (int k = 0; k < 19; ++k)
            d.push_back(cad::xText(1000, "0"));
        return d;
    }();

    if (o.raw) {
        cad::Block endblock = doc.Blocks().Add({0, 0, 0}, "Endblock");
        endblock.AddCircle({0, 0, 0}, 1);
        endblock.AddAttribute(1, 0, "EndPoint", {0, 0, 0}, "MhName", "End");
        ms.InsertBlock({o.x0, o.y0, 0}, "Endblock", 1, 1, 1, 0);
    }
    // The pipes as they are laid out, branch after branch from the outlet; a
    // raw town is drawn the other way, from the far end of the network back
    // toward the outlet, the trunk last.
    struct Pipe {
        Node up;
        Node down;
        std::string branch;
        LineFlows flows;
        GivenPipe given;
    };
    std::vector<Pipe> pipes;
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Wander wander = wanderOf(o);
    std::normal_distribution<double> turn(0.0, wander.turn);
    std::deque<Branch> queue;
    queue.push_back({{o.x0, o.y0, 0.0, "OUT"}, kPi, 0, segmentsAt(o, 0), "T"});
    Manholes manholes;
    manholes.add(o.x0, o.y0);
    constexpr double kClearance = 1; // m between pipes that do not meet
    constexpr int kAttempts = 6;     // ways a branch tries for its next pipe
    PipeGrid grid;
    int branches = 0;
    while (!queue.empty() && static_cast<int>(pipes.size()) < o.lines) {
        Branch b = queue.front();
        queue.pop_front();
        Node down = b.start;
        double heading = b.heading;
        for (int s = 1; s <= b.segments && static_cast<int>(pipes.size()) < o.lines; ++s) {
            // The branch wanders, but keeps its way, and tries a few ways
            // clear of the other pipes before it ends.
            const double was = heading;
            Node up;
            bool laid = false;
            for (int attempt = 0; attempt < kAttempts && !laid; ++attempt) {
                heading =
                    std::clamp(was + turn(rng) * (1 + attempt), b.heading - 0.5, b.heading + 0.5);
                const bool isShort = o.shortEvery > 0 && (pipes.size() + 1) % o.shortEvery == 0;
                const double length = isShort ? 4.5 + 0.5 * unit(rng) : 35.0 + 40.0 * unit(rng);
                const bool isLong =
                    o.longNameEvery > 0 && (pipes.size() + 1) % o.longNameEvery == 0;
                up = {down.x + length * std::cos(heading), down.y + length * std::sin(heading),
                      down.along + length,
                      (isLong ? "KULDO-HILL-" : "") + b.name + "-" + std::to_string(s)};
                laid = !manholes.near(up.x, up.y)
                       && grid.clear({down.x, down.y, up.x, up.y}, kClearance);
            }
            if (!laid)
                break;
            grid.add({down.x, down.y, up.x, up.y});
            manholes.add(up.x, up.y);
            const LineFlows flows{0.0, 0.10 + 0.25 * unit(rng), 0.0,
                                  120.0 + 10.0 * std::floor(15.0 * unit(rng))};
            GivenPipe given;
            if (o.existingEvery > 0 && (pipes.size() + 1) % o.existingEvery == 0)
                given = existingPipe(b.level, (up.ground(o) - down.ground(o))
                                                  / std::hypot(up.x - down.x, up.y - down.y));
            pipes.push_back({up, down, b.name, flows, given});
            for (const double side : {1.0, -1.0})
                if (unit(rng) < branchChance(o, b.level))
                    queue.push_back({up,
                                     heading + side * (kPi / 2 + wander.leave * (unit(rng) - 0.5)),
                                     b.level + 1, segmentsAt(o, b.level + 1),
                                     "B" + std::to_string(++branches)});
            down = up;
        }
    }
    if (o.nearPair > 0)
        town::moveHeadBeside(pipes, o.nearPair);
    if (o.raw)
        std::reverse(pipes.begin(), pipes.end());
    std::vector<std::size_t> drawOrder(pipes.size());
    std::iota(drawOrder.begin(), drawOrder.end(), std::size_t{0});
    if (o.shuffled)
        std::shuffle(drawOrder.begin(), drawOrder.end(), rng);
    int written = 0;
    for (const std::size_t k : drawOrder) {
        const Pipe& p = pipes[k];
        cad::Entity e =
            ms.AddLine({p.up.x, p.up.y, p.up.ground(o)}, {p.down.x, p.down.y, p.down.ground(o)});
        e.setLayer("SEWER");
        ++written;
        if (!o.raw) {
            e.SetXData(sewerData(p.up.name, p.down.name, o.blankLaterals ? "" : p.branch, p.flows,
                                 p.given));
            e.SetXData(maaData(written));
            e.SetXData(package);
        }
        if (o.mhTextEvery > 0 && written % o.mhTextEvery == 0)
            ms.AddText(p.up.name, {p.up.x + 0.1, p.up.y - 0.1, 0}, 0.5).setLayer("MH-TEXT");
    }
    // The crossings, 8 m long, go across the middles of pipes spread over the
    // town, each one clear of every other line.
    TownDrawn drawn{written, 0};
    const std::size_t stride =
        o.crossings > 0
            ? std::max<std::size_t>(1, pipes.size() / static_cast<std::size_t>(o.crossings))
            : 1;
    int placed = 0;
    for (std::size_t from = 0; from < stride; ++from)
        for (std::size_t k = from; placed < o.crossings && k < pipes.size(); k += stride) {
            const Node& a = pipes[k].up;
            const Node& b = pipes[k].down;
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const double nx = -(b.y - a.y) / len * 4;
            const double ny = (b.x - a.x) / len * 4;
            const double z = (a.ground(o) + b.ground(o)) / 2;
            const double mx = (a.x + b.x) / 2;
            const double my = (a.y + b.y) / 2;
            const PipeSegment across{mx - nx, my - ny, mx + nx, my + ny};
            // The grid holds the pipes in the order they were laid.
            const auto crossed = static_cast<std::int64_t>(o.raw ? pipes.size() - 1 - k : k);
            if (!grid.clear(across, kClearance, crossed))
                continue;
            grid.add(across);
            ms.AddLine({across.ax, across.ay, z}, {across.bx, across.by, z}).setLayer("SEWER");
            ++placed;
        }
    drawn.crossings = grid.crossings();
    doc.SaveAs(path);
    return drawn;
}

// Writes the network to `path`; returns the number of lines written.
inline int writeTown(const std::filesystem::path& path, const TownOptions& o)
{
    return drawTown(path, o).lines;
}

// The town as writeTown writes it, with the outlet block "Endblock" that
// "Edit" defines the network from inserted at the outlet, as a drawing
// ready for the whole road has it; returns the number of lines written.
inline int writeTownWithOutlet(const std::filesystem::path& path, const TownOptions& o)
{
    const int written = writeTown(path, o);
    cad::Application host;
    cad::Document& doc = host.Documents().Open(path);
    if (!o.raw) {
        cad::Block endblock = doc.Blocks().Add({0, 0, 0}, "Endblock");
        endblock.AddCircle({0, 0, 0}, 1);
        endblock.AddAttribute(1, 0, "EndPoint", {0, 0, 0}, "MhName", "End");
        doc.ModelSpace().InsertBlock({o.x0, o.y0, 0}, "Endblock", 1, 1, 1, 0);
    }
    doc.SaveAs(path);
    return written;
}

} // namespace bench
