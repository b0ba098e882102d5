// "Gelv" and "Elv-set" as the buttons run them, on generated networks of
// about 10,000, 30,000 and 100,000 sewer lines in projected coordinates (a
// trunk with a lateral at every trunk manhole, manholes 30 m apart, an
// outlet block at the trunk's end). "Gelv" reads one level text per node,
// typed a few centimetres off it; "Elv-set" levels every node from five
// spot elevations per line scattered over the network (search window 25 m
// either side). Targets at 100,000 lines: "Gelv" under 3 s, "Elv-set"
// under 5 s.
#include "app/large_pages.h"
#include "app/level_commands.h"
#include "model/numtext.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using cad::Point;

constexpr double kStep = 30;                       // m between manholes
constexpr Point kOrigin{500000.0, 3500000.0, 0.0}; // projected coordinates

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The ground level of the generated site at a point: a gentle plane.
double groundAt(double x, double y)
{
    return 100 + 0.002 * (x - kOrigin.x) + 0.003 * (y - kOrigin.y);
}

struct Site {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    cad::Document* doc = nullptr;
    std::vector<Point> nodes; // the start of every line, then the outlet
    double width = 0;
    double height = 0;

    explicit Site(int side)
    {
        doc = &host.Documents().Add();
        st.panel = &panel;
        st.cad.host = st.cad.acad = &host;
        st.cad.doc = doc;
        st.cad.MdlSpace = doc->ModelSpace();
        panel.setLayCombo("SEWER");
        cad::Block ms = doc->ModelSpace();
        doc->setActiveLayer(doc->Layers().Add("SEWER"));
        auto at = [](int i, int j) {
            return Point{kOrigin.x + i * kStep, kOrigin.y + j * kStep, 0};
        };
        for (int i = 0; i < side; ++i) {
            ms.AddLine(at(i, 0), at(i + 1, 0));
            nodes.push_back(at(i, 0));
            for (int j = 1; j < side; ++j) {
                ms.AddLine(at(i, j), at(i, j - 1));
                nodes.push_back(at(i, j));
            }
        }
        const Point outlet = at(side, 0);
        cad::Block block = doc->Blocks().Add(Point{}, "endblock");
        block.AddCircle(Point{}, 1.0);
        ms.InsertBlock(outlet, "endblock", 1, 1, 1, 0);
        nodes.push_back(outlet);
        width = (side + 1) * kStep;
        height = side * kStep;
    }

    std::size_t lines() const { return nodes.size() - 1; }

    void addTexts(const char* layer, const std::vector<Point>& points)
    {
        doc->setActiveLayer(doc->Layers().Add(layer));
        cad::Block ms = doc->ModelSpace();
        for (const Point& p : points)
            ms.AddText(model::FormatNum(groundAt(p.x, p.y), 3), p, 0.4);
    }
};

double gelv(int side, std::size_t& lines)
{
    Site s(side);
    lines = s.lines();
    std::vector<Point> texts;
    for (const Point& n : s.nodes)
        texts.push_back({n.x + 0.04, n.y - 0.03, 0});
    s.addTexts("GELV", texts);
    const auto t0 = Clock::now();
    app::Command4_Click(s.st);
    return secondsSince(t0);
}

double elvSet(int side, std::size_t& spots)
{
    Site s(side);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> x(kOrigin.x - 20, kOrigin.x + s.width + 20);
    std::uniform_real_distribution<double> y(kOrigin.y - 20, kOrigin.y + s.height + 20);
    std::vector<Point> texts(5 * s.lines());
    for (Point& p : texts)
        p = {x(rng), y(rng), 0};
    spots = texts.size();
    s.addTexts("ELEVATION", texts);
    s.panel.setValBox("25");
    const auto t0 = Clock::now();
    app::Command5_Click(s.st);
    return secondsSince(t0);
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    for (const int side : {100, 173, 316}) {
        std::size_t lines = 0;
        std::size_t spots = 0;
        const double g = gelv(side, lines);
        const double e = elvSet(side, spots);
        std::printf("%7zu lines: Gelv %5.2f s (%zu level texts), Elv-set %5.2f s (%zu spot "
                    "elevations)\n",
                    lines, g, lines + 1, e, spots);
    }
    return 0;
}
