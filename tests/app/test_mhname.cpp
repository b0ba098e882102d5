// "Mhname": manhole names numbered lateral by lateral into the lines'
// "SEWER" items 1 and 2, from the naming blocks or the lateral names, with
// their texts on "MH-TEXT"; the saved drawing read back by python3-ezdxf.
#include "naming_fixture.h"

#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace namingtest;

// "upstream/downstream" manhole names of the line starting at `start`.
std::string manholes(const View& v, const std::string& start)
{
    return v.at(start, "from") + "/" + v.at(start, "to");
}

// Puts the text into the first attribute of every block reference in model space; the naming
// drawing's end block is such a reference, and a later test adds a second.
void setEndblockText(Naming& n, const std::string& text)
{
    for (const cad::Entity& e : n.d.st.cad.MdlSpace.entities())
        if (e.EntityType() == "INSERT")
            e.GetAttributes().front().setTextString(text);
}

TEST(Mhname, numbersTheManholesFromTheEndblockLateralByLateral)
{
    struct Case {
        const char* what;
        // Passed to mhname as the naming format: 0 and 2 are the end-block formats used here.
        int entry;
        const char* attribute;
        bool upDown;
        std::vector<std::pair<const char*, const char*>> names;
    };
    // In the first case the running number goes on across laterals: after A3 ends at 103, B1 gets
    // 104 below and 105 above. E1 drains to no end block and keeps its MH-E1u/MH-E1d names.
    const std::vector<Case> cases{
        {"End Att100 from the outlet up; the branches go on with the running number",
         0,
         "100",
         false,
         {{A1, "101/100"},
          {A2, "102/101"},
          {A3, "103/102"},
          {B1, "105/104"},
          {B2, "106/105"},
          {C1, "108/107"},
          {C2, "109/108"},
          {D1, "111/110"},
          {F1, "113/112"},
          {E1, "MH-E1u/MH-E1d"}}},
        {"End Att100 with Up to Down: from the head down",
         0,
         "100",
         true,
         {{A3, "100/101"}, {A2, "101/102"}, {A1, "102/103"}, {B2, "104/105"}, {B1, "105/106"}}},
        {"a text that is no number starts 100 above the running number",
         0,
         "abc",
         false,
         {{A1, "101/100"}, {F1, "113/112"}}},
        {"End-prefix with END: Mh and numbers from 100",
         2,
         "END",
         false,
         {{A1, "Mh101/Mh100"}, {A3, "Mh103/Mh102"}, {F1, "Mh113/Mh112"}}},
    };
    for (const Case& c : cases) {
        Naming n;
        setEndblockText(n, c.attribute);
        n.match();
        // Set after Match and before Mhname; -1 selects Up to Down and 0 the default order.
        n.d.st.run.UpDown = c.upDown ? -1 : 0;
        n.mhname(c.entry);
        const View v = n.view();
        for (const auto& [start, names] : c.names)
            EXPECT_EQ(manholes(v, start), names) << c.what << " at " << start;
    }
}

TEST(Mhname, aSecondBlockGoesOn100AboveWhereTheFirstEnded)
{
    Naming n;
    setEndblockText(n, "END");
    // Second end block at 100,0, where the E lateral ends.
    cad::Entity second = n.d.st.cad.MdlSpace.InsertBlock({100, 0, 0}, "Endblock", 1, 1, 1, 0);
    second.GetAttributes().front().setTextString("END");
    n.match();
    n.mhname(2);
    const View v = n.view();
    // The first block's run ends at Mh113 (F1 above), so the E lateral's names lie 100 higher, in
    // the 200s.
    EXPECT_EQ(manholes(v, E1), "Mh215/Mh214");
    EXPECT_EQ(manholes(v, E2), "Mh216/Mh215");
}

TEST(Mhname, writesTheTextsOnMhTextAndTheRecord)
{
    Naming n;
    n.match();
    n.mhname(0);
    const View v = n.view();
    const auto texts = v.of("text");
    auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    // Each line's upstream name at its start, an outlet's downstream name at
    // its end; the old text is gone.
    EXPECT_TRUE(has("text MH-Text 101 10,0 0 2"));
    EXPECT_TRUE(has("text MH-Text 100 0,0 0 2"));
    EXPECT_TRUE(has("text MH-Text MH-E1d 100,0 0 2"));
    EXPECT_FALSE(has("text MH-TEXT old-mh 50,60 0 2"));
    // Eleven lines each get an upstream name text, and the two outlets A1 and E1 add a downstream
    // one, which makes 13.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("text MH-Text ", 0) == 0; }),
              13);
    const auto records = v.of("record");
    EXPECT_NE(std::find(records.begin(), records.end(), "record mhname kuldotag Mhname 11"),
              records.end());
    EXPECT_EQ(n.log().back(), "Mhname...");
    // A finished Mhname run moves the guide to step 6.
    EXPECT_EQ(n.d.st.run.GuideStep, 6);
}

