// The panel's font taken from the metrics of the fonts at hand: the largest
// size at which every caption fits its control, whatever the machine's fonts.
#include "app/gui/caption_fit.h"
#include "app/gui/panel_font.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

using app::gui::fits;

// At 11 pixels the 65 by 49 button fits its caption by breaking it at the blanks into two lines,
// while the 17-pixel-high one has room for a single line only. A label never wraps, so it fails
// even at 49 pixels, though shownText still returns its whole caption.
TEST(CaptionFit, aButtonCaptionMayWrapAtBlanksOtherTextsStayOnOneLine)
{
    QWidget parent;
    QFont f;
    f.setPixelSize(11);
    QPushButton tall("Import  Syncron", &parent);
    tall.setGeometry(0, 0, 65, 49);
    QPushButton flat("Import  Syncron", &parent);
    flat.setGeometry(0, 0, 65, 17);
    QPushButton narrow("Command39", &parent);
    narrow.setGeometry(0, 0, 17, 13);
    QLabel label("Import  Syncron", &parent);
    label.setGeometry(0, 0, 65, 49);
    EXPECT_TRUE(fits(tall, tall.text(), f)) << "two lines";
    EXPECT_FALSE(fits(flat, flat.text(), f)) << "one line's height";
    EXPECT_FALSE(fits(narrow, narrow.text(), f));
    EXPECT_FALSE(fits(label, label.text(), f));
    EXPECT_EQ(app::gui::shownText(label), "Import  Syncron");
}

TEST(PanelFont, isTheLargestSizeAtWhichEveryCaptionFitsWhateverTheHopelessOnes)
{
    QWidget panel;
    auto* wide = new QPushButton(" Depth-Velocity", &panel);
    auto* bold = new QLabel("System :", &panel);
    bold->setGeometry(0, 20, 150, 20);
    auto* hopeless = new QPushButton("Command39", &panel);
    hopeless->setGeometry(0, 0, 17, 13);
    // The hopeless button fits at no size and must not pull the font down; the label is entered
    // with 9.75 and must end up bold.
    const std::vector<app::gui::FontedControl> controls{{wide, 0}, {bold, 9.75}, {hopeless, 0}};
    // From roomy controls down to ones that only a smaller font fits.
    int last = 100;
    // Narrowing the wide button must never raise the size. Below 120 pixels, one pixel more must
    // no longer fit; at 120 the size is capped at 8 points, round(8 × 96 / 72) = 11 pixels at 96
    // dpi.
    for (const int width : {120, 81, 66}) {
        wide->setGeometry(0, 0, width, 17);
        const int px = app::gui::fitPanelFont(panel, controls);
        EXPECT_LE(px, last) << width;
        last = px;
        EXPECT_TRUE(fits(*wide, wide->text(), wide->font())) << width;
        EXPECT_TRUE(fits(*bold, bold->text(), bold->font())) << width;
        EXPECT_TRUE(bold->font().bold());
        QFont larger = panel.font();
        larger.setPixelSize(px + 1);
        if (width < 120)
            EXPECT_FALSE(fits(*wide, wide->text(), larger)) << "the largest that fits: " << width;
        else
            EXPECT_EQ(px, qRound(8 * panel.logicalDpiY() / 72.0)) << "at most 8 points";
    }
    EXPECT_LT(last, qRound(8 * panel.logicalDpiY() / 72.0));
}

} // namespace
