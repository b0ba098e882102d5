// Texts the design engine shows and logs, word for word as users know them:
// the line design's log lines and message boxes, the error report of a failed
// line computation and the cost limit.
#pragma once

#include "design/criteria_check.h"
#include "design/run_reports.h"
#include "design/undesigned.h"
#include "model/tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace design {

inline constexpr const char* kCostError = "Cost Error";
// The status text of a line the design could not size or compute.
inline constexpr const char* kErrorStatus = "Error";
inline constexpr const char* kUpstreamDiaText =
    "no table diameter as large as the upstream diameter";

// "Dia= 1200 > Defined Dia= 1000": a line's diameter above the last table row.
[[nodiscard]] std::string diaAboveTableText(float dia, float lastDia);
// The diameter estimate of a line above the last table row.
[[nodiscard]] std::string estimateAboveTableText(std::int32_t line, double estimate, float lastDia);
// "error  in line5  H/D calculation error ": no diameter could be chosen.
[[nodiscard]] std::string hdErrorText(std::int32_t line);
// "Q/Qf = 1.5        Line#5": the line cannot carry its design flow.
[[nodiscard]] std::string overloadText(double ratio, std::int32_t line);
// "error no:11 in line # 5  check runoff data  press any key ".
[[nodiscard]] std::string calcErrorText(std::int32_t number, std::int32_t line);

// The log line of a failed computation: the error number, the line and what failed.
[[nodiscard]] std::string calcErrorLog(std::int32_t number, std::int32_t line,
                                       const std::string& description);

// A line whose values are not all numbers (NaN or infinite): its design fails.
inline constexpr const char* kNotANumberText = "a value of the line is not a number";

// "Existing line 5: velocity 3.52 m/s above the maximum velocity 3 m/s".
[[nodiscard]] std::string existingTooFastText(std::int32_t line, double velocity, float maxVel);

// The one box a run shows for its gathered boxes of `kind`: the text of a
// single line as it stands; for several lines a first line saying how many
// and what, then the text of each (the steep ground's with "        Line#"
// and its number), ten at most, and how many more the log names.
[[nodiscard]] std::string runBoxText(RunBox kind, const std::vector<RunBoxRow>& rows);

// The design run's activity, logged at its start, and its log line at the end.
inline constexpr const char* kInvertCalculation = "Invert Calculation";
inline constexpr const char* kSolveDone = "Solve...";
// Marker number of a line on ground too steep or rising.
inline constexpr std::int32_t kGroundSlopeMarker = 151;

// "Qmax(end) < Qmax(beg)5": the design flow of line 5 lies more than 1 l/s
// below its peak flow.
[[nodiscard]] std::string flowStopText(std::int32_t line);

// A design run that did not complete: its last log line, and the status a
// stopped run leaves, so that it does not read as a finished one.
inline constexpr const char* kRunCancelled =
    "Invert Calculation cancelled (Esc): the network is not solved";
inline constexpr const char* kNotSolved = "Not solved";
// "Invert Calculation stopped at line 5: its design flow lies more than 1 l/s
// below its peak flow (Qmax(end) < Qmax(beg)); the network is not solved".
[[nodiscard]] std::string runStoppedText(std::int32_t line);
// "Qsolve stopped at Line 18 (Main, M18 - M7): <why>; the network is not
// solved", `place` as model::linePlace names the line.
[[nodiscard]] std::string quickStoppedText(const std::string& place, const std::string& why);
// Why: "it starts 0.045 m above the end of line 7, its main upstream line
// (more than 0.03 m: Invert Error)".
[[nodiscard]] std::string invertRiseText(double rise, std::int32_t up);
// Why: "its diameter is 0 (Calculation Error: Solve designs it)" or its slope.
[[nodiscard]] std::string undesignedLineText(bool noDiameter);
// Why: "the line design gave up on line 9: its diameter, or the diameter its
// design flow needs, lies beyond the diameter table".
[[nodiscard]] std::string gaveUpText(std::int32_t line);
// "Error:Defined or calculated  diameter is greater than diameter data5".
[[nodiscard]] std::string diaBeyondTableText(std::int32_t line);
// "Gr-Slope= 0.62": the ground slope of line `l`, beyond `limit` either way
// (model::numTextBeyond); when one of its ground levels is 0, what makes it so
// steep: "Gr-Slope= 1.27 (ground level 0 at its downstream end: put a GELV
// text there and run Gelv)", or what the commands reading the drawing found
// at that end (`notes`): "... (ground level 0 at its downstream end: its
// level texts "91.68" and "94.68" disagree (Gelv))".
[[nodiscard]] std::string groundSlopeText(double slope, double limit, const model::SewerLine& l,
                                          const model::EndNotes& notes);
