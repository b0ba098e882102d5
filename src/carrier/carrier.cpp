/*
 * Converts the settings to the extended-data groups that carry them in the drawing, and back. A
 * fixed table per group says, item by item, which Settings member holds the value and in what
 * form. settingsGroups writes every group from that table, and readSettingsGroup reads one group
 * back and then repairs values out of range. The diameter groups have their own fixed layout of
 * ten reals after the name. The default builders give starting groups with fixed values.
 */
#include "carrier/carrier.h"

#include "model/numtext.h"

#include <variant>

namespace carrier {

namespace {

// Every written settings group has this many entries, whatever its item count.
constexpr int kEntries = 13; // entry 0 (the name) and items 1 .. 12
// These are the standard extended-data codes: 1001 for the application name, 1000 for a text, 1040
// for a real.
constexpr std::int32_t kName = 1001;
constexpr std::int32_t kText = 1000;
constexpr std::int32_t kReal = 1040;

// One item of a settings group: where it lives in the settings and how it
// is held there.
struct Item {
    // MinQD stands for the one item that is written from MinQD but read into Title7.
    enum class Kind { Real, Int, Single, Text, MinQD };
    Kind kind = Kind::Real;
    // Only the pointer that matches kind is set; the others stay null.
    double model::Settings::*real = nullptr;
    std::int32_t model::Settings::*integer = nullptr;
    float model::Settings::*single = nullptr;
    std::string model::Settings::*text = nullptr;
};

using S = model::Settings;
// Each helper builds an Item of one kind, with only its own pointer set.
constexpr Item R(double S::*p) { return {Item::Kind::Real, p, nullptr, nullptr, nullptr}; }
constexpr Item I(std::int32_t S::*p) { return {Item::Kind::Int, nullptr, p, nullptr, nullptr}; }
constexpr Item F(float S::*p) { return {Item::Kind::Single, nullptr, nullptr, p, nullptr}; }
constexpr Item T(std::string S::*p) { return {Item::Kind::Text, nullptr, nullptr, nullptr, p}; }

// The items of each group, item 1 first.
const std::vector<Item>& groupItems(int group)
{
    // Row g lists group g's items, item 1 first. The rows hold 12, 12, 11, 10, 11 and 7 items.
    static const std::array<std::vector<Item>, kSettingsGroups> items{{
        {R(&S::LPCD1), R(&S::LPCD2), R(&S::Connect1), R(&S::Connect2), R(&S::GWL),
         R(&S::LoadFactor), R(&S::MinCover), R(&S::MinVel), R(&S::MinHD), R(&S::MhHeadloss),
         T(&S::nVariable), R(&S::LimitMaxPf)},
        {R(&S::ReturnPeriod), R(&S::MinConTime), R(&S::A1Coef), R(&S::B1Coef), R(&S::C1Coef),
         R(&S::InterConTime), R(&S::A2Coef), R(&S::B2Coef), R(&S::C2Coef), R(&S::CValu),
         R(&S::InletTime), R(&S::AreaCoef)},
        {I(&S::InfiltOption), R(&S::InfiltEnd), R(&S::InfiltFirst), R(&S::InfArea1), R(&S::Infilt1),
         R(&S::InfArea2), R(&S::Infilt2), R(&S::InflowFirst), R(&S::InflowEnd), R(&S::InflowOption),
         I(&S::QmaxOption)},
        {I(&S::Pop2Option), R(&S::Pop2Area1), R(&S::Pop2Density1), R(&S::Pop2Area2),
         R(&S::Pop2Density2), I(&S::Pop1Option), R(&S::Pop1Area1), R(&S::Pop1Density1),
         R(&S::Pop1Area2), R(&S::Pop1Density2)},
        {T(&S::ProjTitle), T(&S::Designer), T(&S::ProjDate), T(&S::Title4), T(&S::Title5),
         T(&S::FirstSheet), Item{Item::Kind::MinQD, nullptr, nullptr, nullptr, &S::Title7},
         R(&S::PeakFactor1), R(&S::PeakFactor2), R(&S::DiaSelect), R(&S::SysType)},
        {F(&S::SheetBaseX), F(&S::SheetBaseY), F(&S::SheetLength), F(&S::SheetHeight),
         F(&S::GridSpace), F(&S::SheetRows), F(&S::SheetCols)},
    }};
    // group is not range-checked here, so callers must pass a valid group index.
    return items[static_cast<std::size_t>(group)];
}

cad::XItem storedItem(const S& s, const Item& item)
{
    switch (item.kind) {
    case Item::Kind::Real: return cad::xReal(kReal, s.*item.real);
    // Integers and singles are stored as reals; readItem turns them back with toInt or a float
    // cast.
    case Item::Kind::Int: return cad::xReal(kReal, s.*item.integer);
    case Item::Kind::Single: return cad::xReal(kReal, s.*item.single);
    case Item::Kind::Text: return cad::xText(kText, cad::fitXText(s.*item.text));
    // The stored text is MinQD printed as a number, not the Title7 text.
    case Item::Kind::MinQD: return cad::xText(kText, model::printNum(s.MinQD));
    }
    return {};
}

void readItem(S& s, const Item& item, const cad::XItem& v, CarrierReader reader)
{
    switch (item.kind) {
    case Item::Kind::Real: s.*item.real = v.number(); break;
    case Item::Kind::Int: s.*item.integer = model::toInt(v.number()); break;
    case Item::Kind::Single: s.*item.single = static_cast<float>(v.number()); break;
    case Item::Kind::Text: s.*item.text = v.text(); break;
    case Item::Kind::MinQD:
        // Title7 always takes the text; only the project reader also derives MinQD from its
        // leading number.
        s.Title7 = v.text();
        if (reader == CarrierReader::Project)
            s.MinQD = model::leadingNumber(s.Title7);
        break;
    }
}

} // namespace

std::array<cad::XData, kSettingsGroups> settingsGroups(model::Settings& s)
{
    // !(x > 0) also catches NaN, and the fix is written into the settings themselves, not only the
    // groups.
    if (!(s.LoadFactor > 0))
        s.LoadFactor = 1;
    std::array<cad::XData, kSettingsGroups> groups;
    // One vector is filled for each group in turn and copied into groups[g].
    cad::XData entries(kEntries);
    for (int g = 0; g < kSettingsGroups; ++g) {
        // Entry 0 holds the group's name with code 1001.
        entries[0] = cad::xText(kName, kGroupNames[static_cast<std::size_t>(g)]);
        const auto& items = groupItems(g);
        for (std::size_t k = 0; k < items.size(); ++k)
            entries[k + 1] = storedItem(s, items[k]);
        groups[static_cast<std::size_t>(g)] = entries;
    }
    return groups;
}

std::array<cad::XData, 5> defaultSettingsGroups()
{
    using V = std::variant<double, const char*>;
    // item 1 .. 12 of "Criteria", "Runoff", "Infiltration", "Population", "Title"
    static const std::array<std::array<V, 12>, 5> values{{
        {V{0.0}, V{0.0}, V{100.0}, V{100.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{1.0}, V{0.0}, V{"N"},
         V{5.0}},
        {V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{180.0}, V{0.0}, V{0.0}, V{0.0}, V{0.5}, V{4.0},
         V{1.0}},
        {V{1.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{0.5}, V{4.0},
         V{1.0}},
        {V{1.0}, V{0.0}, V{0.0}, V{0.0}, V{0.0}, V{1.0}, V{0.0}, V{0.0}, V{0.0}, V{0.5}, V{4.0},
         V{1.0}},
        {V{""}, V{""}, V{""}, V{"0"}, V{"0"}, V{"1"}, V{0.0}, V{0.0}, V{0.0}, V{0.5}, V{4.0},
         V{1.0}},
    }};
    std::array<cad::XData, 5> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        cad::XData& group = groups[g];
        group.push_back(cad::xText(kName, kGroupNames[g]));
        // Texts are written with code 1000 and numbers with code 1040, so each default group has
        // its name followed by 12 items.
        for (const V& v : values[g]) {
            if (const auto* text = std::get_if<const char*>(&v))
                group.push_back(cad::xText(kText, *text));
            else
                group.push_back(cad::xReal(kReal, std::get<double>(v)));
        }
    }
    return groups;
}

cad::XData diameterGroup(const model::DiaRow& row)
{
    // The name comes first, then ten reals in the order that readDiameterGroup reads them back,
    // from item 1 to item 10.
    cad::XData g{cad::xText(kName, "Diameter")};
    for (float v : {row.Dia, row.Mins, row.Maxvel, row.HdMax, row.n, row.Pipeprice, row.PipeCons,
                    row.MhCons, row.BaseDepth, row.CostFactor})
        g.push_back(cad::xReal(kReal, v));
    return g;
}

cad::XData defaultDiameterGroup(int circleDia)
{
    cad::XData g{cad::xText(kName, "Diameter")};
    // Example: circleDia 20 gives Dia 200 with Mins 0.004; circleDia 50 gives Dia 500 with Mins
    // 0.002.
    const double mins = circleDia <= 40 ? 0.004 : 0.002;
    for (double v : {10.0 * circleDia, mins, 3.0, 0.7, 0.013, 0.0, 0.0, 0.0, 2.0, 1.0})
        g.push_back(cad::xReal(kReal, v));
    return g;
}

model::DiaRow readDiameterGroup(const cad::XData& group)
{
    auto item = [&group](std::size_t k) {
        // An item beyond the end of the group reads as 0.
        return k < group.size() ? static_cast<float>(group[k].number()) : 0.0F;
    };
    model::DiaRow row;
    row.Dia = item(1);
    row.Mins = item(2);
    row.Maxvel = item(3);
    row.HdMax = item(4);
    row.n = item(5);
    row.Pipeprice = item(6);
    row.PipeCons = item(7);
    row.MhCons = item(8);
    row.BaseDepth = item(9);
    row.CostFactor = item(10);
    // A missing item, which reads as 0, also ends up as 1.
    if (row.CostFactor < 1 || row.CostFactor > 5)
        row.CostFactor = 1;
    return row;
}

int itemCount(int group) { return static_cast<int>(groupItems(group).size()); }

void readSettingsGroup(model::Settings& s, int group, const cad::XData& items, CarrierReader reader)
{
    const auto& layout = groupItems(group);
    // Reads up to the shorter of the layout and the stored items; settings past the end of a short
    // group keep their values.
    for (std::size_t k = 0; k < layout.size() && k + 1 < items.size(); ++k) {
        if (group == kTitleGroup && k == 10 && reader == CarrierReader::GetData)
            break; // "Get Data" leaves the system type alone
        readItem(s, layout[k], items[k + 1], reader);
    }
    switch (group) {
    case 0:
        // A LoadFactor of zero or below becomes 1, and a LimitMaxPf below 1 becomes 5.
        if (s.LoadFactor <= 0)
            s.LoadFactor = 1;
        if (s.LimitMaxPf < 1)
            s.LimitMaxPf = 5;
        break;
    case 2:
        // An inflow option below 1 becomes option 1, and the first and end inflows are reset to 0.
        if (s.InflowOption < 1) {
            s.InflowOption = 1;
            s.InflowFirst = 0;
            s.InflowEnd = 0;
        }
        break;
    case kTitleGroup:
        // Both cached peak-factor texts are cleared whichever reader ran; only the project reader
        // repairs values of 0 or less to 1.
        s.PeakFactor1Text.reset();
        s.PeakFactor2Text.reset();
        if (reader == CarrierReader::Project) {
            if (s.PeakFactor1 <= 0)
                s.PeakFactor1 = 1;
            if (s.PeakFactor2 <= 0)
                s.PeakFactor2 = 1;
        }
        break;
    default: break;
    }
}

} // namespace carrier
