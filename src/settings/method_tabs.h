// The four method tabs of the project window: "Population(1)",
// "Population(2)", "Infiltration" and "Inflow". They share one frame
// (Frame1) of four method buttons, six boxes with their captions, "View" and
// the "Qmax1 option" buttons; the frame's caption names the tab whose values
// the controls hold. A tab is filled from the settings when it is shown and
// stored (`projectupdate`) when it is left or the window closes. "View" on
// "Population(1)" lists the density curve in the infiltration table. No
// widgets: the window (gui/project_window.h) shows this state.
#pragma once

#include "model/settings.h"
#include "settings/infiltration_table.h"

#include <array>
#include <string>
#include <vector>

namespace settings {

inline constexpr int kMethods = 4;     // Option1(0 .. 3)
inline constexpr int kMethodBoxes = 6; // Text1(0 .. 5)
inline constexpr int kQmaxOptions = 5; // Option2(0 .. 4)

// The captions of the "Qmax1 option" buttons; button k stores QmaxOption k,
// the code the design reads (code 2 adds Qadd x Connect1 / 100, code 3 Qadd).
inline constexpr std::array<const char*, kQmaxOptions> kQmaxCaptions{
    "Qpeak1+Qinflow+Qadd", "Qpeak1+Qinfilt1 +Qinflow + Qadd", "Qpeak1+Qadd * Connect",
    "Qpeak1+Qadd", "Qpeak1"};

// Box n of the frame (Text1(n)) with its caption (Label1, Label3 .. Label7).
struct MethodBox {
    std::string caption;
    std::string text;
    bool visible = false; // the box and its caption
    bool enabled = false;
};

// The boxes as the frame is made: hidden, captioned "Area1 :", "Area2 :",
// "Area3 :" (Label1, Label3, Label6) and blank.
[[nodiscard]] std::array<MethodBox, kMethodBoxes> designBoxes();

struct MethodFrame {
    std::string caption = "Frame1"; // no method tab shown yet: stores nothing
    std::array<std::string, kMethods> methodCaptions{"Option1", "Option1", "Option1", "Option1"};
    int method = -1; // the selected Option1 button, -1 none
    int qmax = -1;   // the selected Option2 button, -1 none
    std::array<MethodBox, kMethodBoxes> boxes = designBoxes();
    bool qmaxVisible = false; // Frame2 "Qmax1 option"
    bool viewVisible = false; // Command2 "View"
};

// Stores the tab the frame's caption names: the selected method's code and
// the boxes that method uses, the selected "Qmax1 option" on "Infiltration"
// and "Inflow"; a group without a selected button keeps its setting. Numbers
// are read by their leading number. Any other caption stores nothing.
void projectupdate(MethodFrame& f, model::Settings& s);

// The tabs shown: the frame left stored first, then captioned and filled for
// the tab from the settings, and the method button of the stored code
// selected with its layout. An empty or zero InfiltOption becomes 1. A code
// that is none of the tab's four selects nothing and fills no box: the
// previous selection stays and is stored when the tab is left.
void showPopulation1(MethodFrame& f, model::Settings& s);
void showPopulation2(MethodFrame& f, model::Settings& s);
void showInfiltration(MethodFrame& f, model::Settings& s);
void showInflow(MethodFrame& f, model::Settings& s);

// Method button `index` (0 .. 3) selected: the boxes and captions of that
// method on the frame's tab are shown, the others hidden; "View" only with
// the fourth method. Box texts do not change.
void Option1_Click(MethodFrame& f, int index);

// What "View" asks of the infiltration table window.
struct TableView {
    enum class End {
        Nothing, // nothing is shown
        Show,    // the table shown with `rows` written into it
        Refused, // `message` says why nothing is listed
    };
    End end = End::Nothing;
    std::vector<ViewRow> rows;
    std::string message;
};

// "View", with the fourth method selected. "Population(1)": the density
// curve through (Area1, Density1) and (Area2, Density2) on a logarithmic
// area axis, from box 1's area to box 2's in steps of (Area2 - Area1) / 15
// rounded half to even, one row each from row 0: the area in print form as
// caption, the density rounded to a whole number as B (a density that
// cannot be computed repeats the one before, or is empty). Areas both 0 list
// nothing; a step of 0 or Area2 below Area1 is refused. "Infiltration": the
// table as it stands. "Inflow" and "Population(2)": nothing.
[[nodiscard]] TableView Command2_Click(const MethodFrame& f);

} // namespace settings
