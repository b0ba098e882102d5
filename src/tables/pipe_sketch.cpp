/*
 * Draws a side view of one pipe from a grid row onto the preview's screen list. pipeSketch reads
 * six numeric cells and turns the levels into sketch y around the upstream invert's whole metre.
 * It then draws the level lines, the manholes, the invert, ground and crown lines and their texts.
 * Each line and text goes through Sketch, which calls LINEplot and txtplot with the screen target.
 */
#include "tables/pipe_sketch.h"

#include "model/numtext.h"

#include <array>
#include <cmath>
#include <string>

namespace tables {

namespace {

constexpr double kBaseY = 500;    // sketch y of the level base
constexpr double kUnitsPerM = 10; // upright sketch units per metre
constexpr double kUpX = 30;       // the upstream manhole's x
constexpr double kTextX = 24;     // texts left of a manhole
constexpr double kTop = 600;      // the manholes' top
constexpr double kNameY = 570;
constexpr double kTextHeight = 0.5;
constexpr double kRowHeight = 0.8;
constexpr std::int32_t kBlue = 5;
constexpr std::int32_t kGreen = 3;
constexpr std::int32_t kCyan = 4;
constexpr std::int32_t kMagenta = 6;
constexpr std::int32_t kYellow = 2;
constexpr std::int32_t kRed = 1;
constexpr std::int32_t kSlopeCol = 9;

// The number of cell (r, col): the whole text one number.
bool number(const GridModel& g, std::int32_t r, std::int32_t col, double& value)
{
    return col < g.Cols() && model::parseNumber(g.text(r, col), value);
}

// A level to 2 decimals in print form: 100.125 -> " 100.12".
std::string levelText(double v) { return model::printNum(model::roundTo(v, 2)); }

class Sketch {
public:
    explicit Sketch(Preview& v) : m_v(v) {}
    void line(double x1, double y1, double x2, double y2, std::int32_t colour)
    {
        // A fresh linetype string each call, as LINEplot rewrites it in place.
        std::string lty = "10";
        LINEplot(m_v, x1, y1, x2, y2, kScreen, colour, lty);
    }
    void text(double x, double y, double rot, const std::string& s, std::int32_t colour = kGreen,
              double height = kTextHeight)
    {
        std::string sty;
        txtplot(m_v, x, y, colour, height, rot, sty, s, kScreen);
    }

private:
    Preview& m_v;
};

} // namespace

SketchEnd pipeSketch(Preview& v, const GridModel& g, std::int32_t r)
{
    if (r < 0 || r >= g.Rows())
        return SketchEnd::NotNumbers;
    // Indexed by column number so c[3] to c[8] match columns 3 to 8; c[0] to c[2] stay unused.
    std::array<double, 9> c{}; // c[3] .. c[8]
    for (std::int32_t col = 3; col <= 8; ++col)
        if (!number(g, r, col, c[static_cast<std::size_t>(col)]))
            return SketchEnd::NotNumbers;
    const double grUp = c[3];
    const double grDown = c[4];
    const double length = c[5];
    const double invUp = c[6];
    const double invDown = c[7];
    const double dia = c[8]; // mm

    // Example: an upstream invert of 100.25 gives base 100 and yInvUp = 500 + 0.25 x 10 = 502.5; a
    // downstream invert of 99.75 gives yInvDown = 497.5.
    const double base = std::trunc(invUp);
    const auto yInvUp = static_cast<float>(kBaseY - (base - invUp) * kUnitsPerM);
    const auto yInvDown = static_cast<float>(yInvUp - (invUp - invDown) * kUnitsPerM);
    const double yGrUp = yInvUp + (grUp - invUp) * kUnitsPerM;
    const double yGrDown = yInvDown + (grDown - invDown) * kUnitsPerM;
    // Millimetres over 100 equal metres times 10 units, so a 300 mm pipe puts its crown 3 units
    // above the invert.
    const double yCrownUp = yInvUp + dia / 100;
    const double yCrownDown = yInvDown + dia / 100;
    // The span is the length times the square root of 2: a 20 m pipe spans about 28.28 units.
    const auto lp = static_cast<float>(std::sqrt(2 * length * length));
    // In the example the drop is 5 units, so level lines run to 15 units below y = 500 and the
    // manholes end at 480 - 15 = 465.
    const double drop = std::abs(std::trunc(static_cast<double>(yInvUp) - yInvDown));
    const double last = 3 * drop;
    const double yBottom = 480 - 3 * drop;

    Sketch s(v);
    // Lines every 20 units (2 m) from 60 units above the base: i = -60 draws y = 560 labelled base
    // + 6, i = 0 draws y = 500 labelled base.
    for (double i = -60; i <= last; i += 20) {
        s.line(10, kBaseY - i, 2 * lp + 50, kBaseY - i, kBlue);
        s.text(10, kBaseY + 7 - i, 0, model::numText(base - i / 10));
    }
    const double downX = kUpX + lp;
    s.line(kUpX, kTop, kUpX, yBottom, kCyan);
    s.line(downX, kTop, downX, yBottom, kCyan);
    s.line(kUpX, yInvUp, downX, yInvDown, kMagenta);
    s.line(kUpX, yGrUp, downX, yGrDown, kYellow);
    s.line(kUpX, yCrownUp, downX, yCrownDown, kMagenta);

    const double mid = kTextX + lp / 2;
    s.text(kTextX, kNameY, 90, g.text(r, 1)); // columns 1 .. 8 are there: 3 .. 8 were read
    s.text(kTextX + lp, kNameY, 90, g.text(r, 2));
    s.text(mid, kTop, 0, std::to_string(r), kRed, kRowHeight);
    s.text(mid, kNameY, 0, "D=" + g.text(r, 8));
    s.text(mid, 580, 0, "L=" + g.text(r, 5));
    // The slope needs a tenth column, index 9; without it the four end levels are skipped too.
    if (g.Cols() <= kSlopeCol)
        return SketchEnd::Partial;
    s.text(mid, 560, 0, "S=" + g.text(r, kSlopeCol));
    s.text(kUpX, yBottom, 90, levelText(invUp));
    s.text(downX, yBottom, 90, levelText(invDown));
    s.text(kTextX, yBottom, 90, levelText(grUp));
    s.text(kTextX + lp, yBottom, 90, levelText(grDown));
    return SketchEnd::Drawn;
}

} // namespace tables
