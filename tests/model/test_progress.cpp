/*
 * Tests progressPercent and the Progress object, which drives a panel's bar and label during a
 * loop and polls a scripted keyboard for Esc. The LoopProgress fixture calls begin() once, then
 * step(i, total) for each item, and returns how many items were finished before a step reported
 * Esc. The tests count keyboard reads and bar updates for a zero interval and for an hour-long
 * interval. They also check that reportCancel and clear() reset the display, and that a Progress
 * with no panel or keyboard never stops a loop.
 */
#include "model/progress.h"
#include "model/report.h"
#include "model/state.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressPercent, truncatesTowardZeroAndStaysWithinTheBar)
{
    struct Case {
        long long count, total;
        int percent;
    };
    // 199/200 gives 99, so the value is truncated, not rounded. 5/4 is held at 100. A total of 0
    // gives 0 instead of dividing. Counts beyond the int range still give 75.
    for (const Case c :
         {Case{1, 3, 33}, Case{2, 3, 66}, Case{3, 3, 100}, Case{29, 100, 29}, Case{199, 200, 99},
          Case{5, 4, 100}, Case{1, 0, 0}, Case{0, 7, 0}, Case{3000000000LL, 4000000000LL, 75}}) {
        EXPECT_EQ(model::progressPercent(c.count, c.total), c.percent) << c.count << "/" << c.total;
    }
}

} // namespace

namespace {

struct LoopProgress : ::testing::Test {
    testsupport::RecorderPanel panel;
    testsupport::ScriptedKeyboard keyboard;
    // Passes of a loop over `total` items until step() says Esc.
    int run(model::Progress& p, int total)
    {
        p.begin();
        // The item whose step sees Esc counts as not done, hence i - 1. With no Esc, all total
        // items count as done.
        for (int i = 1; i <= total; ++i)
            if (p.step(i, total))
                return i - 1;
        return total;
    }
};

TEST_F(LoopProgress, showsAndPollsOncePerWholePercentWhateverTheLoop)
{
    model::Progress p(&panel, &keyboard, std::chrono::milliseconds(0));
    EXPECT_EQ(keyboard.starts, 1);
    // With a zero interval each new whole percent, 0 through 100, is polled once. So 100000 steps
    // make only 101 reads.
    EXPECT_EQ(run(p, 100000), 100000);
    EXPECT_EQ(keyboard.reads, 101);                // 0 % .. 100 %
    EXPECT_EQ(panel.progressHistory.size(), 102U); // begin() and each percent
    EXPECT_EQ(panel.PBar(), 100);
    EXPECT_EQ(panel.PLabel(), "100");
    // clear() puts the bar back to 0 and empties the label.
    p.clear();
    EXPECT_EQ(panel.PBar(), 0);
    EXPECT_EQ(panel.PLabel(), "");
}

TEST_F(LoopProgress, aFastLoopUpdatesAtMostOncePerInterval)
{
    model::Progress p(&panel, &keyboard, std::chrono::hours(1));
    // The hour-long interval lets only the first percent through. That percent is 0 %, because
    // step 1 of 100000 truncates to 0. The history then holds begin()'s 0 and that 0.
    EXPECT_EQ(run(p, 100000), 100000);
    EXPECT_EQ(keyboard.reads, 1); // the first percent only
    EXPECT_EQ(panel.progressHistory, (std::vector<int>{0, 0}));
}

TEST_F(LoopProgress, escStopsTheLoopAtThePollThatSeesIt)
{
    // Tracing ten items: step 1 is 10 % and makes read 1, step 2 makes read 2, and step 3 makes
    // read 3, which returns Esc. run() therefore returns 2.
    keyboard.escAtRead = 3;
    model::Progress p(&panel, &keyboard, std::chrono::milliseconds(0));
    EXPECT_EQ(run(p, 10), 2);
    model::Recorder out;
    // reportCancel sets the status "Ready", logs "Cancel" unless passed false, and leaves the bar
    // at 0 with an empty label.
    model::reportCancel(out, p);
    EXPECT_EQ(out.statuses(), std::vector<std::string>{"Ready"});
    EXPECT_EQ(out.logs(), std::vector<std::string>{"Cancel"});
    model::Recorder quiet; // the readers of "Get Data" stop without a word
    model::reportCancel(quiet, p, false);
    EXPECT_EQ(quiet.statuses(), std::vector<std::string>{"Ready"});
    EXPECT_TRUE(quiet.logs().empty());
    EXPECT_EQ(panel.PBar(), 0);
    EXPECT_EQ(panel.PLabel(), "");
}

TEST_F(LoopProgress, aPollReadsTheKeyOncePerIntervalAndLeavesTheDisplay)
{
    model::Progress every(&panel, &keyboard, std::chrono::milliseconds(0));
    keyboard.escAtRead = 3;
    // poll() reads the key at every call when the interval is zero. It never records a bar value.
    EXPECT_FALSE(every.poll());
    EXPECT_FALSE(every.poll());
    EXPECT_TRUE(every.poll());
    EXPECT_TRUE(panel.progressHistory.empty());

    testsupport::ScriptedKeyboard slow;
    model::Progress hourly(&panel, &slow, std::chrono::hours(1));
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(hourly.poll());
    EXPECT_EQ(slow.reads, 1);
    // A Progress without a keyboard always answers false.
    EXPECT_FALSE(model::Progress(&panel, nullptr).poll());
}

TEST_F(LoopProgress, withoutPanelOrKeyboardALoopRunsToItsEnd)
{
    model::Progress p(nullptr, nullptr);
    EXPECT_EQ(run(p, 1000), 1000);
    p.clear();
}

} // namespace
