// The box of a block reference (EntityGeometry::box, what the spatial index
// and the zoom to the extents take) against the box of its placed pieces,
// the piece-by-piece truth, bit for bit: inserts turned, mirrored and
// unequally scaled, of blocks holding lines, polylines (straight, bulged,
// wide), solids, points, texts, attribute definitions, circles, arcs and
// nested inserts, with attributes of every justification, in a drawing
// another program wrote (tests/fixtures/turned_blocks.dxf,
// make_turned_blocks_dxf.py); and the box after a change of the block.
#include "cad_test_util.h"

#include "platform/cad/entity_geometry.h"
#include "platform/cad/selection.h"
#include "platform/cad/session.h"
#include "support/cad_error.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>

namespace {

using cad::geom::Box;

cad::Document& openTurnedBlocks(cad::Application& app)
{
    return app.Documents().Open(testsupport::fixture("turned_blocks.dxf"));
}

void expectBoxOfPieces(cad::EntityGeometry& geometry, const cad::Entity& insert,
                       const std::string& what)
{
    const Box box = geometry.box(insert.id());
    const Box truth = cad::extentsOf(geometry.pieces(insert.id()));
    ASSERT_LE(truth.minX, truth.maxX) << what << ": the insert shows nothing";
    EXPECT_EQ(box.minX, truth.minX) << what;
    EXPECT_EQ(box.minY, truth.minY) << what;
    EXPECT_EQ(box.maxX, truth.maxX) << what;
    EXPECT_EQ(box.maxY, truth.maxY) << what;
}

// Width plus height.
double girth(const Box& b) { return b.maxX - b.minX + b.maxY - b.minY; }

TEST(InsertBox, isTheBoxOfItsPlacedPiecesHoweverTheInsertIsTurnedOrScaled)
{
    cad::Application app;
    cad::Document& doc = openTurnedBlocks(app);
    cad::Block model = doc.ModelSpace();
    // The file's own inserts carry attributes of every justification.
    std::vector<cad::Entity> inserts = model.entities();
    ASSERT_EQ(inserts.size(), 4U);
    const struct {
        double xScale, yScale, degrees;
    } placements[] = {
        {1, 1, 0},    {-2, 2, 0},  {1, 1, 30},  {1, 1, 90},      {1, 1, 180},     {2.5, 2.5, -45},
        {-1, 1, 135}, {1, -2, 10}, {2, 0.5, 0}, {-3, 0.25, 250}, {1e-3, 1e-3, 1}, {0.7, 0.7, 359.5},
    };
    // Attribute texts whose characters the file holds otherwise: a code page
    // character, a caret, a control code.
    const cad::AttributeTexts texts = [](std::size_t k, const std::string&) {
        const char* kTexts[] = {"Ø200", "a^b", "%%c300"};
        return std::optional<std::string>(kTexts[k % 3]);
    };
    for (const auto& p : placements)
        for (const char* block : {"FRAME", "CURVES", "NEST", "TAGS"})
            inserts.push_back(model.InsertBlock({3500000.5, 5600000.25, 0}, block, p.xScale,
                                                p.yScale, 1, p.degrees * std::numbers::pi / 180,
                                                texts));
    cad::EntityGeometry geometry(doc.db(), doc.session().regions);
    // Twice: what the first round keeps of each block serves the second.
    for (const int round : {1, 2}) {
        for (std::size_t k = 0; k < inserts.size(); ++k) {
            std::ostringstream what;
            what << "round " << round << ", insert " << k << " of " << inserts[k].Name();
            if (k >= 4)
                what << " placed as placements[" << (k - 4) / 4 << "]";
            expectBoxOfPieces(geometry, inserts[k], what.str());
        }
    }
}

// What is kept of a block for the boxes of its inserts goes with a change
// of it or of a block it holds.
TEST(InsertBox, followsAChangeOfTheBlockOrOfABlockItHolds)
{
    cad::Application app;
    cad::Document& doc = openTurnedBlocks(app);
    const std::vector<cad::Entity> inserts = doc.ModelSpace().entities();
    ASSERT_EQ(inserts.size(), 4U);
    const cad::Entity& frame = inserts[0];
    const cad::Entity& nest = inserts[2];
    cad::EntityGeometry geometry(doc.db(), doc.session().regions);
    const Box frameBefore = geometry.box(frame.id());
    const Box nestBefore = geometry.box(nest.id());

    cad::Block curves = doc.Blocks().Item("CURVES");
    curves.AddLine({0, 0, 0}, {0, 40, 0});
    geometry.forgetBlocks({curves.index()});
    expectBoxOfPieces(geometry, nest, "NEST after CURVES grew");
    EXPECT_GT(girth(geometry.box(nest.id())), girth(nestBefore) + 10);

    cad::Block frameBlock = doc.Blocks().Item("FRAME");
    frameBlock.AddCircle({0, 0, 0}, 30);
    geometry.forgetBlocks({frameBlock.index()});
    expectBoxOfPieces(geometry, frame, "FRAME after its circle");
    EXPECT_GT(girth(geometry.box(frame.id())), girth(frameBefore) + 10);
    expectBoxOfPieces(geometry, nest, "NEST after FRAME grew");
}

// Thousands of records read together (on several threads) give the boxes
// each gives alone, bit for bit: inserts whose texts are plain and inserts
// with a text to decode, among lines, texts of both kinds, polylines and an
// erased insert.
TEST(InsertBox, readTogetherIsWhatEachGivesAlone)
{
    cad::Application app;
    cad::Document& doc = openTurnedBlocks(app);
    cad::Block model = doc.ModelSpace();
    const cad::AttributeTexts plain = [](std::size_t k, const std::string&) {
        return std::optional<std::string>("P" + std::to_string(k));
    };
    const cad::AttributeTexts coded = [](std::size_t, const std::string&) {
        return std::optional<std::string>("\xc3\x98"
                                          "200");
    };
    std::vector<cad::RecId> ids;
    for (int k = 0; k < 12000; ++k) {
        const cad::Point at{3500000.0 + 7.25 * k, 5600000.0 - 3.5 * (k % 97), 0};
        const char* block = k % 5 == 4 ? "FRAME" : "TAGS";
        cad::Entity e = model.InsertBlock(at, block, 1 + (k % 3), 1 + (k % 3), 1, 0.001 * k,
                                          k % 50 == 7 ? coded : plain);
        ids.push_back(e.id());
        if (k % 1000 == 3)
            e.Erase();
        if (k % 400 == 11)
            ids.push_back(model.AddLine(at, {at.x + 9, at.y + 2, 0}).id());
        if (k % 300 == 5)
            ids.push_back(model
                              .AddText(k % 600 == 5 ? "T" + std::to_string(k)
                                                    : "\xc3\x98"
                                                      "15",
                                       at, 2.5)
                              .id());
        if (k % 900 == 8)
            ids.push_back(
                model.AddLightWeightPolyline({at.x, at.y, at.x + 4, at.y + 9, at.x - 3, at.y + 1})
                    .id());
    }
    cad::EntityGeometry geometry(doc.db(), doc.session().regions);
    const std::vector<Box> together = geometry.boxes(ids);
    ASSERT_EQ(together.size(), ids.size());
    std::size_t differing = 0;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const Box alone = geometry.box(ids[k]);
        if (together[k].minX != alone.minX || together[k].minY != alone.minY
            || together[k].maxX != alone.maxX || together[k].maxY != alone.maxY)
            ++differing;
    }
    EXPECT_EQ(differing, 0U);
}

} // namespace

