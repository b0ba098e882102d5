// "Pick" on the "Sheet Index" tab: the base point snapped from a picked
// point, a cancelled pick, and the failures that leave the boxes alone.
#include "platform/cad/errors.h"
#include "settings/sheet_pick.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

namespace {

using settings::PickEnd;

// y is rounded to the nearest hundred. 250 goes to 200 while 350 goes to 400, so a y exactly half
// way lands on the even hundred. The x values 358.7 and 258.7, a hundred apart, end two hundred
// apart at 400 and 200. z plays no part.
TEST(SheetPick, snapsThePickedPointToTheHundredsAfterTakingOffTheXOffset)
{
    struct Case {
        cad::Point picked;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {{358.7, 250, 9}, "400", "200"},
        {{258.7, 350, 0}, "200", "400"},
        {{40, -149, 0}, "0", "-100"},
        {{3512358.7, 5406050, 0}, "3512400", "5406000"},
    };
    for (const Case& c : cases) {
        const settings::SheetBase b = settings::sheetBaseOf(c.picked);
        EXPECT_EQ(b.x, c.x) << c.picked.x;
        EXPECT_EQ(b.y, c.y) << c.picked.y;
    }
}

// Counts how often the pick brings the drawing window to the front; the other notifications are
// ignored.
struct Listener : cad::HostListener {
    void documentsChanged() override {}
    void viewChanged() override {}
    void bringToFront() override { ++fronts; }
    int fronts = 0;
};

struct SheetPickTest : ::testing::Test {
    testsupport::DrawingState d;
    settings::ProjectForm f;
    Listener listener;

    // Boxes 0 and 1 start as "10" and "20", which boxesUnchanged checks after a pick that must
    // leave them as they were.
    SheetPickTest()
    {
        d.host.setListener(&listener);
        f.rows[0].text = "10";
        f.rows[1].text = "20";
    }
    PickEnd pick() { return settings::Command1_Click(f, d.st); }
    bool boxesUnchanged() const { return f.rows[0].text == "10" && f.rows[1].text == "20"; }
};

TEST_F(SheetPickTest, aPickedPointFillsBothBoxesAfterTheDrawingWindowCameToTheFront)
{
    d.picks.answers = {cad::Point{358.7, 250, 0}};
    EXPECT_EQ(pick(), PickEnd::Picked);
    EXPECT_EQ(f.rows[0].text, "400");
    EXPECT_EQ(f.rows[1].text, "200");
    EXPECT_EQ(d.picks.prompts, std::vector<std::string>{"Enter Insertion point: "});
    EXPECT_EQ(listener.fronts, 1);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST_F(SheetPickTest, aCancelledPickIsShownThenOkAsksAgainAndCancelKeepsTheBoxes)
{
    // The first request is cancelled and the question is answered yes, so the point is asked for
    // again and the second answer fills the boxes. The second round answers no and ends Cancelled.
    // The dialog records add up over both rounds, hence two questions.
    d.picks.answers = {std::nullopt, cad::Point{258.7, 350, 0}};
    d.dialogs.answers = {true};
    EXPECT_EQ(pick(), PickEnd::Picked);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Point pick cancelled"});
    EXPECT_EQ(d.dialogs.questions, std::vector<std::string>{"Please Enter Insertion Point"});
    EXPECT_EQ(f.rows[0].text, "200");
    EXPECT_EQ(f.rows[1].text, "400");

    f.rows[0].text = "10";
    f.rows[1].text = "20";
    d.picks.answers = {std::nullopt};
    d.dialogs.answers = {false};
    EXPECT_EQ(pick(), PickEnd::Cancelled);
    EXPECT_TRUE(boxesUnchanged());
    EXPECT_EQ(d.dialogs.questions.size(), 2U);
}

// A point request that fails otherwise than by a cancel.
struct FailingPicks : cad::PickSource {
    std::optional<cad::Point> pick(cad::Document&, const std::string&) override
    {
        throw cad::Error(cad::kFileFailed, "The drawing window failed");
    }
};

// Regression: such a failure used to go on with the next steps and empty both
// boxes; it is shown and the boxes stay as they were.
TEST_F(SheetPickTest, anyOtherFailureOfThePointRequestIsShownAndLeavesTheBoxes)
{
    FailingPicks failing;
    d.host.setPickSource(&failing);
    // The error's own text is shown and, unlike a cancel, no question is asked.
    EXPECT_EQ(pick(), PickEnd::Failed);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"The drawing window failed"});
    EXPECT_TRUE(d.dialogs.questions.empty());
    EXPECT_TRUE(boxesUnchanged());
}

TEST_F(SheetPickTest, withoutAConnectionOrADrawingThePickEndsWithTheBoxesAsTheyWere)
{
    d.st.cad.acad = nullptr;
    EXPECT_EQ(pick(), PickEnd::NoDrawing);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{cad::kObjectNotSetText});

    d.st.cad.acad = &d.host;
    // Connected again but with the drawing closed, the pick ends before any prompt and shows a
    // second message.
    d.host.Documents().Close(d.doc());
    EXPECT_EQ(pick(), PickEnd::NoDrawing);
    EXPECT_EQ(d.dialogs.messages.size(), 2U);
    EXPECT_TRUE(boxesUnchanged());
    EXPECT_TRUE(d.picks.prompts.empty());
}

} // namespace
