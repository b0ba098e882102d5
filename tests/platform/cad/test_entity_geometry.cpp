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

} // namespace
