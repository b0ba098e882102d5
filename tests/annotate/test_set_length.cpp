// "Set Length" through its button on plan.dxf (no "Get Data" needed): a
// length text at every line's midpoint, the total in the log, the checks
// typed in the value box with their markers, a second run.
#include "annotate/length_texts.h"
#include "plan_fixture.h"

namespace {

using namespace plantest;

// A leading > or < picks the check and the number after it the limit; text that is no number
// leaves the limit 0 but keeps the kind and a message quoting the box, and anything without such a
// sign checks nothing.
TEST(LengthCheck, readsTheValueBox)
{
    using K = annotate::LengthCheck::Kind;
    struct Case {
        const char* box;
        K kind;
        double limit;
        const char* message;
    };
    const Case cases[] = {
        {">80", K::Longer, 80, "Msg : Length  > 80"},
        {"<4", K::Shorter, 4, "Msg :Length  < 4"},
        {">ab", K::Longer, 0, "Msg : Length  > ab"},
        {"80", K::None, 0, ""},
        {"=80", K::None, 0, ""},
        {"", K::None, 0, ""},
    };
    for (const Case& c : cases) {
        const annotate::LengthCheck check = annotate::lengthCheck(c.box);
        EXPECT_EQ(check.kind, c.kind) << c.box;
        EXPECT_EQ(check.limit, c.limit) << c.box;
        EXPECT_EQ(check.message, c.message) << c.box;
    }
}

TEST_F(PlanTest, setLengthWritesLengthsAndMarksTheLinesOutsideTheLimit)
{
    click("Command10");
    // Line 2 made 37.504 long, line 5 exactly 4.
    const auto lineFrom = [this](double x, double y) {
        for (const cad::Entity& e : doc.ModelSpace().entities())
            if (e.EntityType() == "LINE" && e.StartPoint().x == x && e.StartPoint().y == y)
                return e;
        return cad::Entity{};
    };
    lineFrom(20, 20).setEndPoint({20 + 37.504, 20, 0});
    lineFrom(10, -45).setStartPoint({10, -44, 102.3});
    const struct {
        const char* box;
        std::vector<std::string> marked; // marker end points, in line order
        const char* message;
    } cases[] = {
        {">80", {"10,-40,102"}, "Msg : Length  > 80"},
        {"<4", {"10,-44,102.3"}, "Msg :Length  < 4"},
        {"80", {}, ""},
    };
    for (const auto& c : cases) {
        panel.setText("Text1", c.box);
        click("Command30");
        const auto log = panel.logLines();
        ASSERT_GE(log.size(), 2U);
        // The total is logged as a whole number: 14.14 + 37.504 + 50 + 80 + 4 = 185.644 gives 186,
        // on the line before the closing one.
        EXPECT_EQ(log[log.size() - 2], "total length= 186") << "14.14 + 37.5 + 50 + 80 + 4";
        EXPECT_EQ(log.back(), "Set len...");
        EXPECT_TRUE(logged("Set len"));
        const View v = view();
        std::vector<std::string> markers;
        // Each marker is drawn in colour 8 and ends at the start point of the line it marks, z
        // included.
        for (const std::string& e : v.with("line", 1, "ERROR")) {
            EXPECT_EQ(View::word(e, 2), "8");
            markers.push_back(View::word(e, 4));
        }
        EXPECT_EQ(markers, c.marked) << c.box << ": the fixture's old marker is gone too";
        if (!c.marked.empty()) {
            EXPECT_TRUE(logged(c.message)) << c.box;
        }
        std::vector<std::string> lengths;
        for (const std::string& e : v.texts("out-text"))
            lengths.push_back(View::tail(e) + "@" + View::word(e, 3) + " h" + View::word(e, 4));
        // Each text is 3 high at its line's midpoint with its length to two decimals, so 37.504
        // shows as 37.5 at 20 + 37.504 / 2 = 38.752; the texts are the same whatever the check.
        EXPECT_EQ(lengths,
                  (std::vector<std::string>{"14.14@5,5 h3", "37.5@38.752,20 h3", "50@10,-15 h3",
                                            "80@50,-40 h3", "4@10,-42 h3"}))
            << c.box << ": one text per line, the old text of OUT-TEXT gone";
    }
}

} // namespace
