// What a user sees of the command panel, checked control by control: every
// visible control lies inside the main window, apart from the others, with a
// text that fits it. Shared by the window tests of the panel and of the
// program on screens of several sizes.
#pragma once

#include "app/gui/caption_fit.h"
#include "app/gui/main_window.h"
#include "app/gui/command_panel.h"
#include "app/panel_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The control the panel places beyond its right edge ("Latname"): it is
// reached only by moving the keyboard focus to it.
inline const std::string kOutOfSight = "Command23";

// Controls whose caption no font can show: 17 x 13 pixel buttons captioned
// with their own names.
inline const std::set<std::string> kUnreadable{"Command39", "Command43"};

// Pairs of controls the layout places over each other (besides controls
// that share an edge pixel, as the control table sets them edge to edge):
// the progress bar over the status bar, the log's lower edge over the
// status bar (the resize rule), the third value box over " Depth-Velocity"
// and ".." over the end of "Out To file".
inline const std::set<std::pair<std::string, std::string>> kStacked{{"ProgressBar1", "StatusBar1"},
                                                                    {"Text2", "StatusBar1"},
                                                                    {"Command38", "Text3"},
                                                                    {"Command26", "Command25"}};

// The faults a user would see on the panel of `window`, one line each.
inline std::vector<std::string> panelFaults(const app::gui::kuldofrm& window)
{
    const app::gui::ZUZUDEZ1& panel = *window.ZUZUDEZ11;
    std::vector<std::pair<std::string, QWidget*>> shown;
    for (const app::PanelControl& c : app::panelControls())
        shown.emplace_back(std::string(c.name), panel.findChild<QWidget*>(QString::fromUtf8(
                                                    c.name.data(), qsizetype(c.name.size()))));
    shown.emplace_back("Text2", panel.Text2);
    shown.emplace_back("ProgressBar1", panel.ProgressBar1);
    shown.emplace_back("StatusBar1", panel.StatusBar1);
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string& name, const std::string& what) {
        faults.push_back(name + ": " + what);
    };
    const QRect client = window.rect();
    const QRect panelRect = panel.geometry();
    if (!panel.isVisible())
        fault("ZUZUDEZ11", "hidden");
    if (!client.contains(panelRect))
        fault("ZUZUDEZ11", "not inside the main window");
    std::vector<std::pair<std::string, QRect>> placed;
    for (const auto& [name, w] : shown) {
        if (w == nullptr) {
            fault(name, "missing");
            continue;
        }
        if (!w->isVisible() || name == kOutOfSight)
            continue;
        const QRect r = w->geometry().translated(panelRect.topLeft());
        if (!panelRect.contains(r) || !client.contains(r))
            fault(name, "not inside the window");
        for (const auto& [other, o] : placed) {
            const QRect common = r.intersected(o);
            const bool edge = common.width() <= 1 || common.height() <= 1;
            if (!common.isEmpty() && !edge && kStacked.count({name, other}) == 0
                && kStacked.count({other, name}) == 0)
                fault(name, "overlaps " + other);
        }
        placed.emplace_back(name, r);
        if (kUnreadable.count(name) == 0 && !app::gui::fits(*w, app::gui::shownText(*w), w->font()))
            fault(name, "text \"" + app::gui::shownText(*w).toStdString() + "\" does not fit");
    }
    for (const QLabel* pane : panel.StatusPanels)
        if (!app::gui::fits(*pane, pane->text(), pane->font()))
            fault(pane->objectName().toStdString(), "text does not fit");
    return faults;
}

} // namespace testsupport
