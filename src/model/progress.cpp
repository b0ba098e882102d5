#include "model/progress.h"

#include "model/panel.h"
#include "model/report.h"
#include "model/state.h"
#include "platform/keys/keyboard.h"

namespace model {

namespace {
constexpr std::size_t kEscKey = 1; // key-state entry of the Esc key
}

int progressPercent(long long count, long long total)
{
    if (total <= 0 || count <= 0)
        return 0;
    if (count >= total)
        return 100;
    return static_cast<int>(100 * count / total);
}

Progress::Progress(Panel* panel, keys::Keyboard* keyboard, Clock::duration interval)
    : m_panel(panel), m_keyboard(keyboard), m_interval(interval)
{
    if (m_keyboard != nullptr)
        m_keyboard->start();
}

void Progress::begin()
{
    m_percent = -1;
    m_updated = false;
    display(0);
}

bool Progress::due(long long done, long long total)
{
    const int percent = progressPercent(done, total);
    if (percent == m_percent)
        return false;
    m_percent = percent;
    const Clock::time_point now = Clock::now();
    if (m_updated && now - m_last < m_interval)
        return false;
    m_updated = true;
    m_last = now;
    display(percent);
    return true;
}

bool Progress::step(long long done, long long total)
{
    if (!due(done, total) || m_keyboard == nullptr)
        return false;
    return m_keyboard->read()[kEscKey] != 0;
}

void Progress::show(long long done, long long total) { due(done, total); }

void Progress::clear()
{
    if (m_panel == nullptr)
        return;
    m_panel->setPBar(0);
    m_panel->setPLabel("");
}

void Progress::display(int percent)
{
    if (m_panel == nullptr)
        return;
    m_panel->setPBar(percent);
    m_panel->setPLabel(std::to_string(m_panel->PBar()));
}

void reportCancel(Sink& out, Progress& progress, bool logCancel)
{
    out.status("Ready");
    progress.clear();
    if (logCancel)
        out.log("Cancel");
}

void EscPollStart(State& st) { st.keyboard->start(); }

bool EscPressed(State& st)
{
    st.KeyState = st.keyboard->read();
    return st.KeyState[kEscKey] != 0;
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