namespace {

// The pieces of an entity as text, numbers to a micrometre: what the drawing
// window draws and the selections test.
std::string piecesText(cad::EntityGeometry& geometry, const cad::Entity& e)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(6);
    const auto angle = [](double a) {
        a = std::fmod(a, 2 * std::numbers::pi);
        return a < -1e-9 ? a + 2 * std::numbers::pi : std::fabs(a) < 1e-9 ? 0.0 : a;
    };
    for (const cad::Piece& p : geometry.pieces(e.id())) {
        if (const auto* arc = std::get_if<cad::geom::Arc>(&p.shape))
            s << "arc " << arc->center.x << ',' << arc->center.y << ' ' << arc->radius << ' '
              << angle(arc->startAngle) << ' ' << angle(arc->endAngle);
        else if (const auto* pl = std::get_if<cad::geom::Polyline>(&p.shape))
            for (const cad::geom::PolyVertex& v : pl->vertices)
                s << v.p.x << ',' << v.p.y << ' ' << v.bulge + 0.0 << "; "; // no -0
        else
            s << "other";
    }
    return s.str();
}

// Curves drawn mirrored (extrusion 0,0,-1, their points in their own
// plane's coordinates, tests/fixtures/zones_curves_mirrored.dxf written by
// make_zones_dxf.py) were drawn, indexed and selected at those coordinates,
// on the other side of the y axis from where a CAD program's screen shows
// them: the drawing window showed them there, and a window round them on
// the screen did not select them. Each now gives its plain twin's pieces
// and box, and a window round the plain one selects it.
TEST(CurvePieces, aCurveDrawnMirroredStandsWhereItsPlainTwinStands)
{
    cad::Application app;
    cad::Document& plain = app.Documents().Open(testsupport::fixture("zones_curves.dxf"));
    cad::Document& mirrored =
        app.Documents().Open(testsupport::fixture("zones_curves_mirrored.dxf"));
    const std::vector<cad::Entity> a = plain.ModelSpace().entities();
    const std::vector<cad::Entity> b = mirrored.ModelSpace().entities();
    ASSERT_EQ(a.size(), b.size());
    cad::EntityGeometry plainGeometry(plain.db(), plain.session().regions);
    cad::EntityGeometry mirroredGeometry(mirrored.db(), mirrored.session().regions);
    int curves = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const std::string type = a[k].EntityType();
        if (type != "ARC" && type != "LWPOLYLINE")
            continue;
        ++curves;
        ASSERT_EQ(b[k].Normal(), (cad::Point{0, 0, -1})) << k;
        EXPECT_EQ(piecesText(mirroredGeometry, b[k]), piecesText(plainGeometry, a[k])) << k;
        const Box want = *a[k].GetBoundingBox();
        const Box got = *b[k].GetBoundingBox();
        for (const auto& [g, w] : {std::pair{got.minX, want.minX}, std::pair{got.minY, want.minY},
                                   std::pair{got.maxX, want.maxX}, std::pair{got.maxY, want.maxY}})
            EXPECT_NEAR(g, w, 1e-6) << k;
        cad::SelectionSet set = mirrored.SelectionSets().Add("CURVE" + std::to_string(k));
        set.SelectByPolygon(cad::kSelectWindowPolygon,
                            {want.minX - 1, want.minY - 1, 0, want.maxX + 1, want.minY - 1, 0,
                             want.maxX + 1, want.maxY + 1, 0, want.minX - 1, want.maxY + 1, 0},
                            {{8, b[k].Layer()}});
        const std::vector<cad::Entity> found = set.items();
        EXPECT_NE(std::find(found.begin(), found.end(), b[k]), found.end()) << k;
    }
    EXPECT_EQ(curves, 5);
}

} // namespace

