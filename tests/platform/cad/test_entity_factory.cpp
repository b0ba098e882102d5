// New entity records made at once: a line made on its layer in its colour in
// one step is the line AddLine, setLayer and setColor leave, tag for tag; a
// text made in its colour and turned is the text AddText, setColor and
// setRotation leave; a polyline made with its width is the polyline
// AddPolyline and setConstantWidth leave.
#include "cad_test_util.h"

#include "platform/cad/entity_factory.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/session.h"
#include "platform/cad/errors.h"
#include "support/cad_error.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using cad::Point;

// A line as a caller asks for it.
struct LineAsked {
    Point s;
    Point e;
    const char* layer;
    std::int32_t color;
};

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A new drawing, an old one without handles or subclass markers and a
// drawing read from a file.
std::vector<std::filesystem::path> drawings()
{
    return {{}, testsupport::fixture("dxf/r12_no_handles.dxf"),
            testsupport::fixture("edit_raw.dxf")};
}

// Opens `drawing` (a new one when empty) once for each way, has `draw` draw
// into it the first way (0) and the other (1), saves each and expects the
// second file sound and the same as the first to ezdxf and, when
// `sameBytes`, byte for byte.
void expectBothWaysSavedAlike(const std::filesystem::path& drawing, const std::string& name,
                              bool sameBytes,
                              const std::function<void(cad::Document&, int way)>& draw)
{
    const auto scratch = testsupport::scratchDir();
    std::filesystem::path saved[2];
    for (int way = 0; way < 2; ++way) {
        cad::Application app;
        cad::Document& doc =
            drawing.empty() ? app.Documents().Add() : app.Documents().Open(drawing);
        draw(doc, way);
        saved[way] = scratch / (name + std::to_string(way) + ".dxf");
        doc.SaveAs(saved[way]);
    }
    EXPECT_EQ(testsupport::ezdxf("audit", saved[1]), "errors 0\n") << name;
    EXPECT_EQ(testsupport::ezdxf("compare", saved[0], saved[1]), "same\n") << name;
    if (sameBytes) {
        EXPECT_EQ(bytesOf(saved[1]), bytesOf(saved[0])) << name;
    }
}

TEST(AddLineOnLayer, isTheLineAddedThenGivenItsLayerAndColourTagForTag)
{
    // "SEWER" is known to the drawing read from a file only. Where the
    // layers are known already the saved files are the same bytes; where one
    // is new, it takes its handle before the line instead of after it.
    const LineAsked lines[] = {
        {{0, 0, 0}, {10, 5, 0}, "ERROR", 3},
        {{0, 0, 0}, {-4, 2.5, 1.25}, "ERROR", 40},
        {{1, 1, 0}, {2, 2, 0}, "SEWER", cad::kColorByLayer},
        {{1, 1, 0}, {3, 2, 0}, "Markers \u00e4", 0},
    };
    int k = 0;
    for (const auto& drawing : drawings())
        for (const bool layersKnown : {true, false})
            expectBothWaysSavedAlike(
                drawing, "lines" + std::to_string(++k), layersKnown,
                [&](cad::Document& doc, int way) {
                    if (layersKnown)
                        for (const LineAsked& l : lines)
                            doc.Layers().Add(l.layer);
                    for (const LineAsked& l : lines) {
                        if (way == 0) {
                            cad::Entity e = doc.ModelSpace().AddLine(l.s, l.e);
                            e.setLayer(l.layer);
                            e.setColor(l.color);
                        } else {
                            const cad::Entity e =
                                cad::addLine(doc.ModelSpace(), l.s, l.e, l.layer, l.color);
                            EXPECT_EQ(e.Layer(), l.layer);
                            EXPECT_EQ(e.Color(), l.color);
                        }
                    }
                });
}

TEST(AddLineOnLayer, refusesWhatSetLayerSetColorAndAddLineRefuse)
{
    cadtest::Host host;
    const cad::Block ms = host.doc.ModelSpace();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const LineAsked cases[] = {
        {{nan, 0, 0}, {1, 1, 0}, "ERROR", 3},
        {{0, 0, 0}, {1, std::numeric_limits<double>::infinity(), 0}, "ERROR", 3},
        {{0, 0, 0}, {1, 1, 0}, "", 3},
        {{0, 0, 0}, {1, 1, 0}, "a<b", 3},
        {{0, 0, 0}, {1, 1, 0}, "ERROR", -1},
        {{0, 0, 0}, {1, 1, 0}, "ERROR", 257},
    };
    for (const LineAsked& c : cases)
        EXPECT_EQ(testsupport::errorOf([&] { cad::addLine(ms, c.s, c.e, c.layer, c.color); }),
                  cad::kInvalidArgument)
            << c.layer << " " << c.color;
    EXPECT_EQ(ms.Count(), 0) << "nothing is left of a refused line";
    EXPECT_FALSE(host.doc.Layers().exists("ERROR"));
}

