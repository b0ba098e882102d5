// The profile window's output commands: the "Draw" panel (the shown sheet or
// every sheet into the drawing's paper space at a picked point, as lines and
// texts or as attribute blocks; "Close"), the DXF export of the shown sheet
// or of every sheet, "Plan" (the drawing zoomed onto the selected pipe),
// "SetDWG" and the closing question " Setdata to Plan" (the edits written
// back into the plan lines), and the block commands "Set Block", "Del
// Block", "Del Format", "Del Ref.". The drawing work is done by the engines
// of profile/output and the drawing engine's redraw; boxes and questions go
// through the state's dialogs.
#pragma once

#include "model/report.h"
#include "platform/cad/entity.h"
#include "profile/editor/editor.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace profile::editor {

// Window states of the profile window as the output commands set them.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

// The output controls' values.
struct OutputControls {
    bool Frame6 = false;       // the "Draw" panel
    bool Frame15 = false;      // "Select Insert Point" / "Go To the drawing window"
    int Check3 = 1;            // "Get Insertion point"
    bool Option6 = false;      // "Line-Text" (else "Block-Attrib")
    bool Check2Enabled = true; // "Explode Attrib" is available
    WindowState windowState = WindowState::Normal;
    std::string Label1 = "To"; // the caption that names the proposed DXF file
};

class ProfileOutput {
public:
    // Ticks "Explode Attrib" as the window starts, and chooses "Line-Text"
    // or "Block-Attrib" as the window before it was left (RunState
    // profileLineText; "Block-Attrib" in the program's first).
    explicit ProfileOutput(ProfileEditor& editor);

    ProfileEditor& ed;
    OutputControls c;
    // Told when the window state changes (the widgets minimise or restore).
    std::function<void()> windowStateChanged;

    // "Draw" (Draw In the drawing): opens the panel, arms the drawing target;
    // the sheet stays in the profile type it is shown in.
    void Command21_Click();
    void Command37_Click(); // "Draw": the shown sheet into the drawing
    void Command44_Click(); // "Draw All": every sheet into layout "Profile"
    void Command38_Click(); // "Close" of the panel
    void Option6_Click();   // "Line-Text"
    void Option7_Click();   // "Block-Attrib"
    void Command20_Click(); // "Plan"; before "Start" says it must connect first
    void Command15_Click(); // "DXF": the shown sheet into a file
    // "DXF" of the panel: every sheet into a file, the sheets from the place
    // the shown sheet's file takes; the window shows what it showed before
    // and the next file starts at the same place.
    void Command40_Click();
    void Command16_Click(); // "SetDWG"
    void MNUACAD_Click();   // the write-back
    void Command35_Click(); // "Set Block"
    void Command36_Click(); // "Del Block"
    void Command45_Click(); // "Del Format"
    void Command47_Click(); // "Del Ref."
    // The window closes: " Setdata to Plan"; Yes writes the edits back.
    void Form_Unload();

private:
    // Runs the steps of "Draw In the drawing" and "Draw": a cancelled pick asks
    // "Please Enter Insertion Point" (OK picks again, Cancel ends on the
    // screen), no connection shows out::kNoConnection, a closed
    // drawing ends quietly, any other error goes on with the next step.
    void drawSteps(const std::vector<std::function<void()>>& steps);
    // The least rise from one sheet in the drawing to the next: 600 + PlanH.
    [[nodiscard]] double leastRise() const;
    // Draws the loaded sheet into the drawing's paper space at InsPt as the
    // drawing panel chose; the entities it added.
    [[nodiscard]] std::vector<cad::Entity> drawSheet();
    void setWindowState(WindowState s);
    // The insertion point picked in the drawing; while the pick waits, the
    // main window's status bar and log say where to give it, and its status
    // bar reads "Ready" again once the point is given or the pick cancelled
    // (kPickCancelled, passed on).
    [[nodiscard]] cad::Point pickInsertion();
    // "Del Block", then the redraw; false when the drawing refused a
    // deletion (shown) and nothing was redrawn.
    [[nodiscard]] bool delBlock();
    // Asks for the file (" Overwrite ?" for one that exists); none when the
    // dialog was cancelled (shown, DrawMode -1) or the answer was No.
    [[nodiscard]] std::optional<std::string> chooseDxf();
    // Opens the file and writes its head; false (shown) when it cannot.
    [[nodiscard]] bool openDxf(const std::string& file);
    // Draws the sheets `first` .. `last` (-1: the loaded one alone) into no
    // file to learn how far they reach from their origin as the line and
    // text targets draw them: the sheets of the all-sheets file, and those
    // drawn into the drawing as lines and texts or as blocks, stand as far
    // apart as that asks (sheetRise), so that a point puts them at the same
    // places whatever the target. None when a sheet could not be drawn
    // (Esc, or an error it showed).
    [[nodiscard]] std::optional<Span> measuredSpan(int first, int last);
    // The rise between the sheets of the all-sheets file (sheetRise of
    // measuredSpan of every sheet: at least 800; a higher band, the plan
    // strip reach further).
    [[nodiscard]] std::optional<double> dxfSheetRise();
    // "Draw All" into layout "Profile", reporting to `sink`.
    void drawAll(model::Sink& sink);
    void finishDxf();
    // What the window shows: the sheet, the selection, the view and the
    // profile type (the drawings into the drawing draw the data table).
    struct Shown {
        int sheet = -1;
        std::int32_t selHigh = 0, selLow = 0;
        std::int16_t selStrip = 0;
        float baseY = 0;
        double panX = 0, panY = 0;
        std::optional<double> profType;
        std::int16_t heightStep = 0;
    };
    [[nodiscard]] Shown shown() const;
    // Shows `s` again as it was (the sheet redrawn on the screen).
    void showAgain(const Shown& s);
    void loadSheetForOutput(int sheet);
    [[nodiscard]] std::int16_t cadMode() const;
};

// The block set-up of the window's drawing (profile/output cfgplot) with the
// window's plan extents, reporting to `out`; the branch labels go off.
void cfgplot(ProfileEditor& ed, model::Sink& out);

} // namespace profile::editor