namespace {

using cad::Point;

// own_planes.dxf (written by make_mirrored_dxf.py): texts, an insert with
// its attribute, an attribute definition and a multiline text in three
// planes, one row each: UP (the plan from above), BELOW (a mirrored one,
// 0,0,-1), TILTED (0,-0.6,0.8), rows 10 apart in y.
struct Row {
    const char* layer;
    Point normal;
    double y;
};
constexpr Row kRows[] = {
    {"UP", {0, 0, 1}, 0}, {"BELOW", {0, 0, -1}, 10}, {"TILTED", {0, -0.6, 0.8}, 20}};

cad::Document& openOwnPlanes(cad::Application& app)
{
    return app.Documents().Open(testsupport::fixture("own_planes.dxf"));
}

// The model-space entity of type `type` on the row's layer, the first whose
// text (or tag, or block name) is `text`.
cad::Entity entityOf(cad::Document& doc, const Row& row, const std::string& type,
                     const std::string& text = "")
{
    for (const cad::Entity& e : doc.ModelSpace().entities()) {
        if (e.Layer() != row.layer || e.EntityType() != type)
            continue;
        if (text.empty() || (type == "TEXT" && e.TextString() == text)
            || (type == "ATTDEF" && e.TagString() == text))
            return e;
    }
    ADD_FAILURE() << type << " " << text << " on " << row.layer;
    return {};
}

void expectNear(const Point& got, const Point& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

void expectBox(const std::optional<Box>& got, const Box& want, const std::string& what)
{
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(got->minX, want.minX, 1e-9) << what;
    EXPECT_NEAR(got->minY, want.minY, 1e-9) << what;
    EXPECT_NEAR(got->maxX, want.maxX, 1e-9) << what;
    EXPECT_NEAR(got->maxY, want.maxY, 1e-9) << what;
}

// Texts, attributes and inserts written in a plane of their own were read at
// their own coordinates: a text written mirrored (extrusion 0,0,-1) at own
// (-10, 10) stood at (-10, 10) for every command, where the screen shows it
// at (10, 10). Every point of them is now where an independent reader puts
// it in plan, in each plane; a multiline text's insertion point, the
// drawing's, stays as it stands.
TEST(OwnPlanePoints, aTextAnAttributeAndAnInsertStandWhereThePlanShowsThem)
{
    cad::Application app;
    cad::Document& doc = openOwnPlanes(app);
    std::istringstream truth(testsupport::pythonScript(
        "tests/platform/cad/plan_points.py", {testsupport::fixture("own_planes.dxf").string()}));
    std::size_t read = 0;
    const auto expectTruth = [&](const cad::Entity& e, bool aligned) {
        const std::string what = e.EntityType() + " " + e.Layer() + " " + std::to_string(read++);
        std::string type;
        Point at;
        ASSERT_TRUE(truth >> type >> at.x >> at.y >> at.z) << what;
        EXPECT_EQ(type, e.EntityType()) << what;
        expectNear(e.InsertionPoint(), at, what);
        expectNear(e.PlacePoint().value(), at, what);
        if (aligned) {
            Point a;
            ASSERT_TRUE(truth >> a.x >> a.y >> a.z) << what;
            expectNear(e.TextAlignmentPoint(), a, what);
        }
    };
    for (const cad::Entity& e : doc.ModelSpace().entities()) {
        const std::string type = e.EntityType();
        if (type == "MTEXT") {
            // Its insertion point is the drawing's, whatever its extrusion.
            const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                          [&](const Row& r) { return e.Layer() == r.layer; });
            ASSERT_NE(row, std::end(kRows));
            EXPECT_EQ(e.PlacePoint(), (Point{50, row->y, 0})) << e.Layer();
            continue;
        }
        expectTruth(e, type == "TEXT" && e.Alignment() != 0);
        if (type == "INSERT")
            for (const cad::Entity& a : e.GetAttributes())
                expectTruth(a, false);
    }
    EXPECT_EQ(read, 15U);
    std::string more;
    EXPECT_FALSE(truth >> more) << more;

    // The points of the table the file stands for, and each plane's normal.
    for (const Row& row : kRows) {
        const double y = row.y;
        expectNear(entityOf(doc, row, "TEXT", "T").InsertionPoint(), {10, y, 0}, row.layer);
        const cad::Entity middle = entityOf(doc, row, "TEXT", "M");
        expectNear(middle.InsertionPoint(), {12, y, 0}, row.layer);
        expectNear(middle.TextAlignmentPoint(), {14, y + 1, 0}, row.layer);
        const cad::Entity insert = entityOf(doc, row, "INSERT");
        expectNear(insert.InsertionPoint(), {30, y, 0}, row.layer);
        expectNear(insert.GetAttributes().at(0).InsertionPoint(), {30, y + 1, 0}, row.layer);
        expectNear(entityOf(doc, row, "ATTDEF", "TAG").InsertionPoint(), {40, y, 0}, row.layer);
        for (const cad::Entity& e : {middle, insert, insert.GetAttributes().at(0)})
            EXPECT_EQ(e.Normal(), row.normal) << row.layer << " " << e.EntityType();
    }
}

// The pieces of such texts and inserts (what the drawing window draws, the
// index keeps and the selections test) stood at their own coordinates too:
// a window round a mirrored text where the screen shows it did not select
// it, and the extents took it across the y axis. Each now stands where the
// plan shows it: a mirrored text reads backwards from its insertion point,
// a mirrored insert places its block the other way round, one in a tilted
// plane shows as its projection (0.8 of its height across).
TEST(OwnPlanePoints, thePiecesOfTextsAndInsertsStandWhereThePlanShowsThem)
{
    struct Case {
        const char* type;
        const char* text;
        Box up; // in the row UP; the rows below stand 10 and 20 higher
        Box below;
        Box tilted;
    };
    const Case cases[] = {
        {"TEXT", "T", {10, 0, 11, 1}, {9, 0, 10, 1}, {10, 0, 11, 0.8}},
        {"ATTDEF", "TAG", {40, 0, 43, 1}, {37, 0, 40, 1}, {40, 0, 43, 0.8}},
        // A line 2 long from its insertion point, its attribute 0.5 high
        // one above.
        {"INSERT", "", {30, 0, 32, 1.5}, {28, 0, 30, 1.5}, {30, 0, 32, 1.4}},
    };
    cad::Application app;
    cad::Document& doc = openOwnPlanes(app);
    cad::EntityGeometry geometry(doc.db(), doc.session().regions);
    for (const Case& c : cases)
        for (const Row& row : kRows) {
            Box want = row.y == 0 ? c.up : row.y == 10 ? c.below : c.tilted;
            want.minY += row.y;
            want.maxY += row.y;
            const std::string what = std::string(c.type) + " " + row.layer;
            const cad::Entity e = entityOf(doc, row, c.type, c.text);
            expectBox(e.GetBoundingBox(), want, what + ", the index's box");
            expectBox(cad::extentsOf(geometry.pieces(e.id())), want, what + ", its pieces");
            expectBox(geometry.boxes(std::vector<cad::RecId>{e.id()}).at(0), want,
                      what + ", read with others");
            // A window a hair round it selects it; one round where its own
            // coordinates would put it, or round its plain twin's text, not.
            const auto select = [&](double x0, double y0, double x1, double y1) {
                cad::SelectionSet set = doc.SelectionSets().Add("PLANE");
                set.SelectByPolygon(cad::kSelectWindowPolygon,
                                    {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0},
                                    {{8, row.layer}, {0, c.type}});
                const std::vector<cad::Entity> found = set.items();
                set.Delete();
                return std::find(found.begin(), found.end(), e) != found.end();
            };
            const double h = 0.05;
            EXPECT_TRUE(select(want.minX - h, want.minY - h, want.maxX + h, want.maxY + h)) << what;
            if (row.y == 10) {
                EXPECT_FALSE(
                    select(c.up.minX - h, c.up.minY + 10 - h, c.up.maxX + h, c.up.maxY + 10 + h))
                    << what << " read the plain way round";
                const double width = c.up.maxX - c.up.minX;
                EXPECT_FALSE(select(-c.up.minX - h, c.up.minY + 10 - h, -c.up.minX + width + h,
                                    c.up.maxY + 10 + h))
                    << what << " at its own coordinates";
            }
        }
}

// A point the program writes into a text in a plane of its own is written
// in that plane, so that the text stands there in plan, for the program and
// for an independent reader of the saved drawing; a move of a mirrored text
// or insert moves it in plan. One in a tilted plane is not moved (a move in
// plan would lift it off its plane).
TEST(OwnPlanePoints, aPointWrittenIntoATextOrAMoveStandsWhereThePlanShowsIt)
{
    cad::Application app;
    cad::Document& doc = openOwnPlanes(app);
    for (const Row& row : kRows) {
        cad::Entity middle = entityOf(doc, row, "TEXT", "M");
        middle.setTextAlignmentPoint({16, row.y + 2, 0});
        expectNear(middle.TextAlignmentPoint(), {16, row.y + 2, 0}, row.layer);
        expectNear(middle.InsertionPoint(), {12, row.y, 0}, row.layer);
    }
    const Row& up = kRows[0];
    const Row& below = kRows[1];
    const Row& tilted = kRows[2];
    cad::Entity text = entityOf(doc, below, "TEXT", "T");
    text.Move({1, 1, 0}, {6, 0, 0});
    expectNear(text.InsertionPoint(), {15, 9, 0}, "a mirrored text moved");
    cad::Entity insert = entityOf(doc, below, "INSERT");
    insert.Move({0, 0, 0}, {2, 3, 0});
    expectNear(insert.InsertionPoint(), {32, 13, 0}, "a mirrored insert moved");
    expectNear(insert.GetAttributes().at(0).InsertionPoint(), {32, 14, 0}, "with its attribute");
    cad::Entity plain = entityOf(doc, up, "TEXT", "T");
    plain.Move({1, 1, 0}, {6, 0, 0});
    EXPECT_EQ(plain.InsertionPoint(), (Point{15, -1, 0}));
    cad::Entity leaning = entityOf(doc, tilted, "TEXT", "T");
    EXPECT_EQ(testsupport::errorOf([&] {
                  leaning.Move({0, 0, 0}, {1, 0, 0});
              }),
              cad::kNotSupported);
    expectNear(leaning.InsertionPoint(), {10, 20, 0}, "a tilted text left as it stood");

    const auto path = testsupport::scratchDir() / "own_planes_written.dxf";
    doc.SaveAs(path);
    std::istringstream truth(
        testsupport::pythonScript("tests/platform/cad/plan_points.py", {path.string()}));
    std::vector<std::vector<double>> aligned;
    for (std::string line; std::getline(truth, line);) {
        std::istringstream in(line);
        std::string type;
        std::vector<double> v;
        in >> type;
        for (double d = 0; in >> d;)
            v.push_back(d);
        if (v.size() == 6)
            aligned.push_back({v[3], v[4], v[5]});
    }
    ASSERT_EQ(aligned.size(), 3U);
    for (std::size_t k = 0; k < 3; ++k)
        expectNear({aligned[k][0], aligned[k][1], aligned[k][2]}, {16, kRows[k].y + 2, 0},
                   std::string("saved, read by an independent reader: ") + kRows[k].layer);
    cad::Application other;
    cad::Document& again = other.Documents().Open(path);
    expectNear(entityOf(again, below, "TEXT", "T").InsertionPoint(), {15, 9, 0}, "reopened");
}

} // namespace
