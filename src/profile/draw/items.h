// Reading the drawing items (model::CfgItem) the way the profile steps use
// them: whether an item is shown, and its style as a linetype with the
// blanks around it removed.
#pragma once

#include "model/cfg_file.h"

#include <string>

namespace profile {

inline constexpr std::int16_t kItemShown = -1;

// Drawing items the profile band reads.
inline constexpr std::size_t kLevelLinesItem = 17; // level lines; top-line linetype
inline constexpr std::size_t kGroundItem = 18;     // ground line
inline constexpr std::size_t kAxisItem = 19;       // axis lines at the manholes
inline constexpr std::size_t kPipeItem = 20;       // pipes, walls, level-line linetype
inline constexpr std::size_t kNoteItem = 21;       // hydraulic notes; fills' layer
inline constexpr std::size_t kFrameItem = 23;      // band top and end lines

// Label items of the labelled profile and its connections.
inline constexpr std::size_t kNameItem = 1; // manhole names; TO, FROM, sheet and package texts
inline constexpr std::size_t kGroundLevelItem = 2; // ground levels
inline constexpr std::size_t kInvertItem = 3;      // invert levels
inline constexpr std::size_t kKmItem = 5;          // stations along the pipes
inline constexpr std::size_t kStationItem = 6;     // the station label of a run's end
inline constexpr std::size_t kDiaItem = 7;         // diameters
inline constexpr std::size_t kSlopeItem = 8;       // slopes

[[nodiscard]] inline bool isShown(const model::CfgItem& item) { return item.Shown == kItemShown; }

[[nodiscard]] inline std::string lineType(const model::CfgItem& item)
{
    return item.Style.trimmed();
}

} // namespace profile
