// Geometry members of entities through the document API: IntersectWith,
// regions (AddRegion, area, Explode, erasing and selecting them, left out of
// saved files), polyline areas, the extents of inserts with attributes, the
// box of one entity (GetBoundingBox) and Move.
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "platform/cad/session.h"
#include "platform/cad/view.h"
#include "support/cad_error.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

using cad::Entity;
using cad::Point;

using testsupport::errorOf;

// Runs an ezdxf one-liner over a file and returns what it prints.
std::string ezdxf(const std::string& script, const std::filesystem::path& file)
{
    const std::string cmd =
        "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); " + script + "\" '"
        + file.string() + "' 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p) != nullptr)
            out += buf;
        pclose(p);
    }
    return out;
}

std::vector<Entity> lines(cad::Block space, const std::vector<std::array<double, 4>>& xy)
{
    std::vector<Entity> out;
    for (const auto& l : xy)
        out.push_back(space.AddLine({l[0], l[1], 0}, {l[2], l[3], 0}));
    return out;
}

TEST(IntersectWith, GivesTheFlatListOfPointsOrNothing)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    auto a = ms.AddLine({0, 0, 0}, {10, 10, 10});
    auto b = ms.AddLine({0, 10, 0}, {10, 0, 0});
    auto c = ms.AddLine({20, 0, 0}, {30, 0, 0});
    EXPECT_EQ(a.IntersectWith(b, 0), (std::vector<double>{5, 5, 5})); // z along a
    EXPECT_TRUE(a.IntersectWith(c, 0).empty());
    // Touching at an end counts.
    EXPECT_EQ(c.IntersectWith(ms.AddLine({20, 0, 0}, {20, 5, 0}), 0),
              (std::vector<double>{20, 0, 0}));

    // In order along the polyline, whichever of the two is asked.
    auto zig = ms.AddLightWeightPolyline({0, 2, 10, 2, 10, 8, 0, 8});
    auto cut = ms.AddLine({5, 0, 0}, {5, 10, 0});
    EXPECT_EQ(cut.IntersectWith(zig, 0), (std::vector<double>{5, 2, 0, 5, 8, 0}));
    EXPECT_EQ(zig.IntersectWith(cut, 0), (std::vector<double>{5, 2, 0, 5, 8, 0}));
    auto old = ms.AddPolyline({0, 5, 0, 10, 5, 0});
    EXPECT_EQ(old.IntersectWith(cut, 0), (std::vector<double>{5, 5, 0}));

    EXPECT_EQ(errorOf([&] { a.IntersectWith(b, 1); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { a.IntersectWith(ms.AddCircle({0, 0, 0}, 1), 0); }), cad::kNotSupported);
    EXPECT_EQ(errorOf([&] { zig.IntersectWith(old, 0); }), cad::kNotSupported);
}

TEST(Regions, ARectangleSplitInTwoGivesItsOutlineAndBothHalves)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    const auto boundary = lines(ms, {{0, 0, 10, 0},
                                     {10, 0, 20, 0},
                                     {20, 0, 20, 10},
                                     {20, 10, 10, 10},
                                     {10, 10, 0, 10},
                                     {0, 10, 0, 0},
                                     {10, 0, 10, 10}});
    auto regions = ms.AddRegion(boundary);
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_DOUBLE_EQ(regions[0].Area(), 200.0);
    EXPECT_DOUBLE_EQ(regions[1].Area(), 100.0);
    EXPECT_DOUBLE_EQ(regions[2].Area(), 100.0);
    EXPECT_EQ(regions[0].ObjectName(), "AcDbRegion");

    regions[1].setLayer("T-REGION");
    regions[1].setColor(50);
    const auto pieces = regions[1].Explode();
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].Layer(), "T-REGION");
        EXPECT_EQ(pieces[i].Color(), 50);
        // Pieces meet at exactly equal points.
        EXPECT_EQ(pieces[i].EndPoint(), pieces[(i + 1) % pieces.size()].StartPoint());
    }

    auto set = host.doc.SelectionSets().Add("TEST_SSET2");
    set.Select(cad::kSelectAll, {{0, "REGION"}});
    EXPECT_EQ(set.Count(), 3);
    set.Clear();
    // The left half (the face left of the first line) has the edge x = 0.
    set.Select(cad::kSelectCrossing, {-1, 5, 0}, {1, 6, 0}, {{8, "T-REGION"}, {0, "region"}});
    EXPECT_EQ(set.Count(), 1);
    set.Erase();
    EXPECT_TRUE(regions[1].erased());
}

