#include "model/drawing_mistakes.h"

#include <algorithm>

namespace model {

void DrawingMistakes::record(const std::string& command, const cad::Document* of,
                             std::vector<DrawingMistake> found)
{
    std::erase_if(m_kinds,
                  [&](const DrawingMistake& k) { return k.command == command && k.of == of; });
    for (DrawingMistake& k : found) {
        k.command = command;
        k.of = of;
        m_kinds.push_back(std::move(k));
    }
}

void DrawingMistakes::recordStopped(const std::string& command, const cad::Document* of,
                                    const std::string& stop)
{
    std::erase_if(m_kinds, [&](const DrawingMistake& k) {
        return k.command == command && k.of == of && k.text == stop;
    });
    m_kinds.push_back({command, of, 1, stop});
}

std::vector<DrawingMistake> DrawingMistakes::in(const cad::Document* of) const
{
    std::vector<DrawingMistake> kinds;
    std::copy_if(m_kinds.begin(), m_kinds.end(), std::back_inserter(kinds),
                 [&](const DrawingMistake& k) { return k.of == of; });
    return kinds;
}

void DrawingMistakes::recordWritten(const cad::Document* of, const WrittenKinds& kinds)
{
    std::erase_if(m_written, [&](const auto& w) { return w.first == of; });
    m_written.emplace_back(of, kinds);
}

WrittenKinds DrawingMistakes::writtenIn(const cad::Document* of) const
{
    const auto it = std::find_if(m_written.begin(), m_written.end(),
                                 [&](const auto& w) { return w.first == of; });
    return it == m_written.end() ? WrittenKinds{} : it->second;
}

} // namespace model
