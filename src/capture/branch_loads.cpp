/*
 * Folds branch totals into a main line's loads: densities are averaged by area, populations are
 * added, and areas are added last, so every density fold weighs with the line's own areas.
 */
#include "capture/branch_loads.h"

namespace capture {

namespace {

constexpr std::int32_t kDensityInput = 1;
constexpr std::int32_t kPopulationInput = 2;

// Folds a branch's population into a density weighed by area; false when the
// divisor is 0 or less (the density stays).
bool foldDensity(double& density, double area, double branchPop, double branchArea)
{
    const double divisor = area + branchArea;
    if (divisor <= 0)
        return false;
    // E.g. density 10 over 2 ha with a branch of 30 people on 1 ha: (10 x 2 + 30) / 3 = 16.67.
    density = (density * area + branchPop) / divisor;
    return true;
}

} // namespace

FoldedLoads foldBranches(LineLoads own, const std::vector<Branch>& branches,
                         std::int32_t pop1Option, std::int32_t pop2Option)
{
    FoldedLoads f{own};
    LineLoads& v = f.loads;
    if (pop1Option == kDensityInput)
        for (const Branch& b : branches)
            if (b.pop1Tot > 0 && (!b.mainUpstream || own.area1 > 0)
                && !foldDensity(v.pop1, own.area1, b.pop1Tot, b.area1Tot))
                ++f.skipped1;
    if (pop2Option == kDensityInput)
        for (const Branch& b : branches)
            if (b.pop2Tot > 0 && !foldDensity(v.pop2, own.area2, b.pop2Tot, b.area2Tot))
                ++f.skipped2;
    if (pop1Option == kPopulationInput)
        for (const Branch& b : branches)
            v.pop1 += b.pop1Tot;
    if (pop2Option == kPopulationInput)
        for (const Branch& b : branches)
            v.pop2 += b.pop2Tot;
    for (const Branch& b : branches) {
        v.area1 += b.area1Tot;
        v.area2 += b.area2Tot;
    }
    return f;
}

} // namespace capture
