/*
 * Keeps the panel's message log near a size limit while protecting what the running command has
 * logged. Also provides a panel that stores control state by name without a window. logCut decides
 * every cut: appendLog keeps nothing whole, while Panel::appendLogEntry keeps everything from
 * m_logKeptFrom on. PlainPanel creates a control record on first write, and answers reads of
 * unknown names with defaults.
 */
#include "model/panel.h"

#include <algorithm>
#include <stdexcept>

namespace model {

namespace {
constexpr std::size_t kLogLimit = 1500; // characters the log is kept near
}

std::size_t logCut(const std::string& log, std::size_t entry, std::size_t keptFrom)
{
    const std::size_t older = std::min(keptFrom, log.size());
    if (entry + older <= kLogLimit || older == 0)
        return 0;
    // 1-based position n + 100 is 0-based index n + 99.
    std::size_t from = entry + 99;
    // With a kept part and over 3000 characters before it, the cut reaches at least to where about
    // 1500 remain. For example, older = 5000 and entry = 100 give from = max(199, 3600) = 3600.
    if (keptFrom != std::string::npos && older > 2 * kLogLimit)
        from = std::max(from, older + entry - kLogLimit);
    // The CR LF that begins the kept part may end the cut.
    const std::size_t crlf = from <= older ? log.find("\r\n", from) : std::string::npos;
    // The CR LF searched for may be the one appendLogEntry wrote just before the kept part's first
    // entry.
    if (crlf != std::string::npos && crlf <= older)
        return crlf + 2;
    // A part before a command's output far too long, without a line break
    // late enough, goes down to near 1500 characters at once.
    return from > entry + 99 ? std::min(older, from) : 1;
}

std::string appendLog(std::string text, const std::string& entry)
{
    text.erase(0, logCut(text, entry.size(), std::string::npos));
    text += "\r\n";
    text += entry;
    return text;
}

void LogMsg(Panel& panel, const std::string& entry) { panel.appendLogEntry(entry); }

void Panel::setLogBox(std::string text)
{
    m_log = std::move(text);
    // While a command runs, the new text is kept whole from its start; otherwise none of it is
    // kept whole.
    m_logKeptFrom = m_commands > 0 ? 0 : std::string::npos;
    ++m_logCuts;
    logChanged();
}

void Panel::appendLogEntry(const std::string& entry)
{
    const std::size_t cut = logCut(m_log, entry.size(), m_logKeptFrom);
    if (cut > 0) {
        m_log.erase(0, cut);
        // The mark shifts with the cut so that it still points at the running command's first
        // entry, and it is clamped to 0.
        if (m_logKeptFrom != std::string::npos)
            m_logKeptFrom = m_logKeptFrom > cut ? m_logKeptFrom - cut : 0;
        ++m_logCuts;
    }
    m_log += "\r\n";
    m_log += entry;
    logChanged();
}

void Panel::commandStarts()
{
    // Only the outermost command sets the mark, at the log's current end. commandEnds does not
    // clear it, so a finished command's output stays kept until the next outermost command starts.
    if (m_commands++ == 0)
        m_logKeptFrom = m_log.size();
}

void Panel::commandEnds()
{
    if (m_commands > 0)
        --m_commands;
}

} // namespace model

namespace model {

void PlainPanel::setPBar(int percent)
{
    m_pbar = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

const PlainPanel::Control* PlainPanel::find(const std::string& name) const
{
    for (const Control& c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// Adds a default control for an unknown name, so every setter creates its control; readers use
// find and never add.
PlainPanel::Control& PlainPanel::at(const std::string& name)
{
    for (Control& c : m_controls)
        if (c.name == name)
            return c;
    Control c;
    c.name = name;
    m_controls.push_back(std::move(c));
    return m_controls.back();
}

void PlainPanel::setEnabled(const std::string& control, bool enabled)
{
    at(control).enabled = enabled;
}

bool PlainPanel::enabled(const std::string& control) const
{
    const Control* c = find(control);
    return c == nullptr || c->enabled;
}

void PlainPanel::setVisible(const std::string& control, bool visible)
{
    at(control).visible = visible;
}

bool PlainPanel::visible(const std::string& control) const
{
    const Control* c = find(control);
    return c == nullptr || c->visible;
}

std::string PlainPanel::text(const std::string& control) const
{
    const Control* c = find(control);
    return c == nullptr ? std::string() : c->text;
}

void PlainPanel::setText(const std::string& control, const std::string& text)
{
    at(control).text = text;
}

bool PlainPanel::checked(const std::string& box) const
{
    const Control* c = find(box);
    return c != nullptr && c->checked;
}

void PlainPanel::setChecked(const std::string& box, bool on) { at(box).checked = on; }

std::vector<std::string> PlainPanel::entries(const std::string& list) const
{
    const Control* c = find(list);
    return c == nullptr ? std::vector<std::string>() : c->entries;
}

void PlainPanel::setEntries(const std::string& list, const std::vector<std::string>& entries)
{
    Control& c = at(list);
    c.entries = entries;
    c.chosen = -1;
    c.text.clear();
}

int PlainPanel::chosen(const std::string& list) const
{
    const Control* c = find(list);
    return c == nullptr ? -1 : c->chosen;
}

void PlainPanel::choose(const std::string& list, int index)
{
    Control& c = at(list);
    // The index is checked before anything changes. An unknown list has no entries, so only -1
    // passes. The hook runs after chosen and text are set.
    if (index < -1 || index >= static_cast<int>(c.entries.size()))
        throw std::out_of_range("Invalid property value");
    const bool changed = index != c.chosen;
    c.chosen = index;
    c.text = index < 0 ? std::string() : c.entries[static_cast<std::size_t>(index)];
    if (changed)
        raiseChoice(list);
}

void PlainPanel::setFrameVisible(int frame, bool visible)
{
    if (frame >= 0 && frame < kGuideFrames)
        m_frames[static_cast<std::size_t>(frame)] = visible;
}

bool PlainPanel::frameVisible(int frame) const
{
    return frame >= 0 && frame < kGuideFrames && m_frames[static_cast<std::size_t>(frame)];
}

} // namespace model