TEST(Regions, OneLoopGivesOneRegionAndUnjoinedLinesNone)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    const auto triangle = lines(ms, {{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}});
    const auto one = ms.AddRegion(triangle);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].Area(), 50.0);

    const auto open = lines(ms, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10.001, 0, 0}});
    EXPECT_EQ(errorOf([&] { ms.AddRegion(open); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { ms.AddRegion({ms.AddCircle({0, 0, 0}, 1)}); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { triangle[0].Explode(); }), cad::kNotSupported);
}

TEST(Regions, AreLeftOutOfTheSavedFile)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    ms.AddRegion(lines(ms, {{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}}))[0].setLayer("A-REGION");
    const auto path = testsupport::scratchDir() / "regions.dxf";
    host.doc.SaveAs(path);
    EXPECT_EQ(testsupport::readFile(path).find("  0\nREGION\n"), std::string::npos);
    EXPECT_EQ(ezdxf("m=d.modelspace(); print(len(m.query('REGION')), len(m.query('LINE')))", path),
              "0 3\n");
}

TEST(PolylineArea, IsTakenAsIfClosedWithBulgeArcs)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    // An open square of side 2: closed by its last span.
    EXPECT_DOUBLE_EQ(ms.AddLightWeightPolyline({0, 0, 2, 0, 2, 2, 0, 2}).Area(), 4.0);
    EXPECT_DOUBLE_EQ(ms.AddPolyline({0, 0, 0, 2, 0, 0, 2, 2, 0}).Area(), 2.0);
    EXPECT_NEAR(ms.AddCircle({0, 0, 0}, 1).Area(), std::numbers::pi, 1e-12);
    EXPECT_EQ(errorOf([&] { ms.AddLine({0, 0, 0}, {1, 1, 0}).Area(); }), cad::kNotSupported);

    // Bulges as another program wrote them: a disc of two half circles, and
    // an open half circle closed by its chord.
    cad::Application other;
    auto& doc = other.Documents().Open(testsupport::fixture("selection.dxf"));
    auto set = doc.SelectionSets().Add("TEST_SS1");
    set.Select(cad::kSelectAll, {{0, "LWPOLYLINE"}, {8, "AREA-PLINE"}});
    set.Select(cad::kSelectAll, {{0, "POLYLINE"}, {8, "AREA-PLINE"}});
    ASSERT_EQ(set.Count(), 2);
    EXPECT_NEAR(set.Item(0).Area(), std::numbers::pi, 1e-12);
    EXPECT_NEAR(set.Item(1).Area(), std::numbers::pi / 2.0, 1e-12);
}

TEST(Extents, OfAnInsertHoldItsPlacedBlockAndItsAttributes)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto mhb = doc.Blocks().Add({0, 0, 0}, "MHB");
    mhb.AddCircle({0, 0, 0}, 1);
    mhb.AddAttribute(0.5, 0, "Name", {1.5, 0, 0}, "NAME", "MH-7"); // 4 characters
    doc.ModelSpace().InsertBlock({100, 200, 0}, "MHB", 2, 2, 2, 0);
    const auto b = doc.session().index.bounds(doc.db().modelBlock);
    EXPECT_DOUBLE_EQ(b.minX, 98.0);
    EXPECT_DOUBLE_EQ(b.minY, 198.0);
    EXPECT_DOUBLE_EQ(b.maxX, 103.0 + 4.0); // attribute at x 103, height 1, four characters
    EXPECT_DOUBLE_EQ(b.maxY, 202.0);
}

