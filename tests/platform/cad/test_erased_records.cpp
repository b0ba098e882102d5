// What an erased entity held (its tag list and the value texts made for it)
// goes to the entities made after it, as when a command replaces its earlier
// texts and blocks: the drawing then needs no more room than the first
// time, and no value of another entity, of the block definitions or of the
// layers changes, in memory or in the saved file. The annotation commands
// run again over their own output need no new room for their records' tags.
#include "cad_test_util.h"

#include "annotate/annotate_fixture.h"

#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/xdata.h"
#include "support/cad_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using cad::Entity;
using cad::Point;

// A text, a line and a block reference with its attribute per item, with
// values (all longer than a few characters) that name the round and item.
struct Round {
    int round = 0;
    std::vector<Entity> texts, lines, inserts;

    Round(cad::Document& doc, int r, int items) : round(r)
    {
        cad::Block ms = doc.ModelSpace();
        for (int k = 0; k < items; ++k) {
            Entity t = ms.AddText(text(k), at(k), 2.5);
            t.setLayer("ROUND-TEXTS-" + std::to_string(r));
            texts.push_back(t);
            lines.push_back(ms.AddLine(at(k), {at(k).x + 1.0 / 3.0, at(k).y - 2.0 / 7.0, 0}));
            Entity ins = ms.InsertBlock(at(k), "TAGGED", 1, 1, 1, 0.3);
            ins.GetAttributes()[0].setTextString("value " + text(k));
            inserts.push_back(ins);
        }
    }
    std::string text(int k) const
    {
        return "round " + std::to_string(round) + " item " + std::to_string(k);
    }
    Point at(int k) const { return {k + 0.123456789, round + 0.987654321, 0}; }

    void expectIn(cad::Document& doc) const
    {
        const std::vector<Entity> all = doc.allEntities();
        auto find = [&](const Point& p, const std::string& kind) {
            for (const Entity& e : all)
                if (e.EntityType() == kind
                    && (kind == "LINE" ? e.StartPoint() : e.InsertionPoint()) == p)
                    return e;
            return Entity();
        };
        for (int k = 0; k < static_cast<int>(texts.size()); ++k) {
            const Entity t = find(at(k), "TEXT");
            ASSERT_FALSE(t.isNull()) << text(k);
            EXPECT_EQ(t.TextString(), text(k));
            EXPECT_EQ(t.Layer(), "ROUND-TEXTS-" + std::to_string(round));
            EXPECT_EQ(t.StyleName(), "STYLE-OF-THE-DRAWING");
            const Entity l = find(at(k), "LINE");
            ASSERT_FALSE(l.isNull()) << text(k);
            EXPECT_EQ(l.Layer(), "ACTIVE-LAYER-OF-THE-DRAWING");
            EXPECT_EQ(l.EndPoint(), (Point{at(k).x + 1.0 / 3.0, at(k).y - 2.0 / 7.0, 0}));
            const Entity ins = find(at(k), "INSERT");
            ASSERT_FALSE(ins.isNull()) << text(k);
            const Entity a = ins.GetAttributes().at(0);
            EXPECT_EQ(a.TextString(), "value " + text(k));
            EXPECT_EQ(a.Layer(), "ATTRIBUTE-LAYER-OF-THE-DEFINITION");
            EXPECT_EQ(a.TagString(), "LONGTAGNAME");
        }
    }
};

