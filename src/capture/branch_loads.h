// The load of the branches that the reduced network of the main lines no
// longer holds, folded into a main line's own areas and populations ("SEWER"
// items 4 to 7 of its copy on "SEWER-Main"): the accumulated totals of the
// non-main lines entering its upstream node. Densities are weighed with the
// line's own areas as read, before the areas grow. Pure: the caller finds
// the branches and writes the values.
#pragma once

#include <cstdint>
#include <vector>

namespace capture {

// "SEWER" items 4 to 7: own areas (ha) and population or density by group.
struct LineLoads {
    double area1 = 0;
    double area2 = 0;
    double pop1 = 0;
    double pop2 = 0;
};

// The accumulated totals (Calc) of a branch; `mainUpstream` for the line's
// main upstream line, whose density 1 is folded in only when the own area 1
// is above 0.
struct Branch {
    double area1Tot = 0;
    double area2Tot = 0;
    double pop1Tot = 0;
    double pop2Tot = 0;
    bool mainUpstream = false;
};

struct FoldedLoads {
    LineLoads loads;
    // Density folds left out because own area plus branch area is 0 or less.
    int skipped1 = 0;
    int skipped2 = 0;
};

// In this order, each over the branches in turn: density 1 (pop1Option 1:
// pop1 = (pop1 x area1 + Pop1Tot) / (area1 + Area1Tot) for a branch with
// Pop1Tot above 0), density 2 (pop2Option 1, alike), population 1
// (pop1Option 2: pop1 + Pop1Tot), population 2 (pop2Option 2), then the
// areas (area1 + Area1Tot, area2 + Area2Tot). Other options fold in no
// population.
[[nodiscard]] FoldedLoads foldBranches(LineLoads own, const std::vector<Branch>& branches,
                                       std::int32_t pop1Option, std::int32_t pop2Option);

} // namespace capture
