// Named selection sets through the document API: the collection and its
// errors, the modes (whole drawing, crossing window, fence, window polygon),
// filters, selection order, and the spatial index kept current on changes.
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "platform/cad/session.h"
#include "platform/cad/xdata.h"
#include "support/drawing.h"

#include "support/cad_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using cad::Entity;
using cad::Filter;
using cad::Point;

using testsupport::errorOf;

std::vector<std::string> handles(const cad::SelectionSet& set)
{
    std::vector<std::string> out;
    for (const Entity& e : set.items())
        out.push_back(e.Handle());
    return out;
}

// Handles of what a crossing window from a to b takes, the set emptied first.
std::vector<std::string> crossing(cad::SelectionSet& set, Point a, Point b)
{
    set.Clear();
    set.Select(cad::kSelectCrossing, a, b);
    return handles(set);
}

Entity lineOn(cad::Document& doc, const std::string& layer, Point a, Point b)
{
    Entity e = doc.ModelSpace().AddLine(a, b);
    e.setLayer(layer);
    return e;
}

TEST(SelectionSets, AddFailsForATakenNameAndSetsStayUntilDeleted)
{
    cadtest::Host host;
    auto sets = host.doc.SelectionSets();
    auto temp = sets.Add("temp");
    sets.Add("ss4");
    EXPECT_EQ(errorOf([&] { sets.Add("TEMP"); }), cad::kSetExists);
    EXPECT_EQ(errorOf([&] { sets.Item("nothing"); }), cad::kKeyNotFound);
    EXPECT_EQ(sets.Count(), 2);
    EXPECT_EQ(sets.Item(0).Name(), "temp");
    EXPECT_EQ(sets.Item(1).Name(), "ss4");

    host.doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0});
    temp.Select(cad::kSelectAll);
    // The set is found again later with its members, as the error traps do.
    EXPECT_EQ(host.doc.SelectionSets().Item("Temp").Count(), 1);

    sets.Item("TEMP").Delete();
    EXPECT_EQ(errorOf([&] { temp.Count(); }), cad::kObjectErased);
    EXPECT_EQ(sets.Count(), 1);
    EXPECT_EQ(sets.Add("temp").Count(), 0);
    EXPECT_EQ(errorOf([&] { sets.Item(5); }), cad::kInvalidArgument);
}

TEST(SelectionSets, ClearEmptiesAndEraseRemovesTheMembersFromTheDrawing)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    ms.AddLine({0, 0, 0}, {1, 0, 0});
    ms.AddCircle({0, 0, 0}, 2);
    auto set = host.doc.SelectionSets().Add("x");
    set.Select(cad::kSelectAll);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(ms.Count(), 2);
    set.Select(cad::kSelectAll, {{0, "circle"}});
    set.Erase();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(ms.Count(), 1);
    // An erased member stays listed: using it fails as using an erased entity does.
    set.Select(cad::kSelectAll);
    set.Item(0).Erase();
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(errorOf([&] { set.Item(0).Layer(); }), cad::kObjectErased);
}

TEST(SelectionSets, FiltersAreAndedWithoutRegardToCase)
{
    cadtest::Host host;
    auto& doc = host.doc;
    lineOn(doc, "SEWER", {0, 0, 0}, {1, 0, 0});
    lineOn(doc, "EDIT", {0, 1, 0}, {1, 1, 0});
    auto t = doc.ModelSpace().AddText("MH1", {0, 2, 0}, 1);
    t.setLayer("sewer");
    doc.Blocks().Add({0, 0, 0}, "MHB").AddCircle({0, 0, 0}, 1);
    doc.Blocks().Add({0, 0, 0}, "SWD").AddCircle({0, 0, 0}, 1);
    auto i1 = doc.ModelSpace().InsertBlock({5, 5, 0}, "mhb", 1, 1, 1, 0);
    doc.ModelSpace().InsertBlock({6, 5, 0}, "SWD", 1, 1, 1, 0);

    struct Case {
        Filter filter;
        std::int32_t count;
    };
    const std::vector<Case> cases{
        {{}, 5},
        {{{0, "Line"}}, 2},
        {{{0, "LINE"}, {8, "sewer"}}, 1},
        {{{0, "line"}, {0, "Line"}}, 2},  // a code given twice
        {{{8, "Sewer"}, {8, "EDIT"}}, 0}, // both must hold
        {{{8, "no such layer"}}, 0},
        {{{0, "INSERT"}, {2, "MHB"}}, 1},
        {{{2, "swd"}}, 1},
        {{{0, "TEXT"}, {8, "SEWER"}}, 1},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        auto set = doc.SelectionSets().Add("case" + std::to_string(k));
        set.Select(cad::kSelectAll, cases[k].filter);
        EXPECT_EQ(set.Count(), cases[k].count) << "case " << k;
    }
    auto blocks = doc.SelectionSets().Add("blocks");
    blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "MHB"}});
    EXPECT_EQ(blocks.Item(0), i1);
    EXPECT_EQ(errorOf([&] { blocks.Select(cad::kSelectAll, {{62, "1"}}); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { blocks.Select(3); }), cad::kInvalidArgument);
}

