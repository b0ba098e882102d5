/*
 * Turns numbers into the texts every output shows, and reads numbers back from texts, keeping no
 * state. FormatNum, roundTo and toInt round by scaling and std::nearbyint. numText, singleText,
 * printNum and printSingle build on one another, and each turns a value that is no finite number
 * into kNoNumberMark. The three readers differ in strictness: leadingNumber takes whatever number
 * starts a text, parseNumber takes only a text that is all number, and drawnNumber reads a
 * drawing's text, where a comma may be the decimal point and words may follow a blank.
 */
#include "model/numtext.h"

#include "model/fixed_text.h"
#include "model/no_number.h"
#include "platform/cad/aci.h"
#include "platform/cad/xdata.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace model {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Integral double as plain decimal digits (no exponent).
std::string integerDigits(double v)
{
    std::array<char, 400> buf; // the largest double has 309 digits
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 0);
    return std::string(buf.data(), res.ptr);
}

// 10 to the power d; exact for the decimals the texts use.
double powerOfTen(int d)
{
    static constexpr std::array<double, 16> kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Callers pass d >= 0, which FormatNum ensures by clamping first. Beyond 10^15, std::pow
    // supplies the power.
    return d < static_cast<int>(kPowers.size()) ? kPowers[static_cast<std::size_t>(d)]
                                                : std::pow(10.0, d);
}

} // namespace

