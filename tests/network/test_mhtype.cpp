#include "network/mhtype.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using networktest::Net;

// Line 1 under test; line 2 its main upstream line, line 3 a second line
// entering the same manhole.
struct Case {
    float dia;
    float depth;
    int inflows; // 0 head line, 1, 2
    float drop;  // of line 2
    float dMax;  // diameter of line 2
    const char* code;
};

TEST(mhtype, givesTheTypeOfTheLastMatchingRule)
{
    // An empty code expects MhType to stay blank. Cases such as 200 mm at 3.6 and at 3.65 m differ
    // only in depth and give T2 and T3.
    const std::vector<Case> cases{
        {250, 5, 0, 0, 0, "T3"},       {250, 5, 2, 0.3F, 250, "T4"},
        {250, 5, 1, 0.3F, 250, "T3"},  {200, 3.6F, 1, 0, 200, "T2"},
        {200, 3.65F, 1, 0, 200, "T3"}, {200, 6.1F, 2, 0, 200, "T3"},
        {200, 6.15F, 2, 0, 200, ""},   {350, 3.7F, 1, 0, 300, "T2"},
        {350, 3.75F, 1, 0, 300, ""},   {400, 6.35F, 2, 0, 400, ""},
        {400, 3.85F, 1, 0, 400, "T3"}, {400, 3.85F, 2, 0, 400, "T4"},
        {400, 7, 2, 0, 400, "T9"},     {450, 2, 1, 0, 400, ""},
        {900, 2, 1, 0, 600, "T13"},    {900, 2, 1, 1.0F, 900, "T10"},
        {800, 1, 1, 0, 800, "T2"},     {400, 2, 1, 1.2F, 400, "T6"},
        {400, 2, 1, 0.6F, 400, "T2"},  {550, 2, 1, 1.5F, 400, "T6"},
        {500, 7, 2, 1.5F, 400, "T9"},  {300, 2, 1, 0.7F, 600, "T7"},
        {300, 2, 1, 0.9F, 300, "T5"},  {1000, 2, 1, 3.0F, 1000, "T13"},
        {300, 2, 1, -0.5F, 300, "T2"},
    };
    for (const Case& c : cases) {
        Net n;
        for (int k = 0; k < 3; ++k)
            n.add(0, 0, 10, 0, "A", "B");
        n.line(1).Dia = c.dia;
        n.line(1).InvUp = 0;
        n.line(1).GrUp = c.depth;
        if (c.inflows > 0) {
            n.link(1).Up = 2;
            n.line(2).InvDown = c.drop;
            n.line(2).Dia = c.dMax;
        }
        if (c.inflows > 1) {
            n.link(2).Join2 = 3;
            n.line(3).InvDown = c.drop - 1;
            n.line(3).Dia = 1000;
        }
        network::mhtype(n.t);
        std::string want = c.code;
        // MhType.str() is compared at its full width of ten characters, so the expected code is
        // padded with blanks.
        want.resize(10, ' ');
        EXPECT_EQ(n.line(1).MhType.str(), want)
            << c.dia << " mm, " << c.depth << " m, " << c.inflows << " in, drop " << c.drop;
        EXPECT_EQ(n.link(1).Mark, c.inflows > 0 ? c.drop : 0) << c.dia << " " << c.depth;
    }
}

TEST(mhtype, takesTheLargestDropAndOnEqualDropsTheMainUpstreamDiameter)
{
    struct Drops {
        float up;
        float join2;
        float join3;
        float mark;
        const char* code; // 300 mm, 2 m deep: "T7" only with a diameter above 500
    };
    // With equal drops the 400 mm main upstream line decides, giving T5. When Join2 drops 0.8,
    // that line's 700 mm decides, giving T7. With all drops negative, the largest is still taken:
    // -0.2.
    const std::vector<Drops> cases{
        {0.7F, 0.7F, 0.7F, 0.7F, "T5"},
        {0.7F, 0.8F, 0.7F, 0.8F, "T7"},
        {-0.5F, -0.2F, -0.3F, -0.2F, "T2"},
    };
    for (const Drops& c : cases) {
        Net n;
        for (int k = 0; k < 4; ++k)
            n.add(0, 0, 10, 0, "A", "B");
        n.line(1).Dia = 300;
        n.line(1).GrUp = 2;
        n.link(1).Up = 2;
        n.link(2).Join2 = 3;
        n.link(2).Join3 = 4;
        n.line(2).InvDown = c.up;
        n.line(2).Dia = 400;
        n.line(3).InvDown = c.join2;
        n.line(3).Dia = 700;
        n.line(4).InvDown = c.join3;
        n.line(4).Dia = 700;
        network::mhtype(n.t);
        EXPECT_EQ(n.link(1).Mark, c.mark) << c.up << " " << c.join2;
        EXPECT_EQ(n.line(1).MhType.trimmed(), c.code) << c.up << " " << c.join2;
    }
}

} // namespace
