// Conversion between stored tags and data items (extended data and XRecord
// data), the application-name register, and the limits of extended data.
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/xdata.h"

#include <span>
#include <vector>

namespace cad {

// Items of a run of tags; a point is one item (x, y, z tags joined).
XData itemsFromTags(Database& db, std::span<const dxf::Tag> tags);
// Appends the tags of one item; throws kTypeMismatch when the value cannot
// stand under its code. A tag equal to the one at its place in `was` (the
// data the item's run replaces) keeps that tag's stored text, so that data
// written again unchanged does not grow the drawing's store of texts.
void appendItemTags(Database& db, const XItem& item, std::vector<dxf::Tag>& out,
                    std::span<const dxf::Tag> was = {});
// The registered name of an application (any case), adding it to the APPID
// table (made when the drawing has none) when missing.
std::string registerApp(Database& db, const std::string& app);
// Throws kInvalidArgument when one application's group breaks a limit.
void checkXDataLimits(std::span<const XItem> group);

} // namespace cad
