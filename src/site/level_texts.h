// Texts that carry a ground level: level texts on layer "GELV" (read by
// "Gelv", written by "Elv-set") and spot elevations on layer "ELEVATION".
// LevelTexts takes the texts of one layer as they stand (insertion point and
// the level read from the string) and indexes them by place, so that the
// texts around a point are found without visiting the others, in the
// drawing's order.
#pragma once

#include "cad/unread_entities.h"
#include "model/numtext.h"
#include "model/report.h"
#include "platform/cad/entity.h"
#include "platform/cad/geometry/spatial_index.h"
#include "platform/cad/point.h"

#include <optional>
#include <string>
#include <vector>

namespace cad {
class Document;
}

namespace site {

inline constexpr const char* kLevelLayer = "GELV";
inline constexpr const char* kSpotLayer = "ELEVATION";

struct LevelText {
    cad::Entity text;
    cad::Point at; // insertion point
    // Where a text not aligned left (centred, right-aligned ...) is aligned;
    // its insertion point then lies off that point, by the text's width.
    std::optional<cad::Point> aligned;
    std::string string; // as drawn
    // The string read as a number (model::drawnNumber): a decimal comma is
    // a decimal point, words after the number are not read.
    model::DrawnNumber read;
    // The level the text gives: 0, no level, when its string is no number.
    double level = 0;
};

class LevelTexts {
public:
    // Every TEXT on `layer` (model space and paper space, any case of the
    // layer name), in drawing order, selected through the set "TEST2" (an
    // existing set of that name is replaced; the set is deleted after); one
    // in another plane than the drawing's left out (levelTextsUse names
    // it). Throws cad::Error when the drawing fails.
    static LevelTexts take(cad::Document& doc, const std::string& layer);

    // The texts whose insertion points lie in the closed square of half-size
    // `half` (drawing units) around p in plan, in drawing order.
    [[nodiscard]] std::vector<const LevelText*> around(const cad::Point& p, double half) const;

    // The text standing nearest to p within `half` in x and in y (the larger
    // of the two distances), by its insertion point or, for a text not
    // aligned left, by the point it is aligned at; none when no text stands
    // there. Names a level text that stands near a line end without serving it.
    struct Near {
        const LevelText* text = nullptr;
        bool byAlignment = false; // found by the point it is aligned at
        double off = 0;           // its distance from p, as above
    };
    [[nodiscard]] Near nearest(const cad::Point& p, double half) const;

    [[nodiscard]] std::size_t size() const { return m_texts.size(); }

    // Each text whose string was not read whole, named in the log at its
    // place (model::drawnNumberNote) as `what` ("level text") that `command`
    // read, in drawing order.
    void nameUnread(model::Sink& out, const std::string& what, const std::string& command) const;

private:
    std::vector<LevelText> m_texts;
    cad::geom::SpatialIndex m_index;   // ids are positions in m_texts
    cad::geom::SpatialIndex m_aligned; // their alignment points, for those not aligned left
};

// What a command reading the level texts of `layer` as `as` ("level
// texts") names unread there (cad::unreadEntities): every other kind, and a
// text in another plane than the drawing's, which LevelTexts::take leaves
// out.
cad::LayerUse levelTextsUse(const std::string& layer, const std::string& as);

} // namespace site