TEST(Mhname, theLateralNamesGroupTheManholesByTheirFirstCharacters)
{
    Naming n;
    n.match();
    // Lateral names must be set before format 4 can group the manholes by them.
    n.setLateral(0);
    n.mhname(4); // Latno-101: the first 3 characters
    const View v = n.view();
    // Each upstream name is its group followed by its position in the lateral (E1 and E2 give 02-1
    // and 02-2), while the downstream names keep their MH-..d values.
    const std::vector<std::pair<const char*, const char*>> expected{
        {E1, "02-1/MH-E1d"},  {E2, "02-2/MH-E2d"},  {F1, "010-1/MH-F1d"}, {C1, "010-2/MH-C1d"},
        {C2, "010-3/MH-C2d"}, {D1, "010-4/MH-D1d"}, {B1, "010-5/MH-B1d"}, {B2, "010-6/MH-B2d"},
        {A1, "01-1/MH-A1d"},  {A2, "01-2/MH-A2d"},  {A3, "01-3/MH-A3d"}};
    for (const auto& [start, names] : expected)
        EXPECT_EQ(manholes(v, start), names) << start;
    // A box before each new group shows the group left, empty before the first.
    EXPECT_EQ(n.d.dialogs.messages, (std::vector<std::string>{"", "02", "010"}));
}

// The first characters of a lateral name were its first bytes: a name
// beginning with "Ő" gave groups and manhole names with half a character.
TEST(Mhname, theFirstCharactersOfANameInAnyScriptAreWholeCharacters)
{
    Naming n;
    n.match();
    n.setLateral(0);
    // Every entity whose SEWER group reaches item 8 gets "ŐŐ" put in front of its lateral name.
    for (cad::Entity e : n.d.st.cad.MdlSpace.entities()) {
        auto sewer = e.GetXData("SEWER");
        if (!sewer || sewer->size() <= 8)
            continue;
        (*sewer)[8] = cad::xText(1000, "ŐŐ" + (*sewer)[8].text());
        e.SetXData(*sewer);
    }
    n.mhname(4); // Latno-101: the first 3 characters
    const View v = n.view();
    for (const char* start : {E1, A1, F1})
        EXPECT_EQ(v.at(start, "from").rfind("\\U+0150\\U+01500", 0), 0U) << v.at(start, "from");
    // Since every lateral name now starts with ŐŐ0, there is one group and so a single empty box.
    EXPECT_EQ(n.d.dialogs.messages, (std::vector<std::string>{""})) << "one group: ŐŐ0";
}

TEST(Mhname, namesFromGetMhAreReplacedOnlyAfterAYes)
{
    for (const bool yes : {false, true}) {
        Naming n;
        n.match();
        // A kuldotag record saying GetMhname makes Mhname ask before it replaces those names.
        n.d.doc()
            .Dictionaries()
            .Add("mhname")
            .AddXRecord("kuldotag")
            .SetXRecordData({cad::xText(2, "GetMhname"), cad::xText(2, "11")});
        n.d.dialogs.answers = {yes};
        const std::string before = n.dump();
        n.mhname(0);
        // The question is asked once, with exactly this text, whatever the answer.
        EXPECT_EQ(n.d.dialogs.questions,
                  std::vector<std::string>{"Later GetMmname \n Are You Sure ?"});
        if (yes)
            EXPECT_EQ(manholes(n.view(), A1), "101/100");
        else
            EXPECT_EQ(n.dump(), before);
    }
}

TEST(Mhname, withoutAFormatNoNameChangesButTheTextsAndTheRecordAreWritten)
{
    Naming n;
    n.match();
    // With format -1 the names stay as drawn, but the name texts and the Mhname record are still
    // written.
    n.mhname(-1);
    const View v = n.view();
    EXPECT_EQ(manholes(v, A1), "MH-A1u/MH-A1d");
    const auto texts = v.of("text");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text MH-Text MH-A1u 10,0 0 2"), texts.end());
    const auto records = v.of("record");
    EXPECT_NE(std::find(records.begin(), records.end(), "record mhname kuldotag Mhname 11"),
              records.end());
}

} // namespace
