// What ends the program when an error escaped every command boundary (a
// fault in a window's painting or layout, a want of memory outside a
// command): main's last resort. The user is told, and each drawing with
// unsaved changes can be saved under a new name before the program exits.
#pragma once

#include <exception>

namespace cad {
class Application;
}
namespace ui {
class Dialogs;
}

namespace app {

// Shows "KULDO stopped ...: <error>" (app::stoppedBy) and that the program
// must close, also on stderr. Then each drawing of `host` with unsaved
// changes is offered in a save dialog on "<name>-recovered.dxf" beside it:
// its own file is refused (it stays as it was last saved), a failed save is
// shown and offered again, Cancel passes on to the next drawing. Returns
// the program's exit code (1).
int lastResort(cad::Application& host, ui::Dialogs& dialogs, const std::exception_ptr& error);

} // namespace app
