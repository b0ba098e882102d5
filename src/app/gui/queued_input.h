// Commands run in the GUI thread, so the clicks and keys a user gives while
// one runs wait in the queue and would be delivered after it returns (a
// double click on "Get Data" would read the drawing twice). This drops them:
// the window's queued mouse presses, releases, double clicks and key presses
// are discarded, every other queued event (paint, resize ...) is delivered.
#pragma once

class QWidget;

namespace app::gui {

// Delivers the events queued now, discarding the user input among them that
// is meant for `window` (a top-level window) or any of its children.
void dropQueuedInput(QWidget& window);

} // namespace app::gui
