// Where the texts of a sheet stand: the boxes of turned texts and when two
// crowd each other, and how a drawing of a sheet draws its frame as it
// comes, then the values at the manholes and the labels each only where it
// stands clear (a table cell's own texts may touch), the rest left out.
#include "profile/draw/label_texts.h"
#include "profile/draw/left_out.h"
#include "profile/draw/primitives.h"
#include "profile/draw/text_places.h"
#include "profile_fixture.h"

#include "platform/cad/block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using profile::crowd;
using profile::kLabelText;
using profile::kManholeText;
using profile::TextBox;
using profile::textBox;
using profile::TextPlace;
using profile::TextRank;
using testsupport::ProfileRun;

TEST(textBox, runsAlongTheBaselineAsLongAsTheTextReadsAndItsHeightAcross)
{
    // "%%c300" shows four characters a height along each: 4 x 2.5 = 10 mm;
    // "1" and "." read shorter, "-" longer.
    const TextBox flat = textBox(10, 2, 2.5, 0, "%%c300  ");
    EXPECT_DOUBLE_EQ(flat.corners[0].first, 10);
    EXPECT_DOUBLE_EQ(flat.corners[0].second, 20);
    EXPECT_NEAR(flat.corners[2].first, 20, 1e-9);
    EXPECT_NEAR(flat.corners[2].second, 22.5, 1e-9);
    const TextBox upright = textBox(10, 2, 2.5, 90, "%%c300");
    EXPECT_NEAR(upright.corners[2].first, 7.5, 1e-9);
    EXPECT_NEAR(upright.corners[2].second, 30, 1e-9);
    EXPECT_LT(profile::textLength("1.11", 1), 3);
    EXPECT_GT(profile::textLength("B-5", 1), 3);
}

TEST(crowd, findsTextsCloserThanTheirClearanceAlongTheirTurnedBoxes)
{
    struct Case {
        const char* what;
        TextBox other;
        bool crowds;
    };
    const TextBox a = textBox(0, 0, 2, 0, "20235"); // 10 mm long, 2 high
    for (const Case& c : {
             Case{"over it", textBox(4, 0.1, 2, 0, "1"), true},
             Case{"0.2 mm after it", textBox(10.2, 0, 2, 0, "1"), false},
             Case{"0.1 mm after it", textBox(10.1, 0, 2, 0, "1"), true},
             Case{"0.2 mm over it", textBox(0, 0.22, 2, 0, "12345"), false},
             // beside its end: their outer boxes meet, the texts do not
             Case{"turned beside its end", textBox(11, -0.3, 2, 45, "12345"), false},
             Case{"turned across it", textBox(4, -0.5, 2, 45, "12345"), true},
         })
        EXPECT_EQ(crowd(a, c.other), c.crowds) << c.what;
}

// The texts of one cell may touch, never overprint (the two covers of a
// manhole stood over each other).
TEST(TextPlaces, keepsATextClearOfTheTakenBoxesButLetsTheTextsOfItsOwnCellTouch)
{
    profile::TextPlaces places;
    places.placing(true);
    const TextPlace cell{TextRank::Manhole, 9, 80};
    places.take(textBox(78, 5, 2.5, 90, "1.40"), cell); // x 75.5 .. 78
    const TextBox touching = textBox(80.5, 5, 2.5, 90, "1.55");
    EXPECT_TRUE(places.clear(touching, cell));
    EXPECT_FALSE(places.clear(textBox(79, 5, 2.5, 90, "1.55"), cell));
    EXPECT_FALSE(places.clear(touching, kManholeText));
    EXPECT_FALSE(places.clear(touching, {TextRank::Manhole, 9, 150}));
    EXPECT_TRUE(places.clear(textBox(90, 5, 2.5, 90, "1.55"), kLabelText));
    places.placing(false);
    EXPECT_TRUE(places.clear(touching, kManholeText));
}

// The texts a drawing of a sheet put into paper space.
std::vector<std::string> paperTexts(ProfileRun& p)
{
    std::vector<std::string> texts;
    for (const cad::Entity& e : p.st.cad.PSpace.entities())
        texts.push_back(e.TextString());
    return texts;
}

TEST(txtplot, drawsTheFrameAsItComesThenTheValuesAndLabelsWhereTheyStandClear)
{
    ProfileRun p;
    profile::Run& r = p.run;
    r.places.placing(true);
    const std::int16_t mode = profile::kCadEntities;
    profile::txtplot(r, 0, 0.1, 4, 2, 0, "", "LABEL1", mode, kLabelText);
    profile::txtplot(r, 0, 0.35, 4, 2, 0, "", "LABEL2", mode, kLabelText);
    profile::txtplot(r, 0, 0.3, 4, 2, 0, "", "VALUE1", mode, kManholeText);
    profile::txtplot(r, 0, 0, 4, 2, 0, "", "FRAME", mode);
    profile::txtplot(r, 20, 0, 4, 2, 0, "", "LABEL3", mode, kLabelText);
    // Only the frame is drawn before the strip's end.
    EXPECT_EQ(paperTexts(p), std::vector<std::string>{"FRAME"});
    profile::placeWaitingTexts(r);
    // The value, 1 mm over the frame, before the labels; the first label
    // would stand over the frame, the second over the value, the third
    // stands clear.
    EXPECT_EQ(paperTexts(p), (std::vector<std::string>{"FRAME", "VALUE1", "LABEL3"}));
    // Outside a drawing of a sheet each text is drawn as it comes.
    r.places.placing(false);
    profile::txtplot(r, 0, 0, 4, 2, 0, "", "LABEL4", mode, kLabelText);
    EXPECT_EQ(paperTexts(p).back(), "LABEL4");
}

} // namespace

