// The items of a sewer line's extended-data groups that the commands on the
// drawn network read and write: the network address "MAA" (1 own number,
// 2 downstream line, 3 main upstream line, 4 to 6 further upstream lines,
// 7 lateral level, 8 lateral name, 9 own number again) and the line data
// "SEWER" (1 upstream manhole, 2 downstream manhole, 8 lateral name shown).
// Item k of a group is entry k; entry 0 is the application name.
#pragma once

#include "platform/cad/xdata.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace network {

inline constexpr const char* kMaa = "MAA";
inline constexpr const char* kSewer = "SEWER";

inline constexpr std::size_t kMaaOwn = 1;
inline constexpr std::size_t kMaaDown = 2;
inline constexpr std::size_t kMaaUp = 3; // 4, 5 and 6 follow
inline constexpr std::size_t kMaaLevel = 7;
inline constexpr std::size_t kMaaName = 8;
inline constexpr std::size_t kMaaOwnAgain = 9;
inline constexpr std::size_t kSewerFrom = 1;
inline constexpr std::size_t kSewerTo = 2;
inline constexpr std::size_t kSewerName = 8;

// Whether two names of the drawing (applications, layers, linetypes) are the
// same, compared without regard to case.
bool sameName(const std::string& a, const std::string& b);

// The text with its letters upper-cased.
std::string upperCase(std::string s);

// Whether the group holds items 1..last.
inline bool hasItems(const cad::XData& group, std::size_t last) { return group.size() > last; }

// Item `item` as a whole number (rounded half to even); 0 when missing.
std::int32_t itemNumber(const cad::XData& group, std::size_t item);

// Item `item` as text; none when the group lacks it.
std::optional<std::string> itemText(const cad::XData& group, std::size_t item);

// Writes a whole number into item `item` under the group code it holds (a
// real, 1040, where the group is too short and gets the item).
void setItemNumber(cad::XData& group, std::size_t item, std::int32_t value);

// Writes a real into item `item` under the code it holds (a real, 1040,
// where the group is too short and gets the item); a text item stores it as
// its text.
void setItemReal(cad::XData& group, std::size_t item, double value);

// Writes a text into item `item` under the code it holds (a text, 1000, where
// the group is too short and gets the item), cut to what a text item holds
// (cad::fitXText): names made of the user's texts may be longer.
void setItemText(cad::XData& group, std::size_t item, const std::string& text);

} // namespace network
