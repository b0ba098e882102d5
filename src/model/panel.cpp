#include "model/panel.h"

#include <stdexcept>

namespace model {

namespace {
constexpr std::size_t kLogLimit = 1500; // characters the log is kept near
}

std::string appendLog(std::string text, const std::string& entry)
{
    const std::size_t n = entry.size();
    if (n + text.size() > kLogLimit) {
        // 1-based position n + 100 is 0-based index n + 99.
        const std::size_t from = n + 99;
        const std::size_t crlf = from < text.size() ? text.find("\r\n", from) : std::string::npos;
        if (crlf != std::string::npos)
            text.erase(0, crlf + 2);
        else if (!text.empty())
            text.erase(0, 1);
    }
    text += "\r\n";
    text += entry;
    return text;
}

void LogMsg(Panel& panel, const std::string& entry)
{
    panel.setLogBox(appendLog(panel.LogBox(), entry));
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
