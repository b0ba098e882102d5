// "Get  Mh" through its button on writeback.dxf: the upstream manhole names
// taken from the texts on "MH-TEXT" at the lines' start points, the texts
// coloured 120, the record "mhname"/"kuldotag" stamped.
#include "model/report.h"
#include "model/state.h"
#include "writeback_fixture.h"

#include <algorithm>

namespace {

using writebacktest::View;
using writebacktest::WriteBackTest;
namespace wb = writebacktest;

// The records of the dictionary "mhname".
std::vector<std::string> stamps(writebacktest::WriteBack& w)
{
    std::vector<std::string> out;
    for (const std::string& r : w.records())
        if (r.rfind("record mhname ", 0) == 0)
            out.push_back(r);
    return out;
}

TEST_F(WriteBackTest, getMhNamesTheLinesFromTheTextsAtTheirStartsAndStampsTheDrawing)
{
    click("Command33");
    const View v = view();
    const std::vector<std::pair<const char*, const char*>> names{
        {wb::B2, "MH12"},  // 0.3 right, 0.2 below
        {wb::A2, "MH5B"},  // two texts: the later one gives the name
        {wb::B1, "MH11"},  // at the end of B2, the start of B1
        {wb::A1, "MH-A1"}, // no text: unchanged and marked
        {wb::A3, "MH-A3"}, // a text exactly 0.4 away does not match
    };
    for (const auto& [start, name] : names)
        EXPECT_EQ(v.item(start, "SEWER", 1), std::string("1000:") + name) << start;
    for (const char* used : {"MH12", "MH5A", "MH5B", "MH11"})
        EXPECT_EQ(View::word(v.text(used), 2), "120") << used;
    for (const char* unused : {"X-FAR", "NOT-MH"})
        EXPECT_EQ(View::word(v.text(unused), 2), "256") << unused;
    // A3's start has X-FAR, exactly 0.4 off, in its window: marked and named
    // (it was passed over in silence).
    EXPECT_EQ(markedPoints(),
              (std::vector<std::pair<int, std::string>>{{120, "10,0"}, {120, "30,0"}}));
    EXPECT_TRUE(logged("sewer line 5 (MH-A3 - MH-A2) at 30.00,0.00: the manhole name text "
                       "\"X-FAR\" at 30.40,0.00 stands 0.4 m off: move it there (Get Mh reads a "
                       "name text whose insertion point lies within 0.4 of a line's start, in x "
                       "and in y)"));
    EXPECT_EQ(stamps(*this), std::vector<std::string>{"record mhname kuldotag GetMhname 5"});
    EXPECT_EQ(d.st.run.GuideStep, 3);
    EXPECT_EQ(d.panel.StatusPane(), "Get MhName [Esc=Cancel]");
    EXPECT_EQ(log().front(), "Get MhName");
    EXPECT_TRUE(logged("text not found"));
    EXPECT_TRUE(logged("sewer line 4 (MH-A1 - OUT) at 10.00,0.00"));
    EXPECT_EQ(log().back(), "Get Mhname...");
    EXPECT_EQ(testsupport::ezdxf("audit", d.save()), "errors 0\n");
}

// A manhole text longer than a text item of extended data holds stopped the
// command with "Extended data text longer than 255 characters": the name
// keeps the first 255 characters.
TEST_F(WriteBackTest, getMhCutsANameToWhatATextItemHolds)
{
    constexpr double x = 2000000;
    constexpr double y = 100;
    cad::Entity l = d.st.cad.MdlSpace.AddLine({x, y, 0}, {x + 10, y, 0});
    l.setLayer(wb::kSewerLayer);
    l.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "OLD"), cad::xText(1000, "D")});
    d.st.cad.MdlSpace.AddText(std::string(300, 'M'), {x, y, 0}, 0.2).setLayer("MH-TEXT");
    click("Command33");
    EXPECT_TRUE(d.dialogs.messages.empty()) << d.dialogs.messages.front();
    EXPECT_EQ((*line(wb::real(x) + "," + wb::real(y)).GetXData("SEWER"))[1].text(),
              std::string(255, 'M'));
    EXPECT_EQ(log().back(), "Get Mhname...");
}

