// "Edit" on the drawn network, stage by stage: the checks of the drawn
// lines (edit_checks.h), crossings and copies (crossings.h), line numbers
// and data (line_numbers.h), the outlets (outlets.h) and the walk that turns
// and joins the lines towards them (net_define.h). The command is app/edit.h.
#pragma once

#include "capture/net_define.h"
#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <string>
#include <vector>

namespace capture {

// The stages in order on the sewer layer `sewerLayer`, with Ent holding rows
// 0..n (all empty) once the lines are selected. Ends after Esc, or without
// an outlet line, as the stage that stopped says. Throws cad::Error when the
// drawing fails; the drawing keeps every whole step done before. The lines
// it erased, Endblocks on a line another drains and pairs of Endblocks
// splitting a network between them, as the closing check of a design counts
// them, come into `found`.
[[nodiscard]] EditEnd NetDefine(Reader& r, const std::string& sewerLayer,
                                std::vector<model::DrawingMistake>& found);

} // namespace capture