// "Error #151 :Gr-Slope= -0.2": marker 151 of the design run, the same way.
[[nodiscard]] std::string groundSlopeMarkerText(double slope, double limit,
                                                const model::SewerLine& l,
                                                const model::EndNotes& notes);
// "First slope of line 5 skipped: length 0": a step whose arithmetic has no
// value for the line.
[[nodiscard]] std::string skippedStepText(const std::string& step, std::int32_t line,
                                          const std::string& reason);

// "Minimum velocity of line 5 ended after 1000 steps of the slope".
[[nodiscard]] std::string passLimitText(const std::string& step, std::int32_t line, int passes);

// A single-precision value in its shortest decimal form ("0.1", "1200").
[[nodiscard]] std::string floatText(float v);

// What the commands reading the drawing found at the ends of a line where
// its ground level is 0 (model::EndNote); empty where they found nothing.
struct EndWhy {
    std::string upstream;
    std::string downstream;
};
// "Line 12 (Main, M4 - M5): cover 1.085 m at the upstream end, below the
// minimum 1.2 m", "...: velocity 3.012 m/s, above the maximum 3 m/s",
// "...: ground level 0 at its downstream end: no level text there (Gelv)",
// "...: ground level 0 at its downstream end: its level texts "91.68" and
// "94.68" disagree (Gelv)" (`why`): a line outside the criteria or on a
// mistake, at `place` (model::linePlace).
[[nodiscard]] std::string criteriaText(const CriteriaFinding& f, const std::string& place,
                                       const EndWhy& why = {});

// How many lines stand on one kind of mistake (kCriteria), and the limit the
// last of them was found with (NoFlow: LPCD2).
struct MistakeCount {
    Criterion criterion = Criterion::GroundZero;
    std::int64_t lines = 0;
    double limit = 0.0;
};
// "3 lines outside the criteria (levels within 5 mm, h/D, velocities and
// flows within 0.01 %): error markers on layer ERROR show them" (without
// `markers` the second part is left out; with no line, too); the kinds of
// mistake with lines on them counted before the colon: "...0.01 %), 2 of
// them on ground level 0, 4 draining to no outlet: error markers ...".
// Mistakes found in the drawing (drawingMistakeText) add "; 4 mistakes of
// the drawing, named above" at the end.
[[nodiscard]] std::string outsideCriteriaText(std::int64_t lines, bool markers,
                                              const std::vector<MistakeCount>& mistakes,
                                              std::int64_t inDrawing = 0);
// "3 lines on ground sloping beyond 0.4 or -0.1 (marker 151) with levels
// agreeing with the manholes beside them: taken as the ground drawn (the
// first: Line 5 (M5 - M6))": the lines on steep ground that stand on no
// mistyped level, `first` the first of them as model::linePlace names it.
[[nodiscard]] std::string steepGroundNote(std::int64_t lines, const std::string& first);
// A kind of mistake a command found in the drawing, as the closing check
// names it: "Get Data: 1 polyline on SEWER not read as sewer lines (at
// 512060.00,4306880.00)"; one that begins with the command's name as it
// stands: "Region did not finish: the zone values are those of before".
[[nodiscard]] std::string drawingMistakeText(const model::DrawingMistake& k);
// "the population 1 values of the lines are populations (the last D1/P1
// text Region read was a P1 text) while the project reads them as densities
// (Density input, Project, Population tab): choose Population input, or
// write D1 texts and run Region again".
[[nodiscard]] std::string kindDisagreesText(int group, bool persons);
// The status while a design stands on a mistake of the drawing or the settings.
inline constexpr const char* kNotSound = "Not sound: see the log";

// "Line 7 (Lat2, M8 - M9): not designed, the design did not reach it" (or
// ", no diameter", ", its design failed").
[[nodiscard]] std::string notDesignedText(const std::string& place, Undesigned::Why why);
// "2 lines not designed: 7, 8" in a message box; after ten numbers ", ...".
[[nodiscard]] std::string notDesignedBox(const std::vector<std::int32_t>& lines);
// "2 lines not designed"; "1 line not designed".
[[nodiscard]] std::string notDesignedCount(std::int64_t lines);

} // namespace design