TEST(ErasedRecords, WhatAnErasedEntityHeldGoesToTheNextAndNoOtherValueChanges)
{
    cadtest::Host host;
    cad::Document& doc = host.doc;
    cad::Block def = doc.Blocks().Add({0, 0, 0}, "TAGGED");
    def.AddAttribute(2.5, 0, "prompt of the tag", {1, 1, 0}, "LONGTAGNAME", "default value")
        .setLayer("ATTRIBUTE-LAYER-OF-THE-DEFINITION");
    // New entities share the texts of the drawing's active layer and style.
    doc.setActiveLayer(doc.Layers().Add("ACTIVE-LAYER-OF-THE-DRAWING"));
    doc.setActiveTextStyle(doc.TextStyles().Add("STYLE-OF-THE-DRAWING"));
    constexpr int kItems = 300;
    const Round kept(doc, 1, kItems);
    Round replaced(doc, 2, kItems);
    doc.Layers().Add("ROUND-TEXTS-3");
    const cad::Database& db = doc.db();
    const std::size_t room = db.madeTags.size();
    const std::size_t records = db.recs.size();
    const Entity oldAttribute = replaced.inserts[7].GetAttributes().at(0);
    const std::uint64_t oldHandle = db.recs[oldAttribute.id()].handle;
    for (Entity& e : replaced.texts)
        e.Erase();
    for (Entity& e : replaced.lines)
        e.Erase();
    for (Entity& e : replaced.inserts)
        e.Erase();
    // Made after the erasures, this round writes its values where the
    // erased round's stood; when a text given back was still in use, a value
    // of round 1 or of the definition shows it.
    const Round after(doc, 3, kItems);
    EXPECT_EQ(db.madeTags.size(), room) << "the erased entities' places are taken again";
    // The attributes (and SEQENDs) take the records of the erased ones: a
    // command replacing its blocks adds records for the blocks alone.
    EXPECT_EQ(db.recs.size(), records + 3 * kItems);
    // A handle kept to an erased attribute still finds it erased once a new
    // attribute holds its place, and its DXF handle names nothing.
    EXPECT_TRUE(oldAttribute.erased());
    EXPECT_EQ(testsupport::errorOf([&] { (void)oldAttribute.TextString(); }), cad::kObjectErased);
    EXPECT_EQ(db.byHandleOf(oldHandle), 0u);
    bool placeTaken = false;
    for (const Entity& ins : after.inserts) {
        const Entity a = ins.GetAttributes().at(0);
        placeTaken = placeTaken || a.id() == oldAttribute.id();
        EXPECT_FALSE(a == oldAttribute);
        EXPECT_EQ(db.byHandleOf(db.recs[a.id()].handle), a.id());
    }
    EXPECT_TRUE(placeTaken);
    EXPECT_EQ(doc.ModelSpace().Count(), 2 * 3 * kItems);
    kept.expectIn(doc);
    after.expectIn(doc);
    EXPECT_EQ(def.entities().at(0).Layer(), "ATTRIBUTE-LAYER-OF-THE-DEFINITION");
    EXPECT_EQ(def.entities().at(0).TextString(), "default value");
    EXPECT_EQ(doc.ActiveLayer().Name(), "ACTIVE-LAYER-OF-THE-DRAWING");
    EXPECT_EQ(doc.ActiveTextStyle().Name(), "STYLE-OF-THE-DRAWING");

    cad::Application other;
    cad::Document& back = cadtest::saveAndReopen(doc, other);
    EXPECT_EQ(back.ModelSpace().Count(), 2 * 3 * kItems);
    kept.expectIn(back);
    after.expectIn(back);
}

// Commands colour, move and give extended data to each entity right after
// making it. Each change kept the tags packed but for a move, which gave the
// entity a tag list of its own: "Draw All" then held every entity it drew
// twice over. The room they take is now their tags, and the drawing saved
// holds every change.
TEST(ErasedRecords, EntitiesChangedRightAfterTheyAreMadeKeepTheirTagsPacked)
{
    cadtest::Host host;
    cad::Document& doc = host.doc;
    const cad::Database& db = doc.db();
    cad::Block ms = doc.ModelSpace();
    const std::size_t room = db.madeTags.size();
    constexpr int kItems = 2000;
    std::size_t tags = 0;
    int packed = 0;
    for (int k = 0; k < kItems; ++k) {
        Entity l = ms.AddLine({k + 0.5, 0, 0}, {k + 0.5, 10, 0});
        l.setColor(1 + k % 7);
        l.Move({0, 0, 0}, {0, 100, 0});
        l.SetXData({cad::xText(1001, "MOVED"), cad::xText(1000, "line " + std::to_string(k))});
        tags += db.tags(l.id()).size();
        packed += db.recs[l.id()].tagsIn == cad::TagsIn::Arena ? 1 : 0;
    }
    EXPECT_EQ(packed, kItems) << "no entity got a list of its own";
    // Each size on the way to the last one is taken once and passed on.
    EXPECT_LT(db.madeTags.size() - room, tags + 100);

    cad::Application other;
    cad::Document& back = cadtest::saveAndReopen(doc, other);
    const std::vector<Entity> all = back.allEntities();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kItems));
    for (int k = 0; k < kItems; k += 399) {
        const Entity& l = all[static_cast<std::size_t>(k)];
        EXPECT_EQ(l.StartPoint(), (Point{k + 0.5, 100, 0})) << k;
        EXPECT_EQ(l.EndPoint(), (Point{k + 0.5, 110, 0})) << k;
        EXPECT_EQ(l.Color(), 1 + k % 7) << k;
        EXPECT_EQ(l.GetXData("MOVED")->at(1).text(), "line " + std::to_string(k)) << k;
    }
}

