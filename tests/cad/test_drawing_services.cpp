// The named dictionaries with the "Lastdate" stamp, and showing a place of the
// drawing (ZoomPt).
#include "cad/drawing_services.h"
#include "platform/cad/errors.h"
#include "platform/cad/view.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using testsupport::DrawingState;

// Each case pairs a clock text with the stamp expected from it. A day-month-year text with seconds
// keeps its date and hours:minutes. A 12-hour text and a date-only text come out cut exactly as
// their cases pin. An empty text gives an empty stamp.
TEST(LastDateStamp, keepsTheDateAndHoursAndMinutes)
{
    struct Case {
        const char* text;
        const char* stamp;
    };
    for (const Case c :
         {Case{"11.12.2026 05:42:07", "11.12.2026 05:42"},
          Case{"1/2/2026 5:42:07 PM", "1/2/2026 5:42:"}, Case{"11.12.2026", "11.12"}, Case{"", ""}})
        EXPECT_EQ(cad::lastDateStamp(c.text), c.stamp) << c.text;
    // The host's own current-time text must give a full day.month.year hours:minutes stamp.
    EXPECT_TRUE(std::regex_match(cad::lastDateStamp(cad::nowText()),
                                 std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d)")));
}

// With no "mhname" dictionary, GetXRec creates it with an empty "kuldotag" record. It then
// replaces the "Lastdate"/"projecttag" record with a single group code 2 text, which
// st.run.LastDate also holds.
TEST(GetXRec, makesAMissingDictionaryAndRenewsTheDateStamp)
{
    DrawingState d;
    auto dicts = d.doc().Dictionaries();
    // The record is seeded with "old" so that its renewal can be seen.
    dicts.Add("Lastdate").AddXRecord("projecttag").SetXRecordData({cad::xText(2, "old")});

    cad::GetXRec(d.st, "mhname", "kuldotag");
    ASSERT_TRUE(dicts.exists("mhname"));
    EXPECT_TRUE(dicts.Item("mhname").GetObject("kuldotag").GetXRecordData().empty());
    const auto stamp = dicts.Item("Lastdate").GetObject("projecttag").GetXRecordData();
    ASSERT_EQ(stamp.size(), 1U);
    EXPECT_EQ(stamp[0].code, 2);
    EXPECT_NE(stamp[0].text(), "old");
    EXPECT_EQ(d.st.run.LastDate, stamp[0].text());
}

// When the record already exists, GetXRec writes nothing, and st.run.LastDate stays empty.
TEST(GetXRec, changesNothingWhenTheRecordExists)
{
    DrawingState d;
    auto dicts = d.doc().Dictionaries();
    dicts.Add("Lastdate").AddXRecord("projecttag").SetXRecordData({cad::xText(2, "old")});
    // Saving first marks the document saved, so any write by GetXRec would clear Saved().
    d.save("before.dxf");
    ASSERT_TRUE(d.doc().Saved());

    cad::GetXRec(d.st, "LASTDATE", "ProjectTag");
    EXPECT_TRUE(d.doc().Saved()) << "names compare without case; nothing is written";
    EXPECT_EQ(d.st.run.LastDate, "");
}

// The existing "mhname" dictionary gets "kuldotag" beside "other", giving a count of 2. The
// missing "Lastdate" dictionary is created for the stamp.
TEST(GetXRec, aMissingRecordInAnExistingDictionaryIsAddedThere)
{
    DrawingState d;
    auto dicts = d.doc().Dictionaries();
    dicts.Add("mhname").AddXRecord("other");
    cad::GetXRec(d.st, "mhname", "kuldotag");
    EXPECT_EQ(dicts.Item("mhname").Count(), 2);
    EXPECT_TRUE(dicts.exists("Lastdate")) << "the stamp gets its record";
    EXPECT_FALSE(d.st.run.LastDate.empty());
}

// A State with no drawing must throw cad::Error numbered kObjectNotSet. FAIL() is reached only if
// nothing is thrown.
TEST(GetXRec, withoutADrawingFails)
{
    model::State st;
    try {
        cad::GetXRec(st, "Lastdate", "projecttag");
        FAIL();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kObjectNotSet);
    }
}

// Counts the view changes and the bring-to-front calls the host reports.
struct FrontListener : cad::HostListener {
    void documentsChanged() override {}
    void viewChanged() override { ++views; }
    void bringToFront() override { ++fronts; }
    int views = 0;
    int fronts = 0;
};

// For corners (100,200) and (300,300), the window is 200 by 100 with centre (200,250). Shown at
// half the view's size, the view spans at least 400 by 200. The long line gives the drawing
// extents beyond the window.
TEST(ZoomPt, showsTheWindowInTheMiddleAtHalfItsSizeAndBringsTheHostForward)
{
    DrawingState d;
    FrontListener listener;
    d.host.setListener(&listener);
    d.host.setVisible(false);
    d.st.cad.MdlSpace.AddLine({0, 0, 0}, {1000, 1000, 0});

    cad::ZoomPt(d.st, {100, 200, 0}, {300, 300, 0});
    const auto box = cad::viewOf(d.doc(), cad::shownSpace(d.doc()));
    EXPECT_DOUBLE_EQ((box.minX + box.maxX) / 2, 200);
    EXPECT_DOUBLE_EQ((box.minY + box.maxY) / 2, 250);
    // The 1e-9 slack absorbs floating-point rounding of the view box.
    EXPECT_GE(box.maxX - box.minX, 400 - 1e-9);
    EXPECT_GE(box.maxY - box.minY, 200 - 1e-9);
    EXPECT_TRUE(d.host.Visible());
    EXPECT_EQ(listener.fronts, 1);
    // The listener is destroyed before d, so the host must not keep a pointer to it.
    d.host.setListener(nullptr);
}

} // namespace
