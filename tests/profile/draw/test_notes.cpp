// The hydraulic notes: off draws nothing; the depth and drop notes, the
// length and cover, the flow notes at the selection or for every pipe while
// the note item is shown, the limits put on the note item's steps, the
// filling-ratio notes only below a full pipe, and the velocities always on
// the screen.
#include "band_fixture.h"
#include "profile/draw/notes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testsupport::BandRun;

// Sets up a pipe that gets every note: notes on, three lines with flows and velocities, and the
// chosen line given length 45.3 and minimum cover 1.234 at x 20, ground 72.6. The expected texts
// are rounded, e.g. "l= 45.3" and "MinC=1.23".
void noted(BandRun& b, std::int32_t line = 2)
{
    b.ps.HydInfo = 1;
    // All three lines get values, not only the noted one, because the notes also read the
    // neighbouring pipe, such as the previous pipe's depth.
    for (std::int32_t i = 1; i <= 3; ++i) {
        b.line(i).Slope = 0.01F;
        model::LineCalc& c = model::row(b.st.tables.Calc, i);
        c.Qd = 20;
        c.Vd = 0.8F;
        c.Vmax1 = 0.9F;
        model::row(b.st.tables.DiaTab, i).Mins = 0.003F;
    }
    b.line(line).Length = 45.3F;
    b.line(line).CoverMin = 1.234F;
    b.at(line, 20, 72.6);
}

// Collects only the texts on paper; screen texts are read from the canvas separately.
std::vector<std::string> texts(const BandRun& b)
{
    std::vector<std::string> out;
    for (const auto& t : b.paper().texts)
        out.push_back(t.text);
    return out;
}

// rfind with position 0 matches only a prefix at the very start, so "Qd=" does not match inside
// another text.
bool startsWith(const std::vector<std::string>& all, const std::string& prefix)
{
    for (const auto& s : all)
        if (s.rfind(prefix, 0) == 0)
            return true;
    return false;
}

TEST(hydraulicNotes, drawNothingWhileOff)
{
    BandRun b;
    noted(b);
    b.ps.HydInfo = 0;
    profile::hydraulicNotes(b.run);
    EXPECT_TRUE(b.paper().texts.empty());
    // LabelX keeps its default of 25 when the notes are off.
    EXPECT_DOUBLE_EQ(b.ps.LabelX, 25);
}

TEST(hydraulicNotes, writeDepthsLengthCoverAndFlowsOfAPipe)
{
    BandRun b;
    noted(b, 3); // the path's last pipe: depths at both manholes
    b.st.cfg.Cfg[21].HPos = "3";
    b.st.cfg.Cfg[21].VSpace = 6;
    profile::hydraulicNotes(b.run);
    // HPos "3" is cut to 1 and VSpace 6 to 1, so the length note stands at LabelX 25 plus 1.
    EXPECT_EQ(b.st.cfg.Cfg[21].HPos, "1");
    EXPECT_EQ(b.st.cfg.Cfg[21].VSpace, 1);
    const auto p = b.paper();
    const auto* length = p.text("l= 45.3");
    ASSERT_NE(length, nullptr);
    EXPECT_DOUBLE_EQ(length->x, 25 + 1);
    EXPECT_NEAR(length->y, 58.2F + 13, 1e-5);
    EXPECT_NE(p.text("MinC=1.23"), nullptr);
    // depth 2.00 at both manholes and of the previous pipe, no drop
    const auto all = texts(b);
    // One depth for each of the two manholes and one for the previous pipe, all 2.00; the drop
    // between them is "0.00", placed at 20 - 1 - 2.5 = 16.5.
    EXPECT_EQ(std::count(all.begin(), all.end(), "2.00"), 3);
    ASSERT_NE(p.text("0.00"), nullptr);
    EXPECT_NEAR(p.text("0.00")->x, 20 - 1 - 2.5, 1e-5);
    EXPECT_NEAR(p.text("0.00")->y, 58.2F + 0.1, 1e-5);
    EXPECT_NE(p.text("Qd=20.00"), nullptr);
    EXPECT_TRUE(startsWith(all, "HD="));
    EXPECT_TRUE(startsWith(all, "SC="));
    EXPECT_FALSE(startsWith(all, "Vd=")); // on the screen only
    const auto screen = b.canvas.of(testsupport::CanvasRecorder::Item::Kind::Text);
    // The velocities go to the canvas in a fixed order, Vd before VM1.
    ASSERT_EQ(screen.size(), 2U);
    EXPECT_EQ(screen[0].text, "Vd=0.80");
    EXPECT_EQ(screen[1].text, "VM1=0.90");
}

