// The editing side of the profile window: the flag, diameter and mean-slope
// buttons, the diameter slider and picker, the slope and cover boxes and
// spinners, the edit step, the per-pipe slope bars and cover handles, the
// search panel and the canvas key map with its help panel. Each edit changes
// the line tables, asks the re-design (redesign.h) and redraws through the
// window (editor.h). Control values live here as the widgets show them;
// setting a value from code runs its handler at once, only on a change.
#pragma once

#include "profile/editor/editor.h"
#include "profile/editor/redesign.h"
#include "profile/editor/search.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace profile::editor {

// Virtual key codes and modifier bits of the key map.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;

// The lines of the key help panel Frame9.
inline constexpr std::array<const char*, 17> kKeyHelp{"Right-click---->Select Line",
                                                      "Mouse-drag---->Pan",
                                                      "Alt+T----->Profile Type",
                                                      "Press D----->DDF",
                                                      "Press S----->SDF",
                                                      "Press [0...9]----->Change  Step",
                                                      "Alt+B----->Base Of Draw",
                                                      "Alt +H ----->Prof Hight",
                                                      "Alt+I----->Hydrulic Iformation",
                                                      "F2----->DDF",
                                                      "F3----->Slope+",
                                                      "F4----->Slope -",
                                                      "F5----->Zoom Out",
                                                      "Space ----->Zoom In",
                                                      "F6,7----->Cover",
                                                      "F8----->Search",
                                                      "F9, Alt+F9----->Lateral"};

inline constexpr const char* kCannotReduce = "Cannot Reduce Diameter";
inline constexpr const char* kSdfLine = "SDF Line\nCannot Change Slope";

struct EditControls {
    std::string Text2;            // slope, per mille
    std::string Text3;            // minimum cover, m
    int VScroll1 = 250;           // coarse slope spinner 0..500
    int VScroll3 = 250;           // fine slope spinner 0..500
    int VScroll2 = 1000;          // fine cover spinner 0..2000
    int VScroll4 = 1000;          // coarse cover spinner 0..2000
    std::vector<int> VSlope{250}; // slope bar of each overlay slot, 0..500
    ListControl Combo5;           // diameter picker
    std::string Combo5Tag;
    double combo5Left = 0; // canvas units
    double combo5Top = 0;
    std::string Text19; // ground level of the pressed cover handle's pipe
    std::string Text19Tag;
    bool Text19Visible = false;
    bool Combo1Visible = true;
    // The guide bar pcover(0) of a cover drag (its left and top are those
    // of overlay element 0), canvas units.
    double guideWidth = 5;
    double guideHeight = 5;
    bool Frame9 = false; // key help
    // --- search panel Frame3
    bool Frame3 = false;
    int Option2 = 0; // criterion
    int Option3 = 0; // filter
    std::string Txt1 = " ";
    std::string Text5;
    ListControl List1;
    std::uint32_t List1Revision = 0; // grows whenever List1's entries are replaced
    double canvasLeftTwips = 2.5;
};

class EditPanel {
public:
    EditPanel(ProfileEditor& ed, std::unique_ptr<Redesign> redesign);
    ~EditPanel();
    EditPanel(const EditPanel&) = delete;
    EditPanel& operator=(const EditPanel&) = delete;

    ProfileEditor& ed;
    EditControls c;

    // --- flags, diameters, mean slope
    void Command10_Click(); // " Mean"
    void Command11_Click(); // "SDF"
    void Command12_Click(); // "DDF"
    void Command13_Click(); // "Lift"
    void Command22_Click(); // "Exist"
    void Command43_Click(); // "P"
    void Command23_Click(); // "Opt"
    void Command25_Click(); // "Dia -"
    void Command26_Click(); // "Dia+"
    // The slider released at `position` (1..5).
    void Slider1_MouseUp(int position);
    // The diameter marker of overlay slot k pressed: the picker opens there.
    void Picdia_MouseDown(std::int32_t k);
    // The picker's entry i chosen (-1: its text left empty).
    void Combo5_Click(int i);

    // --- slope and cover
    void Text2_Click();
    void Text2_Enter();
    void Text2_LostFocus();
    void Text3_Space();
    void Text3_LostFocus();
    void Text3_Click();
    void setVScroll1(int v);
    void setVScroll2(int v);
    void setVScroll3(int v);
    void setVScroll4(int v);
    void Label8_Click(); // also Label9
    // Slope bar of overlay slot k moved to v.
    void setVSlope(std::int32_t k, int v);
    void pcover_MouseDown(std::int32_t k);
    // A move of the pressed handle with the left button down, (x, y) in canvas
    // units from the handle's top-left corner.
    void pcover_MouseMove(std::int32_t k, double x, double y);
    void pcover_MouseUp(std::int32_t k);

    // --- search
    void Command18_Click(); // "Search", F8
    void Command19_Click(); // "Close"
    void Command28_Click(); // "--"
    void Comand1_Click();   // "Find"
    void Comand2_Click();   // "Find &Next", Enter in Txt1
    void List1_DblClick();
    void Command24_Click(); // "Info", right button on List1
    void Command27_Click(); // "Msg"; before "Start" says it must connect first
    void Option2_Click(int index);
    void setOption3(int index);

    // --- keys and help
    // The key map of the canvas prof1; returns the key code as the handler
    // leaves it (a key-pad digit becomes the digit's code, Ctrl+M 0).
    int prof1_KeyDown(int keyCode, int shift);
    // The key map of the item-colour swatch Picture1.
    int Picture1_KeyDown(int keyCode, int shift);
    void Command41_Click(); // "?"
    void Command42_Click(); // "Ok"

    // The slope shown in the slope box for slope s (m/m): per mille, one decimal.
    [[nodiscard]] static std::string slopeText(float s);

private:
    [[nodiscard]] std::int32_t selectedLine() const;
    [[nodiscard]] std::int32_t overlayLine(Overlay kind, std::int32_t k) const;
    void redesign(std::int32_t line, std::int32_t code);
    void redraw();
    void storeSlopes(double perMille);
    void stepSlopes(double delta);
    void storeCover(double v);
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll4_Change();
    int commonKey(int keyCode, int shift, bool swatch);
    void diaKeyLarger(std::int32_t line);
    void swatchSheet(std::int32_t target);
    // After a redraw: the slope and cover boxes show the selected pipe's
    // values when another pipe is selected or its values changed since they
    // were last shown.
    void showSelected();

    std::unique_ptr<Redesign> m_redesign;
    float m_meanSumSL = 0;
    float m_meanSumL = 0;
    double m_meanSlope = 0;
    struct Shown {
        std::int32_t line = 0;
        float slope = 0;
        float cover = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown m_shown;
};

} // namespace profile::editor
