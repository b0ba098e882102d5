/*
 * Checks how sewer lines are numbered and how density texts are read. `Numbered` builds a drawing
 * state and a `site::ZoneDrawing` on the sewer layer. Its `add` draws lines whose "MAA" data
 * carries their own number. `numberLines` writes a text for each numbered line. `linesOfText` then
 * finds the lines a text's share goes to from the numbering's index. `densityText` splits a text
 * into key and value, and `densityTextNote` describes any part it could not read whole.
 */
#include "site/density_text.h"
#include "site/line_numbers.h"

#include "model/report.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSewer = "SEWER-1";

// Members are built in declaration order, and `z` takes references to `d`, `out` and `progress`,
// so these three must stay declared above it.
struct Numbered {
    testsupport::DrawingState d;
    model::Recorder out;
    model::Progress progress = model::progressOf(d.st);
    site::ZoneDrawing z{*d.st.cad.acad, d.doc(), d.st.cad.MdlSpace, kSewer, out, progress};

    cad::Entity add(const std::string& layer, int own, const cad::Point& a, const cad::Point& b)
    {
        cad::Entity l = d.st.cad.MdlSpace.AddLine(a, b);
        l.setLayer(layer);
        // The line's number sits as real code 1040 in the "MAA" group; a sewer line without this
        // group is the case that ends numbering with "Edit Error".
        l.SetXData({cad::xText(1001, "MAA"), cad::xReal(1040, own)});
        return l;
    }
};

// The lines a text gives its share to, each carrying its own middle and length.
std::vector<cad::Entity> linesOf(const std::vector<site::MeasuredLine>& measured)
{
    std::vector<cad::Entity> out;
    for (const site::MeasuredLine& m : measured) {
        // Exact equality: the stored length and middle must be the very values the line and
        // `site::midpoint` give.
        EXPECT_EQ(m.length, m.line.Length());
        EXPECT_EQ(m.middle, site::midpoint(m.line));
        out.push_back(m.line);
    }
    return out;
}

TEST(LineNumbers, aTextAtTheMiddleOfEveryLineWithItsNumberAndItsLengthRoundedHalfToEven)
{
    Numbered n;
    // Lengths 12.5 and 13.5 round half to even, to 12 and 14; the second text's z is the middle of
    // 2 and 4, so 3.
    n.add(kSewer, 7, {0, 0, 0}, {12.5, 0, 0});
    // A line on EDIT still gets its text, and that text lands on the sewer layer like the rest.
    n.add("EDIT", 8, {0, 10, 2}, {13.5, 10, 4});
    const site::Numbering numbering = site::numberLines(n.z, site::EscKey::Polled);
    ASSERT_EQ(numbering.end, site::ZoneEnd::Done);
    std::vector<std::tuple<std::string, double, double>> texts;
    for (const cad::Entity& t : n.d.st.cad.MdlSpace.entities())
        if (t.EntityType() == "TEXT") {
            EXPECT_EQ(t.Layer(), kSewer);
            texts.emplace_back(t.TextString(), site::lineNumberOf(t)->length, t.InsertionPoint().z);
        }
    EXPECT_EQ(texts,
              (std::vector<std::tuple<std::string, double, double>>{{"7", 12, 0}, {"8", 14, 3}}));
}

