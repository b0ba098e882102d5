#include "model/progress.h"

#include "model/panel.h"
#include "model/state.h"

namespace model {

namespace {
constexpr std::size_t kEscKey = 1; // key-state entry of the Esc key
}

void EscPollStart(State& st) { st.keyboard->start(); }

bool EscPressed(State& st)
{
    st.KeyState = st.keyboard->read();
    return st.KeyState[kEscKey] != 0;
}

int progressPercent(long long count, long long total)
{
    if (total <= 0 || count <= 0)
        return 0;
    if (count >= total)
        return 100;
    return static_cast<int>(100 * count / total);
}

void progressStart(Panel& panel, const std::string& activity)
{
    panel.setPBar(0);
    panel.setPLabel(std::to_string(panel.PBar()));
    panel.setStatusPane(activity);
}

void progressShow(Panel& panel, int percent)
{
    panel.setPBar(percent);
    panel.setPLabel(std::to_string(panel.PBar()));
}

bool escCancelled(State& st, bool logCancel)
{
    if (!EscPressed(st))
        return false;
    Panel& panel = *st.panel;
    panel.setStatusPane("Ready");
    panel.setPBar(0);
    panel.setPLabel("");
    if (logCancel)
        LogMsg(panel, "Cancel");
    return true;
}

void progressEnd(Panel& panel, const std::string& status)
{
    panel.setPBar(0);
    panel.setPLabel("");
    panel.setStatusPane(status);
}

} // namespace model
