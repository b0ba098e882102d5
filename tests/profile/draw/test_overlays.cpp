// The editing overlays of the selected pipes on a long network.
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ProfileRun;

// A selection past drawing position 32,767 wrapped to a negative low end
// and loaded an overlay for every position down to it.
TEST(overlays, aSelectionPastPosition32767GetsOneSlotPerSelectedPipe)
{
    ProfileRun p(40000);
    p.ps.Start1 = 39999;
    p.ps.End1 = 40000;
    p.ps.SelHigh = 40000;
    p.ps.SelLow = 40000;
    (void)p.draw(profile::kScreen);
    EXPECT_EQ(p.controls.overlayCount(), 2);
    EXPECT_EQ(p.controls.overlay(profile::Overlay::VSlope, 1).tag,
              std::to_string(model::row(p.st.tables.Links, 40000).Order));
}

} // namespace
