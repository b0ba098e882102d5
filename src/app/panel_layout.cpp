/*
 * Keeps the panel's controls in one constexpr table and derives its sizes from it. panelControls
 * hands the table out as a span in its written order. panelControl finds an entry by name. The
 * resize helpers work in twips: they turn window heights into panel heights and back, and panel
 * heights into the log's height and the progress bar's place. They read only their argument, the
 * table and fixed constants, never a live window.
 */
#include "app/panel_layout.h"

#include <algorithm>

namespace app {

namespace {

using K = ControlKind;

// Buttons take the panel's own font (boldArialPt 0) and may carry a tooltip. The aggregate's order
// must match PanelControl's fields: name, kind, caption, rect, enabled, tooltip, font size.
constexpr PanelControl button(std::string_view name, std::string_view caption, TwipRect r,
                              bool enabled, std::string_view tooltip = {})
{
    return {name, K::Button, caption, r, enabled, tooltip, 0};
}

// Controls other than buttons get no tooltip. A non-zero boldArialPt gives a bold Arial font, as
// Label7 (9.75) and Combo6 (8.25) use.
constexpr PanelControl other(std::string_view name, K kind, std::string_view caption, TwipRect r,
                             bool enabled = true, double boldArialPt = 0)
{
    return {name, kind, caption, r, enabled, {}, boldArialPt};
}

// Captions are the system's own, blanks included ("Get  Mh", " C INV").
constexpr PanelControl kControls[] = {
    // Workflow buttons
    button("Command10", "Start", {120, 120, 860, 615}, true),
    button("Command1", "Edit", {1200, 120, 860, 615}, false),
    button("Command2", "Match", {2160, 120, 615, 660}, false),
    button("Command3", "Set-lateral", {2880, 50, 850, 350}, false),
    button("Command44", "By Len", {2880, 480, 840, 255}, false),
    button("Command6", "Mhname", {3840, 80, 852, 300}, false),
    button("Command33", "Get  Mh", {3840, 480, 852, 255}, false),
    button("Command5", "Elv-set", {4720, 120, 750, 660}, false),
    button("Command4", "Gelv", {5520, 120, 495, 660}, false),
    button("Command8", "Region", {6240, 50, 735, 350}, false),
    button("Command16", "Get Data", {150, 960, 855, 615}, false),
    button("Command11", "Project", {1200, 960, 855, 615}, false),
    button("Command15", "Diameter", {2160, 960, 855, 615}, false),
    button("Command14", "SEWER", {3120, 960, 855, 615}, false),
    button("Command12", "Solve", {4080, 960, 855, 615}, false),
    button("Command13", "View", {5040, 960, 855, 615}, false),
    button("Command17", "Output", {6000, 960, 855, 615}, false),
    button("Command50", "Get Excel", {120, 1680, 840, 735}, false),
    button("Command46", "Import  Syncron", {1080, 1700, 975, 735}, true),
    button("Command47", "Draw Plan", {2160, 1680, 855, 735}, false),
    button("Command49", "Set Excel", {3120, 1680, 855, 735}, false),
    // Other buttons. "Asbuilt", "Asbuilt- dia" and " Depth-Velocity" are
    // offered from the start; before "Start" has connected the drawing they
    // say so (app/command_table.cpp).
    button("Command37", "Set Area", {6240, 400, 735, 255}, false),
    button("Command18", "Set Data", {7200, 720, 1215, 300}, false),
    button("Command48", "SetDataBlock", {7200, 1080, 1212, 300}, false),
    button("Command27", "Set Package", {7080, 1440, 1335, 255}, false),
    button("Command28", ">>", {7080, 1700, 375, 310}, false),
    button("Command9", "Asbuilt", {11160, 840, 975, 255}, true),
    button("Command29", "Text Window", {11040, 1200, 1215, 315}, true, "Text Window"),
    button("Command31", "Err-Display", {11040, 1545, 1215, 255}, false,
           "Error Display(Line/Circle)"),
    button("Command30", "Set Length", {11040, 1815, 1215, 255}, false),
    button("Command32", "Data Reset", {11040, 2085, 1215, 255}, false),
    button("Command34", "Update DWG", {11040, 2370, 1215, 255}, false),
    button("Command19", "Color Reset", {8520, 2040, 1200, 255}, false),
    button("Command20", "Direct", {8520, 2280, 1212, 255}, false),
    button("Command21", "DS Block", {8520, 2520, 1212, 255}, false),
    button("Command24", "Latral", {9750, 2040, 1212, 255}, false),
    button("Command22", "Qsolve", {9750, 2280, 1212, 255}, false),
    button("Command25", "Out To file", {9750, 2544, 996, 255}, false),
    button("Command26", "..", {10716, 2544, 255, 255}, true),
    button("Command23", "Latname", {12840, 2280, 855, 615}, false),
    button("Command35", "Set Sheet", {8640, 2880, 1000, 255}, false),
    button("Command42", "Asbuilt- dia", {9720, 3156, 1212, 255}, true),
    button("Command41", "Main", {8640, 3480, 615, 255}, false),
    button("Command36", "C", {9240, 3480, 375, 255}, false),
    button("Command45", "Color Zone", {9720, 3480, 1212, 255}, false),
    button("Command40", " C INV", {8640, 3840, 615, 255}, false),
    button("Command39", "Command39", {10200, 3840, 255, 195}, true),
    button("Command43", "Command43", {10440, 3840, 255, 195}, true),
    button("Command38", " Depth-Velocity", {8640, 4080, 1215, 255}, true),
    // Option lists, boxes and their labels
    other("Label4", K::Label, "Sewer Layer:", {8520, 0, 1100, 240}),
    other("Combo4", K::List, "", {8520, 240, 1100, 288}),
    other("Label5", K::Label, "Dia Select :", {9720, 12, 1332, 228}),
    {"Combo1",
     K::ChoiceList,
     "",
     {9720, 240, 1332, 288},
     true,
     "How the design chooses diameters: \"Low+\" keeps pipes small, laying them deeper and "
     "steeper; \"Large+\" keeps them shallow with larger diameters; \"Low\", \"Medume\" "
     "(the sample drawing's) and \"Large\" lie between",
     0},
    other("Label2", K::Label, "Value :", {8520, 600, 1092, 240}),
    other("Text1", K::TextBox, "", {8520, 840, 1092, 315}),
    other("Label6", K::Label, "Active Document :", {9720, 600, 1284, 240}),
    other("Combo5", K::List, "", {9720, 840, 1284, 288}),
    other("Label8", K::Label, "Latname Option", {8520, 1440, 1212, 240}),
    other("Combo8", K::List, "", {8520, 1680, 1212, 288}),
    other("Label10", K::Label, "Mhname Option", {9720, 1440, 1250, 240}),
    other("Combo9", K::List, "", {9720, 1680, 1250, 288}),
    other("Combo2", K::List, "", {7440, 1700, 972, 288}, false),
    other("Label7", K::Label, "System :", {7080, 2280, 1455, 240}, true, 9.75),
    other("Combo6", K::List, "", {7080, 2520, 1455, 288}, false, 8.25),
    other("Combo7", K::List, "", {9720, 2880, 1212, 288}),
    other("Check1", K::CheckBox, "Up to Down", {7200, 340, 1320, 252}),
    other("Check3", K::CheckBox, "Simulate", {4080, 1920, 975, 255}),
    other("Text3", K::TextBox, "", {9360, 3840, 495, 285}),
    other("Label9", K::Label, "Lateral Mh Name", {7200, 10, 1320, 300}),
    other("Label3", K::Label, "402/06/15", {11400, 600, 732, 252}),
};

} // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const PanelControl> panelControls() { return kControls; }

const PanelControl* panelControl(std::string_view name)
{
    // Linear scan with exact, case-sensitive comparison; if two entries shared a name, the first
    // would win.
    for (const PanelControl& c : kControls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// A window 3500 high gives a panel of 2500; any window up to 2000 gives 2000, so the panel never
// drops below 2000.
int panelHeightFor(int windowHeight) { return windowHeight <= 2000 ? 2000 : windowHeight - 1000; }

int panelFullHeight()
{
    int lowest = 0;
    // A control's bottom is its top plus its height; the largest bottom is kept.
    for (const PanelControl& c : kControls)
        lowest = std::max(lowest, c.rect.top + c.rect.height);
    // For a lowest control with top 4080 and height 255, the bottom is 4335. Adding the 615 status
    // bar gives 4950, which is under the 5025 design height, so 5025 is returned.
    return std::max(kPanelDesignHeight, lowest + kStatusBarHeight);
}

// Undoes panelHeightFor's windowHeight - 1000 branch and subtracts the fixed 520 frame: a panel of
// 4215 needs a client of 4215 + 1000 - 520 = 4695.
int mainClientHeightFor(int panelHeight) { return panelHeight + 1000 - kMainFrameHeight; }

PanelFit panelFit(int panelHeight)
{
    constexpr int kProgressLeft = 2600;
    // The log reaches to 3000 above the panel's bottom but is never shorter than 1000. The bar
    // sits 400 above the bottom at a fixed left. A panel of 5025 gives log 2025 and bar top 4625;
    // a panel of 2800 gives log 1000 and bar top 2400.
    return {panelHeight <= 3000 ? 1000 : panelHeight - 3000, panelHeight - 400, kProgressLeft};
}

} // namespace app