TEST(SelectionSets, RepeatedSelectsAddInCreationOrderAndNeverTwice)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto a = lineOn(doc, "EDIT", {0, 0, 0}, {1, 0, 0});
    auto b = lineOn(doc, "SEWER", {0, 1, 0}, {1, 1, 0});
    auto c = lineOn(doc, "EDIT", {0, 2, 0}, {1, 2, 0});
    auto d = lineOn(doc, "SEWER", {0, 3, 0}, {1, 3, 0});
    // A layer change keeps an entity's place in the order.
    a.setLayer("SEWER");
    auto set = doc.SelectionSets().Add("ss4");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, "SEWER"}});
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, "EDIT"}});
    set.Select(cad::kSelectAll, {{0, "LINE"}});
    ASSERT_EQ(set.Count(), 4);
    EXPECT_EQ(set.items(), (std::vector<Entity>{a, b, d, c}));

    // Saved and reopened, the order of the drawing is kept.
    cad::Application other;
    auto& again = cadtest::saveAndReopen(doc, other);
    auto all = again.SelectionSets().Add("all");
    all.Select(cad::kSelectAll, {{0, "LINE"}});
    EXPECT_EQ(handles(all),
              (std::vector<std::string>{a.Handle(), b.Handle(), c.Handle(), d.Handle()}));
}

TEST(SelectionSets, CrossingWindowTakesWhatTouchesItWithCornersInAnyOrder)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto ms = doc.ModelSpace();
    auto l1 = ms.AddLine({0, 0, 0}, {10, 0, 0});
    auto l2 = ms.AddLine({10, 0, 0}, {20, 5, 0});
    auto far = ms.AddLine({100, 100, 0}, {110, 100, 0});
    auto text = ms.AddText("ABCD", {30, 0, 0}, 2); // covers 30..38 x 0..2
    auto circle = ms.AddCircle({50, 0, 0}, 5);

    auto pick = [&](Point c1, Point c2) {
        auto set = doc.SelectionSets().Add("w");
        set.Select(cad::kSelectCrossing, c1, c2);
        auto items = set.items();
        set.Delete();
        return items;
    };
    // A window at one point takes both lines meeting there.
    EXPECT_EQ(pick({10, 0, 0}, {10, 0, 0}), (std::vector<Entity>{l1, l2}));
    EXPECT_EQ(pick({10.5, 0.5, 0}, {9.5, -0.5, 0}), (std::vector<Entity>{l1, l2}));
    EXPECT_EQ(pick({5, -1, 0}, {6, 1, 0}), (std::vector<Entity>{l1}));
    // A text is its rectangle; a circle only its curve.
    EXPECT_EQ(pick({37, 1, 0}, {37.5, 1.5, 0}), (std::vector<Entity>{text}));
    EXPECT_TRUE(pick({49, -1, 0}, {51, 1, 0}).empty());
    EXPECT_EQ(pick({54, -1, 0}, {56, 1, 0}), (std::vector<Entity>{circle}));
    EXPECT_TRUE(pick({200, 200, 0}, {201, 201, 0}).empty());
    (void)far;
}

