// The command panel and the main window as built: every control of the panel
// with its kind, caption, place in twips and whether it is enabled when the
// panel is created; the places of the log, progress bar, status bar and the
// main window's children; and the two resize rules.
#pragma once

#include "app/twips.h"

#include <array>
#include <span>
#include <string_view>

namespace app {

enum class ControlKind {
    Button,
    CheckBox,
    List,       // editable drop-down list
    ChoiceList, // choice from the list only
    TextBox,
    Label,
};

struct PanelControl {
    std::string_view name;
    ControlKind kind = ControlKind::Button;
    std::string_view caption; // button, check box and label captions
    TwipRect rect;
    bool enabled = true; // when the panel is created
    std::string_view tooltip;
    double boldArialPt = 0; // a bold font (Arial) of this size in points; 0 the panel's font
};

// Buttons, check boxes, lists, text boxes and labels of the panel.
std::span<const PanelControl> panelControls();

// The entry of a control; nullptr when the panel has none of that name.
const PanelControl* panelControl(std::string_view name);

inline constexpr int kPanelDesignWidth = 13200;
inline constexpr int kPanelDesignHeight = 5025;
inline constexpr TwipRect kLogRect{240, 2520, 6735, 1125};      // Text2
inline constexpr TwipRect kProgressRect{2400, 4680, 3375, 300}; // ProgressBar1
inline constexpr int kStatusBarHeight = 615;                    // StatusBar1
inline constexpr std::array<int, 3> kStatusPanelWidths{4410, 6174, 1235};
inline constexpr std::string_view kStatusAtStart = "KULDO"; // status panel 1

// The main window kuldofrm: client area and children.
inline constexpr int kMainClientWidth = 13035;
inline constexpr int kMainClientHeight = 5145;
inline constexpr TwipRect kSplashRect{200, 240, 12735, 4695};  // Picture1
inline constexpr TwipRect kPanelRect{240, 240, 12495, 4215};   // ZUZUDEZ11
inline constexpr TwipRect kOutlineRect{120, 120, 12855, 4935}; // Shape1
inline constexpr int kSplashWidthPx = 893;
inline constexpr int kSplashHeightPx = 288;

// Height of the panel for a main window of outer height windowHeight (twips):
// 2000 up to a window of 2000, else windowHeight - 1000.
[[nodiscard]] int panelHeightFor(int windowHeight);

// The caption bar and borders that the main window's outer height counts
// besides its client height (twips). Window managers draw frames of their own
// height, and report them only once the window is on the screen, without a
// resize; counting this fixed frame gives the panel the same margin below it
// as above it (240) on every desktop.
inline constexpr int kMainFrameHeight = 520;

// The panel's height (twips) at which every control lies above its status
// bar: the lowest control's bottom plus the status bar, and never less than
// the design height.
[[nodiscard]] int panelFullHeight();

// Client height (twips) of the main window whose resize rule gives the panel
// `panelHeight` (above 1000).
[[nodiscard]] int mainClientHeightFor(int panelHeight);

// What the panel's resize rule sets for a panel of the given height (twips).
struct PanelFit {
    int logHeight = 0; // Text2
    int pbarTop = 0;   // ProgressBar1
    int pbarLeft = 0;
};
[[nodiscard]] PanelFit panelFit(int panelHeight);

} // namespace app
