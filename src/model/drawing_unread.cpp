/*
 * Keeps what each command left unread on each drawing. record drops that command's earlier kinds
 * on that drawing and stamps the new kinds with the command and drawing. in returns one drawing's
 * kinds in the order they were recorded.
 */
#include "model/drawing_unread.h"

#include <algorithm>

namespace model {

void DrawingUnread::record(const std::string& command, const cad::Document* of,
                           std::vector<UnreadKind> found)
{
    std::erase_if(m_kinds,
                  [&](const UnreadKind& k) { return k.command == command && k.of == of; });
    for (UnreadKind& k : found) {
        k.command = command;
        k.of = of;
        m_kinds.push_back(std::move(k));
    }
}

std::vector<UnreadKind> DrawingUnread::in(const cad::Document* of) const
{
    std::vector<UnreadKind> kinds;
    std::copy_if(m_kinds.begin(), m_kinds.end(), std::back_inserter(kinds),
                 [&](const UnreadKind& k) { return k.of == of; });
    return kinds;
}

} // namespace model