TEST(SelectionSets, FenceTouchingAtAnEndCountsAndWindowPolygonTakesOnlyWhatIsStrictlyInside)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto ms = doc.ModelSpace();
    auto inside = ms.AddLine({2, 2, 0}, {4, 4, 0});
    auto onEdge = ms.AddLine({0, 5, 0}, {3, 5, 0});   // starts on the polygon's edge
    auto insideText = ms.AddText("AB", {5, 5, 0}, 1); // 5..7 x 5..6
    auto edgeText = ms.AddText("AB", {8, 1, 0}, 1);   // 8..10: touches x = 10
    auto crossing = ms.AddLine({5, -5, 0}, {5, 1, 0});
    const std::vector<double> square{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};

    auto zone = doc.SelectionSets().Add("reg_sset4");
    zone.SelectByPolygon(cad::kSelectWindowPolygon, square);
    EXPECT_EQ(zone.items(), (std::vector<Entity>{inside, insideText}));
    zone.Clear();
    zone.SelectByPolygon(cad::kSelectWindowPolygon, square, {{0, "TEXT"}});
    EXPECT_EQ(zone.items(), (std::vector<Entity>{insideText}));

    // A fence along (3,5)-(3,8) touches onEdge at its end only.
    auto fence = doc.SelectionSets().Add("TEST_SS3");
    fence.SelectByPolygon(cad::kSelectFence, {3, 5, 0, 3, 8, 0});
    EXPECT_EQ(fence.items(), (std::vector<Entity>{onEdge}));
    fence.SelectByPolygon(cad::kSelectFence, {0, 0, 0, 10, 0, 0}, {{0, "LINE"}});
    EXPECT_EQ(fence.items(), (std::vector<Entity>{onEdge, crossing}));
    EXPECT_EQ(errorOf([&] {
                  fence.SelectByPolygon(cad::kSelectFence, {1, 2});
              }),
              cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { fence.SelectByPolygon(7, square); }), cad::kInvalidArgument);
    (void)edgeText;
}

TEST(SelectionSets, InsertsAreFoundByTheirBlockContentsAndAttributes)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto mhb = doc.Blocks().Add({0, 0, 0}, "MHB");
    mhb.AddCircle({0, 0, 0}, 1);
    mhb.AddAttribute(0.5, 0, "Name", {1.5, 0, 0}, "NAME", "MH");
    auto ins = doc.ModelSpace().InsertBlock({100, 100, 0}, "MHB", 2, 2, 2, 0);
    // The attribute "MH" stands at (103, 100), height 1 (scaled), 2 wide.
    ins.GetAttributes()[0].setTextString("MH-7777"); // now 7 wide: to x = 110

    auto set = doc.SelectionSets().Add("s");
    set.Select(cad::kSelectCrossing, {109, 100.5, 0}, {109.5, 100.6, 0});
    EXPECT_EQ(set.Count(), 1);
    set.Clear();
    set.Select(cad::kSelectCrossing, {101.9, 99.9, 0}, {102.1, 100.1, 0}); // the circle's edge
    EXPECT_EQ(set.Count(), 1);
    set.Clear();
    set.Select(cad::kSelectCrossing, {99.9, 99.9, 0}, {100.1, 100.1, 0}); // its empty middle
    EXPECT_EQ(set.Count(), 0);
    // Wholly inside means the attribute too.
    set.SelectByPolygon(cad::kSelectWindowPolygon,
                        {97, 97, 0, 109, 97, 0, 109, 103, 0, 97, 103, 0});
    EXPECT_EQ(set.Count(), 0);
    set.SelectByPolygon(cad::kSelectWindowPolygon,
                        {97, 97, 0, 111, 97, 0, 111, 103, 0, 97, 103, 0});
    EXPECT_EQ(set.Count(), 1);

    // A change of the block definition moves what its inserts cover.
    mhb.AddLine({0, 0, 0}, {0, 20, 0});
    set.Clear();
    set.Select(cad::kSelectCrossing, {99, 139, 0}, {101, 141, 0});
    EXPECT_EQ(set.Count(), 1);
}