TEST(LineNumbers, aTextGivesItsShareToItsOwnLineAndOnlyWithoutOneToTheLinesBesideIt)
{
    Numbered n;
    const cad::Entity a = n.add(kSewer, 1, {0, 0, 0}, {10, 0, 0});
    // Carries the same number as `a`, so only the text's place can tell the two apart.
    const cad::Entity twin = n.add(kSewer, 1, {100, 0, 0}, {110, 0, 0});
    n.add("EDIT", 2, {0, 20, 0}, {10, 20, 0});
    // Lies 0.3 from the EDIT line at y 20, within the 0.5 that the number-99 query searches.
    const cad::Entity beside = n.add(kSewer, 3, {0, 20.3, 0}, {10, 20.3, 0});
    const site::Numbering numbering = site::numberLines(n.z, site::EscKey::Polled);
    const auto& index = numbering.index;

    EXPECT_EQ(linesOf(site::linesOfText(n.z, index, 1, {5, 0, 0})), std::vector<cad::Entity>{a});
    EXPECT_EQ(linesOf(site::linesOfText(n.z, index, 1, {105, 0, 0})), std::vector<cad::Entity>{twin})
        << "of two lines with one number, the one whose middle is the text's place";
    EXPECT_TRUE(site::linesOfText(n.z, index, 2, {5, 20, 0}).empty())
        << "a line on EDIT takes no share, and the line beside it none either";
    EXPECT_EQ(linesOf(site::linesOfText(n.z, index, 99, {5, 20, 0})), std::vector<cad::Entity>{beside})
        << "a number no line carries: the lines within 0.5";
}

TEST(LineNumbers, aLineWithoutItsNumberEndsTheNumberingWithEditError)
{
    Numbered n;
    n.add(kSewer, 1, {0, 0, 0}, {10, 0, 0});
    // Drawn without `add`, so it has no "MAA" number.
    n.d.st.cad.MdlSpace.AddLine({0, 5, 0}, {10, 5, 0}).setLayer(kSewer);
    EXPECT_EQ(site::numberLines(n.z, site::EscKey::Polled).end, site::ZoneEnd::Failed);
    EXPECT_EQ(n.out.boxes(), std::vector<std::string>{"Edit Error"});
}

TEST(DensityText, keyAndTheNumberAfterTheSeparatorReadWhole)
{
    struct Case {
        const char* text;
        const char* key;
        double value;
        bool gives; // a density or population
    };
    // "D1150" is read as 50 because its third character is taken as the separator. "12,5" reads
    // the comma as a decimal point. "22O" ends in a letter, and "AREA 12" yields only the
    // two-character key "AR".
    for (const Case& c : {Case{"D1=150", "D1", 150, true}, Case{"d1 80", "D1", 80, true},
                          Case{"P2:400", "P2", 400, true}, Case{"D1150", "D1", 50, true},
                          Case{"D2= 1.5e2", "D2", 150, true}, Case{"D2 = 220", "D2", 220, true},
                          Case{"D1 :80", "D1", 80, true}, Case{"D2=0", "D2", 0, true},
                          Case{"D1=12,5", "D1", 12.5, true}, Case{"D1=abc", "D1", 0, false},
                          Case{"D2=22O", "D2", 0, false}, Case{"D1", "D1", 0, false},
                          Case{"AREA 12", "AR", 0, false}}) {
        const site::DensityText d = site::densityText(c.text);
        EXPECT_EQ(d.key, c.key) << c.text;
        EXPECT_DOUBLE_EQ(d.value, c.value) << c.text;
        EXPECT_EQ(site::givesDensity(d), c.gives) << c.text;
    }
}

TEST(DensityText, aTextNotReadWholeIsNamedWithItsPlace)
{
    const cad::Point at{300, 330, 0};
    const auto note = [&](const std::string& text) {
        return site::densityTextNote(text, at, site::densityText(text), "Region");
    };
    EXPECT_EQ(note("D2=22O"), "density text \"D2=22O\" at 300.00,330.00 is no number: Region "
                              "skipped it");
    EXPECT_EQ(note("D1150"), "density text \"D1150\" at 300.00,330.00 is read as 50: its third "
                             "character \"1\" is taken as the separator");
    EXPECT_EQ(note("D1=150 p/ha"),
              "density text \"D1=150 p/ha\" at 300.00,330.00 is read as 150: \"p/ha\" is not read");
    // A text read whole, with spaces round its separator, gets no note.
    EXPECT_EQ(note("D2 = 220"), "");
}

} // namespace
