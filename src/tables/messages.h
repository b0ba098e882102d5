// Texts the reports log and show, word for word as users know them: the
// listing's log lines and date line, the failures of writing a report, the
// print order's note on damaged links, the depth report's log heading and the
// boxes of the output configuration window.
#pragma once

#include <cstdint>
#include <string>

namespace tables {

// "Out To file"
inline constexpr const char* kSetOutdata = "Set outdata to file ";
inline constexpr const char* kOutToFileDone = "Out to file...";
inline constexpr const char* kLastSetDate = "Last Set date : ";

// A report of a drawing that has no folder yet.
inline constexpr const char* kNotSaved =
    "The drawing has not been saved yet: save it, then write the report again";
// "Cannot write /jobs/net1.prn: No space left on device"
[[nodiscard]] std::string cannotWriteText(const std::string& file, const std::string& reason);

// The print order of the listing when some lines lie on no lateral walked
// from its head (the links form a loop): "Out To file: 3 lines are reached
// from no lateral head (a loop in the links); they are listed at the end in
// line order, the first line 7".
[[nodiscard]] std::string unreachedText(std::int32_t count, std::int32_t first);

// The output configuration window.
inline constexpr const char* kMaxItem = "Max Item=20";
inline constexpr const char* kAreYouSure = " Are You Sure ?";
inline constexpr const char* kLinesPerPageTooMany =
    "Line per Page: at most 32767 lines; nothing was applied";

// The depth-length report's log.
inline constexpr const char* kDepthLog = "Length of Pipe in Depth :";

} // namespace tables
