// Lines of the text reports as a line printer lays them out: fields of a
// fixed number of characters, print zones of 14 characters, numbers in print
// form with a trailing blank. Widths count characters (UTF-8 code points,
// model/fixed_text.h), not bytes, so that names in any script keep their
// columns.
#pragma once

#include "model/fixed_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// One print line being built. Zones start every 14 characters (columns 1,
// 15, 29 ...); an advance moves to the start of the next zone, so an advance
// from an exact zone start writes a whole zone of 14 blanks.
class PrintLine {
public:
    static constexpr std::size_t kZone = 14;

    // Appends a text as it is.
    PrintLine& text(std::string_view s);
    // Appends a number in print form and one blank: 1 -> " 1 ", 0.8 -> " .8 ".
    PrintLine& number(double x);
    // The same at single precision (model::printSingle).
    PrintLine& single(float x);
    // Blanks up to the start of the next print zone.
    PrintLine& zone();

    const std::string& str() const { return m_line; }

private:
    std::string m_line;
    std::size_t m_chars = 0;
};

} // namespace model
