// Whether a control's caption can be read in full: the text it shows (a
// button's caption, wrapped at blanks; a check box's or label's caption; the
// text of a list or box) measured with the control's font against the part
// of the control the style leaves for text. The panel sizes its font by it.
#pragma once

#include <QRect>
#include <QString>

class QFont;
class QWidget;

namespace app::gui {

// The text a control shows: caption, list text or box text; empty for any
// other widget.
[[nodiscard]] QString shownText(const QWidget& control);

// The rectangle, in the control's coordinates, the style gives its text.
[[nodiscard]] QRect textArea(const QWidget& control);

// Whether `text` in `font` fits the control's text area (a button's caption
// may wrap at blanks, other texts stay on one line).
[[nodiscard]] bool fits(const QWidget& control, const QString& text, const QFont& font);

} // namespace app::gui
