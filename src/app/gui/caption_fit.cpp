// Caption fit (shownText, textArea, fits): whether a panel control's caption
// can be read in full in the room its style gives the text.
#include "app/gui/caption_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace app::gui {

// Checks the widget kinds in turn. QAbstractButton covers both the command buttons and the check
// boxes, and a list gives the text of its current entry. A frame, the progress bar or the status
// bar gives an empty string.
QString shownText(const QWidget& control)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(&control))
        return b->text();
    if (const auto* b = qobject_cast<const QComboBox*>(&control))
        return b->currentText();
    if (const auto* b = qobject_cast<const QLineEdit*>(&control))
        return b->text();
    if (const auto* b = qobject_cast<const QLabel*>(&control))
        return b->text();
    return {};
}

// Asks the widget's style for the rectangle of its text part, so margins, bevels and the list's
// arrow are left out. Any widget not matched below falls back to its contents rectangle.
QRect textArea(const QWidget& control)
{
    const QStyle* style = control.style();
    if (const auto* b = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        return style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    if (const auto* b = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    }
    if (const auto* b = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox opt;
        opt.initFrom(b);
        // Editable and fixed lists can give different edit-field rectangles, so the option has to
        // say which one this is.
        opt.editable = b->isEditable();
        return style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b);
    }
    if (const auto* b = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame opt;
        opt.initFrom(b);
        // Sets the frame width so that the style leaves the line edit's border out of its contents
        // rectangle.
        opt.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        // Within its contents the line edit keeps 2 pixels beside the text, 1 above and below.
        return style->subElementRect(QStyle::SE_LineEditContents, &opt, b)
            .marginsRemoved(b->textMargins())
            .adjusted(2, 1, -2, -1);
    }
    return control.contentsRect();
}

bool fits(const QWidget& control, const QString& text, const QFont& font)
{
    const QRect area = textArea(control);
    const QFontMetrics metrics(font);
    // Push buttons are measured the way CaptionButton draws them: centred and wrapped at blanks.
    // Every other text is measured left-aligned on one line.
    const int flags = qobject_cast<const QPushButton*>(&control) != nullptr
                          ? Qt::AlignCenter | Qt::TextWordWrap
                          : Qt::AlignLeft | Qt::AlignVCenter;
    const QRect needed = metrics.boundingRect(area, flags, text);
    // Wrapping keeps the bounding width within the area unless a single word is wider, so a
    // wrapped caption fails on height instead. For example, a caption that wraps to three lines of
    // about 15 px fails in a 40 px-high area. The check on the font height means an empty text
    // still needs room for one line.
    return needed.width() <= area.width() && metrics.height() <= area.height()
           && needed.height() <= area.height();
}

} // namespace app::gui