// Inserts are read again when the block they draw changes, directly or
// through a block it holds, and an insert of a block still empty when it was
// indexed takes the block's contents once they are added. (Every block change
// used to read every insert of the drawing again, which made drawing sheets
// of blocks one after the other slow down with each sheet.)
TEST(SelectionSets, InsertsFollowTheBlocksTheyDrawAtAnyDepth)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto inner = doc.Blocks().Add({0, 0, 0}, "INNER");
    inner.AddLine({0, 0, 0}, {1, 0, 0});
    doc.Blocks().Add({0, 0, 0}, "OUTER").InsertBlock({0, 0, 0}, "INNER", 1, 1, 1, 0);
    doc.Blocks().Add({0, 0, 0}, "OTHER").AddCircle({0, 0, 0}, 1);
    auto late = doc.Blocks().Add({0, 0, 0}, "LATE");
    const Entity outer = doc.ModelSpace().InsertBlock({100, 100, 0}, "OUTER", 1, 1, 1, 0);
    const Entity other = doc.ModelSpace().InsertBlock({200, 200, 0}, "OTHER", 1, 1, 1, 0);
    const Entity lateInsert = doc.ModelSpace().InsertBlock({300, 300, 0}, "LATE", 1, 1, 1, 0);

    auto set = doc.SelectionSets().Add("s");
    const auto found = [&](Point a, Point b) { return crossing(set, a, b); };
    EXPECT_EQ(found({100.4, 99.9, 0}, {100.6, 100.1, 0}), std::vector{outer.Handle()});
    EXPECT_TRUE(found({299, 299, 0}, {301, 301, 0}).empty());

    inner.AddLine({0, 0, 0}, {0, 20, 0});
    late.AddLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(found({99.9, 119.9, 0}, {100.1, 120.1, 0}), std::vector{outer.Handle()});
    EXPECT_EQ(found({300.4, 299.9, 0}, {300.6, 300.1, 0}), std::vector{lateInsert.Handle()});
    EXPECT_EQ(found({200.9, 199.9, 0}, {201.1, 200.1, 0}), std::vector{other.Handle()});
    EXPECT_EQ(outer.GetBoundingBox()->maxY, 120.0);
}

// An insert of a large block (a key plan of the whole network on every
// sheet) keeps only its box in the index and is placed again when asked:
// windows still test its contents, not its box, and follow its block.
// (Showing a layout of such sheets held a copy of the network per sheet.)
TEST(SelectionSets, InsertsOfLargeBlocksAreFoundByTheirContents)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto ring = doc.Blocks().Add({0, 0, 0}, "RING");
    constexpr int kSides = 400;
    for (int k = 0; k < kSides; ++k) {
        const double a = 2 * std::numbers::pi * k / kSides;
        const double b = 2 * std::numbers::pi * (k + 1) / kSides;
        ring.AddLine({10 * std::cos(a), 10 * std::sin(a), 0},
                     {10 * std::cos(b), 10 * std::sin(b), 0});
    }
    auto paper = doc.PaperSpace();
    const Entity plan = paper.InsertBlock({100, 100, 0}, "RING", 1, 1, 1, 0);
    const Entity turned = paper.InsertBlock({300, 100, 0}, "RING", 2, 2, 1, 0.3);

    auto set = doc.SelectionSets().Add("s");
    const auto found = [&](Point a, Point b) { return crossing(set, a, b); };
    EXPECT_EQ(found({109.9, 99.9, 0}, {110.1, 100.1, 0}), std::vector{plan.Handle()});
    EXPECT_TRUE(found({99, 99, 0}, {101, 101, 0}).empty()); // the empty middle
    EXPECT_EQ(found({319.9, 99.9, 0}, {320.1, 100.1, 0}), std::vector{turned.Handle()});
    EXPECT_NEAR(plan.GetBoundingBox()->maxX, 110, 1e-9);
    const auto bounds = doc.session().index.bounds(doc.db().paperBlock);
    EXPECT_NEAR(bounds.minX, 90, 1e-9);
    EXPECT_NEAR(bounds.maxX, 320, 1e-3); // a corner of the turned ring near its rightmost point

    ring.AddLine({-1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(found({99, 99, 0}, {101, 101, 0}), std::vector{plan.Handle()});
}

TEST(SelectionSets, WindowSelectionsFollowChangesOfTheDrawing)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto ms = doc.ModelSpace();
    auto l = ms.AddLine({0, 0, 0}, {1, 0, 0});
    auto pl = ms.AddLightWeightPolyline({0, 10, 5, 10, 5, 15});
    auto count = [&](Point c1, Point c2) {
        auto set = doc.SelectionSets().Add("w");
        set.Select(cad::kSelectCrossing, c1, c2);
        const auto n = set.Count();
        set.Delete();
        return n;
    };
    ASSERT_EQ(count({0.5, -1, 0}, {0.6, 1, 0}), 1);
    l.setEndPoint({0, 50, 0});
    EXPECT_EQ(count({0.5, -1, 0}, {0.6, 1, 0}), 0);
    EXPECT_EQ(count({-1, 40, 0}, {1, 41, 0}), 1);
    l.Erase();
    EXPECT_EQ(count({-1, 40, 0}, {1, 41, 0}), 0);
    // Closing the polyline adds its span from (5,15) back to (0,10).
    EXPECT_EQ(count({2.4, 12.4, 0}, {2.6, 12.6, 0}), 0);
    pl.setClosed(true);
    EXPECT_EQ(count({2.4, 12.4, 0}, {2.6, 12.6, 0}), 1);
    auto later = ms.AddCircle({200, 200, 0}, 1);
    auto set = doc.SelectionSets().Add("late");
    set.Select(cad::kSelectCrossing, {199, 199, 0}, {201, 202, 0});
    EXPECT_EQ(set.items(), (std::vector<Entity>{later}));
}

