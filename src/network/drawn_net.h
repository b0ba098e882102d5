// What the commands on the drawn network work on: the network address
// ("Match"), the lateral naming ("Set-lateral", "By Len") and the manhole
// naming ("Mhname") read and write the sewer lines of the drawing itself,
// not the line tables. They take the drawing, how its sewer lines and named
// selection sets are made, the tables whose Ent and Path they fill, the
// report sink and the command's progress; the commands bind one from the
// program state (app/naming_commands.h), tests bind their own.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"
#include "platform/cad/block.h"
#include "platform/cad/selection.h"

#include <functional>
#include <string>
#include <vector>

namespace cad {
class Document;
}

namespace network {

struct DrawnNet {
    cad::Document& doc;
    cad::Block space;       // model space: where lines, texts and blocks are added
    std::string sewerLayer; // the sewer layer chosen in the panel
    // The sewer-line selection: every LINE on the sewer layer, then every
    // LINE on layer "EDIT", in drawing order.
    std::function<std::vector<cad::Entity>()> sewerLines;
    // A new empty selection set of that name (an existing one is deleted).
    std::function<cad::SelectionSet(const std::string&)> freshSet;
    // Takes out of `inserts` (inserts of `block`) those a command reading
    // them as `as` ("lateral names") cannot read, and names them in `out`:
    // those in another plane than the drawing's (cad::unreadInserts).
    std::function<void(std::vector<cad::Entity>& inserts, const std::string& block,
                       const std::string& as)>
        setAsideUnreadInserts;
    model::Tables& t;
    model::Sink& out;
    model::Progress& progress;
    bool upDown = false; // "Up to Down": laterals walked from their head downwards
};

// Shows pass `done` of `total` of a loop that Esc may stop; true (and
// "Cancel" reported) when Esc was down.
inline bool escaped(DrawnNet& net, long long done, long long total)
{
    if (!net.progress.step(done, total))
        return false;
    model::reportCancel(net.out, net.progress);
    return true;
}

} // namespace network
