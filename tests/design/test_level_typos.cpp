// The levels the drawing itself shows mistyped, on a collector of four lines
// of 60 m and a branch of one line into its second manhole: a level 100 m or
// 10 m too high or low at a middle manhole or a junction, one at a head, one
// that stands out by no whole number of tens, against the ground a town may
// have: a ridge climbed over two lines, a head pipe down a hill, a valley the
// collector climbs out of, the last pipe under a bank.
#include "design/level_typos.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using design::TypoSign;

// Manholes M1..M5 at x = 0, 60, ... 240 on ground falling 0.01 per m from
// 100, lines 1..4 from Mk to Mk+1, and line 5 from B1 (60 m north of M2,
// 0.6 m higher) into M2.
struct Collector : designtest::Fixture {
    std::vector<double> level{100.0, 99.4, 98.8, 98.2, 97.6, 100.0}; // M1..M5, B1

    Collector() : Fixture(5) {}

    // Manhole k (1..5 the collector, 6 the branch head) `m` metres up.
    void raise(std::size_t k, double m) { level[k - 1] += m; }

    std::vector<design::LevelTypo> typos()
    {
        for (std::int32_t i = 1; i <= 4; ++i) {
            line(i).GrUp = static_cast<float>(level[static_cast<std::size_t>(i) - 1]);
            line(i).GrDown = static_cast<float>(level[static_cast<std::size_t>(i)]);
            line(i).Length = 60;
            link(i).Down = i < 4 ? i + 1 : 0;
        }
        line(5).GrUp = static_cast<float>(level[5]);
        line(5).GrDown = static_cast<float>(level[1]);
        line(5).Length = 60;
        link(5).Down = 2;
        return design::levelTypos(t, 5);
    }
};

// line, sign, upstream, how far it stands out at the least, the tens that
// would put it among the manholes beside it
using Found = std::tuple<std::int32_t, TypoSign, bool, double, double>;

TEST(levelTypos, namesTheLevelsTheDrawingShowsMistypedAndTakesSteepGroundAsDrawn)
{
    struct Case {
        const char* what;
        std::function<void(Collector&)> change;
        std::vector<Found> found;
    };
    const Case cases[] = {
        {"the ground as drawn", [](Collector&) {}, {}},
        {"M3 written 198.80: its two lines, 100 m off",
         [](Collector& c) { c.raise(3, 100); },
         {{2, TypoSign::OffByTens, false, 99.4, 100}, {3, TypoSign::OffByTens, true, 99.4, 100}}},
        {"M3 written 88.80",
         [](Collector& c) { c.raise(3, -10); },
         {{2, TypoSign::OffByTens, false, -9.4, -10}, {3, TypoSign::OffByTens, true, -9.4, -10}}},
        {"M2, where the branch joins, written 109.40: its three lines",
         [](Collector& c) { c.raise(2, 10); },
         {{1, TypoSign::OffByTens, false, 9.4, 10},
          {2, TypoSign::OffByTens, true, 9.4, 10},
          {5, TypoSign::OffByTens, false, 9.4, 10}}},
        {"M3 35 m too high: no whole number of tens puts it right, each line there steeper "
         "than 0.4",
         [](Collector& c) { c.raise(3, 35); },
         {{2, TypoSign::StandsOut, false, 34.4, 0}, {3, TypoSign::StandsOut, true, 34.4, 0}}},
        {"M1, a head, written 200.00: a slope no street has",
         [](Collector& c) { c.raise(1, 100); },
         {{1, TypoSign::NoStreet, false, 0, 0}}},
        {"M1 a head down a hill, its line falling 0.41",
         [](Collector& c) { c.raise(1, 0.41 * 60 - 0.6); },
         {}},
        {"a ridge: M3 and M4 7.5 m a line higher, M5 falling 0.1 from M4",
         [](Collector& c) {
             c.raise(3, 8.1);
             c.raise(4, 16.2);
             c.raise(5, 16.2 - 6 + 0.6);
         },
         {}},
        {"a valley the collector climbs out of at 0.15 from M3",
         [](Collector& c) {
             c.raise(4, 9.6);
             c.raise(5, 9.6);
         },
         {}},
        {"the last pipe under a bank: M5 2.5 m above M4",
         [](Collector& c) { c.raise(5, 3.1); },
         {}},
        {"M3 a peak whose two lines fall 0.4004, read 0.400 by the design: no typo",
         [](Collector& c) {
             c.raise(3, 24.624);
             c.raise(4, 1.2);
         },
         {}},
        {"M3 without a level: a missing level, no typo", [](Collector& c) { c.level[2] = 0; }, {}},
    };
    for (const Case& c : cases) {
        Collector f;
        c.change(f);
        std::vector<Found> found;
        for (const design::LevelTypo& x : f.typos()) {
            const double offset = std::round(x.offset * 10) / 10;
            found.emplace_back(x.line, x.sign, x.upstream, offset, x.tens);
        }
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST(levelTypos, namesTheSlopeAndTheLevelOfTheManhole)
{
    Collector f;
    f.raise(3, 100);
    const std::vector<design::LevelTypo> typos = f.typos();
    ASSERT_EQ(typos.size(), 2U);
    EXPECT_DOUBLE_EQ(typos[0].slope, -1.657) << "(99.4 - 198.8) / 60 to three decimals";
    EXPECT_NEAR(typos[0].level, 198.8, 1e-4);
    EXPECT_NEAR(typos[1].level, 198.8, 1e-4);
}

} // namespace