// Each command erases the blocks and texts of its earlier run and makes them
// anew: the runs after the first make theirs in the places the erased ones
// gave back, and the drawing saved is the one of the first run. A place
// holds a record packed, of about its size: the second run takes new room
// for the records of sizes its first run did not give back (handles a digit
// longer, a value changed), the third next to none. "Set Data" also writes
// the project's carriers, the new ones before the old are erased, and
// "Draw Plan" draws each line before its old one goes.
// "Draw Plan" erased the old lines only once all new ones stood, so that
// every run again needed the room of the whole network once more.
TEST(ErasedRecords, ACommandRunThreeTimesLeavesItsFirstRunsDrawingInTheRoomOfTheFirst)
{
    struct Command {
        const char* control;
        const char* name;
        bool newBeforeOld;
    };
    for (const Command c :
         {Command{"Command48", "SetDataBlock", false}, Command{"Command18", "Set Data", true},
          Command{"Command20", "Direct", false}, Command{"Command47", "Draw Plan", true}}) {
        annotatetest::Solved d;
        const cad::Database& db = d.doc.db();
        const std::size_t before = db.madeTags.size();
        d.click(c.control);
        const std::size_t first = db.madeTags.size();
        const std::size_t records = db.recs.size();
        const testsupport::ViewEntries drawn = d.saved("first.dxf");
        d.click(c.control);
        const std::size_t second = db.madeTags.size();
        d.click(c.control);
        EXPECT_GT(db.recs.size(), records) << c.name << " makes its records again";
        const std::size_t made = first - before;
        if (c.newBeforeOld)
            EXPECT_LT(second - first, made / 10) << c.name;
        else
            EXPECT_LT(second - first, made / 3) << c.name;
        EXPECT_LT(db.madeTags.size() - second, made / 50) << c.name;
        EXPECT_EQ(d.saved("third.dxf").entries, drawn.entries) << c.name;
    }
}

// Commands write every line's data anew ("Set Data" the line data and the
// as-built data of each line, "Draw Plan" the three groups of each line it
// draws). The values a write replaced stayed in the drawing's store of
// texts, about 340 bytes a line each run; they now go to the next values.
// Writing a group twice in one call, or data too long for a line, leaves
// every value of every line as written.
TEST(ErasedRecords, ExtendedDataWrittenAgainTakesTheRoomOfTheValuesItReplaces)
{
    cadtest::Host host;
    cad::Document& doc = host.doc;
    cad::Block ms = doc.ModelSpace();
    constexpr int kLines = 3000;
    // Items as code and text: what the reader hands back.
    const auto shown = [](const std::optional<cad::XData>& items) {
        std::vector<std::string> out;
        for (const cad::XItem& it : items.value_or(cad::XData{}))
            out.push_back(std::to_string(it.code) + " " + it.text());
        return out;
    };
    const auto data = [](int k, int round) {
        cad::XData g{cad::xText(1001, "SEWER"),
                     cad::xText(1000, "line " + std::to_string(k) + " round " +
                                          std::to_string(round))};
        for (int item = 0; item < 8; ++item)
            g.push_back(cad::xReal(1040, 123456.0 + k * 1000.0 + round + item * 0.125));
        return g;
    };
    std::vector<Entity> lines;
    for (int k = 0; k < kLines; ++k) {
        lines.push_back(ms.AddLine({k + 0.5, 0, 0}, {k + 0.5, 10, 0}));
        lines.back().SetXData(data(k, 0));
    }
    Entity keptLine = ms.AddLine({-1, 0, 0}, {-1, 10, 0});
    keptLine.SetXData(data(-1, 0));
    const cad::Database& db = doc.db();
    std::size_t room = 0;
    for (int round = 1; round <= 4; ++round) {
        for (int k = 0; k < kLines; ++k)
            lines[static_cast<std::size_t>(k)].SetXData(data(k, round));
        if (round == 1)
            room = db.pool.blocks();
    }
    EXPECT_EQ(db.pool.blocks(), room) << "the values replaced give their room to the new ones";

    cad::XData twice = data(7, 5);
    const cad::XData second = data(7, 6);
    twice.insert(twice.end(), second.begin(), second.end());
    lines[7].SetXData(twice);
    cad::XData tooLong{cad::xText(1001, "SEWER")};
    for (int item = 0; item < 2000; ++item)
        tooLong.push_back(cad::xReal(1040, item + 0.123456789));
    EXPECT_EQ(testsupport::errorOf([&] { lines[8].SetXData(tooLong); }), cad::kInvalidArgument);
    for (int k = 0; k < kLines; ++k)
        lines[static_cast<std::size_t>(k)].SetXData(data(k, k == 7 ? 6 : 4));

    cad::Application other;
    cad::Document& back = cadtest::saveAndReopen(doc, other);
    std::vector<Entity> all = back.allEntities();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kLines + 1));
    for (int k = 0; k < kLines; ++k)
        EXPECT_EQ(shown(all[static_cast<std::size_t>(k)].GetXData("SEWER")),
                  shown(data(k, k == 7 ? 6 : 4)))
            << k;
    EXPECT_EQ(shown(all.back().GetXData("SEWER")), shown(data(-1, 0)));
}

} // namespace
