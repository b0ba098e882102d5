// The write-back of profile edits on lines drawn in a new drawing: which
// lines match (within 1 unit, start with start), what "SEWER" and "asbilt"
// items are written (read back with python3-ezdxf), the progress, and the
// lines that cannot take their data, which no longer stop the run and are
// named in a box.
#include "cad/command_sink.h"
#include "model/rows.h"
#include "profile/output/messages.h"
#include "profile/output/write_back.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace out = profile::output;

cad::XData group(const char* app, const char* first, int items)
{
    cad::XData g{cad::xText(1001, app), cad::xText(1000, first), cad::xText(1000, "OLD2")};
    for (int k = 3; k <= items; ++k)
        g.push_back(k == 8 ? cad::xText(1000, "LAT") : cad::xReal(1040, 7));
    if (items == 15)
        g.back() = cad::xText(1000, "X");
    return g;
}

// Lines 1..6: in place with as-built data; start 0.5 off; start 1.0 off;
// drawn reversed; in place without "SEWER" data; without a drawn entity.
// Each drawn line's handle is kept as "Get Data" keeps it.
struct SixLines {
    testsupport::DrawingState d;

    SixLines()
    {
        model::Tables& t = d.st.tables;
        model::sizeForCapture(t, 6, 6);
        t.nL = 6;
        for (std::int32_t i = 1; i <= 6; ++i) {
            const double x = 100.0 * i;
            model::SewerLine& l = model::row(t.Lines, i);
            l.From = "MH" + std::to_string(i);
            l.To = "MH" + std::to_string(i + 1);
            l.Qadd = 0.5F;
            l.Dia = 300;
            l.Slope = 0.005F;
            l.CoverMin = 1.2F;
            l.Slope2 = 0.004F;
            l.DiaSel = 4;
            l.InvUp = 98.5F;
            l.Status = "E";
            l.AbGrUp = 101.5F;
            l.AbGrDown = 100.25F;
            l.AbInvUp = 97.75F;
            l.X1 = x;
            l.X2 = x + 50;
            const double off = i == 2 ? 0.5 : i == 3 ? 1.0 : 0;
            cad::Point s{x + off, 0, 0};
            cad::Point e{x + 50, 0, 0};
            if (i == 4)
                std::swap(s, e);
            if (i == 6)
                continue;
            cad::Entity line = d.doc().ModelSpace().AddLine(s, e);
            if (i != 5)
                line.SetXData(group("SEWER", "OLD1", 15));
            if (i == 1)
                line.SetXData(group("asbilt", "A", 15));
            t.Ent[static_cast<std::size_t>(i)] = line;
            t.EntHandle[static_cast<std::size_t>(i)] = line.Handle();
        }
    }

    out::WriteBack run()
    {
        model::Progress progress = model::progressOf(d.st);
        cad::CommandSink sink(d.st);
        return out::MNUACAD(d.st.tables, &d.doc(), sink, progress);
    }

    std::string item1(std::int32_t i) const
    {
        return d.st.tables.Ent[static_cast<std::size_t>(i)].GetXData("SEWER")->at(1).text();
    }
};

