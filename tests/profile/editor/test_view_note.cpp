// What the profile window says under its canvas about its view: the whole
// sheet, or each strip's share on the canvas and the sides the rest lies on.
#include "profile/editor/view_note.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using profile::editor::Box;
using profile::editor::DrawnSheet;

Box box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, false}; }

// The window showed 40 % of the upper strip and none of the lower one
// without a word of where the rest was.
TEST(ViewNote, saysWhetherTheSheetIsWholeAndWhereTheRestOfEachStripLies)
{
    DrawnSheet twoStrips;
    twoStrips.strips[0] = box(0, 400, 1000, 700);
    twoStrips.strips[1] = box(0, 0, 1000, 300);
    DrawnSheet upperOnly;
    upperOnly.strips[0] = box(0, 400, 1000, 700);
    struct Case {
        const char* what;
        const DrawnSheet& sheet;
        Box view;
        std::string key;
        std::string note;
    };
    const std::string head = "Sheet 7 (3 of 12): ";
    const Case cases[] = {
        {"both strips in view", twoStrips, box(-10, -10, 1010, 710), "F5",
         head + "the whole sheet. Space: the selected pipe close up."},
        {"the upper strip's left 40 %, the lower strip below", twoStrips, box(0, 380, 400, 720),
         "F5",
         head + "upper strip 40 % (more to the right), lower strip below. F5: the whole sheet."},
        {"a window in the upper strip's middle", twoStrips, box(100, 450, 600, 650), "F5",
         head
             + "upper strip 33 % (more to the left, to the right, above and below), lower "
               "strip below. F5: the whole sheet."},
        {"the lower strip whole, the upper one above", twoStrips, box(-10, -10, 1010, 350), "F5",
         head + "upper strip above, lower strip whole. F5: the whole sheet."},
        {"all but a sliver is not whole", upperOnly, box(0.5, 390, 1010, 710), "F5",
         head + "upper strip 99 % (more to the left). F5: the whole sheet."},
        {"no key shows the whole sheet", upperOnly, box(500, 390, 1500, 710), "",
         head + "upper strip 50 % (more to the left)."},
        {"a one-strip sheet whole", upperOnly, box(-10, 390, 1010, 710), "",
         head + "the whole sheet. Space: the selected pipe close up."},
        {"nothing drawn", DrawnSheet{}, box(0, 0, 100, 100), "F5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profile::editor::viewNote("7", 3, 12, c.sheet, c.view, c.key), c.note);
    }
}

} // namespace
