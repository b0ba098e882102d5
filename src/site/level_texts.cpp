/*
 * Reads the texts of one layer into LevelTexts and answers place queries over them. take fills
 * m_texts and two spatial indexes whose ids are positions in m_texts: one holds insertion points,
 * the other holds the alignment points of texts whose alignment is not 0. around and nearest query
 * these indexes and return pointers into m_texts.
 */
#include "site/level_texts.h"

#include "cad/selection_sets.h"
#include "model/numtext.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <cmath>

namespace site {

LevelTexts LevelTexts::take(cad::Document& doc, const std::string& layer)
{
    cad::SelectionSet set = cad::freshSet(doc, "TEST2");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, layer}});
    LevelTexts texts;
    std::vector<cad::Entity> items = set.items();
    set.Delete();
    // Texts out of plan are erased before ids are given out, so each id stays equal to a position
    // in m_texts.
    std::erase_if(items, cad::outOfPlan);
    texts.m_texts.reserve(items.size());
    for (const cad::Entity& e : items) {
        const cad::Point at = e.InsertionPoint();
        // The id is taken before push_back, so it is the position the text is about to fill.
        const auto id = texts.m_texts.size();
        std::string string = e.TextString();
        const model::DrawnNumber read = model::drawnNumber(string);
        std::optional<cad::Point> aligned;
        // Only a text with an alignment other than 0 gets an aligned point and an entry in
        // m_aligned; every box is a single point.
        if (e.Alignment() != 0) {
            const cad::Point a = e.TextAlignmentPoint();
            aligned = a;
            texts.m_aligned.insert(id, cad::geom::Box{a.x, a.y, a.x, a.y});
        }
        texts.m_texts.push_back({e, at, aligned, std::move(string), read, read.value});
        texts.m_index.insert(id, cad::geom::Box{at.x, at.y, at.x, at.y});
    }
    return texts;
}

std::vector<const LevelText*> LevelTexts::around(const cad::Point& p, double half) const
{
    // std::abs makes a negative half give the same square as a positive one.
    const double h = std::abs(half);
    std::vector<const LevelText*> out;
    for (const auto id : m_index.query(cad::geom::Box{p.x - h, p.y - h, p.x + h, p.y + h}))
        out.push_back(&m_texts[id]);
    return out;
}

LevelTexts::Near LevelTexts::nearest(const cad::Point& p, double half) const
{
    const double h = std::abs(half);
    const cad::geom::Box box{p.x - h, p.y - h, p.x + h, p.y + h};
    // The larger of the x and y gaps: a text 0.03 off in x and 0.08 off in y counts as 0.08 off.
    const auto off = [&p](const cad::Point& q) {
        return std::max(std::abs(q.x - p.x), std::abs(q.y - p.y));
    };
    Near near;
    const auto take = [&](const LevelText& t, const cad::Point& q, bool byAlignment) {
        const double d = off(q);
        // A strict less-than keeps the first text found at an equal distance, and insertion points
        // are checked first, so in a tie byAlignment stays false.
        if (near.text == nullptr || d < near.off)
            near = {&t, byAlignment, d};
    };
    for (const auto id : m_index.query(box))
        take(m_texts[id], m_texts[id].at, false);
    for (const auto id : m_aligned.query(box))
        take(m_texts[id], *m_texts[id].aligned, true);
    return near;
}

} // namespace site

namespace site {

cad::LayerUse levelTextsUse(const std::string& layer, const std::string& as)
{
    cad::LayerUse use{layer, {"TEXT"}, as};
    use.unusable = {cad::notPlanTexts({"TEXT"}, as)};
    return use;
}

void LevelTexts::nameUnread(model::Sink& out, const std::string& what,
                            const std::string& command) const
{
    // Only texts whose note is not empty are logged.
    for (const LevelText& t : m_texts)
        if (std::string note = model::drawnNumberNote(what, t.string, t.at, t.read, command);
            !note.empty())
            out.log(std::move(note));
}

} // namespace site
