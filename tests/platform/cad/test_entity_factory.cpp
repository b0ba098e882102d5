// New entity records made at once: a line made on its layer in its colour in
// one step is the line AddLine, setLayer and setColor leave, tag for tag.
#include "cad_test_util.h"

#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"
#include "support/cad_error.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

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

TEST(AddLineOnLayer, isTheLineAddedThenGivenItsLayerAndColourTagForTag)
{
    // A new drawing, an old one without handles and a drawing read from a
    // file, "SEWER" known to the last only. Where the layers are known
    // already the saved files are the same bytes; where one is new, it takes
    // its handle before the line instead of after it.
    const std::filesystem::path drawings[] = {
        {},
        testsupport::fixture("dxf/r12_no_handles.dxf"),
        testsupport::fixture("edit_raw.dxf"),
    };
    const LineAsked lines[] = {
        {{0, 0, 0}, {10, 5, 0}, "ERROR", 3},
        {{0, 0, 0}, {-4, 2.5, 1.25}, "ERROR", 40},
        {{1, 1, 0}, {2, 2, 0}, "SEWER", cad::kColorByLayer},
        {{1, 1, 0}, {3, 2, 0}, "Markers \u00e4", 0},
    };
    const auto scratch = testsupport::scratchDir();
    int k = 0;
    for (const auto& drawing : drawings)
        for (const bool layersKnown : {true, false}) {
            ++k;
            std::filesystem::path saved[2];
            for (int way = 0; way < 2; ++way) {
                cad::Application app;
                cad::Document& doc =
                    drawing.empty() ? app.Documents().Add() : app.Documents().Open(drawing);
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
                saved[way] = scratch / ("lines" + std::to_string(k) + std::to_string(way) + ".dxf");
                doc.SaveAs(saved[way]);
            }
            EXPECT_EQ(testsupport::ezdxf("audit", saved[1]), "errors 0\n") << k;
            EXPECT_EQ(testsupport::ezdxf("compare", saved[0], saved[1]), "same\n") << k;
            if (layersKnown) {
                EXPECT_EQ(bytesOf(saved[1]), bytesOf(saved[0])) << "drawing " << k;
            }
        }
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

} // namespace