std::string trimBlanks(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

// std::nearbyint rounds in the current rounding mode. The default mode, to nearest with ties to
// even, gives 2.5 -> 2 and 3.5 -> 4.
double roundHalfEven(double x) { return std::nearbyint(x); }

double roundTo(double x, int decimals)
{
    // For (0.125, 2): 0.125 * 100 = 12.5, which goes to the even 12, giving 0.12.
    const double s = std::pow(10.0, decimals);
    return std::nearbyint(x * s) / s;
}

std::int32_t toInt(double x)
{
    const double r = std::nearbyint(x);
    // The test is written as !(r >= min) so that NaN, which fails every comparison, also lands on
    // the minimum. A value such as 3e9 gives the maximum.
    if (!(r >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

std::string FormatNum(double x, int d)
{
    if (!std::isfinite(x))
        return std::string(kNoNumberMark);
    if (d < 0)
        d = 0;
    const double s = powerOfTen(d);
    // A value so large that its decimals pass the double's range has none to
    // round.
    const double scaled = x * s;
    const double y = std::isfinite(scaled) ? std::nearbyint(scaled) / s : x;
    // Integer and fraction are split after rounding, so k holds the fraction's figures as a whole
    // number: -1.25 at d = 2 gives i = -1 and k = 25.
    const double i = std::trunc(y);
    const double k = std::nearbyint(std::fabs(y - i) * s);
    std::string text = integerDigits(i);
    // A value between -1 and 0 truncates to -0. For -0.25, this gives "-0", which becomes "0", and
    // the sign is put back below. For -0.004 at d = 2, k = 0, so the text stays "0.00".
    if (text == "-0")
        text = "0";
    if (d > 0) {
        std::string frac = integerDigits(k);
        if (frac.size() < static_cast<std::size_t>(d))
            frac.insert(0, static_cast<std::size_t>(d) - frac.size(), '0');
        text += "." + frac;
    }
    // Only the case where the integer text lost its minus needs it back: "0.25" becomes "-0.25",
    // while "-1.25" already has its sign.
    if (x < 0 && k > 0 && text.front() != '-')
        text.insert(0, "-");
    return text;
}

std::string numTextBeyond(double x, double limit)
{
    constexpr int kFewest = 2;
    constexpr int kMost = 4;
    int d = kFewest;
    // The loop stops at the first decimals that carry the rounded value past the limit in size,
    // with four at most. For (0.5031, 0.5): two decimals give 0.5, which is not beyond, and three
    // give 0.503.
    while (d < kMost && !(std::fabs(roundTo(x, d)) > std::fabs(limit)))
        ++d;
    return numText(roundTo(x, d));
}

std::string FormatNum(std::string_view text, int d)
{
    // Only spaces count as blank here, as in trimBlanks. A text that does not parse as a whole
    // gives an empty text, not the mark.
    if (trimBlanks(text).empty())
        return FormatNum(0.0, d);
    double v = 0.0;
    if (!parseNumber(text, v))
        return {};
    return FormatNum(v, d);
}

std::string numText(double x)
{
    return std::isfinite(x) ? cad::numberAsText(x) : std::string(kNoNumberMark);
}

std::string singleText(float x)
{
    if (!std::isfinite(x))
        return std::string(kNoNumberMark);
    std::array<char, 32> buf{};
    // to_chars with no format gives the shortest text that reads back as the same float. Reading
    // that text as a double keeps 1.2F as 1.2 rather than its binary expansion.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    double shortest = 0.0;
    std::from_chars(buf.data(), res.ptr, shortest);
    return numText(shortest);
}

namespace {

// Print form of a number's general text: the sign position, no "0" before
// the decimal point.
std::string printForm(std::string magnitude, bool negative)
{
    // magnitude comes from a non-negative value, so only a leading "0." is shortened: "0.5"
    // becomes ".5", while "0" stays as it is.
    if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.')
        magnitude.erase(0, 1);
    return (negative ? "-" : " ") + magnitude;
}

// The print form of a value that is no finite number: its sign position blank.
std::string noNumberPrinted() { return " " + std::string(kNoNumberMark); }

} // namespace

std::string printNum(double x)
{
    return std::isfinite(x) ? printForm(numText(std::fabs(x)), x < 0) : noNumberPrinted();
}

std::string printSingle(float x)
{
    return std::isfinite(x) ? printForm(singleText(std::fabs(x)), x < 0) : noNumberPrinted();
}

double leadingNumber(std::string_view text)
{
    // Most texts read here hold no number at all (the status of a line
    // without flags): their first character that is not a blank decides.
    const std::size_t first = std::find_if_not(text.begin(), text.end(), isBlank) - text.begin();
    if (first == text.size())
        return 0.0;
    const char c0 = text[first];
    if (!std::isdigit(static_cast<unsigned char>(c0)) && c0 != '+' && c0 != '-' && c0 != '.'
        && c0 != '&')
        return 0.0;
    std::string s;
    s.reserve(text.size());
    // Blanks are dropped everywhere, not only at the ends, so "1 200" is read as 1200.
    for (char c : text)
        if (!isBlank(c))
            s.push_back(c);
    if (s.size() > 1 && s[0] == '&') {
        const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (radix == 'H' || radix == 'O') {
            unsigned long long whole = 0;
            std::from_chars(s.data() + 2, s.data() + s.size(), whole, radix == 'H' ? 16 : 8);
            return static_cast<double>(whole);
        }
    }
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
        ++p;
    std::size_t digits = 0;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
        ++p;
        ++digits;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = p;
    // A "d" or "D" exponent is rewritten to "e" for std::from_chars. An exponent letter with no
    // digits after it is left out of the number, so "1e" reads 1.
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E' || s[p] == 'd' || s[p] == 'D')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-'))
            ++q;
        const std::size_t expStart = q;
        while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q])))
            ++q;
        if (q > expStart) {
            s[p] = 'e';
            end = q;
        }
    }
    std::string num = s.substr(0, end);
    if (!num.empty() && num.front() == '+')
        num.erase(0, 1);
    double v = 0.0;
    std::from_chars(num.data(), num.data() + num.size(), v);
    return v;
}

bool parseNumber(std::string_view text, double& value)
{
    const std::string t = trimBlanks(text);
    if (t.empty())
        return false;
    std::string_view v = t;
    // One plus sign is dropped because std::from_chars refuses it. A second one, as in "++1", is
    // refused rather than passed on.
    if (v.front() == '+')
        v.remove_prefix(1);
    if (v.empty() || v.front() == '+')
        return false;
    double out = 0.0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole trimmed text must be consumed. "inf" and "nan", which from_chars accepts, fail the
    // finiteness test. On every failure, value is left unchanged.
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(out))
        return false;
    value = out;
    return true;
}

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The digits from `p` on; `p` moves past them.
std::size_t skipDigits(std::string_view t, std::size_t& p)
{
    const std::size_t from = p;
    while (p < t.size() && isDigit(t[p]))
        ++p;
    return p - from;
}

} // namespace

