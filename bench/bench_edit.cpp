// "Edit" on generated raw drawings of 1,000, 10,000 and 100,000 lines: LINEs
// only on layer SEWER, without any line data, a trunk with a lateral of ten
// lines at every trunk manhole, every third line drawn against the flow, one
// "Endblock" outlet at the trunk's end, projected coordinates. The drawing is
// made through the drawing host's API and the command runs through its
// button as in the program (every line goes to "EDIT", is checked for
// crossings, gets its data, and is turned and joined towards the outlet).
// Prints the time per drawing; the target is under 5 s at 100,000 lines,
// growing about linearly.
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Draws about `lines` lines; returns the number drawn.
int draw(cad::Document& doc, int lines)
{
    cad::Block endblock = doc.Blocks().Add({0, 0, 0}, "Endblock");
    endblock.AddCircle({0, 0, 0}, 1);
    endblock.AddAttribute(1, 0, "EndPoint", {0, 0, 0}, "MhName", "End");
    cad::Block ms = doc.ModelSpace();
    constexpr int kLateral = 10;
    constexpr double kStep = 40.0;
    const double x0 = 3500000.0;
    const double y0 = 5400000.0;
    ms.InsertBlock({x0, y0, 0}, "Endblock", 1, 1, 1, 0);
    int drawn = 0;
    // Ground falling towards the outlet; the line from `up` to `down` as the
    // flow goes, drawn the other way for every third line.
    auto add = [&](double xUp, double yUp, double xDown, double yDown) {
        const cad::Point up{xUp, yUp, 100 + (xUp - x0 + yUp - y0) * 1e-3};
        const cad::Point down{xDown, yDown, 100 + (xDown - x0 + yDown - y0) * 1e-3};
        cad::Entity e = ++drawn % 3 == 0 ? ms.AddLine(down, up) : ms.AddLine(up, down);
        e.setLayer("SEWER");
    };
    const int trunk = lines / (kLateral + 1);
    for (int k = 0; k < trunk; ++k) {
        const double x = x0 + k * kStep;
        add(x + kStep, y0, x, y0);
        for (int j = kLateral; j > 0; --j)
            add(x + kStep, y0 + j * kStep, x + kStep, y0 + (j - 1) * kStep);
    }
    return drawn;
}

void run(int lines)
{
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    const int n = draw(doc, lines);

    model::State st;
    model::PlainPanel panel;
    const app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    panel.setLayCombo("SEWER");
    st.cad.host = &host;
    st.cad.acad = &host;
    st.cad.doc = &doc;
    st.cad.MdlSpace = doc.ModelSpace();
    st.cad.PSpace = doc.PaperSpace();
    st.tables.P0 = {3500000.0, 5400000.0, 0};

    auto t = Clock::now();
    app::Commands(commands).click(st, "Command1");
    const double edit = seconds(t);

    int markers = 0;
    for (const cad::Entity& e : doc.ModelSpace().entities())
        if (e.Layer() == "ERROR")
            ++markers;
    std::printf("%7d lines: Edit %.3f s (%.2f us per line), %d markers, last log %s\n", n, edit,
                edit * 1e6 / n, markers,
                panel.LogBox().substr(panel.LogBox().rfind('\n') + 1).c_str());
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    for (int lines : {1000, 10000, 100000})
        run(lines);
    return 0;
}
