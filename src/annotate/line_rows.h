// Drawn LINEs paired with the rows of the line tables through Ent (the
// entity "Get Data" read for each line), not by their place in a selection:
// a LINE drawn, moved or read apart from the tables is no row's.
#pragma once

#include "model/tables.h"

#include <cstdint>
#include <unordered_map>

namespace cad {
class Document;
}

namespace annotate {

class LineRows {
public:
    // The rows 1..nL whose Ent is an entity of `doc`.
    LineRows(const model::Tables& t, const cad::Document& doc);
    // The row of a LINE of `doc`; 0 when it is no row's entity.
    [[nodiscard]] std::int32_t rowOf(const cad::Entity& line) const;

private:
    std::unordered_map<std::uint32_t, std::int32_t> m_rows;
};

} // namespace annotate