DrawnNumber drawnNumber(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const std::string_view t = text.substr(b, e - b);
    DrawnNumber n;
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '+' || t[p] == '-'))
        ++p;
    std::size_t digits = skipDigits(t, p);
    std::size_t decimals = 0;
    bool comma = false;
    if (p < t.size() && (t[p] == '.' || t[p] == ',')) {
        comma = t[p] == ',';
        ++p;
        decimals = skipDigits(t, p);
        digits += decimals;
    }
    if (digits == 0)
        return n;
    std::size_t end = p;
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < t.size() && (t[q] == '+' || t[q] == '-'))
            ++q;
        // An exponent letter with no digits after it stays in rest, where it is glued to the
        // number, so "12e" is NoNumber.
        if (skipDigits(t, q) > 0)
            end = q;
    }
    const std::string_view rest = t.substr(end);
    std::size_t r = 0;
    while (r < rest.size() && isBlank(rest[r]))
        ++r;
    // Glued to the number, or another number after it.
    const auto numberLike = [](char c) {
        return isDigit(c) || c == '+' || c == '-' || c == '.' || c == ',';
    };
    // r == 0 means a character follows the number with no blank, as in "102.35m" or "1,234.5"
    // (where "." comes right after "1,234"). A number-like character after blanks means a second
    // number, as in "61 53".
    if (!rest.empty() && (r == 0 || numberLike(rest[r])))
        return n;
    std::string number(t.substr(t[0] == '+' ? 1 : 0, end - (t[0] == '+' ? 1 : 0)));
    // A comma used as decimal point becomes "." for std::from_chars, so "61,53" reads 61.53.
    std::replace(number.begin(), number.end(), ',', '.');
    double v = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v))
        return n;
    n.value = v;
    n.commaBeforeThree = comma && decimals == 3 && end == p;
    n.decimals = decimals;
    n.read = rest.empty() ? DrawnRead::Whole : DrawnRead::WithWords;
    n.rest = std::string(rest.substr(r));
    return n;
}

bool readsAsLevel(std::string_view text)
{
    const DrawnNumber n = drawnNumber(text);
    return n.read == DrawnRead::Whole && n.decimals > 0 && !n.commaBeforeThree;
}

std::string StaText(double metres)
{
    // The value is turned into kilometres with three decimals, and the point becomes "+". For
    // example, 1234.5678 gives "1.235" and then "1+235", and -250 gives "-0.250" and then
    // "-0+250".
    std::string t = FormatNum(metres / 1000.0, 3);
    const auto dot = t.find('.');
    if (dot != std::string::npos)
        t[dot] = '+';
    return t;
}

std::int32_t AciColor(int index) { return cad::aciColor(index); }

LineAngle LineAng(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    LineAngle a;
    if (dx == 0.0) {
        a.slope = 0.0;
        a.rad = kPi / 2.0;
        a.deg = 90.0;
        if (dy < 0.0) {
            a.rad = 3.0 * kPi / 2.0;
            a.deg = 270.0;
        }
        return a;
    }
    a.slope = dy / dx;
    // std::atan gives -pi/2..pi/2, so lines pointing left get kPi added. For (0,0) to (-1,-1):
    // 0.785 + 3.14159 = 3.927 rad, which is 225 degrees.
    a.rad = std::atan(a.slope) + (dx < 0.0 ? kPi : 0.0);
    a.deg = a.rad * 180.0 / kPi;
    return a;
}

double dist(const cad::Point& p1, const cad::Point& p2)
{
    const double dx = p1.x - p2.x;
    const double dy = p1.y - p2.y;
    return std::pow(dx * dx + dy * dy, 0.5);
}

} // namespace model
