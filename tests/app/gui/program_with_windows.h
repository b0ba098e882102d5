// The program without its main window (app/program_fixture.h) but with its
// secondary windows, as the commands show them, and a settings file of the
// test's own in its scratch folder, which the windows write.
#pragma once

#include "app/gui/program_windows.h"
#include "app/program_fixture.h"
#include "support/fixtures.h"

#include <filesystem>

namespace testsupport {

struct ProgramWithWindows : Program {
    app::gui::ProgramWindows windows{st};
    std::filesystem::path scratch = scratchDir();

    ProgramWithWindows()
    {
        st.windows = &windows;
        st.run.CfgFile = settingsCopy(scratch).string();
    }
};

} // namespace testsupport