// A colour or extended data written on an entity leaves it where the index
// has it (nothing to read again but the look of its pieces): a window still
// finds it, its pieces show the new colour, and a move or an erasure after
// such a change is still followed.
TEST(SelectionSets, AColourOrDataChangeKeepsAnEntityFoundAndAMoveAfterItIsFollowed)
{
    cadtest::Host host;
    auto& doc = host.doc;
    Entity line = lineOn(doc, "SEWER", {0, 0, 0}, {10, 0, 0});
    Entity text = doc.ModelSpace().AddText("12", {20, 0, 0}, 1.0);
    auto& index = doc.session().index;
    auto set = doc.SelectionSets().Add("w");
    ASSERT_EQ(crossing(set, {4, -1, 0}, {6, 1, 0}), std::vector<std::string>{line.Handle()});
    ASSERT_EQ(index.pieces(line.id()).front().color, 256);

    line.setColor(3);
    line.SetXData({cad::xText(1001, "SEWER"), cad::xReal(1040, 1.5)});
    text.setColor(130);
    EXPECT_EQ(crossing(set, {4, -1, 0}, {6, 1, 0}), std::vector<std::string>{line.Handle()});
    EXPECT_EQ(index.pieces(line.id()).front().color, 3);
    EXPECT_EQ(index.pieces(text.id()).front().color, 130);
    EXPECT_EQ(crossing(set, {19, -1, 0}, {30, 2, 0}), std::vector<std::string>{text.Handle()});

    line.setColor(5);
    line.setEndPoint({0, 50, 0});
    EXPECT_TRUE(crossing(set, {4, -1, 0}, {6, 1, 0}).empty());
    EXPECT_EQ(crossing(set, {-1, 40, 0}, {1, 41, 0}), std::vector<std::string>{line.Handle()});
    EXPECT_EQ(index.pieces(line.id()).front().color, 5);
    text.setColor(1);
    text.Erase();
    EXPECT_TRUE(crossing(set, {19, -1, 0}, {30, 2, 0}).empty());
}

