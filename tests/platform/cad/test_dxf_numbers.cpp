// Numbers as the drawing file holds them: every text read to the double
// the general reading gives, every double written in its shortest form,
// and back to the same double.
#include "platform/cad/dxf/tags.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

using cad::dxf::formatDouble;
using cad::dxf::toDouble;

// The general reading: the whole text a finite number, "+" allowed.
std::optional<double> generalReading(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    double d = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// The shortest form that reads back to v, with ".0" on a whole number.
std::string shortestForm(double v)
{
    if (v == 0.0)
        return "0.0";
    std::array<char, 40> buf{};
    std::string s(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr);
    if (s.find_first_of(".eEn") == std::string::npos)
        s += ".0";
    return s;
}

void expectSameReading(const std::string& text)
{
    const auto got = toDouble(text);
    const auto want = generalReading(text);
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
    if (got) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*want))
            << '"' << text << '"';
    }
}

TEST(DxfNumbers, EveryTextReadsAsTheGeneralReadingReadsIt)
{
    for (const char* text :
         {"12", "-0.25", "3.", ".5", "-.5", "-0", "0", "0.1", "+4", " 7 ", "123456789012345",
          "-999999999999999", "1234567890123456", "0.000000000000001", "0.0000000000000001",
          "9007199254740993", "1e5", "1.5E-3", "-", ".", "", "1.2.3", "12a", "--1", "nan",
          "inf", "1e400", "0x10", "1 2"})
        expectSameReading(text);
    // Decimals of up to 17 digits with the point anywhere.
    std::mt19937_64 random(7);
    for (int k = 0; k < 200000; ++k) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 3 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        expectSameReading(text);
    }
}

TEST(DxfNumbers, EveryDoubleIsWrittenInItsShortestFormAndReadsBack)
{
    std::vector<double> values{1, -1, 7, 10, 100, 1000, 10000, 100000, 120000, 1000000,
                               -2500000, 123456789012345, 999999999999999, 1e15, 1e16,
                               0.5, -0.25, 1e-7, 4503599627370497.0, 9007199254740993.0};
    std::mt19937_64 random(11);
    for (int k = 0; k < 100000; ++k) {
        const auto whole = static_cast<double>(static_cast<std::int64_t>(random() % 2000000001) - 1000000000);
        values.push_back(whole * std::array<double, 4>{1, 10, 1000, 100000}[k % 4]);
        values.push_back(std::bit_cast<double>(random() >> 2) * (k % 2 == 0 ? 1 : -1));
        values.push_back(std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(random) * 1000) / 1000);
        // Any bit pattern; coordinates and angles as commands compute them;
        // few digits around the sizes where the scientific form gets shorter.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(std::uniform_real_distribution<double>(3.4e6, 3.6e6)(random));
        values.push_back(std::uniform_real_distribution<double>(-360, 360)(random));
        values.push_back(static_cast<double>(random() % 100000)
                         * std::pow(10.0, static_cast<int>(random() % 61) - 40));
        values.push_back(std::nextafter(4503599627370496.0, 0.0) + static_cast<double>(k % 7) / 4);
    }
    for (const double v : values) {
        if (!std::isfinite(v))
            continue;
        const std::string text = formatDouble(v);
        ASSERT_EQ(text, shortestForm(v)) << v;
        ASSERT_EQ(toDouble(text), v) << text;
    }
}

} // namespace
