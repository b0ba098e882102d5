// Random places for the tests of the indexes written by hand (hash tables,
// grids, trees) against a plain search over every element: scattered over a
// wide extent, so that the tables grow several times; crowded into a few
// squares of the index's grid; on the lines of that grid and a hair beside
// them; round the origin (where the grid's numbers turn negative), at
// national-grid coordinates and at their negatives. One case is a seed with
// a spread and an origin; placeCases() is the table of them.
#pragma once

#include "platform/cad/point.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

enum class Spread { Scattered, Clustered, OnGridLines };

struct PlaceCase {
    std::uint32_t seed = 0;
    Spread spread = Spread::Scattered;
    cad::Point origin;
};

inline std::string nameOf(const PlaceCase& c)
{
    const char* spread = c.spread == Spread::Scattered   ? "scattered"
                         : c.spread == Spread::Clustered ? "clustered"
                                                         : "on grid lines";
    return std::string(spread) + " round " + std::to_string(c.origin.x) + ","
           + std::to_string(c.origin.y) + ", seed " + std::to_string(c.seed);
}

// Every spread round each origin, each with several seeds.
inline std::vector<PlaceCase> placeCases()
{
    const cad::Point origins[] = {{0, 0, 0}, {2500000, 6700000, 0}, {-2500000, -6700000, 0}};
    const Spread spreads[] = {Spread::Scattered, Spread::Clustered, Spread::OnGridLines};
    std::vector<PlaceCase> out;
    std::uint32_t seed = 1;
    for (const cad::Point& origin : origins)
        for (const Spread spread : spreads)
            for (int k = 0; k < 4; ++k)
                out.push_back({seed++ * 7919, spread, origin});
    return out;
}

// Places of one case: within `extent` of its origin in x and in y; crowded
// ones within a few lines of a grid of spacing `line` round five centres;
// those on the grid's lines (multiples of `line` in the drawing's own
// coordinates, as the indexes divide them) on one, the other or both, or
// the next number beside.
class RandomPlaces {
public:
    RandomPlaces(const PlaceCase& c, double line, double extent)
        : m_case(c), m_line(line), m_extent(extent), m_random(c.seed)
    {
        for (int k = 0; k < 5; ++k)
            m_centres.push_back(scattered());
    }

    cad::Point next()
    {
        switch (m_case.spread) {
        case Spread::Scattered: return scattered();
        case Spread::Clustered: {
            const cad::Point& c = m_centres[m_random() % m_centres.size()];
            return {c.x + uniform(-3, 3) * m_line, c.y + uniform(-3, 3) * m_line, 0};
        }
        case Spread::OnGridLines: break;
        }
        cad::Point p = m_random() % 2 == 0 ? scattered() : next(Spread::Clustered);
        const auto onLine = [&](double v) {
            const double on = std::round(v / m_line) * m_line;
            switch (m_random() % 3) {
            case 0: return on;
            case 1: return std::nextafter(on, -1e300);
            default: return std::nextafter(on, 1e300);
            }
        };
        const unsigned which = m_random() % 3;
        if (which != 1)
            p.x = onLine(p.x);
        if (which != 0)
            p.y = onLine(p.y);
        return p;
    }

    // A place `within` of p in x and in y; with `within` a whole number of
    // lines, on the lines as p is.
    cad::Point beside(const cad::Point& p, double within)
    {
        if (m_case.spread == Spread::OnGridLines) {
            const auto steps = static_cast<int>(within / m_line);
            const auto step = [&] {
                return static_cast<double>(static_cast<int>(m_random() % (2 * steps + 1)) - steps)
                       * m_line;
            };
            return {p.x + step(), p.y + step(), 0};
        }
        return {p.x + uniform(-within, within), p.y + uniform(-within, within), 0};
    }

    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    // A whole number from 0 to n - 1.
    std::size_t pick(std::size_t n) { return m_random() % n; }

private:
    cad::Point next(Spread spread)
    {
        const Spread own = m_case.spread;
        m_case.spread = spread;
        const cad::Point p = next();
        m_case.spread = own;
        return p;
    }
    cad::Point scattered()
    {
        return {m_case.origin.x + uniform(-m_extent, m_extent),
                m_case.origin.y + uniform(-m_extent, m_extent), 0};
    }

    PlaceCase m_case;
    double m_line;
    double m_extent;
    std::mt19937 m_random;
    std::vector<cad::Point> m_centres;
};

} // namespace testsupport