// A text as a caller asks for it.
struct TextAsked {
    const char* text;
    Point at;
    double height;
    std::int32_t color;
    double rotation;
};

TEST(AddTextInColourTurned, isTheTextAddedThenGivenItsColourAndRotationTagForTag)
{
    // Each drawing on a layer of its own: the saved files are the same bytes.
    const TextAsked texts[] = {
        {"h=1.25", {1, 2, 0}, 1.05, 6, 0},
        {"S=3.5", {-4, 2.5, 1.25}, 1.02, cad::kColorByLayer, 0.7853981633974483},
        {"%%C200", {10, 5, 0}, 1.1, 0, -2.5},
        {"L=12.34 \u00e4", {3, 3, 0}, 1.5, cad::kColorByLayer, 0},
        {"X=100.00", {7, 8, 0}, 1.5, 256, 3.14},
    };
    int k = 0;
    for (const auto& drawing : drawings())
        expectBothWaysSavedAlike(
            drawing, "texts" + std::to_string(++k), true, [&](cad::Document& doc, int way) {
                doc.setActiveLayer(doc.Layers().Add("OUT-TEXT"));
                for (const TextAsked& t : texts) {
                    if (way == 0) {
                        cad::Entity e = doc.ModelSpace().AddText(t.text, t.at, t.height);
                        e.setColor(t.color);
                        if (t.rotation != 0)
                            e.setRotation(t.rotation);
                    } else {
                        const cad::Entity e = cad::addText(doc.ModelSpace(), t.text, t.at,
                                                           t.height, t.color, t.rotation);
                        EXPECT_EQ(e.Layer(), "OUT-TEXT");
                        EXPECT_EQ(e.Color(), t.color);
                        EXPECT_NEAR(e.Rotation(), t.rotation, 1e-12);
                        EXPECT_EQ(e.TextString(), t.text);
                    }
                }
                // A number text as "Set Pipe No." writes it, on a layer of its own.
                if (way == 0) {
                    cad::Entity e = doc.ModelSpace().AddText("17", {2, 1, 0}, 0.01);
                    e.setLayer("SEWER");
                } else {
                    const cad::Entity e = cad::addText(doc.ModelSpace(), "17", {2, 1, 0}, 0.01,
                                                       cad::kColorByLayer, 0, "SEWER");
                    EXPECT_EQ(e.Layer(), "SEWER");
                }
            });
}

TEST(AddTextInColourTurned, refusesWhatAddTextAndSetColorRefuse)
{
    cadtest::Host host;
    const cad::Block ms = host.doc.ModelSpace();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TextAsked cases[] = {
        {"a", {nan, 0, 0}, 1, 3, 0},
        {"a", {0, std::numeric_limits<double>::infinity(), 0}, 1, 3, 0},
        {"a", {0, 0, 0}, 0, 3, 0},
        {"a", {0, 0, 0}, 1, -1, 0},
        {"a", {0, 0, 0}, 1, 257, 0.5},
    };
    for (const TextAsked& c : cases)
        EXPECT_EQ(testsupport::errorOf([&] {
                      cad::addText(ms, c.text, c.at, c.height, c.color, c.rotation);
                  }),
                  cad::kInvalidArgument)
            << c.height << " " << c.color;
    EXPECT_EQ(testsupport::errorOf([&] {
                  cad::addText(ms, "a", {0, 0, 0}, 1, cad::kColorByLayer, 0, "A|B");
              }),
              cad::kInvalidArgument);
    EXPECT_EQ(ms.Count(), 0) << "nothing is left of a refused text";
}

