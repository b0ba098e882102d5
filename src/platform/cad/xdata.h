// Extended data and record data items as the host's API hands them:
// a group code and its value (text, real, integer or point). The same items
// carry the data of an XRecord. Helpers turn stored tags into items and back
// and check the limits that strict DXF readers enforce.
#pragma once

#include "platform/cad/point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cad {

using XValue = std::variant<std::string, double, std::int32_t, Point>;

struct XItem {
    std::int32_t code = 0;
    XValue value;

    // The value as text: texts as stored, numbers in their shortest exact form
    // ("0", "0.5", "12"), points as "x,y,z".
    std::string text() const;
    // The value as a number: reals and integers as they are, texts read as a
    // number when they are one (else 0), points give x.
    double number() const;
};

using XData = std::vector<XItem>;

XItem xText(std::int32_t code, std::string text);

// The most characters one extended-data text item holds; SetXData refuses a
// longer text.
inline constexpr std::size_t kMaxXText = 255;
// `text` as a text item holds it: its first kMaxXText characters (UTF-8
// characters kept whole).
std::string fitXText(std::string text);
XItem xReal(std::int32_t code, double value);

// Text of a number handed as the value of a text item: up to 15 significant
// digits, "." as decimal point, no trailing zeros ("0", "1", "0.25").
std::string numberAsText(double value);

} // namespace cad
