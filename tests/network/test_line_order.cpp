// The place of a lateral-name text beside its line: 4.2 drawing units from
// the middle, turned to read from left to right.
#include "network/line_order.h"

#include <gtest/gtest.h>

namespace {

TEST(namePlace, liesBesideTheMiddleAndReadsFromLeftToRight)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double x, y;     // insertion point
        double rotation; // degrees
    };
    const std::vector<Case> cases{
        {"to the right: below the middle", 0, 0, 10, 0, 4.99331, -4.19999, 0},
        {"to the left: below the middle, not upside down", 10, 0, 0, 0, 4.99999, -4.2, 0},
        {"straight down: turned a quarter, to its right", 0, 10, 0, 0, 4.2, 5, 90},
        {"straight up: to its right", 0, 0, 0, 10, 4.2, 4.99331, 90},
        {"within 5 degrees of straight down to the right: turned a half more", 0, 10, 0.349208, 0,
         4.37205, 5.14658, -268.0007},
    };
    for (const Case& c : cases) {
        const network::NamePlace p = network::namePlace(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(p.at.x, c.x, 1e-4) << c.what;
        EXPECT_NEAR(p.at.y, c.y, 1e-4) << c.what;
        EXPECT_NEAR(p.rotation * 180 / 3.14159, c.rotation, 1e-3) << c.what;
    }
}

} // namespace
