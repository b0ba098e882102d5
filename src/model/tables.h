// The program-wide line tables: the lines of the network (Lines, OuterLines),
// their drawing entities (Ent), links (Links), computed values (Calc), the
// diameter table (DiaTab), paths (Path), drawing sheets (Sheets), the lateral
// name work list, the infiltration table and the project reference point.
//
// Every table is a vector whose row 0 stays blank, so that a link value 0
// ("none") used as an index reads zeros and empty texts. Units: levels,
// lengths, cover and coordinates in metres; diameters in mm; slopes in m/m;
// areas in ha; flows in l/s; velocities in m/s; times in minutes.
#pragma once

#include "model/fixed_text.h"
#include "model/infiltration_ranges.h"
#include "platform/cad/entity.h"
#include "platform/cad/point.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

// The levels a design laid a line with, as it left them.
struct LaidLevels {
    float InvUp = 0;
    float InvDown = 0;
    float Slope = 0;
    float Length = 0;
    // Where the design's rounding to centimetres put the inverts: InvUp and
    // InvDown lie a centimetre lower where the rounding would have taken
    // cover away, or left the start above a line entering the manhole.
    float RoundedUp = 0;
    float RoundedDown = 0;
};

// One sewer line (pipe) of the network. Single-precision fields are float;
// plan coordinates are double.
struct SewerLine {
    FixedText<10> Spare10;    // sheet name of the line in the plan's sheet index
    FixedText<10> MhType;     // manhole type code at the line's start ("T2" ...)
    FixedText<40> Latral;     // lateral name
    FixedText<7> Status;      // status flag letters (E S D F L P N T I /)
    FixedText<20> From;       // upstream manhole name
    FixedText<20> To;         // downstream manhole name
    float Area2 = 0;          // own area of population group 2, ha
    float Area1 = 0;          // own area of population group 1, ha
    float Qadd = 0;           // additional flow entering at the line, l/s
    float Length = 0;         // plan length, rounded to 0.01 m
    float Dia = 0;            // diameter, mm
    float Slope2 = 0;         // second slope, m/m
    float Slope = 0;          // slope, m/m
    std::int32_t Color = 0;   // colour index given when the plan is redrawn
    float Pop1 = 0;           // population group 1: density (persons/ha) or count
    float Pop2 = 0;           // population group 2
    float GrUp = 0;           // ground level at the upstream end
    float GrDown = 0;         // ground level at the downstream end
    float InvUp = 0;          // invert level at the upstream end
    float InvDown = 0;        // invert level at the downstream end
    float WorkLevel = 0;      // level carried down the path by the design
    std::int32_t Package = 0; // package number
    float CoverMin = 0;       // minimum cover of this line
    float CT = 0;             // concentration time, min
    std::int32_t DiaSel = 0;  // diameter-selection strategy 1..10
    double X1 = 0;            // plan x of the start (upstream) point
    double X2 = 0;            // plan x of the end (downstream) point
    double Y1 = 0;            // plan y of the start point
    double Y2 = 0;            // plan y of the end point
    float AbDia = 0;          // as-built diameter, mm
    float AbSlope = 0;        // as-built slope
    float AbInvUp = 0;        // as-built upstream invert
    float AbInvDown = 0;      // as-built downstream invert
    float AbGrUp = 0;         // as-built ground level up
    float AbGrDown = 0;       // as-built ground level down
    float AbLength = 0;       // as-built length
    FixedText<8> AbFrom;      // as-built upstream manhole
    FixedText<8> AbTo;        // as-built downstream manhole
    FixedText<8> AbLatral;    // as-built lateral name
    FixedText<8> AbMaterial;  // as-built material
    // The levels the design run or a re-design left the line with; all 0
    // until one lays it. Kept in memory only, never in the drawing.
    LaidLevels Laid;
};

// The network links of one line. Link fields hold a row of Lines (or of
// OuterLines for the Out* fields), 0 for none.
struct LineLink {
    std::int32_t Down = 0;   // line receiving this one at its downstream node
    std::int32_t Join2 = 0;  // second line ending at the same downstream node
    std::int32_t Join3 = 0;  // third line ending at that node
    float Mark = 0;          // work value, meaning set by its user
    std::int32_t Up = 0;     // main upstream line
    std::int32_t PathNo = 0; // path (lateral) number, a row of Path
    std::int32_t OutUp = 0;  // outer line entering at this line's start node
    std::int32_t OutUp2 = 0;
    std::int32_t OutUp3 = 0;
    std::int32_t OutDown = 0; // outer line receiving this line
    std::int32_t Order = 0;   // indexed by drawing position k: line drawn at k
};

