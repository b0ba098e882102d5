/*
 * Reads and writes numbered items of a single extended-data group whose entry 0 is the application
 * name. The setters grow a short group through itemAt before they write. itemNumber and itemText
 * leave the group as it is and report 0 or none.
 */
#include "network/line_groups.h"

#include "model/numtext.h"

#include <algorithm>
#include <cctype>

namespace network {

namespace {

constexpr std::int32_t kRealCode = 1040;
constexpr std::int32_t kTextCode = 1000;

// The item, made when the group is too short; the items made before it get
// the same code and an empty value of that kind.
cad::XItem& itemAt(cad::XData& group, std::size_t item, std::int32_t code)
{
    // Writing item 8 into a group of 3 entries adds entries 3 to 8, all under `code`, so the group
    // ends with 9 entries.
    while (group.size() <= item)
        group.push_back(code == kTextCode ? cad::xText(code, "") : cad::xReal(code, 0));
    return group[item];
}

} // namespace

bool sameName(const std::string& a, const std::string& b)
{
    // Sizes are compared first so that std::equal never reads past the end of b. The unsigned char
    // cast keeps tolower defined for negative chars.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                      == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string upperCase(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::int32_t itemNumber(const cad::XData& group, std::size_t item)
{
    return hasItems(group, item) ? model::toInt(group[item].number()) : 0;
}

std::optional<std::string> itemText(const cad::XData& group, std::size_t item)
{
    if (!hasItems(group, item))
        return std::nullopt;
    return group[item].text();
}

void setItemNumber(cad::XData& group, std::size_t item, std::int32_t value)
{
    itemAt(group, item, kRealCode).value = value;
}

void setItemReal(cad::XData& group, std::size_t item, double value)
{
    itemAt(group, item, kRealCode).value = value;
}

void setItemText(cad::XData& group, std::size_t item, const std::string& text)
{
    itemAt(group, item, kTextCode).value = cad::fitXText(text);
}

} // namespace network
