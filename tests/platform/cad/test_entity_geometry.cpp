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

#include <gtest/gtest.h>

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
