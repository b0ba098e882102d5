// The grid fixture drawing (tables/grid_fixture.h) after "Start" and "Get
// Data", with the program's real secondary windows showing what the
// commands build.
#pragma once

#include "app/gui/program_windows.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

namespace testsupport {

struct GridWindows : ::testing::Test {
    GridDrawing p;
    app::gui::ProgramWindows windows{p.st};

    GridWindows()
    {
        p.st.windows = &windows;
        p.startAndGetData();
    }
};

} // namespace testsupport
