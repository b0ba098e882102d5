/*
 * Checks design::depthband, which splits a line's length over eight depth bands: band 0 lies below
 * the base depth of the line's diameter row, bands 1 to 6 are one metre each after it, and band 7
 * lies beyond base + 6 m. Each case sets the end depths through the inverts on a fresh one-line
 * table, then compares every band and the shallow and deep depths.
 */
#include "design/depth_bands.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using designtest::Fixture;
using Bands = std::array<double, 8>;

struct BandCase {
    const char* what;
    float length;
    float depthUp; // below a ground level of 10 m
    float depthDown;
    Bands bands;
};

// Base depth 1 m: bands below 1, 1-2, 2-3, ... 6-7, beyond 7 m.
TEST(depthband, splitsTheLengthOverTheDepthBands)
{
    // The length is shared out in proportion to depth. For example, 0.5 to 3.5 m over 30 m gives
    // 10 m of length per metre of depth, hence 5, 10, 10, 5. In "remainder band" the two-decimal
    // values 3.08, 3.08 and 2.31 leave band 0 the rest of the 10 m, 1.53, not the exact 1.538.
    const BandCase cases[] = {
        {"0.5 to 3.5 m", 30, 0.5F, 3.5F, {5, 10, 10, 5, 0, 0, 0, 0}},
        {"3.5 to 0.5 m", 30, 3.5F, 0.5F, {5, 10, 10, 5, 0, 0, 0, 0}},
        {"wholly shallow", 30, 0.25F, 0.75F, {30, 0, 0, 0, 0, 0, 0, 0}},
        {"wholly deep", 30, 7.5F, 8, {0, 0, 0, 0, 0, 0, 0, 30}},
        {"constant B + 2.5", 30, 3.5F, 3.5F, {0, 0, 0, 30, 0, 0, 0, 0}},
        {"B to B + 0.5", 30, 1, 1.5F, {0, 30, 0, 0, 0, 0, 0, 0}},
        {"deeper end on a limit", 30, 2.5F, 3, {0, 0, 30, 0, 0, 0, 0, 0}},
        {"B - 0.5 to B", 30, 0.5F, 1, {30, 0, 0, 0, 0, 0, 0, 0}},
        {"remainder band", 10, 0.5F, 3.75F, {1.53, 3.08, 3.08, 2.31, 0, 0, 0, 0}},
        // both ends at the base depth: wholly in band 0 (all bands were 0)
        {"both ends at B", 30, 1, 1, {30, 0, 0, 0, 0, 0, 0, 0}},
        // no gradient on a line of length 0: 0 in every band
        {"length 0", 0, 0.5F, 3.5F, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.table({{300}});
        f.t.DiaTab[1].BaseDepth = 1;
        model::SewerLine& ln = f.line(1);
        ln.Dia = 300;
        ln.Length = c.length;
        ln.GrUp = 10;
        ln.GrDown = 10;
        // The ground is at 10 m at both ends, so the invert is 10 minus the depth.
        ln.InvUp = 10 - c.depthUp;
        ln.InvDown = 10 - c.depthDown;
        const design::DepthBands r = design::depthband(f.t, 1);
        for (std::size_t b = 0; b < 8; ++b)
            EXPECT_NEAR(r.band[b], c.bands[b], 1e-6) << c.what << " band " << b;
        // shallow and deep are the smaller and larger end depths, whichever end is upstream.
        EXPECT_NEAR(r.shallow, std::min(c.depthUp, c.depthDown), 1e-6) << c.what;
        EXPECT_NEAR(r.deep, std::max(c.depthUp, c.depthDown), 1e-6) << c.what;
    }
}

TEST(depthband, takesTheBaseDepthOfTheSentinelRowAboveTheTable)
{
    Fixture f;
    f.table({{300}});
    f.t.DiaTab[1].BaseDepth = 1;
    f.t.DiaTab[0].BaseDepth = 3;
    f.line(1).Dia = 400;
    f.line(1).Length = 20;
    f.line(1).GrUp = 10;
    f.line(1).GrDown = 10;
    f.line(1).InvUp = 8;
    f.line(1).InvDown = 8;
    EXPECT_DOUBLE_EQ(design::depthband(f.t, 1).band[0], 20);
}

} // namespace