TEST(hydraulicNotes, keepAVerticalStepOfFourAndCountAStepThatIsNoNumberAsZero)
{
    BandRun b;
    noted(b);
    // A step of "x" reads as 0, so the notes stay at LabelX 25 with no step added.
    b.st.cfg.Cfg[21].HPos = "x";
    b.st.cfg.Cfg[21].VSpace = 4;
    profile::hydraulicNotes(b.run);
    EXPECT_EQ(b.st.cfg.Cfg[21].VSpace, 4);
    const auto p = b.paper();
    EXPECT_DOUBLE_EQ(p.text("l= 45.3")->x, 25);
    EXPECT_DOUBLE_EQ(p.text("MinC=1.23")->x, 25);
}

TEST(hydraulicNotes, leaveOutTheFillingNotesOfAFullPipeOrOneWithoutTableDiameter)
{
    struct Case {
        float qd;
        float dia;
        bool filling;
    };
    // As the test name says, a flow of 100000 fills the pipe and a 900 mm diameter has no table
    // entry; in both cases only the filling notes drop out, and "Qd=" is still written.
    for (const Case c : {Case{20, 300, true}, Case{100000, 300, false}, Case{20, 900, false}}) {
        BandRun b;
        noted(b);
        model::row(b.st.tables.Calc, 2).Qd = c.qd;
        b.line(2).Dia = c.dia;
        profile::hydraulicNotes(b.run);
        const auto all = texts(b);
        EXPECT_TRUE(startsWith(all, "Qd=")) << c.qd;
        EXPECT_EQ(startsWith(all, "HD="), c.filling) << c.qd << ' ' << c.dia;
        EXPECT_EQ(startsWith(all, "SC="), c.filling) << c.qd << ' ' << c.dia;
    }
}

TEST(hydraulicNotes, withTheNoteItemHiddenWriteFlowsOnlyAtTheTopOfTheSelection)
{
    for (const std::int32_t selHigh : {2, 3}) { // positions 2 (line 2) and 3 (line 1)
        BandRun b;
        noted(b);
        b.st.cfg.Cfg[21].Shown = 0;
        b.ps.SelHigh = selHigh;
        profile::hydraulicNotes(b.run);
        const auto all = texts(b);
        EXPECT_EQ(startsWith(all, "Qd="), selHigh == 2);
        EXPECT_TRUE(startsWith(all, "l="));
        EXPECT_TRUE(startsWith(all, "MinC="));
    }
}

TEST(hydraulicNotes, writeTheDesignFlowIntoTheDxfFileAndTheVelocitiesOnTheScreen)
{
    BandRun b;
    noted(b);
    const auto file = testsupport::scratchDir() / "notes.dxf";
    ASSERT_TRUE(b.dxf.open(file));
    b.ps.DrawMode = profile::kDxfFile;
    profile::hydraulicNotes(b.run);
    // The file is read only after finish returns true, so the body holds what hydraulicNotes
    // wrote.
    ASSERT_TRUE(b.dxf.finish());
    std::ifstream in(file);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(body.find("Qd=20.00"), std::string::npos);
    // Velocities never go into the DXF file; they still reach the screen.
    EXPECT_EQ(body.find("Vd="), std::string::npos);
    const auto screen = b.canvas.of(testsupport::CanvasRecorder::Item::Kind::Text);
    ASSERT_EQ(screen.size(), 2U);
    EXPECT_EQ(screen[0].text, "Vd=0.80");
}

} // namespace
