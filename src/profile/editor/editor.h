// The profile window's logic without widgets: its members, the values of its
// controls, its start-up, the sheet reset `ff`, the sheet choice, the path
// criterion and the profile scale, zoom, pan and selection, the sheet panel
// and the drawing-item editor. Setting a control's value from code runs its
// handler at once, and only when the value changes. Redraws run the drawing
// engine (profile/draw) on the window's canvas; records go to the settings
// file (model/cfg_file) named by CfgFile at that moment.
#pragma once

#include "model/state.h"
#include "profile/draw/canvas.h"
#include "profile/draw/controls.h"
#include "profile/draw/dxf_stream.h"
#include "profile/draw/engine_steps.h"
#include "profile/draw/run.h"
#include "profile/draw/sheet_span.h"
#include "profile/draw/state.h"
#include "profile/editor/drawn_sheet.h"
#include "profile/editor/view_fit.h"
#include "profile/editor/view_note.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace profile::editor {

// A list or combo box: its entries and the chosen one (-1: none).
struct ListControl {
    std::vector<std::string> items;
    int ListIndex = -1;
    // The chosen entry's text; empty when none.
    [[nodiscard]] std::string text() const;
    // Chooses entry i (-1: none); true when that changed the choice (an
    // index outside the list changes nothing).
    [[nodiscard]] bool choose(int i);
};

// Sets a control's value; true when that changed it.
[[nodiscard]] bool change(int& value, int v);

// The window's own members (those the drawing state does not carry).
struct WindowMembers {
    double SheetIdx = 0;
    double CurSheetNo = 0;
    double PosCursor = 0;
    double StripY = 0;
    // Datum of the strip holding the selection (the drawing state's BaseY is
    // that of the strip being drawn, and a redraw leaves the last one there).
    float BaseY = 0;
    double DragX = 0;
    double DragY = 0;
    double Zoom1 = 0;
    double Zoom2 = 0;
    double Zoom1Y = 0;
    double Zoom2Y = 0;
    double KeyOrgX = 0;
    double KeyOrgY = 0;
    std::int16_t EditStep = 1;
    std::int16_t CfgSel = 0;
    double GripX = 0;
    double GripY = 0;
    bool picked = false;   // a right click picked a pipe; its release shows it
    bool InsPtSet = false; // an insertion point was picked for the drawing
    // The y the last sheet drawn into the drawing reaches from InsPt: the
    // next "Draw" without a pick stands clear of it.
    Span DrawnSpan;
};

// The control's design-time properties: plain values kept for whoever sets
// them; none reaches the canvas or a drawing, and none is stored.
struct DesignProperties {
    bool Enabled = false;
    bool AutoSize = false;
    bool AutoRedraw = false;
    std::string ToolTipText;
    float ScaleWidth = 0;
    float ScaleHeight = 0;
    float ScaleLeft = 0;
    std::int32_t hDC = 0;
    std::string Font; // the font's name
    bool FontBold = false;
    bool FontItalic = false;
    std::string FontName;
    float FontSize = 0;
    bool FontStrikethru = false;
    bool FontTransparent = false;
    bool FontUnderline = false;
    std::int32_t ForeColor = 0;
    bool HasDC = false;
    std::int32_t hwnd = 0;
};

// The sizes of the controls over the canvas, pixels: the slope bar VSlope,
// the cover handle pcover, the diameter marker Picdia, the key-plan marker
// pplan.
struct ControlSize {
    int width = 0;
    int height = 0;
};
inline constexpr ControlSize kSlopeBarSize{12, 48};
inline constexpr ControlSize kHandleSize{8, 8};
inline constexpr ControlSize kPplanSize{64, 20}; // "Keyplan" whole in a frame

// The zoom level that shows the whole sheet: where "View" opens it.
inline constexpr int kWholeSheetLevel = 50;

// The canvas's width the window was made for, twips: the least it is laid
// out across.
inline constexpr double kCanvasTwips = 9100;

