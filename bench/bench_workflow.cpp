// The user's road on a large drawing: open a DXF of n sewer lines carrying
// their line data, "Start", "Get Data", link and check the network, save.
// The drawing is made through the drawing host: a trunk with a lateral of
// ten lines at every trunk manhole, every line with its "SEWER", "MAA" and
// "PACKAGE" groups. Prints the time of each step for 10,000, 50,000 and
// 100,000 lines, run headless (the plain panel), and "Start" and "Get Data"
// clicked in the real main window (its panel, progress bar and status bar
// showing), without a keyboard and with the X keyboard polled for Esc when
// a display is present (offscreen otherwise). Each time is the shortest of
// three runs.
#include "app/commands.h"
#include "app/get_data.h"
#include "app/gui/main_window.h"
#include "app/gui/command_panel.h"
#include "app/large_pages.h"
#include "app/start.h"
#include "cad/command_sink.h"
#include "line_data.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/net.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/keys/x11_keyboard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Writes a drawing of about `lines` sewer lines; returns the number written.
int makeDrawing(const std::filesystem::path& path, int lines)
{
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    cad::Block ms = doc.ModelSpace();
    constexpr int kLateral = 10;
    constexpr double kStep = 40.0;
    const int trunk = lines / (kLateral + 1);
    const cad::XData package = [] {
        cad::XData d{cad::xText(1001, "PACKAGE"), cad::xText(1000, "0")};
        for (int k = 0; k < 19; ++k)
            d.push_back(cad::xText(1000, "0"));
        return d;
    }();
    int number = 0;
    auto add = [&](double x1, double y1, double x2, double y2, const std::string& from,
                   const std::string& to, const std::string& latral) {
        cad::Entity e = ms.AddLine({x1, y1, 100 - x1 * 1e-4}, {x2, y2, 100 - x2 * 1e-4});
        e.setLayer("SEWER");
        e.SetXData(bench::sewerData(from, to, latral));
        e.SetXData(bench::maaData(++number));
        e.SetXData(package);
    };
    const double x0 = 3500000.0;
    const double y0 = 5400000.0;
    for (int k = 0; k < trunk; ++k) {
        const double x = x0 + k * kStep;
        const std::string t = "T" + std::to_string(k);
        add(x, y0, x + kStep, y0, t, "T" + std::to_string(k + 1), "Trunk");
        const std::string lat = "L" + std::to_string(k) + "-";
        for (int j = kLateral; j > 0; --j)
            add(x, y0 + j * kStep, x, y0 + (j - 1) * kStep, lat + std::to_string(j),
                j == 1 ? t : lat + std::to_string(j - 1), "Lat" + std::to_string(k));
    }
    doc.SaveAs(path);
    return number;
}

// Each road is run this often; the shortest time of each step counts (the
// machine's other work only ever adds).
constexpr int kRuns = 3;

struct Times {
    double open = 0;
    double start = 0;
    double getData = 0;
    double check = 0;
    double save = 0;
    int read = 0; // lines read into the tables
    bool checked = false;
};

// The shortest time of each step of the runs.
Times best(const Times& a, const Times& b)
{
    return {std::min(a.open, b.open),
            std::min(a.start, b.start),
            std::min(a.getData, b.getData),
            std::min(a.check, b.check),
            std::min(a.save, b.save),
            b.read,
            b.checked};
}

// Headless: open, Start, Get Data, the network check, save.
Times headless(const std::filesystem::path& path)
{
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    const app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;

    Times times;
    auto t = Clock::now();
    cad::Document& doc = host.Documents().Open(path);
    times.open = seconds(t);
    t = Clock::now();
    app::Command10_Click(st);
    times.start = seconds(t);
    t = Clock::now();
    app::Command16_Click(st);
    times.getData = seconds(t);
    t = Clock::now();
    st.settings.MinCover = 1.2; // the default carriers hold none; the check needs one
    std::int32_t status = 0;
    cad::CommandSink sink(st);
    model::Progress progress = model::progressOf(st);
    network::Net net = network::netOf(st, sink, progress);
    times.checked = network::checknet(net, status) == network::Outcome::Completed;
    times.check = seconds(t);
    const auto saved = path.string() + ".saved.dxf";
    t = Clock::now();
    doc.SaveAs(saved);
    times.save = seconds(t);
    std::filesystem::remove(saved);
    times.read = st.tables.nL;
    return times;
}

// "Start" and "Get Data" clicked on the panel of the main window, with
// `keyboard` polled for Esc (null: none).
Times inWindow(const std::filesystem::path& path, keys::Keyboard* keyboard)
{
    cad::Application host;
    model::State st;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm window(st, commands);
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    if (keyboard != nullptr)
        st.keyboard = keyboard;
    host.Documents().Open(path);
    window.show();
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.Picture1->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.Picture1, &press); // the splash gives way to the panel
    QApplication::processEvents();

    Times times;
    auto t = Clock::now();
    window.ZUZUDEZ11->Command10->click();
    times.start = seconds(t);
    t = Clock::now();
    window.ZUZUDEZ11->Command16->click();
    times.getData = seconds(t);
    times.read = st.tables.nL;
    return times;
}

// The shortest times of kRuns runs of `road`.
template <typename Road> Times bestOf(Road road)
{
    Times b = road();
    for (int k = 1; k < kRuns; ++k)
        b = best(b, road());
    return b;
}

void run(int lines, keys::X11Keyboard* x11)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-workflow.dxf";
    const int n = makeDrawing(path, lines);
    const Times plain = bestOf([&] { return headless(path); });
    std::printf("%6d lines (%d read): open %.3f s, Start %.3f s, Get Data %.3f s, "
                "check %.3f s%s, save %.3f s\n",
                n, plain.read, plain.open, plain.start, plain.getData, plain.check,
                plain.checked ? "" : " (stopped)", plain.save);
    const Times window = bestOf([&] { return inWindow(path, nullptr); });
    std::printf("%6d lines  Get Data: headless %.3f s, window %.3f s (%.2fx); "
                "Start: headless %.3f s, window %.3f s%s\n",
                n, plain.getData, window.getData, window.getData / plain.getData, plain.start,
                window.start, window.read == plain.read ? "" : " (lines read differ)");
    if (x11 != nullptr) {
        const Times keyed = bestOf([&] { return inWindow(path, x11); });
        std::printf("%6d lines  Get Data in the window with the X keyboard %.3f s (%.2fx of "
                    "without)\n",
                    n, keyed.getData, keyed.getData / window.getData);
    }
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    keys::X11Keyboard x11;
    const bool keyboard = display && QGuiApplication::platformName() == QLatin1String("xcb");
    if (keyboard)
        std::printf("window on %s; keyboard: none, then keys::X11Keyboard (DISPLAY %s)\n",
                    qPrintable(QGuiApplication::platformName()), std::getenv("DISPLAY"));
    else
        std::printf("window on %s; keyboard: none (no X display)\n",
                    qPrintable(QGuiApplication::platformName()));
    for (int lines : {10000, 50000, 100000})
        run(lines, keyboard ? &x11 : nullptr);
    return 0;
}
