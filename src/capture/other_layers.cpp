/*
 * Finds lines on other sewer layers that touch the chosen network. otherSewerLayers lists the
 * candidate layers by a case-blind name prefix, and linesOn gathers their lines through one
 * selection set. NetworkEnds puts each end of the chosen layer's lines and the EDIT lines into a
 * spatial index, so each candidate is tested with a small box query instead of against every
 * network line. A candidate that copies a network line is skipped. The others, touching the
 * network at either end, are logged and tallied into the mistakes returned.
 */
#include "capture/other_layers.h"

#include "cad/selection_sets.h"
#include "cad/tally.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/spatial_index.h"

#include <array>
#include <optional>

namespace capture {

namespace {

constexpr std::string_view kSewerPrefix = "SEWER";
constexpr const char* kMainLayer = "SEWER-MAIN"; // "Main"'s copies of the main lines
constexpr const char* kEditLayer = "EDIT";

// The layers whose lines the chosen one leaves unread.
std::vector<std::string> otherSewerLayers(cad::Document& doc, const std::string& chosen)
{
    std::vector<std::string> names;
    for (const cad::Layer& l : doc.Layers().items()) {
        const std::string name = l.Name();
        const std::string upper = upperText(name);
        // Both sides are upper-cased, so "Sewer-2" passes the prefix test. kMainLayer is already
        // upper case, so that test is case-blind too. The name is kept as drawn for the later
        // selection.
        if (upper.starts_with(kSewerPrefix) && upper != upperText(chosen) && upper != kMainLayer)
            names.push_back(name);
    }
    return names;
}

std::vector<cad::Entity> linesOn(cad::Document& doc, const std::vector<std::string>& layers)
{
    cad::SelectionSet set = cad::freshSet(doc, "TEST_OTHER");
    // Each Select adds to the same set, one layer filter at a time.
    for (const std::string& layer : layers)
        set.Select(cad::kSelectAll, {{0, "LINE"}, {8, layer}});
    std::vector<cad::Entity> lines = set.items();
    // The entities are copied out before the set is deleted.
    set.Delete();
    return lines;
}

// The ends of the network's lines, found by place.
class NetworkEnds {
public:
    explicit NetworkEnds(const std::vector<cad::Entity>& lines)
    {
        m_ends.reserve(lines.size());
        for (const cad::Entity& line : lines) {
            m_ends.push_back({line.StartPoint(), line.EndPoint()});
            for (std::size_t k = 0; k < 2; ++k) {
                const cad::Point& p = m_ends.back()[k];
                // Each id encodes the line's position and its end. For example, the end of the
                // line at position 2 is 2*2+1 = 5, and id/2 = 2, id%2 = 1 recover it.
                m_index.insert(
                    static_cast<cad::geom::SpatialIndex::Id>(2 * (m_ends.size() - 1) + k),
                    cad::geom::Box{p.x, p.y, p.x, p.y});
            }
        }
    }

    // The network line end at p; none when no line ends there.
    [[nodiscard]] std::optional<cad::Point> at(const cad::Point& p) const
    {
        const std::vector<cad::geom::SpatialIndex::Id> ends = near(p);
        if (ends.empty())
            return std::nullopt;
        // When several ends lie at p, the first one found is returned; each of them coincides with
        // p.
        return m_ends[ends.front() / 2][ends.front() % 2];
    }

    // Whether a network line runs from a to b, either way.
    [[nodiscard]] bool runs(const cad::Point& a, const cad::Point& b) const
    {
        // 1 - id%2 picks the other end of the same line. For example, id 5 looks at m_ends[2][0].
        for (const auto id : near(a))
            if (coincide(m_ends[id / 2][1 - id % 2], b))
                return true;
        return false;
    }

private:
    [[nodiscard]] std::vector<cad::geom::SpatialIndex::Id> near(const cad::Point& p) const
    {
        std::vector<cad::geom::SpatialIndex::Id> found;
        // The box only narrows the search; coincide decides.
        for (const auto id :
             m_index.query({p.x - kCoincide, p.y - kCoincide, p.x + kCoincide, p.y + kCoincide}))
            if (coincide(m_ends[id / 2][id % 2], p))
                found.push_back(id);
        return found;
    }

    std::vector<std::array<cad::Point, 2>> m_ends;
    cad::geom::SpatialIndex m_index; // ids: 2 x the line's position + 0 at its start, 1 at its end
};

} // namespace

std::vector<model::DrawingMistake> nameLinesOnOtherSewerLayers(Reader& r, const std::string& layer)
{
    // The lines on "SEWER-Main" are copies of the network, so nothing is checked for it.
    if (upperText(layer) == kMainLayer)
        return {};
    const std::vector<std::string> others = otherSewerLayers(r.doc, layer);
    if (others.empty())
        return {};
    const std::vector<cad::Entity> apart = linesOn(r.doc, others);
    if (apart.empty())
        return {};
    // The network here is the chosen layer plus EDIT.
    const NetworkEnds network(linesOn(r.doc, {layer, kEditLayer}));
    cad::Tally found;
    for (const cad::Entity& line : apart) {
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        if (network.runs(s, e))
            continue;
        // The start is tried first, so a line touching the network at both ends is reported at its
        // start.
        std::optional<cad::Point> meets = network.at(s);
        if (!meets)
            meets = network.at(e);
        if (!meets)
            continue;
        r.out.log(lineOnOtherLayer(line.Layer(), s, e, *meets, layer));
        // The singular and plural texts serve one mistake and many; the tally becomes the returned
        // mistakes.
        found.add("line on another sewer layer meeting the network, left out of the design",
                  "lines on other sewer layers meeting the network, left out of the design",
                  {*meets, {}, {}});
    }
    return cad::counted(found);
}

} // namespace capture