TEST(WriteBack, matchingLinesTakeTheEditedSewerAndAsbuiltItems)
{
    SixLines s;
    const out::WriteBack r = s.run();
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.notWritten, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(r.notFound, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(s.item1(2), "MH2                 ");
    EXPECT_EQ(s.item1(3), "OLD1");
    EXPECT_EQ(s.item1(4), "OLD1");
    EXPECT_EQ(r.moved, (std::vector<std::int32_t>{3, 4}));
    // The lines not written were only logged: closing the profile window
    // with Yes to " Setdata to Plan" lost their edits unseen.
    EXPECT_EQ(s.d.dialogs.messages,
              std::vector<std::string>{std::string(out::kNotWritten) + "\nlines 5"
                                       + out::kNoSewerData + "\nlines 6" + out::kNotFoundLines
                                       + "\nlines 3, 4" + out::kMovedLines});
    const auto log = s.d.panel.logLines();
    ASSERT_GE(log.size(), 4U);
    EXPECT_EQ(log[log.size() - 3], "lines 5" + std::string(out::kNoSewerData));

    std::string sewer =
        R"("SEWER": [[1000, "MH1                 "], [1000, "MH2                 "], )"
        R"([1040, 0.5], [1040, 7.0], [1040, 7.0], [1040, 7.0], [1040, 7.0], )"
        R"([1000, "LAT"], [1040, 300.0], [1040, 0.005], [1040, 1.200000048], )"
        R"([1040, 0.004], [1040, 4.0], [1040, 98.5], [1000, "E      "]])";
    std::string asbuilt = R"("ASBILT": [[1000, "A"], [1000, "OLD2"], )";
    for (int k = 3; k <= 14; ++k) {
        const char* v = k == 8    ? R"([1000, "LAT"])"
                        : k == 11 ? "[1040, 101.5]"
                        : k == 12 ? "[1040, 100.25]"
                        : k == 14 ? "[1040, 97.75]"
                                  : "[1040, 7.0]";
        asbuilt += std::string(v) + ", ";
    }
    asbuilt += R"([1000, "X"]])";
    const std::string dump = testsupport::ezdxf("dump", s.d.save());
    EXPECT_NE(dump.find(sewer), std::string::npos) << dump;
    EXPECT_NE(dump.find(asbuilt), std::string::npos) << dump;
}

// "Update DWG" draws every line again and renumbers Ent by drawing order:
// each Ent(i) then named another line, the line's own entity was erased, and
// every line was reported as moved though each stood where it was.
TEST(WriteBack, aLineDrawnAgainInItsPlaceTakesItsEditsAndEachOtherCauseIsNamed)
{
    SixLines s;
    model::Tables& t = s.d.st.tables;
    cad::Block space = s.d.doc().ModelSpace();
    auto ent = [&](std::int32_t i) -> cad::Entity& { return t.Ent[static_cast<std::size_t>(i)]; };
    // line 1 drawn again in its place, Ent(1) and Ent(2) naming each other's
    cad::Entity again = space.AddLine(ent(1).StartPoint(), ent(1).EndPoint());
    again.copyXDataFrom(ent(1));
    ent(1).Erase();
    ent(1) = ent(2);
    ent(2) = again;
    // line 3 erased, nothing in its place; line 4's handle names nothing any more
    ent(3).Erase();
    t.EntHandle[4] = "FFFFFF";
    ent(4) = cad::Entity();
    const out::WriteBack r = s.run();
    EXPECT_EQ(r.written, 2); // lines 1 and 2
    EXPECT_EQ(again.GetXData("SEWER")->at(1).text(), "MH1                 ");
    EXPECT_EQ(r.erased, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(r.notFound, (std::vector<std::int32_t>{4, 6}));
    EXPECT_TRUE(r.moved.empty());
    EXPECT_EQ(s.d.dialogs.messages,
              std::vector<std::string>{std::string(out::kNotWritten) + "\nlines 5"
                                       + out::kNoSewerData + "\nlines 4, 6" + out::kNotFoundLines
                                       + "\nlines 3" + out::kErasedLines});
}

TEST(WriteBack, threeLinesShowThirdsOfTheProgress)
{
    SixLines s;
    s.d.st.tables.nL = 3;
    (void)s.run();
    EXPECT_EQ(s.d.dialogs.messages.size(), 1U) << "line 3 is moved";
    const std::vector<int>& bar = s.d.panel.progressHistory;
    for (int percent : {33, 66, 100})
        EXPECT_NE(std::find(bar.begin(), bar.end(), percent), bar.end()) << percent;
    EXPECT_EQ(s.d.panel.statusHistory.front(), "Set SEWER data");
}

} // namespace
