/*
 * Checks that SelSewer fills selection set "ss4" with the lines on the panel's chosen layer,
 * matched without case and in drawing order, followed by the lines on EDIT. A circle on that layer
 * and lines on other layers are left out, and a second call replaces the set.
 */
#include "cad/selection_sets.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

namespace {

TEST(SelSewer, takesTheSewerLayerLinesThenTheEditLines)
{
    testsupport::DrawingState d;
    auto ms = d.st.cad.MdlSpace;
    auto edit = ms.AddLine({0, 0, 0}, {10, 0, 0});
    edit.setLayer("EDIT");
    auto sewer1 = ms.AddLine({10, 0, 0}, {20, 0, 0});
    sewer1.setLayer("sewer-a");
    ms.AddLine({20, 0, 0}, {30, 0, 0}).setLayer("SEWER-B");
    ms.AddCircle({0, 0, 0}, 3).setLayer("SEWER-A");
    auto sewer2 = ms.AddLine({30, 0, 0}, {40, 0, 0});
    sewer2.setLayer("SEWER-A");
    d.panel.setLayCombo("SEWER-A");

    const auto set = cad::SelSewer(d.st);
    EXPECT_EQ(set.Name(), "ss4");
    const auto items = set.items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].Handle(), sewer1.Handle());
    EXPECT_EQ(items[1].Handle(), sewer2.Handle());
    EXPECT_EQ(items[2].Handle(), edit.Handle());

    EXPECT_EQ(cad::SelSewer(d.st).Count(), 3) << "a second call replaces the set";
}

} // namespace
