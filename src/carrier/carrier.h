// The project settings carriers of the drawing as extended-data groups: the
// six groups of the settings text ("Criteria", "Runoff", "Infiltration",
// "Population", "Title", "Sheetindex"), the "Diameter" group of each diameter
// circle, the defaults a drawing without carriers receives, and the rules by
// which the readers take the groups back into the settings and DiaTab.
// Pure codec: the commands select, erase and attach the entities.
#pragma once

#include "model/settings.h"
#include "model/tables.h"
#include "platform/cad/xdata.h"

#include <array>
#include <string>
#include <vector>

namespace carrier {

constexpr int kSettingsGroups = 6;
inline constexpr std::array<const char*, kSettingsGroups> kGroupNames{
    "Criteria", "Runoff", "Infiltration", "Population", "Title", "Sheetindex"};
constexpr int kTitleGroup = 4;
constexpr int kSheetindexGroup = 5;
// The items of "Title" that the panel's lists hold: the diameter-selection
// strategy (1..5) and the system type (0..3). The lists rewrite them in place
// on every settings text, under the application name "title".
constexpr int kDiaSelectItem = 10;
constexpr int kSysTypeItem = 11;
inline constexpr const char* kTitleApp = "title";

// The six groups as a store writes them, 13 entries each. The entries after
// a group's last item repeat what the group before it left there (the
// groups are assembled in one list that is never cleared). A LoadFactor of 0
// or less is set to 1 first, in the settings too.
std::array<cad::XData, kSettingsGroups> settingsGroups(model::Settings& s);

// The five groups ("Criteria" to "Title") of the settings text that a
// drawing without carriers receives. "Title" items 4 to 6 are text items
// holding the numbers 0, 0 and 1.
std::array<cad::XData, 5> defaultSettingsGroups();

// The "Diameter" group of a diameter-table row (items Dia, Mins, Maxvel,
// HdMax, n, Pipeprice, PipeCons, MhCons, BaseDepth, CostFactor).
cad::XData diameterGroup(const model::DiaRow& row);
// The "Diameter" group of the default circle whose diameter in drawing units
// is `circleDia` (20 .. 100): pipe diameter 10 x circleDia mm.
cad::XData defaultDiameterGroup(int circleDia);
// The circle diameters of the eleven default carriers, in drawing order.
inline constexpr std::array<int, 11> kDefaultCircles{20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100};

// A diameter row read from a "Diameter" group; a cost factor below 1 or
// above 5 becomes 1.
model::DiaRow readDiameterGroup(const cad::XData& group);

// How many items group `group` (0 .. 5) holds: 12, 12, 11, 10, 11, 7.
[[nodiscard]] int itemCount(int group);

// Who reads the settings text: "Get Data" leaves MinQD and SysType alone;
// "Project" also takes MinQD from "Title" item 7, SysType from item 11 and
// corrects peak factors of 0 or less to 1.
enum class CarrierReader { GetData, Project };

// Takes group `group` (0 .. 5) back into the settings, item by item: texts
// as texts, integer settings rounded half to even, sheet-index settings in
// single precision, the others as reals; then the group's corrections. The
// peak factors read from "Title" replace any text typed for them.
void readSettingsGroup(model::Settings& s, int group, const cad::XData& items,
                       CarrierReader reader);

} // namespace carrier