TEST_F(WriteBackTest, getMhTakesTextsCloserThanPointFourAlsoInProjectedCoordinates)
{
    struct Case {
        double dx, dy;
        bool matches;
    };
    const std::vector<Case> cases{
        {0.3, -0.2, true},   {0.4, 0, false},    {0, -0.4, false},
        {-0.39, 0.39, true}, {0.41, 0.1, false}, {-0.4, -0.4, false},
    };
    constexpr double x0 = 1234567;
    constexpr double y0 = 7654321;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const double x = x0 + 100.0 * static_cast<double>(k);
        cad::Entity l = d.st.cad.MdlSpace.AddLine({x, y0, 0}, {x + 10, y0, 0});
        l.setLayer(wb::kSewerLayer);
        l.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "OLD"), cad::xText(1000, "D")});
        cad::Entity t = d.st.cad.MdlSpace.AddText("T" + std::to_string(k),
                                                  {x + cases[k].dx, y0 + cases[k].dy, 0}, 0.2);
        t.setLayer("MH-TEXT");
    }
    click("Command33");
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const double x = x0 + 100.0 * static_cast<double>(k);
        const auto sewer = line(wb::real(x) + "," + wb::real(y0)).GetXData("SEWER");
        ASSERT_TRUE(sewer.has_value());
        EXPECT_EQ((*sewer)[1].text(), cases[k].matches ? "T" + std::to_string(k) : "OLD")
            << cases[k].dx << "," << cases[k].dy;
    }
}

// A level text drawn on the name layer beside the manhole's name, drawn
// after it, renamed the manhole "60.71" with the advice to erase the others:
// it is now named as a level on the wrong layer and gives no name. Alone at
// a manhole, a number is a name as drawn.
TEST_F(WriteBackTest, getMhTakesNoNameFromALevelTextBesideANameText)
{
    struct Case {
        std::vector<const char*> texts; // in drawing order
        const char* name;
        std::size_t levelsNamed;
    };
    const std::vector<Case> cases{
        {{"MH7", "60.71"}, "MH7", 1}, {{"60.71", "MH7"}, "MH7", 1}, {{"60.71"}, "60.71", 0},
        {{"12", "MH7"}, "MH7", 0},    // two names: the last drawn, as before
        {{"MH7", "60,71"}, "MH7", 1}, // a decimal comma
    };
    constexpr double y0 = 500;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const double x = 1000.0 + 100.0 * static_cast<double>(k);
        cad::Entity l = d.st.cad.MdlSpace.AddLine({x, y0, 0}, {x + 10, y0, 0});
        l.setLayer(wb::kSewerLayer);
        l.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "OLD"), cad::xText(1000, "D")});
        double dx = 0.1;
        for (const char* text : cases[k].texts) {
            d.st.cad.MdlSpace.AddText(text, {x + dx, y0 - 0.05, 0}, 0.2).setLayer("MH-TEXT");
            dx += 0.1;
        }
    }
    click("Command33");
    const auto entries = log();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const double x = 1000.0 + 100.0 * static_cast<double>(k);
        const auto sewer = line(wb::real(x) + "," + wb::real(y0)).GetXData("SEWER");
        ASSERT_TRUE(sewer.has_value());
        EXPECT_EQ((*sewer)[1].text(), cases[k].name) << k;
        const std::string at = model::pointWhere({x, y0, 0});
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(
                      entries.begin(), entries.end(),
                      [&](const std::string& e) {
                          return e.find(" at the start of sewer line ") != std::string::npos
                                 && e.find(" at " + at
                                           + " beside the manhole name \"MH7\", reads "
                                             "as a ground level, not a name: Get Mh "
                                             "took \"MH7\" for the name; if \"")
                                        != std::string::npos;
                      })),
                  cases[k].levelsNamed)
            << k;
    }
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const std::string& e) {
        return e.find("erase") != std::string::npos;
    }));
}