namespace {

struct Drawn {
    std::string text;
    double x = 0, y = 0, degrees = 0;
};

std::vector<Drawn> paperTextsAt(ProfileRun& p)
{
    std::vector<Drawn> out;
    for (const cad::Entity& e : p.st.cad.PSpace.entities())
        out.push_back({e.TextString(), e.InsertionPoint().x, e.InsertionPoint().y,
                       e.Rotation() * 180 / 3.141592653589793});
    return out;
}

const Drawn* find(const std::vector<Drawn>& texts, const std::string& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const Drawn& d) { return d.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

} // namespace

// A value of the data table whose cell has no room for it along its row:
// upright in its cell; where that has no room either, a key in its cell and
// the value beside the key in a note under the table; at 1:5000 and
// smaller left out, the note under the row-label column counting it by its
// row. Manholes at x 0, 4.5 and 9: a short pipe's span and a manhole's
// column 4.5 mm wide.
TEST(placeWaitingTexts, givesAValueWithoutRoomAnotherPlaceOfItsOwnOrCountsItLeftOut)
{
    struct Case {
        const char* what;
        float scale;
        std::size_t item; // the row: 1 names (10 mm), 4 lengths (10 mm)
        profile::Keep keep;
        const char* text;
        const char* expect; // "upright", "note", "left out"
    };
    for (const Case& c : {
             Case{"a short pipe's length", 1, 4, profile::Keep::Span, "4.62", "upright"},
             Case{"a long name", 1, 1, profile::Keep::Column, "KULDO-HILL-B37-1", "note"},
             Case{"a long name at 1:5000", 5, 1, profile::Keep::Column, "KULDO-HILL-B37-1",
                  "left out"},
         }) {
        ProfileRun p;
        profile::Run& r = p.run;
        p.ps.ProfType = 2.0;
        p.ps.HScale = c.scale;
        p.ps.BaseY = 58.2F;
        p.ps.DrawMode = profile::kCadEntities;
        r.places.placing(true);
        for (const double x : {0.0, 4.5, 9.0})
            r.places.station(x);
        const model::CfgItem& item = p.st.cfg.Cfg[c.item];
        TextPlace place{TextRank::Manhole, c.item, 4.5};
        place.keep = c.keep;
        place.x1 = c.keep == profile::Keep::Span ? 0 : 4.5;
        place.x2 = 4.5;
        place.rowLow = 50;
        place.rowHigh = 50 + item.RowH;
        const double x = c.keep == profile::Keep::Span ? 1 : 4.5 - 8;
        profile::txtplot(r, x, 50.2, 3, 2.5, 0, "", c.text, profile::kCadEntities, place);
        profile::placeWaitingTexts(r);
        const std::vector<Drawn> texts = paperTextsAt(p);
        const Drawn* value = find(texts, c.text);
        const Drawn* note = find(texts, profile::kLeftOutNote);
        const std::string expect = c.expect;
        if (expect == "upright") {
            ASSERT_NE(value, nullptr) << c.what;
            EXPECT_NEAR(value->degrees, 90, 1e-3) << c.what;
            EXPECT_GT(value->x, 0.3) << c.what; // in its span, standing from its row
            EXPECT_LT(value->x, 4.2) << c.what;
            EXPECT_GE(value->y, 500) << c.what;
        } else if (expect == "note") {
            // the key in the cell, the key and the value side by side under
            // the table's foot (45.2: 13 rows under the band's foot 58.2)
            const auto keys = std::count_if(texts.begin(), texts.end(),
                                            [](const Drawn& d) { return d.text == "(1)"; });
            EXPECT_EQ(keys, 2) << c.what;
            const Drawn* key = find(texts, "(1)");
            ASSERT_NE(key, nullptr);
            ASSERT_NE(value, nullptr) << c.what;
            EXPECT_GE(key->x, 2.25) << c.what; // in the manhole's column
            EXPECT_LT(value->y, 452) << c.what;
            EXPECT_GT(value->y, 400) << c.what;
        } else {
            EXPECT_EQ(value, nullptr) << c.what;
            ASSERT_NE(note, nullptr) << c.what;
            EXPECT_NE(find(texts, "1 Staition/Manhole"), nullptr) << c.what;
        }
        if (expect != "left out") {
            EXPECT_EQ(note, nullptr) << c.what;
        }
    }
}
