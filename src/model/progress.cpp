/*
 * Keeps one loop's progress bar and Esc polling in step. due() lets a pass through only at a new
 * whole percent and, after the first update, only once the interval has passed since the last one;
 * it then paints the bar. step() reads the key only after such an update. poll() and between()
 * read the key on their own timer.
 */
#include "model/progress.h"

#include "model/panel.h"
#include "model/report.h"
#include "platform/keys/keyboard.h"

namespace model {

namespace {
constexpr std::size_t kEscKey = 1; // key-state entry of the Esc key
}

int progressPercent(long long count, long long total)
{
    // A loop with no passes or no pass done yet shows 0, so a zero total never reaches the
    // division.
    if (total <= 0 || count <= 0)
        return 0;
    // A count past the total would give more than 100; it is held at 100.
    if (count >= total)
        return 100;
    // Integer division truncates: 1 of 3 gives 100 / 3 = 33, and 999 of 1000 gives 99.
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
    // -1 matches no real percent, so the loop's first due() call, even at 0%, counts as a new
    // percent.
    m_percent = -1;
    // With no update yet, the first new percent is painted at once, without waiting out the
    // interval.
    m_updated = false;
    display(0);
}

bool Progress::due(long long done, long long total)
{
    const int percent = progressPercent(done, total);
    if (percent == m_percent)
        return false;
    // The percent is stored before the interval test, so a percent dropped for being too soon is
    // not tried again until the next whole percent.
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
    // The key is read only when due() has just painted, so reads follow the same percent and
    // interval limits as the display.
    return m_keyboard->read()[kEscKey] != 0;
}

void Progress::show(long long done, long long total) { due(done, total); }

bool Progress::poll()
{
    // m_lastPoll is kept apart from m_last, so poll() and step() each keep their own interval.
    if (m_polled && Clock::now() - m_lastPoll < m_interval)
        return false;
    return between();
}

bool Progress::between()
{
    if (m_keyboard == nullptr)
        return false;
    // Setting the poll time here makes a following poll() wait a full interval after a between()
    // read.
    m_polled = true;
    m_lastPoll = Clock::now();
    return m_keyboard->read()[kEscKey] != 0;
}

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
    // The label shows the value the panel reports for its bar, not the argument itself.
    m_panel->setPLabel(std::to_string(m_panel->PBar()));
}

void reportCancel(Sink& out, Progress& progress, bool logCancel)
{
    // Status first, then the bar cleared, then the log line, in this order.
    out.status("Ready");
    progress.clear();
    if (logCancel)
        out.log("Cancel");
}

} // namespace model