// Each layer has an index of its own: a filtered window must still see an
// entity moved onto its layer, and entities added after the last query, far
// more than the index keeps in its short list of recent ones; a set cleared
// and filled again past a few members holds each entity once.
TEST(SelectionSets, LayerFilteredWindowsFollowLayerChangesAndLateEntities)
{
    cadtest::Host host;
    auto& doc = host.doc;
    std::vector<Entity> sewer;
    for (int k = 0; k < 1000; ++k)
        sewer.push_back(lineOn(doc, "SEWER", {k * 10.0, 0, 0}, {k * 10.0 + 8, 0, 0}));
    auto set = doc.SelectionSets().Add("w");
    const auto around = [&](int k, const Filter& filter) {
        set.Clear();
        set.Select(cad::kSelectCrossing, {k * 10.0 + 1, -1, 0}, {k * 10.0 + 2, 1, 0}, filter);
        return set.items();
    };
    ASSERT_EQ(around(5, {{8, "SEWER"}}), std::vector<Entity>{sewer[5]});
    std::vector<Entity> edit;
    for (int k = 0; k < 1000; ++k)
        edit.push_back(lineOn(doc, "EDIT", {k * 10.0 + 1.5, -0.5, 0}, {k * 10.0 + 1.5, 0.5, 0}));
    const Entity marker = lineOn(doc, "ERROR", {-100, -100, 0}, {10100, 100, 0});
    for (const int k : {0, 499, 999}) {
        EXPECT_EQ(around(k, {{8, "EDIT"}}), std::vector<Entity>{edit[k]});
        EXPECT_EQ(around(k, {{8, "SEWER"}}), std::vector<Entity>{sewer[k]});
    }
    EXPECT_EQ(around(500, {}), (std::vector<Entity>{sewer[500], edit[500], marker}));
    sewer[7].setLayer("EDIT");
    EXPECT_EQ(around(7, {{8, "edit"}}), (std::vector<Entity>{sewer[7], edit[7]}));
    EXPECT_TRUE(around(7, {{8, "SEWER"}}).empty());

    set.Clear();
    for (int pass = 0; pass < 2; ++pass)
        set.Select(cad::kSelectCrossing, {0, -1, 0}, {995, 1, 0}, {{8, "SEWER"}});
    EXPECT_EQ(set.Count(), 99);
    set.Clear();
    set.Select(cad::kSelectCrossing, {0, -1, 0}, {15, 1, 0}, {{8, "SEWER"}});
    EXPECT_EQ(set.items(), (std::vector<Entity>{sewer[0], sewer[1]}));
}

// The index keeps its per-record tables only as far as the highest record
// it indexed or was told of: a long profile drawn into paper space after
// the model was indexed costs nothing there, and a model entity made after
// it, past those tables' end, is still found, followed and measured.
TEST(SelectionSets, EntitiesMadeAfterManyRecordsOfAnotherSpaceAreFoundAndFollowed)
{
    cadtest::Host host;
    auto& doc = host.doc;
    for (int k = 0; k < 10; ++k)
        lineOn(doc, "SEWER", {k * 10.0, 0, 0}, {k * 10.0 + 8, 0, 0});
    host.app.ZoomExtents();
    std::vector<Entity> sheet;
    for (int k = 0; k < 5000; ++k)
        sheet.push_back(doc.PaperSpace().AddLine({k * 1.0, 5, 0}, {k + 0.5, 6, 0}));
    Entity late = lineOn(doc, "SEWER", {500, 500, 0}, {510, 500, 0});
    const auto sheetBox = sheet[4321].GetBoundingBox();
    ASSERT_TRUE(sheetBox);
    EXPECT_EQ(sheetBox->minX, 4321.0);
    EXPECT_EQ(sheetBox->maxY, 6.0);
    EXPECT_EQ(late.GetBoundingBox()->maxX, 510.0);

    auto set = doc.SelectionSets().Add("w");
    const auto on = [&](const Filter& filter, Point a, Point b) {
        set.Clear();
        set.Select(cad::kSelectCrossing, a, b, filter);
        return set.items();
    };
    const Filter sewer{{8, "SEWER"}};
    EXPECT_EQ(on(sewer, {505, 499, 0}, {506, 501, 0}), std::vector<Entity>{late});
    late.setStartPoint({500, 600, 0});
    late.setEndPoint({510, 600, 0});
    EXPECT_TRUE(on(sewer, {505, 499, 0}, {506, 501, 0}).empty());
    EXPECT_EQ(on(sewer, {505, 599, 0}, {506, 601, 0}), std::vector<Entity>{late});
    EXPECT_EQ(late.GetBoundingBox()->minY, 600.0);
    late.Erase();
    EXPECT_TRUE(on(sewer, {505, 599, 0}, {506, 601, 0}).empty());
    EXPECT_EQ(on({}, {4321.2, 5.4, 0}, {4321.3, 5.6, 0}), std::vector<Entity>{sheet[4321]});
}

