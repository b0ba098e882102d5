// Painting a drawing of 100,000 entities in the drawing window (offscreen):
// the whole drawing zoomed to its extents, a view of a few streets, and the
// repaint after a command changed 1,000 lines. The same drawing as
// bench_selection (lines on two layers, one text per hundred lines).
#include "app/large_pages.h"
#include "platform/cad/application.h"
#include "platform/cad/gui/drawing_canvas.h"

#include <QApplication>
#include <QImage>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Paints the canvas `n` times into an image; milliseconds per paint.
double paint(cad::gui::DrawingCanvas& canvas, int n)
{
    QImage img(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    const auto t0 = Clock::now();
    for (int k = 0; k < n; ++k)
        canvas.render(&img);
    return millisSince(t0) / n;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    auto ms = doc.ModelSpace();
    cad::Layer sewer = doc.Layers().Add("SEWER");
    sewer.setColor(1);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> pos(0.0, 10000.0);
    std::uniform_real_distribution<double> len(20.0, 80.0);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    std::vector<cad::Entity> lines;
    for (int k = 0; k < 100000; ++k) {
        const cad::Point a{500000.0 + pos(rng), 3500000.0 + pos(rng), 0.0};
        if (k % 100 == 99) {
            ms.AddText("MH" + std::to_string(k), a, 2.0);
            continue;
        }
        const double l = len(rng);
        const double t = turn(rng);
        doc.setActiveLayer(k % 2 == 0 ? sewer : doc.Layers().Add("0"));
        lines.push_back(ms.AddLine(a, {a.x + l * std::cos(t), a.y + l * std::sin(t), 0.0}));
    }
    cad::gui::DrawingCanvas canvas;
    canvas.resize(1600, 1000);
    canvas.setDocument(&doc);

    auto t0 = Clock::now();
    host.ZoomExtents();
    paint(canvas, 1);
    std::printf("first paint (builds the index): %.0f ms\n", millisSince(t0));
    std::printf("whole drawing: %.1f ms per paint\n", paint(canvas, 5));
    host.ZoomWindow({504000, 3504000, 0}, {504400, 3504250, 0});
    std::printf("view of 400 m x 250 m: %.2f ms per paint\n", paint(canvas, 50));
    t0 = Clock::now();
    for (std::size_t k = 0; k < 1000; ++k)
        lines[k * 97].setColor(3);
    paint(canvas, 1);
    std::printf("1,000 lines changed, then one paint of that view: %.2f ms\n", millisSince(t0));
    return 0;
}
