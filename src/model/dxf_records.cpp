/*
 * Builds DXF text as vectors of lines, with each group-code line followed by its value line, for a
 * TABLES section and for LINE and TEXT entities. Numbers go through the single-precision print
 * helpers. A record's colour names the layer it lands on, and the layer table colours a layer by
 * the index its name gives.
 */
#include "model/dxf_records.h"

#include "model/numtext.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace model {

namespace {
constexpr const char* kDot = "DOT";
constexpr const char* kContinuous = "CONTINUOUS";
constexpr double kDotSpacing = 6.35;

// The colour of a layer: the colour index 1..255 its name gives, else 7.
int layerColour(const std::string& name)
{
    int colour = 0;
    const char* end = name.data() + name.size();
    // from_chars must consume the whole name, and the name must be at most three characters and
    // start with a digit, which rules out a sign. "46" gives 46, while "S", "0" and "300" give 7.
    // An empty name fails the parse before front() is read.
    const auto [last, ec] = std::from_chars(name.data(), end, colour);
    const bool index = ec == std::errc() && last == end && name.size() <= 3
                       && std::isdigit(static_cast<unsigned char>(name.front())) != 0;
    return index && colour >= 1 && colour <= 255 ? colour : 7;
}
} // namespace

std::string dxfCode(int code) { return " " + std::to_string(code) + " "; }

std::string dxfNumber(double value) { return printSingle(static_cast<float>(value)) + " "; }

std::string colourLayer(double colour) { return singleText(static_cast<float>(colour)); }

double colourNumber(double colour) { return std::round(colour); }

std::string dxfLinetype(const std::string& linetype)
{
    std::string up = linetype;
    std::transform(up.begin(), up.end(), up.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Only trailing blanks are removed; leading ones stay, so " dot" never compares equal to
    // "DOT".
    while (!up.empty() && up.back() == ' ')
        up.pop_back();
    return up;
}

std::vector<std::string> linetypeTables(const std::vector<std::string>& layers)
{
    // Layer "0" comes first, and a listed "0" is skipped so that it is written only once.
    std::vector<std::string> names{"0"};
    for (const std::string& l : layers)
        if (l != "0")
            names.push_back(l);
    // The DOT pattern has two elements that sum to 6.35: a dot of length 0, then a gap of 6.35
    // given as a negative length. The LAYER count group holds the number of layer entries that
    // follow.
    const std::pair<int, std::string> linetypes[] = {
        {0, "SECTION"},     {2, "TABLES"},
        {0, "TABLE"},       {2, "LTYPE"},
        {70, dxfNumber(2)}, {0, "LTYPE"},
        {2, kContinuous},   {70, dxfNumber(0)},
        {3, "Solid line"},  {72, dxfNumber(65)},
        {73, dxfNumber(0)}, {40, dxfNumber(0)},
        {0, "LTYPE"},
        {2, kDot},          {70, dxfNumber(0)},
        {3, "Dot . . . ."}, {72, dxfNumber(65)}, // alignment 'A'
        {73, dxfNumber(2)}, {40, dxfNumber(kDotSpacing)},
        {49, dxfNumber(0)}, {49, dxfNumber(-kDotSpacing)},
        {0, "ENDTAB"},      {0, "TABLE"},
        {2, "LAYER"},       {70, dxfNumber(static_cast<double>(names.size()))},
    };
    std::vector<std::string> r;
    auto group = [&r](int code, const std::string& value) {
        r.push_back(dxfCode(code));
        r.push_back(value);
    };
    for (const auto& [code, value] : linetypes)
        group(code, value);
    for (const std::string& name : names) {
        group(0, "LAYER");
        group(2, name);
        group(70, dxfNumber(0));
        group(62, dxfNumber(layerColour(name)));
        group(6, kContinuous);
    }
    group(0, "ENDTAB");
    group(0, "ENDSEC");
    return r;
}

std::vector<std::string> lineRecord(double x1, double y1, double x2, double y2, double colour,
                                    const std::string& linetype)
{
    const std::string type = dxfLinetype(linetype);
    // A dotted line goes to layer "S" whatever its colour; any other line goes to the layer named
    // by its colour.
    std::vector<std::string> r{dxfCode(0), "LINE", dxfCode(8),
                               type == kDot ? std::string("S") : colourLayer(colour)};
    // A colour that rounds to 0 writes no group 62 at all.
    const double written = colour == 4 ? 30 : colourNumber(colour);
    if (written != 0) {
        r.push_back(dxfCode(62));
        r.push_back(printSingle(static_cast<float>(written)));
    }
    if (type == kDot) {
        r.push_back(dxfCode(6));
        r.push_back(type);
    }
    // The heights in groups 30 and 31 are always written as 0.
    for (const auto& [code, value] :
         {std::pair{10, x1}, {20, y1}, {30, 0.0}, {11, x2}, {21, y2}, {31, 0.0}}) {
        r.push_back(dxfCode(code));
        r.push_back(dxfNumber(value));
    }
    return r;
}

std::vector<std::string> textRecord(double x, double y, double colour, double height,
                                    double rotation, const std::string& style,
                                    const std::string& text)
{
    std::vector<std::string> r{dxfCode(0), "TEXT", dxfCode(8), colourLayer(colour)};
    if (colourNumber(colour) != 0) {
        r.push_back(dxfCode(62));
        r.push_back(dxfNumber(colourNumber(colour)));
    }
    for (const auto& [code, value] : {std::pair{10, x}, {20, y}, {30, 0.0}, {50, rotation}}) {
        r.push_back(dxfCode(code));
        r.push_back(dxfNumber(value));
    }
    r.push_back(dxfCode(7));
    r.push_back(style);
    r.push_back(dxfCode(40));
    r.push_back(dxfNumber(height));
    // find_first_not_of gives npos for an all-blank text, and min clamps that to the size, so the
    // value becomes empty rather than making substr throw.
    std::string value = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    // The test is on the unsigned byte, so UTF-8 bytes at 0x80 and above pass through unchanged.
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    r.push_back(dxfCode(1));
    r.push_back(value);
    return r;
}

} // namespace model