// The values of the window's controls as the widgets show them.
struct WindowControls {
    ListControl Combo1; // sheets
    ListControl Combo2; // key-plan scale
    ListControl Combo4; // path criterion
    ListControl Combo6; // profile scale
    ListControl List2;  // line styles
    ListControl List3;  // "All Items:"
    ListControl List4;  // "Table Items:"
    int VScroll5 = 0;   // sheet scroll bar, 0..VScroll5Max
    int VScroll5Max = 0;
    int HScroll1 = 0; // zoom level 0..100
    int Check4 = 0;   // "Mono sheet": 0 cleared, 1 ticked, 2 grey
    int Check5 = 0;   // "Plan Draw"
    int Option1 = -1; // sheet-length option 0..3
    std::string Option1Caption3;
    std::string Text6 = "2000";
    std::string Text8 = "10";
    std::string Text9 = "30";
    std::string Text10 = "160";
    std::string Label8;
    std::array<std::string, 10> Text1{" ", " ", " ", " ", " ", " ", " ", " ", " ", " "};
    bool Frame1 = false; // drawing-item editor
    bool Frame2 = false; // sheet panel
    // The canvas: user scale, background, height of the control in twips.
    double scaleWidth = 1000;
    double scaleHeight = 1000;
    // The width the window leaves the canvas beside its other controls.
    double canvasRoomTwips = kCanvasTwips;
    double canvasWidthTwips = kCanvasTwips;
    double canvasHeightTwips = 0;
    double controlHeightTwips = 8500;
    double controlWidthTwips = 9600;
    std::int32_t canvasBack = 0;   // RGB of the view-box colour
    std::int32_t picture1Back = 0; // RGB of the chosen item's colour
    std::int32_t picture3Box = 0;  // RGB of the select-box mark
    // Where the controls over the canvas are shown, moved from where the
    // drawing placed them so that they cover no text (canvas units): the
    // overlay elements by kind (VSlope, pcover, Picdia) and slot, and the
    // key-plan marker, which also keeps off the strips.
    std::array<std::vector<Shift>, 3> overlayShift;
    Shift pplanShift;
};

// File names for "Load" and "Save" of the drawing-item editor.
inline constexpr const char* kLoadFilter = "KULDO File (*.cfg)";
inline constexpr const char* kSaveFilter = "Kul File (*.cfg)";

class ProfileEditor {
public:
    ProfileEditor(model::State& st, Canvas& canvas);

    model::State& st;
    ProfileState ps;    // the drawing state shared with the engine
    PlainControls draw; // the controls a drawing run sets or reads
    WindowMembers m;
    WindowControls c;
    DesignProperties props;
    StepHooks steps = engineSteps();     // the engine's steps a redraw runs with
    std::function<void()> canvasChanged; // the canvas's scale or background changed
    std::function<void()> redrawn;       // a redraw ended
    std::int32_t redraws = 0;            // redraws so far

    // --- start-up, reset, layout (window start and "View")
    // The start-up; false after a failure ("Please copy Folder ..." shown):
    // the window closes.
    [[nodiscard]] bool UserControl_Initialize();
    void ff();
    void Resize1();
    // Shows the sheet holding `pipe` (0: nothing) with its line selected.
    void findsheet(std::int32_t pipe);
    // Form_Resize: the control's size from the form's (twips).
    void Form_Resize(double formWidthTwips, double formHeightTwips);

    // --- control values set by the user or by code (handlers run on change)
    void setCombo1(int i);
    void setVScroll5(int v);
    void setCombo4(int i);
    void setCombo6(int i);
    void setHScroll1(int v);
    void setCombo2(int i);
    void setCheck4(int v);
    void setCheck5(int v);
    void setOption1(int i);
    void Command39_Click(); // "Sheet By Lat"

    // --- zoom, pan and selection
    void Command2_Click();  // "<" recall preset 1
    void Command1_Click();  // ">" recall preset 2
    void Command8_Click();  // " ::" store preset 1
    void Command9_Click();  // ":" store preset 2
    void Command7_Click();  // zoom to the selection
    void Command46_Click(); // "Right to Left"
    void Command3_Click();  // "->"
    void Command4_Click();  // "<-"
    void Command5_Click();  // ">>"
    void Command6_Click();  // "<<"
    // Mouse on the canvas (right: pick a pipe) and on the swatch Picture1, in
    // canvas units.
    void prof1_MouseDown(bool rightButton, double x, double y);
    void prof1_MouseUp(double x, double y);
    void Picture1_MouseDown(bool rightButton, double x, double y);

    // --- sheet panel
    void Command17_Click(); // "Sheet"
    void Command34_Click(); // "Close"
    void pplan_DblClick();
    void Text6_Click();
    void Text6_Enter();
    void Text8_Click();
    void Text9_Click();
    void Text10_Click();
    void pplan_MouseDown();
    // The marker's top-left corner moved to (left, top) as shown, canvas
    // units (shown moved by pplanShift from where the drawing put it).
    void pplan_MouseUp(double left, double top);

