#include "platform/cad/geometry/orientation.h"

#include <array>
#include <cmath>

namespace cad::geom::detail {

namespace {

// (3 + 16 u) u with u = 2^-53: the relative error bound of the determinant
// computed in doubles (Shewchuk, Adaptive Precision Floating-Point
// Arithmetic and Fast Robust Geometric Predicates, 1997).
constexpr double kUnit = 1.1102230246251565e-16;
constexpr double kFilter = (3.0 + 16.0 * kUnit) * kUnit;

struct Two {
    double hi;
    double lo;
};

Two twoDiff(double a, double b)
{
    const double s = a - b;
    const double bb = a - s;
    return {s, (a - (s + bb)) + (bb - b)};
}

Two twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Two twoProduct(double a, double b)
{
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

// The sign of the exact sum of the terms: they are grown into an expansion
// of non-overlapping components of increasing size, whose largest component
// carries the sign of the sum.
template <std::size_t N> int sumSign(const std::array<double, N>& terms)
{
    std::array<double, N + 1> e{};
    std::size_t size = 0;
    for (const double t : terms) {
        double q = t;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const Two s = twoSum(q, e[i]);
            if (s.lo != 0.0)
                e[kept++] = s.lo;
            q = s.hi;
        }
        e[kept++] = q;
        size = kept;
    }
    for (std::size_t i = size; i-- > 0;)
        if (e[i] != 0.0)
            return e[i] > 0.0 ? 1 : -1;
    return 0;
}

int exactOrientation(V2 a, V2 b, V2 c)
{
    const Two acx = twoDiff(a.x, c.x);
    const Two acy = twoDiff(a.y, c.y);
    const Two bcx = twoDiff(b.x, c.x);
    const Two bcy = twoDiff(b.y, c.y);
    std::array<double, 16> terms{};
    std::size_t k = 0;
    for (const double x : {acx.hi, acx.lo})
        for (const double y : {bcy.hi, bcy.lo}) {
            const Two p = twoProduct(x, y);
            terms[k++] = p.hi;
            terms[k++] = p.lo;
        }
    for (const double x : {acy.hi, acy.lo})
        for (const double y : {bcx.hi, bcx.lo}) {
            const Two p = twoProduct(x, y);
            terms[k++] = -p.hi;
            terms[k++] = -p.lo;
        }
    return sumSign(terms);
}

} // namespace

int orientation(V2 a, V2 b, V2 c)
{
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double det = left - right;
    const double bound = kFilter * (std::fabs(left) + std::fabs(right));
    if (det > bound)
        return 1;
    if (-det > bound)
        return -1;
    return exactOrientation(a, b, c);
}

int orientationNudged(V2 a, V2 b, V2 c)
{
    if (const int o = orientation(a, b, c); o != 0)
        return o;
    // The determinant grows by (a.y - b.y) per step of c right and by
    // (b.x - a.x) per step up.
    if (a.y != b.y)
        return a.y > b.y ? 1 : -1;
    return b.x > a.x ? 1 : -1;
}

} // namespace cad::geom::detail
