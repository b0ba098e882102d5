// "Edit" on the drawn network, from the checks of the drawn lines to the
// network defined from its outlets: texts on the sewer layer erased, short
// lines erased or marked, lines without data sent to "EDIT"
// (capture/edit_checks.h); crossings marked and copies moved to "temp"
// (crossings.h); lines numbered and new lines given their data
// (line_numbers.h); outlets taken (outlets.h) and the lines turned and
// joined towards them (net_define.h). The command is app/edit.h.
#pragma once

#include "capture/net_define.h"
#include "capture/reader.h"

#include <string>

namespace capture {

// The stages in order on the sewer layer `sewerLayer`, with Ent holding rows
// 0..n (all empty) once the lines are selected. Ends after Esc, or without
// an outlet line, as the stage that stopped says. Throws cad::Error when the
// drawing fails; the drawing keeps every whole step done before.
[[nodiscard]] EditEnd NetDefine(Reader& r, const std::string& sewerLayer);

} // namespace capture
