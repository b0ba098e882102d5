#include "site/level_texts.h"

#include "cad/selection_sets.h"
#include "model/numtext.h"
#include "platform/cad/document.h"

#include <cmath>

namespace site {

LevelTexts LevelTexts::take(cad::Document& doc, const std::string& layer)
{
    cad::SelectionSet set = cad::freshSet(doc, "TEST2");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, layer}});
    LevelTexts texts;
    const std::vector<cad::Entity> items = set.items();
    set.Delete();
    texts.m_texts.reserve(items.size());
    for (const cad::Entity& e : items) {
        const cad::Point at = e.InsertionPoint();
        const auto id = texts.m_texts.size();
        std::string string = e.TextString();
        const model::DrawnNumber read = model::drawnNumber(string);
        texts.m_texts.push_back({e, at, std::move(string), read, read.value});
        texts.m_index.insert(id, cad::geom::Box{at.x, at.y, at.x, at.y});
    }
    return texts;
}

std::vector<const LevelText*> LevelTexts::around(const cad::Point& p, double half) const
{
    const double h = std::abs(half);
    std::vector<const LevelText*> out;
    for (const auto id : m_index.query(cad::geom::Box{p.x - h, p.y - h, p.x + h, p.y + h}))
        out.push_back(&m_texts[id]);
    return out;
}

} // namespace site

namespace site {

void LevelTexts::nameUnread(model::Sink& out, const std::string& what,
                            const std::string& command) const
{
    for (const LevelText& t : m_texts)
        if (std::string note = model::drawnNumberNote(what, t.string, t.at, t.read, command);
            !note.empty())
            out.log(std::move(note));
}

} // namespace site
