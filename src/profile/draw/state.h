// The profile drawing state: the one record through which the profile window
// and a drawing run exchange values. The window sets the first group before it
// asks for a redraw; the run's steps hand values to each other (and back to
// the window) through the rest. Names are the profile control's own fields.
// Units: x in paper millimetres, y in units of 10 paper millimetres, levels
// in metres; canvas positions in the canvas's user units.
#pragma once

#include "platform/cad/point.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace profile {

// Drawing targets (DrawMode); any other value draws nothing.
inline constexpr std::int16_t kScreen = 1;
inline constexpr std::int16_t kDxfFile = 2;
inline constexpr std::int16_t kCadEntities = 3;
inline constexpr std::int16_t kCadBlocks = 4;

// m of profile left free after the last pipe of a path or a run.
inline constexpr double kPathGap = 50;

// mm left free after the last pipe of a path or a run at the horizontal
// scale 1:1000 HScale: kPathGap metres, and never less than kPathGap mm, the
// room the run's end texts and the next path's level numbers take beside
// each other (at 1:2000 and smaller, 50 m left too little: the numbers
// stood over the end texts).
[[nodiscard]] inline double pathGap(float hScale) { return std::max(kPathGap / hScale, kPathGap); }

struct ProfileState {
    // --- set by the window or the export commands before a run
    std::int16_t DrawMode = kScreen;
    float HScale = 1;                 // a pipe of length L spans L / HScale mm
    std::int16_t DrawDir = 0;         // 2: strips run right to left
    std::int16_t HeightStep = 0;      // band height step 0..4
    std::optional<double> ProfType;   // 1 labelled, 2 with data table; empty at start
    bool ShowRefs = false;            // sheet-reference texts
    std::optional<double> ShowPathNo; // 1: path numbers after connection manhole names
    std::int16_t HydInfo = 0;         // 1: hydraulic notes
    double PanX = 0;                  // canvas x = x - PanX
    double PanY = 0;                  // canvas y = PanY - 10 y
    cad::Point InsPt;                 // insertion point in the drawing's paper space
    std::int32_t SelLow = 0;          // positions SelLow..SelHigh are selected
    std::int32_t SelHigh = 0;
    std::int16_t SelStrip = 0;
    double SelY = 0;
    float BaseY = 0;            // vertical origin of the strip being drawn
    std::int16_t SheetBase = 0; // added to LineCalc::Sheet for printed sheet numbers
    double KpMaxX = 0;          // plan extents of the network, widened by 10
    double KpMaxY = 0;
    double KpMinX = 0;
    double KpMinY = 0;
    double Scroll1Ref = 0; // step scroll bars as recorded after a redraw
    double Scroll2Ref = 0;
    // The current sheet's strips (SheetRec Start1, End1, Start2, End2).
    std::int32_t Start1 = 0;
    std::int32_t End1 = 0;
    std::int32_t Start2 = 0;
    std::int32_t End2 = 0;

    // --- set by the driver and the strip-wide steps
    std::int32_t PosFrom = 0; // first (highest) position of the strip
    std::int32_t PosTo = 0;   // last (lowest) position
    double DrawPos = 0;
    double CurLine = 0;
    double PlanPos = 0;
    float TxtH = 0;
    std::int16_t TxtColor = 0; // colour of the label texts; never set
    float RunX = 0;
    double XFrom = 0;
    double XTo = 0;
    std::int16_t LoopI = 0;
    double KpOffX = 0;
    double KpOffY = 0;
    std::string SheetRef;

    // --- per position: geometry
    std::int32_t BaseShift = 0;
    double GroundY = 0;
    double Datum = 0;
    double VLineX = 0;
    double AxisY0 = 0;
    double GrDownRel = 0;
    double InvUpRel = 0;
    double InvDownRel = 0;
    double CrownUpRel = 0;
    double CrownDownRel = 0;
    double NextInvRel = 0;
    double PipeAng = 0;
    float EndLevel = 0;
    double FillX1 = 0, FillX2 = 0, FillX3 = 0, FillX4 = 0;
    double FillY1 = 0, FillY2 = 0, FillY3 = 0, FillY4 = 0;
    double FrameX1 = 0;
    double FrameX2 = 0;

    // --- per position: connections and labels
    std::string DiaPrefix;
    std::string SlopeSuffix;
    std::string DiaText;
    double StubAngle = 0;
    double StubCrownMh = 0;
    float StubEndX = 0;
    double StubInvY = 0;
    double StubCrownY = 0;
    float StubDrop = 0;
    std::string StubDiaText;
    std::string StaLabel;
    double LabelX = 0;
    double BranchLine = 0;
    double BranchInvRel = 0;
    double BranchSide = 0;
    double BranchWork = 0;

    // --- per position: data table and notes
    std::string DnName;
    std::string GrText;
    std::string InvText;
    std::string Inv2Text;
    double CellX = 0;
    double CellDX = 0;
    double CellItem = 0;
    std::string CellText;
    double CellShift = 0;
    double HdRatio = 0;

    // --- handed on as arguments only
    std::string TxtExtra;
    std::int16_t ElvOpt = 0;
    std::int16_t DrawSel = 0;
};

} // namespace profile
