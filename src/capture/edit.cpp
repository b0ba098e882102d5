#include "capture/edit.h"

#include "capture/crossings.h"
#include "capture/edit_checks.h"
#include "capture/line_numbers.h"
#include "capture/outlets.h"

namespace capture {

EditEnd NetDefine(Reader& r, const std::string& sewerLayer,
                  std::vector<model::DrawingMistake>& found)
{
    const EditLines edit = editLines(sewerLayer, checkDrawnLines(r, sewerLayer, found));
    r.t.Ent.assign(static_cast<std::size_t>(edit.count()) + 1, cad::Entity{});
    // Read once for every stage: numbering leaves the ends as they are, and
    // the stages that move an end read it again.
    LineEnds ends(edit);
    if (checkCrossings(r, edit, ends) == ReadEnd::Cancelled)
        return EditEnd::Cancelled;
    if (numberLines(r, edit) == ReadEnd::Cancelled)
        return EditEnd::Cancelled;
    NetWalk walk(edit.count());
    queueOutlets(r, edit, walk, ends, found);
    return defineNetwork(r, edit, walk, ends, found);
}

} // namespace capture