// Computed values of one line.
struct LineCalc {
    float Area1Tot = 0; // ha, own plus everything upstream
    float Area2Tot = 0; // ha
    float QaddTot = 0;  // l/s
    float Qinf2 = 0;    // infiltration flow of group 2, l/s
    float Qinf1 = 0;    // infiltration flow of group 1, l/s
    float Pop1Tot = 0;
    float Pop2Tot = 0;
    float Qmax1 = 0;    // peak flow of group 1, l/s
    float Qsw = 0;      // storm flow, l/s
    float Qd = 0;       // design flow, l/s
    float Qavg2 = 0;    // average flow of group 2, l/s
    float Vavg2 = 0;    // velocity at Qavg2, m/s
    float Vd = 0;       // velocity at Qd, m/s
    float Vmax1 = 0;    // velocity at Qmax1, m/s
    float Sheet = 0;    // index in Sheets (0-based) of the sheet that shows the line
    float Station = 0;  // horizontal position of the line's start in its profile
    float Chainage = 0; // from the line's upstream end to its path's downstream end, m
};

// One row of the diameter table.
struct DiaRow {
    float Dia = 0;       // mm
    float Mins = 0;      // minimum slope, m/m
    float Maxvel = 0;    // maximum velocity, m/s
    float n = 0;         // Manning n
    float HdMax = 0;     // maximum filling ratio h/D
    float BaseDepth = 0; // base trench depth of the depth bands, m
    float CostFactor = 0;
    float PipeCons = 0;  // pipe construction cost per metre
    float Pipeprice = 0; // pipe price per metre
    float MhCons = 0;    // manhole construction cost
    // The depth report's accumulators: [0..7] pipe length per trench-depth
    // band (m), [kDepthSum + j] length x mean depth of band j (m2),
    // [kLenTotal] length of every line counted, [kLenExist] length of the
    // existing lines (m).
    std::array<float, 18> LenDp{};
};
inline constexpr std::size_t kDepthSum = 8;
inline constexpr std::size_t kLenTotal = 16;
inline constexpr std::size_t kLenExist = 17;

// One drawing sheet: drawing positions of up to two profile strips.
struct SheetRec {
    std::int32_t Start1 = 0;
    std::int32_t End1 = 0;
    std::int32_t Start2 = 0; // 0: the sheet has one strip
    std::int32_t End2 = 0;
    std::int32_t SheetNo = 0;
};

// One row of the path table; columns 0 and 7 stay empty.
using PathRow = std::array<double, 8>;

constexpr int kMaxDia = 20; // rows of the diameter table

struct Tables {
    std::vector<SewerLine> Lines{1};          // rows 1..nL
    std::vector<SewerLine> OuterLines{1};     // rows 1..nOuter
    std::vector<cad::Entity> Ent{1};          // drawing entity of each line
    // The handle of each line's drawing entity as "Get Data" read it or the
    // plan redraw drew it ("" when unknown): Ent follows the drawing order
    // that "Match" and "Update DWG" give, this the line itself.
    std::vector<std::string> EntHandle{1};
    std::vector<LineLink> Links{1};           // same numbering as Lines
    std::vector<LineCalc> Calc{1};            // same numbering as Lines
    std::array<DiaRow, kMaxDia + 1> DiaTab{}; // row 0: sentinel with Dia 0
    std::vector<PathRow> Path{PathRow{}};     // rows 1..nPath
    std::vector<SheetRec> Sheets{1};          // rows 1..nSheet
    std::vector<std::string> LatNames{1};     // work list of lateral names
    // Infiltration = InfB * area + InfC per area range; the shipped table
    // until the infiltration table window is closed with "Close".
    std::array<float, kInfRanges> InfB = designInfB();
    std::array<float, kInfRanges> InfC = designInfC();
    cad::Point P0; // project reference point

    std::int32_t nL = 0;
    std::int32_t nOuter = 0;
    std::int32_t nDia = 0;
    std::int32_t nPath = 0;
    std::int32_t nSheet = 0;
};

// Re-sizes a table to rows 0..last, emptying it (every row blank).
template <typename T> void resizeEmpty(std::vector<T>& table, std::int32_t last)
{
    table.assign(static_cast<std::size_t>(last < 0 ? 0 : last) + 1, T{});
}

// The sizing of a capture: n sewer lines on the layer, m of them in the chosen
// package. Lines and Calc get m + 10 spare rows, Links m + 20, Ent and EntHandle n,
// OuterLines n - m; the counts nL and nOuter start at 0.
void sizeForCapture(Tables& t, std::int32_t n, std::int32_t m);

} // namespace model
