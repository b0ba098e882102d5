#include "platform/cad/dxf/tags.h"

#include <array>
#include <charconv>
#include <cstring>

namespace cad::dxf {

ValueType codeType(int code)
{
    if (code < 0)
        return ValueType::String;
    if (code == 5 || code == 105)
        return ValueType::Handle;
    if (code <= 9)
        return ValueType::String;
    if (code <= 59)
        return ValueType::Double;
    if (code <= 79)
        return ValueType::Int16;
    if (code <= 89)
        return ValueType::String;
    if (code <= 99)
        return ValueType::Int32;
    if (code <= 109)
        return ValueType::String;
    if (code <= 149)
        return ValueType::Double;
    if (code >= 160 && code <= 169)
        return ValueType::Int64;
    if (code >= 170 && code <= 179)
        return ValueType::Int16;
    if (code >= 210 && code <= 239)
        return ValueType::Double;
    if (code >= 270 && code <= 289)
        return ValueType::Int16;
    if (code >= 290 && code <= 299)
        return ValueType::Bool;
    if (code >= 300 && code <= 309)
        return ValueType::String;
    if (code >= 310 && code <= 319)
        return ValueType::Binary;
    if (code >= 320 && code <= 369)
        return ValueType::Handle;
    if (code >= 370 && code <= 389)
        return ValueType::Int16;
    if (code >= 390 && code <= 399)
        return ValueType::Handle;
    if (code >= 400 && code <= 409)
        return ValueType::Int16;
    if (code >= 420 && code <= 429)
        return ValueType::Int32;
    if (code >= 440 && code <= 459)
        return ValueType::Int32;
    if (code >= 460 && code <= 469)
        return ValueType::Double;
    if (code >= 480 && code <= 481)
        return ValueType::Handle;
    if (code == 1004)
        return ValueType::Binary;
    if (code == 1005)
        return ValueType::Handle;
    if (code >= 1010 && code <= 1059)
        return ValueType::Double;
    if (code >= 1060 && code <= 1070)
        return ValueType::Int16;
    if (code == 1071)
        return ValueType::Int32;
    return ValueType::String;
}

bool isPointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112)
           || (code >= 1010 && code <= 1013);
}

std::vector<Tag> tokenize(std::string_view text)
{
    std::vector<Tag> tags;
    tags.reserve(text.size() / 12 + 16);
    const char* p = text.data();
    const char* const end = p + text.size();
    std::int64_t line = 1;
    auto nextLine = [&](std::string_view& out) {
        if (p >= end)
            return false;
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* e = nl != nullptr ? static_cast<const char*>(nl) : end;
        const char* stop = e;
        if (stop > p && stop[-1] == '\r')
            --stop;
        out = std::string_view(p, static_cast<std::size_t>(stop - p));
        p = nl != nullptr ? e + 1 : end;
        return true;
    };
    std::string_view codeLine;
    std::string_view valueLine;
    while (nextLine(codeLine)) {
        std::size_t b = 0;
        while (b < codeLine.size() && (codeLine[b] == ' ' || codeLine[b] == '\t'))
            ++b;
        std::size_t e = codeLine.size();
        while (e > b && (codeLine[e - 1] == ' ' || codeLine[e - 1] == '\t'))
            --e;
        if (b == e) {
            // Blank lines after the end of the file are tolerated.
            const char* q = codeLine.data();
            bool restBlank = true;
            for (const char* r = q; r < end; ++r)
                if (*r != ' ' && *r != '\r' && *r != '\n' && *r != '\t' && *r != '\0'
                    && *r != '\x1a')
                    restBlank = false;
            if (restBlank && !tags.empty())
                break;
            throw ParseError(line, "empty line where a group code was expected");
        }
        int code = 0;
        const auto res = std::from_chars(codeLine.data() + b, codeLine.data() + e, code);
        if (res.ec != std::errc() || res.ptr != codeLine.data() + e)
            throw ParseError(line,
                             "\"" + std::string(codeLine.substr(0, 40)) + "\" is no group code");
        if (!nextLine(valueLine))
            throw ParseError(line + 1, "the file ends after a group code without its value");
        tags.push_back(Tag{valueLine, code});
        line += 2;
    }
    return tags;
}

namespace {

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

} // namespace

std::optional<double> toDouble(std::string_view value)
{
    value = trimmed(value);
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    double d = 0.0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), d);
    if (res.ec != std::errc() || res.ptr != value.data() + value.size())
        return std::nullopt;
    return d;
}

std::optional<std::int64_t> toInt(std::string_view value)
{
    value = trimmed(value);
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    std::int64_t i = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), i);
    if (res.ec == std::errc() && res.ptr == value.data() + value.size())
        return i;
    // Some writers put a real where an integer belongs ("1.0").
    if (const auto d = toDouble(value);
        d && *d == static_cast<double>(static_cast<std::int64_t>(*d)))
        return static_cast<std::int64_t>(*d);
    return std::nullopt;
}

std::optional<std::uint64_t> toHandle(std::string_view value)
{
    value = trimmed(value);
    std::uint64_t h = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), h, 16);
    if (res.ec != std::errc() || res.ptr != value.data() + value.size())
        return std::nullopt;
    return h;
}

std::string formatDouble(double v)
{
    if (v == 0.0)
        return "0.0";
    std::array<char, 40> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    std::string s(buf.data(), res.ptr);
    if (s.find_first_of(".eEn") == std::string::npos)
        s += ".0";
    return s;
}

std::string formatInt(std::int64_t v) { return std::to_string(v); }

std::string formatHandle(std::uint64_t h)
{
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), h, 16);
    std::string s(buf.data(), res.ptr);
    for (char& c : s)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace cad::dxf
