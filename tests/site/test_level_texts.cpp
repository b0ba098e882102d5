// The level texts of a layer indexed by place, against a plain search over
// every text, on random texts of many seeds: scattered, crowded, on grid
// lines (texts sharing a place), some aligned at a point of their own;
// round the origin and at national-grid coordinates.
#include "site/level_texts.h"

#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "support/random_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::PlaceCase;
using testsupport::RandomPlaces;

double off(const cad::Point& a, const cad::Point& b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Whether q lies in the closed square of half-size `half` round p, its
// sides where the drawing's numbers put them.
bool inSquare(const cad::Point& q, const cad::Point& p, double half)
{
    return q.x >= p.x - half && q.x <= p.x + half && q.y >= p.y - half && q.y <= p.y + half;
}

TEST(LevelTexts, findTheTextsAroundAPointAndTheNearestAsAPlainSearchDoes)
{
    for (const PlaceCase& c : testsupport::placeCases()) {
        const std::string name = testsupport::nameOf(c);
        RandomPlaces places(c, 0.5, 150);
        cad::Application host;
        cad::Document& doc = host.Documents().Add();
        for (int k = 0; k < 600; ++k) {
            const cad::Point at = places.next();
            cad::Entity t = doc.ModelSpace().AddText("10" + std::to_string(k % 10), at, 1);
            t.setLayer(k % 7 == 0 ? "OTHER" : site::kLevelLayer);
            if (k % 4 == 0) {
                t.setAlignment(1 + static_cast<std::int32_t>(places.pick(2)));
                t.setTextAlignmentPoint(places.beside(at, 2.0));
            }
        }
        const site::LevelTexts texts = site::LevelTexts::take(doc, site::kLevelLayer);
        // The texts as the layer holds them, in drawing order, with their
        // points read once.
        struct Drawn {
            std::string handle;
            cad::Point at;
            std::optional<cad::Point> aligned;
        };
        std::vector<Drawn> all;
        for (const cad::Entity& e : doc.ModelSpace().entities())
            if (e.Layer() == site::kLevelLayer)
                all.push_back(
                    {e.Handle(), e.InsertionPoint(),
                     e.Alignment() != 0 ? std::optional(e.TextAlignmentPoint()) : std::nullopt});
        ASSERT_EQ(texts.size(), all.size()) << name;
        std::size_t found = 0;
        for (int q = 0; q < 300; ++q) {
            const cad::Point p =
                q % 2 == 0 ? places.beside(all[places.pick(all.size())].at, 1.0) : places.next();
            const double half = q % 3 == 0 ? 0.5 : places.uniform(0, 3);
            std::vector<std::string> expected;
            for (const Drawn& t : all)
                if (inSquare(t.at, p, half))
                    expected.push_back(t.handle);
            std::vector<std::string> around;
            for (const site::LevelText* t : texts.around(p, half))
                around.push_back(t->text.Handle());
            ASSERT_EQ(around, expected) << name << ", query " << q;
            found += expected.size();

            // The nearest by its insertion point, then by the point it is
            // aligned at; of two as near, the one the drawing has first.
            const Drawn* nearest = nullptr;
            bool byAlignment = false;
            double least = 0;
            for (const bool aligned : {false, true})
                for (const Drawn& t : all) {
                    if (aligned && !t.aligned)
                        continue;
                    const cad::Point place = aligned ? *t.aligned : t.at;
                    const double d = off(place, p);
                    if (inSquare(place, p, half) && (nearest == nullptr || d < least)) {
                        nearest = &t;
                        byAlignment = aligned;
                        least = d;
                    }
                }
            const site::LevelTexts::Near near = texts.nearest(p, half);
            ASSERT_EQ(near.text == nullptr, nearest == nullptr) << name << ", query " << q;
            if (nearest != nullptr) {
                ASSERT_EQ(near.text->text.Handle(), nearest->handle) << name << ", query " << q;
                ASSERT_EQ(near.byAlignment, byAlignment) << name << ", query " << q;
                ASSERT_EQ(near.off, least) << name << ", query " << q;
            }
        }
        EXPECT_GT(found, 50U) << name;
    }
}

} // namespace
