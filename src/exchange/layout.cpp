/*
 * Defines the layout tables declared in layout.h. Each entry ties a sheet position and a catalogue
 * code or label to a member pointer of SewerLine, DiaRow or Settings. The helpers below build
 * entries with one member pointer set and the other left null. In kSewerColumns and
 * kDiameterColumns the array position is the column, with index 0 as column 1. The project tables
 * instead carry their row numbers in each entry.
 */
#include "exchange/layout.h"

namespace exchange {

namespace {

using model::Settings;
using model::SewerLine;
using F = SewerColumn::Field;

// A float field of a line, such as GrUp, the third entry, which is column 3 and has code 37. From,
// To, Status, Latral and Color are written with braces and leave both pointers null, so their
// Field kind alone says what they hold.
constexpr SewerColumn single(std::int32_t code, float SewerLine::*field)
{
    return {code, F::Single, field, nullptr};
}

// Used for X1 to Y2, the last four entries and so columns 19 to 22, which keep double precision.
constexpr SewerColumn coordinate(std::int32_t code, double SewerLine::*field)
{
    return {code, F::Coordinate, nullptr, field};
}

// A setting held as text in column 2 of `row`, with `label` for column 1.
constexpr ProjectRow text(std::int32_t row, const char* label, std::string Settings::*field)
{
    return {row, label, field, nullptr};
}

constexpr ProjectRow number(std::int32_t row, const char* label, double Settings::*field)
{
    return {row, label, nullptr, field};
}

} // namespace

// The ground levels come before the length, the start point before the end
// point, and each area before its population: the order users know.
const std::array<SewerColumn, 22> kSewerColumns = {{
    {1, F::From},
    {2, F::To},
    single(37, &SewerLine::GrUp),
    single(38, &SewerLine::GrDown),
    single(40, &SewerLine::Length),
    single(41, &SewerLine::InvUp),
    single(42, &SewerLine::InvDown),
    single(31, &SewerLine::Dia),
    single(32, &SewerLine::Slope),
    single(3, &SewerLine::Area1),
    single(5, &SewerLine::Pop1),
    single(7, &SewerLine::Area2),
    single(9, &SewerLine::Pop2),
    single(54, &SewerLine::Qadd),
    single(58, &SewerLine::CoverMin),
    {59, F::Status},
    {88, F::Latral},
    {0, F::Color},
    coordinate(68, &SewerLine::X1),
    coordinate(69, &SewerLine::Y1),
    coordinate(70, &SewerLine::X2),
    coordinate(71, &SewerLine::Y2),
}};

// The filling ratio comes before Manning's n and the pipe price before the
// construction cost, the reverse of their order in the table.
const std::array<DiameterColumn, 8> kDiameterColumns = {{
    {60, &model::DiaRow::Dia},
    {61, &model::DiaRow::Mins},
    {62, &model::DiaRow::Maxvel},
    {63, &model::DiaRow::HdMax},
    {64, &model::DiaRow::n},
    {65, &model::DiaRow::Pipeprice},
    {66, &model::DiaRow::PipeCons},
    {67, &model::DiaRow::MhCons},
}};

// Each entry carries its own row, so the order of the array places nothing. These cover rows 2 to
// 16 and 25 to 36, 27 entries in all, while rows 18, 19 and 22 are in kOptionRows.
const std::array<ProjectRow, 27> kProjectRows = {{
    text(2, "Project Name:", &Settings::ProjTitle),
    text(3, "Designer:", &Settings::Designer),
    text(4, "Date", &Settings::ProjDate),
    text(5, "", &Settings::Title4),
    number(6, "LPCD1", &Settings::LPCD1),
    number(7, "LPCD2", &Settings::LPCD2),
    number(8, "Connect1:", &Settings::Connect1),
    number(9, "Connect2:", &Settings::Connect2),
    number(10, "Ground Water Level:", &Settings::GWL),
    number(11, "Inflow:", &Settings::Inflow),
    number(12, "Mincover:", &Settings::MinCover),
    number(13, "Min velocity:", &Settings::MinVel),
    number(14, "Min H/D:", &Settings::MinHD),
    number(15, "Mh HeadLoss:", &Settings::MhHeadloss),
    text(16, "n variable:", &Settings::nVariable),
    number(25, "Return period :", &Settings::ReturnPeriod),
    number(26, "min  Con.Time:", &Settings::MinConTime),
    number(27, "A1 coef. :", &Settings::A1Coef),
    number(28, "B1 coef. :", &Settings::B1Coef),
    number(29, "C1 coef. :", &Settings::C1Coef),
    number(30, "Intermediate  Con.Time:", &Settings::InterConTime),
    number(31, "A2 coef. :", &Settings::A2Coef),
    number(32, "B2 coef. :", &Settings::B2Coef),
    number(33, "C2 coef. :", &Settings::C2Coef),
    number(34, "C Valu :", &Settings::CValu),
    number(35, "Inlet Time:", &Settings::InletTime),
    number(36, "Area coef. :", &Settings::AreaCoef),
}};

// With option 3, each row's four curve values fill columns 3 to 6 in the listed order, area before
// density or infiltration. Otherwise only the infiltration row has `other` values, InfiltEnd in
// column 3 and InfiltFirst in column 4, and the two population rows leave columns 3 to 6 empty.
const std::array<OptionRow, 3> kOptionRows = {{
    {18,
     "Population1 :",
     &Settings::Pop1Option,
     {&Settings::Pop1Area1, &Settings::Pop1Density1, &Settings::Pop1Area2, &Settings::Pop1Density2},
     {}},
    {19,
     "Population2 :",
     &Settings::Pop2Option,
     {&Settings::Pop2Area1, &Settings::Pop2Density1, &Settings::Pop2Area2, &Settings::Pop2Density2},
     {}},
    {22,
     "Infiltration :",
     &Settings::InfiltOption,
     {&Settings::InfArea1, &Settings::Infilt1, &Settings::InfArea2, &Settings::Infilt2},
     {&Settings::InfiltEnd, &Settings::InfiltFirst}},
}};

} // namespace exchange
