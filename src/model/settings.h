// Project settings (the six groups stored on the settings carrier of the
// drawing, plus the cost settings held only in the program) and the run-time
// state of the program. A number setting that the drawing leaves empty reads
// as 0; every value is 0 or empty at program start.
#pragma once

#include "model/drawing_mistakes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace model {

struct Settings {
    // "Criteria"
    double LPCD1 = 0;      // water use of population group 1, l/person/day
    double LPCD2 = 0;      // the same for group 2
    double Connect1 = 0;   // connection percentage of group 1
    double Connect2 = 0;   // connection percentage of group 2
    double GWL = 0;        // ground-water level, m
    double LoadFactor = 0; // load factor of the flows
    double MinCover = 0;   // default minimum cover, m
    double MinVel = 0;     // minimum velocity, m/s
    double MinHD = 0;      // minimum ratio of filling height to diameter
    double MhHeadloss = 0; // head loss at a manhole, m
    std::string nVariable; // Manning n option, on when "Y" in either case
    double LimitMaxPf = 0; // upper limit of the peak factor

    // "Runoff"
    double ReturnPeriod = 0;
    double MinConTime = 0; // min
    double A1Coef = 0;
    double B1Coef = 0;
    double C1Coef = 0;
    double InterConTime = 0; // min
    double A2Coef = 0;
    double B2Coef = 0;
    double C2Coef = 0;
    double CValu = 0;     // runoff coefficient
    double InletTime = 0; // min
    double AreaCoef = 0;

    // "Infiltration"
    std::int32_t InfiltOption = 0; // 1..4
    double InfiltEnd = 0;
    double InfiltFirst = 0;
    double InfArea1 = 0;
    double Infilt1 = 0;
    double InfArea2 = 0;
    double Infilt2 = 0;
    double InflowFirst = 0;
    double InflowEnd = 0;
    double InflowOption = 0;
    std::int32_t QmaxOption = 0; // 0..4

    // "Population"
    std::int32_t Pop2Option = 0; // 1 density, 2 population, 3 density curve, 4 total
    double Pop2Area1 = 0;
    double Pop2Density1 = 0;
    double Pop2Area2 = 0;
    double Pop2Density2 = 0;
    std::int32_t Pop1Option = 0;
    double Pop1Area1 = 0;
    double Pop1Density1 = 0;
    double Pop1Area2 = 0;
    double Pop1Density2 = 0;

    // "Title"
    std::string ProjTitle;
    std::string Designer;
    std::string ProjDate;
    std::string Title4;
    std::string Title5;
    std::string FirstSheet;
    std::string Title7;     // item 7 as text; carries MinQD
    double MinQD = 0;       // minimum design flow, l/s
    double PeakFactor1 = 0; // fixed peak factor of population group 1
    double PeakFactor2 = 0; // the same for group 2
    // The peak factors as typed on the project window's "Criteria" tab (the
    // numbers above are their leading numbers), shown there again; none
    // when the numbers were read from the drawing.
    std::optional<std::string> PeakFactor1Text;
    std::optional<std::string> PeakFactor2Text;
    double DiaSelect = 0; // strategy 1..5 ("Low+" .. "Large+")
    double SysType = 0;   // 0..3 ("Conventional", "Simplified", "SDGS", "Water")

    // "Sheetindex" (drawing units)
    float SheetBaseX = 0;
    float SheetBaseY = 0;
    float SheetLength = 0;
    float SheetHeight = 0;
    float GridSpace = 0;
    float SheetRows = 0;
    float SheetCols = 0;

    // Held only in the program
    double Inflow = 0;
    double CostK1 = 0;
    double CostK2 = 0;
    double CostK3 = 0;
    double CostDepth1 = 0; // m
    double CostDepth2 = 0; // m
};

struct RunState {
    std::string CalcMode;       // "D" design, "S" simulate
    std::int32_t ExcelNet = 0;  // -1 once the network came from a workbook
    std::int32_t Solved = 0;    // 2 after a completed design run
    double PathCost = 0;        // cost of the path just designed
    std::int32_t GuideStep = 0; // current step of the guided workflow
    std::int32_t UpDown = 0;    // -1 when "Up to Down" is ticked
    std::string CfgFile;        // full path of the settings file
    // What the last reading of the settings file told the user, so that the
    // window's repeated start-ups do not tell it again.
    std::string cfgNotice;
    std::string LastDate; // date stamp of the drawing's "Lastdate" record
    double DxfOrgX = 0;   // offsets added to DXF output coordinates
    double DxfOrgY = 0;
    std::int32_t KeyplanScale = 0; // key-plan scale divisor
    std::int32_t PlanH = 0;        // plan strip height
    std::int32_t SheetOpt = 0;     // sheet-length option 0..3
    double MonoSheet = 0;          // profile strips per sheet
    std::string SheetNoStr;        // running sheet number while sheets are cut
    // The profile window's drawing target chosen last: "Line-Text" (else
    // "Block-Attrib"); the windows opened after it start with that choice.
    bool profileLineText = false;
    // The workbook file the program has open: chosen in the first file
    // dialog of the workbook commands, where their later dialogs start.
    std::string workbook;
    // The mistakes the commands reading the drawing for the design found there.
    DrawingMistakes mistakes;
};

// The calculation mode CalcMode as the engines take it: "D" design (diameters
// and slopes are chosen), "S" simulate with the given ones (blanks ignored);
// Other before any run has set it.
enum class Calculation { Other, Design, Simulate };
Calculation calculationOf(const std::string& calcMode);

struct Tables;

// The reset before every "Get Data": cost settings, connection percentages,
// title texts, criteria and runoff values to their defaults, SheetOpt 1 and
// nL 1; every other value keeps what it held.
void newproject(Settings& s, RunState& run, Tables& t);

} // namespace model
