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

std::vector<DrawingMistake> DrawingMistakes::in(const cad::Document* of) const
{
    std::vector<DrawingMistake> kinds;
    std::copy_if(m_kinds.begin(), m_kinds.end(), std::back_inserter(kinds),
                 [&](const DrawingMistake& k) { return k.of == of; });
    return kinds;
}

} // namespace model
