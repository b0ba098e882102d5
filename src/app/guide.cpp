/*
 * Maps workflow controls to guide steps, and steps to highlight frames on the panel. guideStepOf
 * looks up a control's step. guideTo stores the step in st.run.GuideStep and, through torstepmatch
 * and shapevisible, leaves only frame step - 1 visible before telling the panel the step changed.
 * kFrames holds each frame's place in twips, indexed by frame number.
 */
#include "app/guide.h"

#include "model/panel.h"
#include "model/state.h"

#include <array>

namespace app {

namespace {

struct WorkflowControl {
    std::string_view control;
    int step = 0;
};

// Searched in order. "Command2" and "Command33" both give step 3, and so frame 2. A name not
// listed gives 0.
constexpr WorkflowControl kSteps[] = {
    {"Command10", 1},  {"Command1", 2},   {"Command2", 3},   {"Command33", 3},  {"Command44", 4},
    {"Command3", 5},   {"Command6", 6},   {"Command5", 7},   {"Command4", 8},   {"Command8", 9},
    {"Command16", 10}, {"Command11", 11}, {"Command15", 12}, {"Command14", 13}, {"Command12", 14},
    {"Command13", 15}, {"Command17", 16}, {"Command50", 17}, {"Command46", 18}, {"Command47", 19},
    {"Command49", 20}, {"Check3", 21},
};

// Sized by model::kGuideFrames, so frame numbers 0..kGuideFrames-1 index it directly.
constexpr std::array<TwipRect, model::kGuideFrames> kFrames{{
    {100, 0, 1060, 825},     // 0 "Start"
    {1080, 0, 1060, 825},    // 1 "Edit"
    {2040, 0, 795, 825},     // 2 "Match", "Get  Mh"
    {2760, 480, 1035, 345},  // 3 "By Len"
    {2800, 0, 1000, 435},    // 4 "Set-lateral"
    {3795, 0, 900, 400},     // 5 "Mhname"
    {4680, 0, 850, 820},     // 6 "Elv-set"
    {5445, 0, 660, 800},     // 7 "Gelv"
    {6120, 0, 915, 465},     // 8 "Region"
    {105, 840, 1065, 825},   // 9 "Get Data"
    {1080, 840, 1035, 825},  // 10 "Project"
    {2040, 840, 1035, 825},  // 11 "Diameter"
    {3000, 840, 1035, 825},  // 12 "SEWER"
    {3960, 840, 1035, 825},  // 13 "Solve"
    {4920, 840, 1035, 825},  // 14 "View"
    {5880, 840, 1035, 825},  // 15 "Output"
    {120, 1680, 1035, 825},  // 16 "Get Excel"
    {1080, 1680, 1035, 825}, // 17 "Import  Syncron"
    {2040, 1680, 1035, 825}, // 18 "Draw Plan"
    {3000, 1680, 1035, 825}, // 19 "Set Excel"
    {3960, 1680, 1155, 825}, // 20 "Simulate"
}};

} // namespace

int guideStepOf(std::string_view control)
{
    for (const WorkflowControl& w : kSteps)
        if (w.control == control)
            return w.step;
    return 0;
}

TwipRect guideFrameRect(int frame)
{
    // An out-of-range frame gives a default TwipRect instead of indexing outside the array.
    if (frame < 0 || frame >= model::kGuideFrames)
        return {};
    return kFrames[static_cast<std::size_t>(frame)];
}

void shapevisible(model::Panel& panel, int n)
{
    // Hiding every frame first leaves at most one visible. An n out of range hides them all but
    // still signals the change.
    for (int k = 0; k < model::kGuideFrames; ++k)
        panel.setFrameVisible(k, false);
    if (n >= 0 && n < model::kGuideFrames)
        panel.setFrameVisible(n, true);
    panel.stepChanged();
}

void torstepmatch(model::Panel& panel, int step)
{
    // Step 1 shows frame 0. A step of 0 or below leaves the frames as they are and sends no
    // signal.
    if (step > 0)
        shapevisible(panel, step - 1);
}

void guideTo(model::State& st, int step)
{
    st.run.GuideStep = step;
    torstepmatch(*st.panel, step);
}

} // namespace app
