// mnusetsewer on four lines drawn in a new drawing: the progress it shows,
// which lines it writes (those still where their record says), what it
// writes, and a line without "SEWER" data.
#include "cad/command_sink.h"
#include "model/rows.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "tables/set_sewer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::DrawingState;

// A panel that also keeps every text of status panel 3.
struct LabelPanel : testsupport::RecorderPanel {
    // Records each label before passing it on, so the test sees every percentage and the final
    // blank.
    void setPLabel(const std::string& text) override
    {
        labels.push_back(text);
        RecorderPanel::setPLabel(text);
    }
    std::vector<std::string> labels;
};

// The items of a group as texts.
std::vector<std::string> texts(const cad::XData& g)
{
    std::vector<std::string> out;
    // Code and text of each item, so whole groups compare item by item.
    for (const cad::XItem& item : g)
        out.push_back(std::to_string(item.code) + " " + item.text());
    return out;
}

cad::XData sewerGroup()
{
    // Item 0 names the group. Items 1 and 2 are texts, 3 to 14 are reals of 7 except for a text at
    // 8, and 15 is a text.
    cad::XData g{cad::xText(1001, "SEWER"), cad::xText(1000, "OLD1"), cad::xText(1000, "OLD2")};
    for (int k = 3; k <= 14; ++k)
        g.push_back(k == 8 ? cad::xText(1000, "LAT") : cad::xReal(1040, 7));
    g.push_back(cad::xText(1000, "X"));
    return g;
}

struct FourLines {
    DrawingState d;
    LabelPanel panel;

    FourLines()
    {
        d.st.panel = &panel;
        model::Tables& t = d.st.tables;
        model::sizeForCapture(t, 4, 4);
        t.nL = 4;
        for (std::int32_t i = 1; i <= 4; ++i) {
            const double x = 100.0 * i;
            cad::Entity e = d.doc().ModelSpace().AddLine({x, 0, 0}, {x + 50, 0, 0});
            e.SetXData(sewerGroup());
            t.Ent[static_cast<std::size_t>(i)] = e;
            model::SewerLine& l = model::row(t.Lines, i);
            l.From = "MH" + std::to_string(i);
            l.To = "MH" + std::to_string(i + 1);
            l.Qadd = 0.5F;
            l.Dia = 300;
            l.Slope = 0.005F;
            l.CoverMin = 1.2F;
            l.Slope2 = 0.004F;
            l.Status = "E";
            l.X1 = x;
            l.X2 = x + 50;
        }
    }
    tables::SetSewerEnd run()
    {
        model::Progress progress = model::progressOf(d.st);
        cad::CommandSink out(d.st);
        return tables::mnusetsewer(d.st.tables, out, progress);
    }
    cad::XData group(std::int32_t i) const { return *d.st.tables.Ent[i].GetXData("SEWER"); }
};

TEST(SetSewer, writesTheLinesInPlaceAndShowsItsProgress)
{
    FourLines f;
    f.d.st.tables.Lines[2].X1 += 0.19; // still in place
    f.d.st.tables.Lines[3].Y2 -= 0.2;  // moved away
    EXPECT_EQ(f.run(), tables::SetSewerEnd::Written);
    // One step per line, 25 for each of the four, then the bar is reset to 0 and the label and
    // status are cleared.
    EXPECT_EQ(f.panel.progressHistory, (std::vector<int>{0, 25, 50, 75, 100, 0}));
    EXPECT_EQ(f.panel.labels, (std::vector<std::string>{"0", "25", "50", "75", "100", ""}));
    EXPECT_EQ(f.panel.statusHistory, (std::vector<std::string>{"Set SEWER data", ""}));
    EXPECT_TRUE(f.d.dialogs.messages.empty());

    const cad::XData written = f.group(2);
    // From and To are padded to 20 characters and Status to 7; the float fields are written
    // widened to double.
    EXPECT_EQ(written[1].text(), "MH2" + std::string(17, ' '));
    EXPECT_EQ(written[2].text(), "MH3" + std::string(17, ' '));
    EXPECT_EQ(written[3].number(), static_cast<double>(0.5F));
    EXPECT_EQ(written[9].number(), 300.0);
    EXPECT_EQ(written[10].number(), static_cast<double>(0.005F));
    EXPECT_EQ(written[11].number(), static_cast<double>(1.2F));
    EXPECT_EQ(written[12].number(), static_cast<double>(0.004F));
    EXPECT_EQ(written[15].text(), "E" + std::string(6, ' '));
    EXPECT_EQ(written[8].text(), "LAT") << "items the record does not write stay";
    // Item 4 keeps its 7, and item 9 keeps code 1040.
    EXPECT_EQ(written[4].number(), 7.0);
    EXPECT_EQ(written[9].code, 1040);
    EXPECT_EQ(texts(f.group(3)), texts(sewerGroup())) << "0.2 away: not written";

    // The ezdxf audit of the saved drawing must report no errors.
    const auto saved = testsupport::ezdxf("audit", f.d.save());
    EXPECT_NE(saved.find("errors 0"), std::string::npos) << saved;
}

TEST(SetSewer, aLineWithoutSewerDataInPlaceEndsItWithABox)
{
    FourLines f;
    cad::Entity bare = f.d.doc().ModelSpace().AddLine({300, 0, 0}, {350, 0, 0});
    f.d.st.tables.Ent[3] = bare;
    EXPECT_EQ(f.run(), tables::SetSewerEnd::Failed);
    EXPECT_EQ(f.d.dialogs.messages,
              std::vector<std::string>{
                  "Set SEWER data stopped at line 3: its entity carries no \"SEWER\" data"});
    EXPECT_EQ(f.group(2)[1].text(), "MH2" + std::string(17, ' ')) << "the lines before it";
    EXPECT_EQ(texts(f.group(4)), texts(sewerGroup())) << "the lines after it";
    // After the failure the status text and the bar at 75 are left as they were, not cleared.
    EXPECT_EQ(f.panel.StatusPane(), "Set SEWER data");
    EXPECT_EQ(f.panel.PBar(), 75);
}

} // namespace
