// The texts of the profile output commands, as the user reads them: the
// drawing, DXF, block and write-back commands of the profile window.
#pragma once

#include "model/numtext.h"

#include <string>

namespace profile::output {

inline constexpr const char* kNoConnection =
    "Make DXF, or click \"Start\" to connect to the drawing window";
inline constexpr const char* kEnterInsertion = "Please Enter Insertion Point";
inline constexpr const char* kPickPrompt = "Enter Insertion point: ";
// While "Draw" or "Draw All" waits for the point: the main window's status
// bar and log say where to give it.
inline constexpr const char* kPickStatus =
    "Pick the insertion point in the drawing window [Esc=Cancel]";
inline constexpr const char* kPickWhere =
    "Waiting for the insertion point of the profile: click it in the drawing window, "
    "or type x,y in its bar and press Enter; Esc cancels";
inline constexpr const char* kPickDone = "Ready";
inline constexpr const char* kRedefine = "Erase All Profile for Redefine";
inline constexpr const char* kOverwrite = " Overwrite ?";
inline constexpr const char* kSetDataToPlan = " Setdata to Plan";
inline constexpr const char* kSaveDxfTitle = "Save DXF";
inline constexpr const char* kDxfFilter = "DXF File (*.dxf)";
inline constexpr const char* kDxfCancelled = "The DXF file was not chosen";
inline constexpr const char* kSetSewerStatus = "Set SEWER data";
inline constexpr const char* kNotWritten = "The edits of these lines were not written to the plan:";
inline constexpr const char* kNoSewerData = " (the drawn line has no SEWER data, or refused it)";
inline constexpr const char* kNotFoundLines =
    " (no line of the drawing has the handle Get Data read, and none lies in their place)";
inline constexpr const char* kErasedLines =
    " (erased from the drawing since Get Data, and no line lies in their place)";
inline constexpr const char* kMovedLines = " (moved or turned in the drawing since Get Data)";
// "SetDWG" when the drawing the design was read from was closed: the edits
// go to the active drawing (that drawing opened again, or a copy of it).
inline constexpr const char* kEditsGoTo =
    "The drawing the design was read from is closed: the edits go to the active drawing ";
inline constexpr const char* kNoDrawingForEdits =
    "No drawing is open to take the edits: nothing was written to the plan";
inline constexpr const char* kEditStatus = "Edit";
inline constexpr const char* kEraseStatus = "Erase Prf";
inline constexpr const char* kProfileLayout = "Profile";
// "Draw" moved its sheet up past the sheets drawn before at the point.
inline std::string drawnAbove(double rise)
{
    return "Draw: the sheet stands " + model::FormatNum(rise, 0)
           + " higher than the point given, clear of the sheets drawn there before";
}
// The end of "Draw All": "Draw All: 12 sheets drawn in layout Profile", or
// "Draw All: 3 of 12 sheets drawn ..." when it stopped early.
inline std::string drawAllDone(int drawn, int sheets)
{
    const std::string count = drawn == sheets
                                  ? std::to_string(drawn)
                                  : std::to_string(drawn) + " of " + std::to_string(sheets);
    return std::string("Draw All: ") + count + (sheets == 1 ? " sheet" : " sheets")
           + " drawn in layout " + kProfileLayout;
}
inline constexpr const char* kSheetIndexLayer = "SHEET-index";

} // namespace profile::output
