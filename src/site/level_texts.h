// Texts that carry a ground level: level texts on layer "GELV" (read by
// "Gelv", written by "Elv-set") and spot elevations on layer "ELEVATION".
// LevelTexts takes the texts of one layer as they stand (insertion point and
// the level read from the string) and indexes them by place, so that the
// texts around a point are found without visiting the others, in the
// drawing's order.
#pragma once

#include "platform/cad/entity.h"
#include "platform/cad/geometry/spatial_index.h"
#include "platform/cad/point.h"

#include <string>
#include <string_view>
#include <vector>

namespace cad {
class Document;
}

namespace site {

inline constexpr const char* kLevelLayer = "GELV";
inline constexpr const char* kSpotLayer = "ELEVATION";

// The level a text's string gives: the number at its start (blanks skipped),
// 0 when the string does not begin with a number. A level of 0 is no level.
[[nodiscard]] double textLevel(std::string_view text);

struct LevelText {
    cad::Entity text;
    cad::Point at; // insertion point
    double level = 0;
};

class LevelTexts {
public:
    // Every TEXT on `layer` (model space and paper space, any case of the
    // layer name), in drawing order, selected through the set "TEST2" (an
    // existing set of that name is replaced; the set is deleted after).
    // Throws cad::Error when the drawing fails.
    static LevelTexts take(cad::Document& doc, const std::string& layer);

    // The texts whose insertion points lie in the closed square of half-size
    // `half` (drawing units) around p in plan, in drawing order.
    [[nodiscard]] std::vector<const LevelText*> around(const cad::Point& p, double half) const;

    [[nodiscard]] std::size_t size() const { return m_texts.size(); }

private:
    std::vector<LevelText> m_texts;
    cad::geom::SpatialIndex m_index; // ids are positions in m_texts
};

} // namespace site