    // --- drawing-item editor
    void Command14_Click(); // "Config"
    void List4_Click(int i);
    void List2_Click(int i);
    void Text1_Enter(int box);
    void Command30_Click(); // "Apply"
    void Command31_Click(); // "Close"
    void Command32_Click(); // "Load"
    void Command33_Click(); // "Save"
    void Command53_Click(); // "Up"
    void Command49_Click(); // "Down"
    void Command50_Click(); // into "Table Items"
    void Command51_Click(); // back to "All Items"

    void Picture3_Click();

    // Redraws the sheet on the canvas.
    void RedrawProfile();

    // --- the view against the drawn sheet (view_fit.h)
    // What the last drawing on the screen drew.
    [[nodiscard]] const DrawnSheet& drawn() const { return m_drawn; }
    // The canvas's width in drawing units at zoom level v for the sheet shown.
    [[nodiscard]] double levelWidth(int v) const;
    // The canvas's box in the sheet's units (y upwards).
    [[nodiscard]] Box viewBox() const;
    // The table's row labels of the selection's strip as last drawn; empty
    // when the strip has no data table.
    [[nodiscard]] Box rowLabels() const;
    // Pans the least that brings the table's row labels onto the canvas,
    // then redraws; nothing when they are on it.
    void keepRowLabels();
    // What the window says under the canvas about the view as last drawn
    // (view_note.h).
    [[nodiscard]] std::string shownNote() const;

private:
    friend class ProfileOutput;
    void loadSheet(int i);
    void Combo1_Click();
    void VScroll5_Change();
    void Combo4_Click();
    void Combo6_Click();
    void HScroll1_Change();
    void Combo2_Click();
    void Check4_Click();
    void Check5_Click();
    void Option1_Click(int index);
    // Whether a right click picked a pipe.
    bool pickPipe(double x, double y, double threshold, bool followDirection);
    // The zoom level of a stored preset set on the zoom bar, and the canvas
    // scaled for it on the sheet shown now.
    void applyZoom(double stored);
    // The least zoom level from `level` up at which a pipe's outline, as last
    // drawn, fits the canvas's height (`level` when none was drawn).
    [[nodiscard]] int levelHolding(int level) const;
    // The top of the selection's strip and of the sheet as last drawn, level
    // metres: where the zoom presets measure their vertical offsets from.
    [[nodiscard]] double stripTop() const;
    [[nodiscard]] double sheetTop() const;
    // The drawing x at the canvas's left edge where the sheet is shown whole.
    [[nodiscard]] double sheetLeft() const;
    // The zoom level that shows the whole sheet, and the view offsets that
    // show the sheet as last drawn from its top left corner.
    void showWholeSheet();
    // Which end of a selected run too long for the canvas is brought onto it.
    enum class Keep { High, Low };
    // Pans the least that brings the selected pipes' outline onto the
    // canvas (the end `end` of a run too long for it), then redraws;
    // nothing when it is on the canvas or nothing is outlined.
    void keepSelection(Keep end);
    // Pans the view by `s` (sheet units) and redraws, when it moves.
    void panBy(const Shift& s);
    // Moves the controls over the canvas off the texts (overlayShift,
    // pplanShift).
    void placeControls();
    void sheetSettingsChanged(bool redraw);
    void fillTableLists();
    void fillStyleList();
    void fillItemBoxes(int item, bool tableRow);
    void recomputeRowY();
    void moveRow(int step);
    void moveBetweenLists(ListControl& from, ListControl& to, std::int16_t shown);
    void applyColours();
    // Writes item records first..last, and the view records 40..60 when
    // `views`, into the settings file in one replacement; a failure is shown.
    void putRecord(int n);
    void putRecords(int first, int last, bool views = false);
    void runBuilder(int position);
    // The user scale `width` units wide; the height follows the canvas's
    // shape, so that a unit is as high as it is wide.
    void setCanvasScale(double width);
    // The canvas's height against its width.
    [[nodiscard]] double canvasAspect() const;

    Canvas& m_canvas;
    DrawnSheet m_drawn;
    std::string m_writeFailure; // the last failure to write the settings file, shown
    DxfStream m_dxf;
};

// The drawing x at the canvas's left edge where a sheet not drawn yet is
// shown whole: the row labels of the data table start about 95 mm left of
// the profile's origin.
inline constexpr double kSheetLeftX = -120;

// The shortest decimal form of a drawing item's number: at most seven
// significant digits, no trailing zeros, no leading blank.
[[nodiscard]] std::string shortText(double x);

// The automatic key-plan scale for a plan width W: below 1000 10, up to
// 10000 100, up to 100000 200, above 400.
[[nodiscard]] std::int32_t autoKeyplanScale(double width);

} // namespace profile::editor
