// Number and text routines shared by every module: rounding half to even,
// number-to-text forms with "." as decimal point whatever the locale, the
// leading-number reader, chainage texts, colour index to RGB, line angle and
// plan distance. Stateless; nothing here reports to the user.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// Nearest integer value, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);
// x rounded to `decimals` decimals, halves to even: (0.125, 2) -> 0.12.
double roundTo(double x, int decimals);
// roundHalfEven converted to a 32-bit integer (saturating at the range ends).
std::int32_t toInt(double x);

// Text of x with exactly d decimals, rounded half to even; "-" only when the
// rounded value is below zero; "." as decimal point. (2.5, 0) -> "2",
// (-0.25, 2) -> "-0.25", (-0.004, 2) -> "0.00".
std::string FormatNum(double x, int d);
// The same for a value given as text: text that is no number gives "", an
// empty text counts as 0.
std::string FormatNum(std::string_view text, int d);

// General number text: up to 15 significant digits, "." as decimal point,
// exponent form "1E+20" / "1.5E-05" for very large and small values, no
// trailing zeros: 0.5 -> "0.5", 12 -> "12", -3.25 -> "-3.25".
std::string numText(double x);

// A value a message shows beside a limit it passes, in the general form of
// numText: rounded to two decimals, or to as many more (up to four) as keep
// it from reading as the limit or short of it (nearer to 0 than the limit):
// (1.26616, 0.5) -> "1.27", (0.6, 0.5) -> "0.6", (0.5031, 0.5) -> "0.503",
// (-0.10004, -0.1) -> "-0.1".
std::string numTextBeyond(double x, double limit);

// Plain number text of a single-precision value: the shortest text that
// reads back as the same float, in the general form of numText: 1.2F ->
// "1.2" (not 1.20000004768372), 300 -> "300", 1E+20F -> "1E+20".
std::string singleText(float x);

// A number in print form: a blank before a number that is not negative (a
// minus sign otherwise), then its general form without a zero before the
// decimal point: 0.5 -> " .5", 12 -> " 12", -1.5 -> "-1.5", -0.25 -> "-.25".
std::string printNum(double x);
// The same at single precision: 1.2F -> " 1.2", 0.5F -> " .5".
std::string printSingle(float x);

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// ignored, reading stops at the first character that cannot continue the
// number, no number gives 0. "12 m" -> 12, "1 200" -> 1200, "abc" -> 0,
// "-1.5e2x" -> -150, "1D2" -> 100. "&H" or "&O" at the start introduce a
// hexadecimal or octal whole number: "&H1F" -> 31, "&O17" -> 15.
double leadingNumber(std::string_view text);
// Whether the whole text (blanks around it allowed) is one number; the value
// goes to `value`.
bool parseNumber(std::string_view text, double& value);

// How a text of the drawing reads as a number (drawnNumber).
enum class DrawnRead {
    Whole,     // the text is one number, blanks around it allowed
    WithWords, // a number, a blank and words ("102.35 m", "1200 m2"): the number
               // is taken, the words (`rest`) are not read
    NoNumber,  // no number at its start ("GL 102.35", "", "-"), a number run into
               // other characters ("22O", "6O.71", "102.35m") or followed by
               // another number ("61 53", "1,234.5"): nothing is taken
};
struct DrawnNumber {
    DrawnRead read = DrawnRead::NoNumber;
    double value = 0.0; // 0 for NoNumber
    std::string rest;   // WithWords: what follows the number, trimmed
    // The decimal point was a comma followed by exactly three digits ("1,250"):
    // it may have been meant as a thousands separator.
    bool commaBeforeThree = false;
    std::size_t decimals = 0; // figures written after the decimal point
};
// A number as the engineer writes it in a text of the drawing (a level, a
// density, an attribute value): an optional sign, digits with one decimal
// point, "." or "," ("61,53" reads 61.53), and an optional exponent ("1E3"),
// blanks around it. The whole text is read, or what was not read is said:
// " 102.35 " -> Whole 102.35; "102.35 m" -> WithWords 102.35, "m";
// "6O.71", "22O" -> NoNumber; ".5" -> Whole 0.5.
DrawnNumber drawnNumber(std::string_view text);
// Whether a text of the drawing reads as a ground level, not as a manhole
// name: one number read whole, written with figures after its decimal point
// ("60.71", " 60,7 "); "12", "MH12", "60.71 m" and "1,250" (a thousands
// separator, maybe) do not.
bool readsAsLevel(std::string_view text);

// Chainage text k+mmm from metres: 1234.5678 -> "1+235", -250 -> "-0+250".
std::string StaText(double metres);

// Colour index of the drawing to RGB packed as red + 256 green + 65536 blue
// (the drawing host's table, platform/cad/aci.h);
// indexes outside 1..257 give 0 (black).
std::int32_t AciColor(int index);

// pi to five decimals, as the program takes it in line angles and the
// hydraulic formulas: angles written to drawings, and diameters and slopes
// designed and stored in them, depend on this exact value. Plan geometry uses
// std::numbers::pi.
inline constexpr double kPi = 3.14159;

struct LineAngle {
    double slope = 0.0; // dy / dx, 0 for a vertical line
    double rad = 0.0;   // direction angle in radians (pi taken as 3.14159)
    double deg = 0.0;   // the same in degrees
};
// Slope and direction angle of the line from (x1, y1) to (x2, y2); a line
// pointing right and down gets a negative angle, a vertical one 90 or 270.
LineAngle LineAng(double x1, double y1, double x2, double y2);

// Plan distance of two points; z is ignored.
double dist(const cad::Point& p1, const cad::Point& p2);

} // namespace model
