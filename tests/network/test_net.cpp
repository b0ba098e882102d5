/*
 * Tests that network::netOf binds a Net by reference to the state's tables and to the given
 * recorder. It takes the net's mode from run.ExcelNet and its calculation from run.CalcMode. Tests
 * also that sheetOptionsOf reads the sheet option and the profile window settings from
 * configuration entry 26.
 */
#include "network/net.h"

#include "model/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(netOf, bindsTheModeAndTheCalculationOfTheProgramState)
{
    struct Case {
        std::int32_t excelNet;
        const char* calcMode;
        network::Mode mode;
        model::Calculation calc;
    };
    // An ExcelNet of -1 gives Names and 0 gives Points. The calculation mode is read past
    // surrounding blanks, and an empty one gives Other.
    const std::vector<Case> cases{
        {0, "D", network::Mode::Points, model::Calculation::Design},
        {-1, " S ", network::Mode::Names, model::Calculation::Simulate},
        {0, "", network::Mode::Points, model::Calculation::Other},
    };
    for (const Case& c : cases) {
        model::State st;
        st.run.ExcelNet = c.excelNet;
        st.run.CalcMode = c.calcMode;
        model::Recorder out;
        model::Progress progress(nullptr, nullptr);
        const network::Net net = network::netOf(st, out, progress);
        EXPECT_EQ(net.mode, c.mode) << c.excelNet;
        EXPECT_EQ(net.calc, c.calc) << c.calcMode;
        EXPECT_EQ(&net.t, &st.tables);
        EXPECT_EQ(&net.out, &out);
    }
}

TEST(sheetOptionsOf, takesTheSheetLengthAndTheStripsOfTheProfileWindow)
{
    model::State st;
    st.run.SheetOpt = 3;
    // The Rotate value of entry 26 comes back as the custom sheet length.
    st.cfg.Cfg[26].Rotate = 450.5F;
    const network::SheetOptions two = network::sheetOptionsOf(st);
    EXPECT_EQ(two.SheetOpt, 3);
    EXPECT_EQ(two.customLength, 450.5F);
    EXPECT_EQ(two.MonoSheet, 0.5); // "Mono sheet" cleared: two strips per sheet
    st.cfg.Cfg[26].DivLen = 1;
    EXPECT_EQ(network::sheetOptionsOf(st).MonoSheet, 1);
}

} // namespace
