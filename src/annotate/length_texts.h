// "Set Length": the plan length of every sewer line as a text at its
// midpoint on layer "out-text", the network's total length in the log, and
// the lines longer or shorter than a limit typed in the value box marked
// with error marker 8. Works on the drawn lines alone.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

#include <string>

namespace annotate {

// The check typed in the value box: ">" and a number L marks the lines of
// length L and more, "<" and L those of L and less; any other text marks
// none. L is the leading number of the text after the first character.
struct LengthCheck {
    enum class Kind { None, Longer, Shorter };
    Kind kind = Kind::None;
    double limit = 0;
    std::string message; // "Msg : Length  > 80", "Msg :Length  < 4"
};
[[nodiscard]] LengthCheck lengthCheck(const std::string& valueBox);

// Makes layer "out-text", logs "Set len", shows "Clear Text", zooms to the
// extents, erases every TEXT on "out-text" (set "temp"), then every marker
// on "ERROR", and writes for each sewer line (set "ss4") its plan length
// to 0.01 m (shortest text) at its midpoint (z 0), height 3, on "out-text",
// with marker 8 at its start when the check holds. Esc is read while the
// old texts go and before each line: when down, "Ready" (nothing logged)
// and Cancelled. At the end the bar is cleared and "total length= " with
// the whole total and "Set len..." logged as one entry. A line that cannot
// be read is logged with its handle and passed over. Throws cad::Error when
// the drawing fails otherwise.
[[nodiscard]] network::Outcome setLength(network::DrawnNet& net, const LengthCheck& check);

} // namespace annotate
