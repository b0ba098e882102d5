/*
 * Turns relationship targets into zip entry names: percent escapes are decoded, the target is
 * joined to the source part's folder unless it starts with a slash, and empty, '.' and '..'
 * segments are collapsed. relsPartOf places a part's relationships in a _rels folder beside it.
 */
#include "platform/sheet/part_names.h"

#include <vector>

namespace sheet {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view s)
{
    std::string out;
    for (std::size_t p = 0; p < s.size(); ++p) {
        // Both digits after the percent must be hex and present, so a trailing "%2" or "%zz" is
        // copied as it stands.
        if (s[p] == '%' && p + 2 < s.size() && hexValue(s[p + 1]) >= 0 && hexValue(s[p + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[p + 1]) * 16 + hexValue(s[p + 2]));
            p += 2;
        } else {
            out += s[p];
        }
    }
    return out;
}

} // namespace

std::string folderOf(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string resolveTarget(std::string_view source, std::string_view target)
{
    const std::string decoded = percentDecoded(target);
    const std::string path =
        !decoded.empty() && decoded[0] == '/' ? decoded.substr(1) : folderOf(source) + decoded;
    std::vector<std::string> segments;
    std::size_t p = 0;
    // The <= also takes the last segment, after the final slash or in a path without one; p past
    // the end ends the loop.
    while (p <= path.size()) {
        std::size_t slash = path.find('/', p);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string seg = path.substr(p, slash - p);
        // A '..' at the top is dropped, so "../../x" from "xl/workbook.xml" resolves to "x".
        if (seg == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!seg.empty() && seg != ".") {
            segments.push_back(seg);
        }
        p = slash + 1;
    }
    std::string out;
    for (const std::string& seg : segments)
        out += (out.empty() ? "" : "/") + seg;
    return out;
}

std::string relsPartOf(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
    // For "xl/worksheets/sheet1.xml" the result is "xl/worksheets/_rels/sheet1.xml.rels".
    return folderOf(part) + "_rels/" + std::string(name) + ".rels";
}

} // namespace sheet