// A command replacing its output erases its entities and makes new ones,
// which take new records: the index's per-record tables, kept in chunks of
// 65,536 records, reach past two chunks here. Every entity of the last run
// is found where it lies and once, none of the erased ones.
TEST(SelectionSets, EntitiesReplacedRunAfterRunPastManyRecordsAreFoundOnceWhereTheyLie)
{
    cadtest::Host host;
    auto& doc = host.doc;
    constexpr int kItems = 50000;
    std::vector<Entity> drawn;
    auto set = doc.SelectionSets().Add("w");
    const auto around = [&](int k, double y) {
        set.Clear();
        set.Select(cad::kSelectCrossing, {k + 0.2, y - 1, 0}, {k + 0.3, y + 1, 0}, {{8, "OUT"}});
        return set.items();
    };
    for (int run = 0; run < 3; ++run) {
        for (Entity& e : drawn)
            e.Erase();
        drawn.clear();
        const double y = run * 10.0;
        for (int k = 0; k < kItems; ++k)
            drawn.push_back(lineOn(doc, "OUT", {k * 1.0, y, 0}, {k + 0.5, y, 0}));
        host.app.ZoomExtents();
        for (const int k : {0, kItems / 2, kItems - 1}) {
            EXPECT_EQ(around(k, y), std::vector<Entity>{drawn[k]}) << run << " " << k;
            if (run > 0) {
                EXPECT_TRUE(around(k, y - 10).empty()) << run << " " << k;
            }
        }
        set.Clear();
        set.Select(cad::kSelectCrossing, {-1, -1, 0}, {kItems + 1.0, 30, 0}, {{8, "OUT"}});
        EXPECT_EQ(set.items(), drawn) << run;
    }
}

TEST(SelectionSets, WholeDrawingIncludesPaperSpaceButNotBlockDefinitions)
{
    cadtest::Host host;
    auto& doc = host.doc;
    doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0}).setLayer("SHEET-index");
    doc.PaperSpace().AddLine({0, 0, 0}, {1, 0, 0}).setLayer("SHEET-index");
    doc.Blocks().Add({0, 0, 0}, "B").AddLine({0, 0, 0}, {1, 0, 0}).setLayer("SHEET-index");
    auto set = doc.SelectionSets().Add("TEMP");
    set.Select(cad::kSelectAll, {{8, "SHEET-index"}, {8, "SHEET-INDEX"}});
    EXPECT_EQ(set.Count(), 2);
}

TEST(SelectionSets, AFixtureDrawingOpenedInTheHostIsSelectedByItsLayersAndShapes)
{
    testsupport::DrawingState ds(testsupport::fixture("selection.dxf"));
    auto& doc = ds.doc();
    auto sets = doc.SelectionSets();

    auto lines = sets.Add("ss4");
    lines.Select(cad::kSelectAll, {{0, "LINE"}, {8, "sewer"}});
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Item(0).StartPoint(), (Point{0, 0, 0}));
    EXPECT_EQ(lines.Item(2).EndPoint(), (Point{30, 5, 0}));

    auto edit1 = sets.Add("Edit1");
    edit1.Select(cad::kSelectCrossing, {10, 0, 0}, {10, 0, 0}, {{0, "LINE"}, {8, "SEWER"}});
    EXPECT_EQ(edit1.items(), (std::vector<Entity>{lines.Item(0), lines.Item(1)}));

    auto blocks = sets.Add("temp");
    blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "mhb"}});
    ASSERT_EQ(blocks.Count(), 1);
    EXPECT_EQ(blocks.Item(0).GetAttributes()[0].TextString(), "MH-7");
    // The attribute's text alone is enough for a crossing window.
    blocks.Clear();
    blocks.Select(cad::kSelectCrossing, {22.5, 5.2, 0}, {22.6, 5.3, 0});
    EXPECT_EQ(blocks.Count(), 1);

    auto zone = sets.Add("reg_sset4");
    const std::vector<double> package{-5, -10, 0, 40, -10, 0, 40, 20, 0, -5, 20, 0};
    zone.SelectByPolygon(cad::kSelectWindowPolygon, package, {{0, "TEXT"}, {8, "MH-TEXT"}});
    ASSERT_EQ(zone.Count(), 1);
    EXPECT_EQ(zone.Item(0).TextString(), "MH1");

    auto sheet = sets.Add("TEMP2");
    sheet.Select(cad::kSelectAll, {{8, "SHEET-index"}});
    EXPECT_EQ(sheet.Count(), 1);
}

} // namespace