// The box of an insert moved and scaled alike (mirrored or not) is its
// block's box placed; turned or unequally scaled ones are placed piece by
// piece. Either way it is the box of the placed pieces, with the attributes,
// and it follows a change of the block. (A sheet's key plan, a block of the
// whole network inserted on every sheet, was copied piece by piece for its
// box on every sheet drawn.)
TEST(Extents, OfAnInsertAreThoseOfItsPlacedPiecesHoweverItIsPlaced)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto plan = doc.Blocks().Add({1, 0, 0}, "PLAN");
    plan.AddCircle({0, 0, 0}, 1);
    plan.AddArc({3, 0, 0}, 1, 0, std::numbers::pi / 2);
    plan.AddLine({0, 0, 0}, {4, 0, 0});
    plan.AddAttribute(0.5, 0, "Name", {0, -2, 0}, "NAME", "P-1");
    struct Placed {
        double x, y, rotation;
    };
    const Placed cases[] = {{2, 2, 0}, {-2, 2, 0}, {2, -0.5, 0}, {-1, -1, 0}, {2, 2, 0.5}};
    auto paper = doc.PaperSpace();
    for (const Placed& c : cases) {
        const Entity e = paper.InsertBlock({100, 200, 0}, "PLAN", c.x, c.y, 1, c.rotation);
        const auto box = e.GetBoundingBox();
        ASSERT_TRUE(box.has_value());
        const auto pieces = cad::extentsOf(doc.session().index.pieces(e.id()));
        for (const auto& [got, want] : {std::pair{box->minX, pieces.minX},
                                        {box->minY, pieces.minY},
                                        {box->maxX, pieces.maxX},
                                        {box->maxY, pieces.maxY}})
            EXPECT_NEAR(got, want, 1e-9) << c.x << " " << c.y << " " << c.rotation;
    }
    const Entity mirrored = paper.InsertBlock({100, 200, 0}, "PLAN", -2, 2, 1, 0);
    EXPECT_DOUBLE_EQ(mirrored.GetBoundingBox()->minX, 100 - 2 * 3);
    EXPECT_DOUBLE_EQ(mirrored.GetBoundingBox()->maxX, 102 + 3); // "P-1" at x 102, height 1
    plan.AddLine({0, 0, 0}, {0, 10, 0});
    EXPECT_DOUBLE_EQ(mirrored.GetBoundingBox()->maxY, 200 + 2 * 10);
}

// Each kind a profile sheet holds moves whole: its box follows, an insert
// takes its attributes along, a viewport its frame but not the view it
// shows; the file written holds the moved points.
TEST(Move, ShiftsEveryPointOfTheEntityAndItsBoxFollows)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto kadr = doc.Blocks().Add({0, 0, 0}, "KADR");
    kadr.AddLine({0, 0, 0}, {10, 5, 0});
    kadr.AddAttribute(1, 0, "Dwg", {0, 6, 0}, "DWG", "12");
    auto paper = doc.PaperSpace();
    std::vector<Entity> drawn{
        paper.AddLine({1, 2, 0}, {4, 6, 0}),
        paper.AddText("Drop", {0, 0, 0}, 2.5),
        paper.AddSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}),
        paper.InsertBlock({20, 30, 0}, "KADR", 1, 1, 1, 0),
        paper.AddPViewport({50, 60, 0}, 40, 20),
        paper.AddLightWeightPolyline({0, 0, 5, 5, 9, 1}),
        paper.AddCircle({3, 3, 0}, 1),
    };
    drawn[4].setViewCenter({1000, 2000, 0});
    const std::int32_t before = paper.Count() - 2;
    EXPECT_EQ(paper.entities(before).size(), 2U); // the last two, in order
    EXPECT_EQ(paper.entities(before)[0].ObjectName(), drawn[5].ObjectName());

    std::vector<cad::geom::Box> boxes;
    for (const Entity& e : drawn) {
        const auto box = e.GetBoundingBox();
        ASSERT_TRUE(box.has_value()) << e.ObjectName();
        boxes.push_back(*box);
    }
    for (Entity& e : drawn)
        e.Move({5, 5, 0}, {12, 105, 0});
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const auto box = drawn[k].GetBoundingBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->minX, boxes[k].minX + 7, 1e-9) << drawn[k].ObjectName();
        EXPECT_NEAR(box->minY, boxes[k].minY + 100, 1e-9) << drawn[k].ObjectName();
        EXPECT_NEAR(box->maxY, boxes[k].maxY + 100, 1e-9) << drawn[k].ObjectName();
    }
    EXPECT_EQ(drawn[4].ViewCenter().x, 1000);
    EXPECT_EQ(drawn[3].GetAttributes()[0].InsertionPoint().y, 136);

    const auto saved = testsupport::scratchDir() / "moved.dxf";
    doc.SaveAs(saved);
    EXPECT_EQ(ezdxf("l=d.layouts.active_layout(); i=l.query('INSERT')[0]; v=[e for e in "
                    "l.query('VIEWPORT') "
                    "if e.dxf.id != 1][0]; print(tuple(i.dxf.insert)[:2], "
                    "tuple(i.attribs[0].dxf.insert)[:2], tuple(v.dxf.center)[:2], "
                    "tuple(v.dxf.view_center_point)[:2], l.query('LINE')[0].dxf.end[1])",
                    saved),
              "(27.0, 130.0) (27.0, 136.0) (57.0, 160.0) (1000.0, 2000.0) 106.0\n");

    // What the drawing cannot move says so.
    auto ms = doc.ModelSpace();
    auto region = ms.AddRegion(lines(ms, {{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}}))[0];
    EXPECT_EQ(errorOf([&] { region.Move({0, 0, 0}, {1, 1, 0}); }), cad::kNotSupported);
}

} // namespace