// Two lines starting at one manhole (a head on a ridge, draining both ways)
// counted the manhole twice for the check that ends a design: "2 manholes
// without a name text". Each line is still marked; the manhole counts once.
TEST_F(WriteBackTest, getMhCountsAManholeWhereTwoLinesStartOnce)
{
    constexpr double x = 3000000;
    constexpr double y = 100;
    for (const double to : {-20.0, 20.0}) {
        cad::Entity l = d.st.cad.MdlSpace.AddLine({x, y, 0}, {x + to, y, 0});
        l.setLayer(wb::kSewerLayer);
        l.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "OLD"), cad::xText(1000, "D")});
    }
    const double off = 0.6; // a name text standing off, beside one with two names
    for (const double to : {-20.0, 20.0}) {
        cad::Entity l = d.st.cad.MdlSpace.AddLine({x, y + 50, 0}, {x + to, y + 50, 0});
        l.setLayer(wb::kSewerLayer);
        l.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "OLD"), cad::xText(1000, "D")});
    }
    d.st.cad.MdlSpace.AddText("R1", {x + off, y + 50, 0}, 0.2).setLayer("MH-TEXT");
    click("Command33");
    const auto counted = d.st.run.mistakes.in(&d.doc());
    std::vector<std::string> texts;
    for (const model::DrawingMistake& m : counted)
        texts.push_back(m.text);
    EXPECT_TRUE(std::find(texts.begin(), texts.end(),
                          "2 manholes without a name text (text not found) (at 10.00,0.00 and "
                              + model::pointWhere({x, y, 0}) + ")")
                != texts.end())
        << "the fixture's A1 and the ridge manhole, once each";
    EXPECT_TRUE(std::find(texts.begin(), texts.end(),
                          "2 manhole name texts standing off their manholes (\"X-FAR\" at "
                          "30.40,0.00 and \"R1\" at "
                              + model::pointWhere({x + off, y + 50, 0}) + ")")
                != texts.end());
    const auto marked = markedPoints();
    EXPECT_EQ(
        std::count_if(marked.begin(), marked.end(), [](const auto& m) { return m.first == 120; }),
        6)
        << "each line start marked";
}

TEST_F(WriteBackTest, getMhStoppedByEscKeepsTheNamesTakenAndWritesNoStamp)
{
    d.keyboard.escAtRead = 3; // before the third of five lines
    click("Command33");
    const View v = view();
    EXPECT_EQ(v.item(wb::B2, "SEWER", 1), "1000:MH12");
    EXPECT_EQ(v.item(wb::A2, "SEWER", 1), "1000:MH5B");
    EXPECT_EQ(v.item(wb::B1, "SEWER", 1), "1000:MH-B1");
    EXPECT_TRUE(stamps(*this).empty());
    EXPECT_EQ(log().back(), "Cancel");
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
}

TEST_F(WriteBackTest, getMhEndsWithABoxAtATextOnALineWithoutLineData)
{
    cad::Entity fresh = d.st.cad.MdlSpace.AddLine({50, 0, 0}, {40, 0, 0});
    fresh.setLayer("EDIT");
    d.st.cad.MdlSpace.AddText("MH50", {50.1, 0, 0}, 0.2).setLayer("MH-TEXT");
    click("Command33");
    EXPECT_EQ(d.dialogs.messages,
              std::vector<std::string>{"Get MhName: no SEWER data, the line is left as it was"});
    EXPECT_EQ(log().back(), "sewer line 6 at 50.00,0.00");
    EXPECT_TRUE(stamps(*this).empty());
}

} // namespace

namespace {

// Manhole name texts written mirrored (extrusion 0,0,-1, at (-x, y) of
// their own plane) were read at their own coordinates, at no line's start:
// every manhole was without its name. The drawing with its texts written
// mirrored (writeback_texts_mirrored.dxf) names the lines and marks what it
// marks as its plain twin does, with the same log, and saves what its twin
// saves, as an independent reader reads it.
TEST(GetMh, nameTextsWrittenMirroredNameTheLinesAsTheirPlainTwins)
{
    const auto run = [](const char* fixture, std::vector<std::string>& saved) {
        capturetest::Capture c(fixture);
        c.commands.click(c.d.st, "Command33");
        saved = testsupport::sortedDump(c.d.save());
        return c.log();
    };
    std::vector<std::string> plainSaved;
    std::vector<std::string> mirroredSaved;
    const std::vector<std::string> plain = run("writeback.dxf", plainSaved);
    EXPECT_EQ(run("writeback_texts_mirrored.dxf", mirroredSaved), plain);
    EXPECT_EQ(mirroredSaved, plainSaved);
}

} // namespace
