// "Match", "Set-lateral" and "Mhname" on generated drawings of about 1,000,
// 10,000 and 100,000 sewer lines, run as their buttons run them through the
// drawing host's API. Each drawing holds trees of about 1,000 lines (a trunk
// with a lateral at every trunk manhole and a sub-lateral at every lateral
// manhole, an "Endblock" at each outlet), the lines drawn in shuffled order
// with their "SEWER" and "MAA" data. Prints the time of each command; the
// target is under 3 s each at 100,000 lines, growing about linearly.
#include "app/large_pages.h"
#include "app/naming_commands.h"
#include "cad/block_set.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLayer = "SEWER-1";
constexpr int kSide = 10; // lines per branch: trees of 10 + 100 + 900 lines
constexpr double kStep = 30.0;
constexpr double kTreeSpacing = 50000.0;

struct Segment {
    double x1, y1, x2, y2;
};

// One tree with its outlet at (x0, 0): trunk lines to the left, laterals
// down into the trunk manholes, sub-laterals to the left into the lateral
// manholes.
void tree(double x0, std::vector<Segment>& out)
{
    const double trunkStep = (kSide + 1) * kStep;
    for (int k = 0; k < kSide; ++k) {
        const double x = x0 + k * trunkStep;
        out.push_back({x + trunkStep, 0, x, 0});
        for (int m = 0; m < kSide; ++m) {
            out.push_back({x, (m + 1) * kStep, x, m * kStep});
            if (m == 0)
                continue;
            for (int s = 0; s < kSide; ++s)
                out.push_back({x + (s + 1) * kStep, m * kStep, x + s * kStep, m * kStep});
        }
    }
}

cad::XData sewerGroup(int k)
{
    cad::XData g{cad::xText(1001, "SEWER"), cad::xText(1000, "U" + std::to_string(k)),
                 cad::xText(1000, "D" + std::to_string(k))};
    for (int i = 3; i <= 7; ++i)
        g.push_back(cad::xReal(1040, 0));
    g.push_back(cad::xText(1000, ""));
    for (int i = 9; i <= 15; ++i)
        g.push_back(cad::xReal(1040, 0));
    return g;
}

cad::XData maaGroup()
{
    cad::XData g{cad::xText(1001, "MAA")};
    for (int i = 1; i <= 7; ++i)
        g.push_back(cad::xReal(1040, 0));
    g.push_back(cad::xText(1000, ""));
    g.push_back(cad::xReal(1040, 0));
    g.push_back(cad::xText(1000, "0"));
    return g;
}

struct Drawing {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    std::int32_t lines = 0;

    explicit Drawing(int trees)
    {
        cad::Document& doc = host.Documents().Add();
        st.panel = &panel;
        st.cad.host = st.cad.acad = &host;
        st.cad.doc = &doc;
        st.cad.MdlSpace = doc.ModelSpace();
        panel.setLayCombo(kLayer);
        panel.setEntries("Combo8", {"Att10101"});
        panel.choose("Combo8", 0);
        panel.setEntries("Combo9", {"End Att100"});
        panel.choose("Combo9", 0);
        cad::defineBlockSet(doc);

        std::vector<Segment> segs;
        for (int t = 0; t < trees; ++t)
            tree(t * kTreeSpacing, segs);
        std::vector<std::size_t> order(segs.size());
        std::iota(order.begin(), order.end(), 0);
        std::mt19937 rng(5);
        std::shuffle(order.begin(), order.end(), rng);
        const cad::XData maa = maaGroup();
        for (const std::size_t k : order) {
            const Segment& s = segs[k];
            cad::Entity e = st.cad.MdlSpace.AddLine({s.x1, s.y1, 100}, {s.x2, s.y2, 99});
            e.setLayer(kLayer);
            e.SetXData(sewerGroup(static_cast<int>(k)));
            e.SetXData(maa);
        }
        for (int t = 0; t < trees; ++t) {
            cad::Entity end =
                st.cad.MdlSpace.InsertBlock({t * kTreeSpacing, 0, 0}, "Endblock", 1, 1, 1, 0);
            end.GetAttributes().front().setTextString(std::to_string(1000 * (t + 1)));
        }
        lines = static_cast<std::int32_t>(segs.size());
    }

    double seconds(void (*command)(model::State&))
    {
        const auto t0 = Clock::now();
        command(st);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    // The best of three runs, each on a drawing made afresh.
    for (const int trees : {1, 10, 100}) {
        double match = 1e30;
        double lateral = 1e30;
        double mhname = 1e30;
        std::int32_t lines = 0;
        std::string ended;
        for (int rep = 0; rep < 3; ++rep) {
            Drawing d(trees);
            lines = d.lines;
            match = std::min(match, d.seconds(app::Command2_Click));
            lateral = std::min(lateral, d.seconds(app::Command3_Click));
            mhname = std::min(mhname, d.seconds(app::Command6_Click));
            ended = d.panel.LogBox().substr(d.panel.LogBox().rfind('\n') + 1);
        }
        std::printf(
            "%7d lines: Match %6.3f s, Set-lateral %6.3f s, Mhname %6.3f s (last log: %s)\n", lines,
            match, lateral, mhname, ended.c_str());
    }
    return 0;
}