TEST(AddPolylineOfWidth, isThePolylineAddedThenGivenItsConstantWidthTagForTag)
{
    // An outline of a zone as "Region" draws it (width 1.2 or 0.3, on its
    // layer), a polyline of width 0, one without a width and one whose
    // vertices lie at another height.
    const std::vector<double> ring{0, 0, 0, 10, 0, 0, 10, 5, 0, 0, 5, 0, 0, 0, 0};
    const std::vector<double> high{1, 1, 2.5, 4, 3, 2.5, 7, 1, 2.5};
    struct Asked {
        const std::vector<double>* xyz;
        std::optional<double> width;
        std::string layer;
    };
    const Asked polylines[] = {{&ring, 1.2, "DEN-Pline"},
                               {&ring, 0.3, "AREA-Pline"},
                               {&ring, 0.3, ""},
                               {&high, 0.0, ""},
                               {&high, std::nullopt, ""}};
    int k = 0;
    for (const auto& drawing : drawings())
        expectBothWaysSavedAlike(
            drawing, "polylines" + std::to_string(++k), true, [&](cad::Document& doc, int way) {
                for (const auto& [xyz, width, layer] : polylines) {
                    if (way == 0) {
                        cad::Entity e = doc.ModelSpace().AddPolyline(*xyz);
                        if (width)
                            e.setConstantWidth(*width);
                        if (!layer.empty())
                            e.setLayer(layer);
                    } else {
                        const cad::Entity e =
                            cad::addPolyline(doc.ModelSpace(), *xyz, width, layer);
                        double start = -1;
                        double end = -1;
                        e.GetWidth(0, start, end);
                        EXPECT_EQ(start, width.value_or(0.0));
                        EXPECT_EQ(end, width.value_or(0.0));
                    }
                }
            });
}

// The index takes an outline's box from its maker, not from its vertices
// read back: it must be the box its pieces give, bit for bit, whether the
// index was made before the outline or after; and after a change of the
// outline, the box it has then.
TEST(AddPolylineOfWidth, isPlacedInTheIndexWhereItsPiecesLie)
{
    const auto expectPlacedAsRead = [](cad::Document& doc, const cad::Entity& e,
                                       const std::string& what) {
        const cad::geom::Box placed = doc.session().index.bounds(doc.ModelSpace().index());
        cad::EntityGeometry geometry(doc.db(), doc.session().regions);
        const cad::geom::Box truth = cad::extentsOf(geometry.pieces(e.id()));
        EXPECT_EQ(placed.minX, truth.minX) << what;
        EXPECT_EQ(placed.minY, truth.minY) << what;
        EXPECT_EQ(placed.maxX, truth.maxX) << what;
        EXPECT_EQ(placed.maxY, truth.maxY) << what;
    };
    const std::vector<double> ring{0.1, 0.2, 0, 10.3, 0, 0, 10.7, 5.1, 0, 0, 5.9, 0, 0.1, 0.2, 0};
    const std::vector<double> far{512345.678901, 7123456.2, 12.5, 512399.1, 7123501.77, 12.5,
                                  512301.3,      7123470.05, 12.5};
    const std::pair<const std::vector<double>*, std::optional<double>> polylines[] = {
        {&ring, 1.2}, {&ring, 0.3}, {&far, 0.0}, {&far, std::nullopt}, {&far, 2.75}};
    for (const bool indexFirst : {true, false})
        for (const auto& [xyz, width] : polylines) {
            cadtest::Host host;
            if (indexFirst)
                (void)host.doc.session().index.bounds(host.doc.ModelSpace().index());
            const cad::Entity e = cad::addPolyline(host.doc.ModelSpace(), *xyz, width);
            expectPlacedAsRead(host.doc, e,
                               std::to_string(xyz->size()) + " " + std::to_string(width.value_or(-1))
                                   + (indexFirst ? ", index first" : ", outline first"));
        }

    cadtest::Host host;
    (void)host.doc.session().index.bounds(host.doc.ModelSpace().index());
    cad::Entity e = cad::addPolyline(host.doc.ModelSpace(), ring, 1.2);
    e.setConstantWidth(4.0);
    expectPlacedAsRead(host.doc, e, "widened after it was made");
}

TEST(AddPolylineOfWidth, refusesWhatAddPolylineAndSetConstantWidthRefuse)
{
    cadtest::Host host;
    const cad::Block ms = host.doc.ModelSpace();
    const std::pair<std::vector<double>, std::optional<double>> cases[] = {
        {{0, 0, 0}, 1.0}, {{0, 0, 0, 1, 1}, 1.0}, {{0, 0, 0, 1, 1, 0}, -0.5}};
    for (const auto& [xyz, width] : cases)
        EXPECT_EQ(testsupport::errorOf([&] { cad::addPolyline(ms, xyz, width); }),
                  cad::kInvalidArgument)
            << xyz.size() << " " << width.value_or(0);
    EXPECT_EQ(testsupport::errorOf([&] { cad::addPolyline(ms, {0, 0, 0, 1, 1, 0}, 1.0, "A<B"); }),
              cad::kInvalidArgument);
    EXPECT_EQ(ms.Count(), 0) << "nothing is left of a refused polyline";
    EXPECT_FALSE(host.doc.Layers().exists("A<B"));
}

} // namespace
