// The guided workflow: the step of each workflow control, the highlight
// frames Shape_2(0..20) around them, and moving the frame when a control is
// used (shapevisible, torstepmatch). Frame k surrounds the control of step
// k + 1; "Match" and "Get  Mh" share step 3.
#pragma once

#include "app/twips.h"

#include <string_view>

namespace model {
struct State;
class Panel;
} // namespace model

namespace app {

// The guide step of a workflow control; 0 for any other control.
int guideStepOf(std::string_view control);

// Place of frame k (0..20) on the panel, in twips.
TwipRect guideFrameRect(int frame);

// Hides every frame, shows frame n when 0 <= n <= 20, then tells the host
// that the step changed.
void shapevisible(model::Panel& panel, int n);

// For step > 0: shapevisible(step - 1); otherwise nothing changes.
void torstepmatch(model::Panel& panel, int step);

// What every workflow control does first: GuideStep := step, torstepmatch.
void guideTo(model::State& st, int step);

} // namespace app
