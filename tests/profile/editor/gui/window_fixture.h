// The profile window opened as the user opens it: the solved sample drawing
// ("Start", "Get Data", "Solve"), the settings file copied into the test's
// scratch folder, and "View" clicked through the program's windows. Point
// picks in the drawing are answered by `picks`.
#pragma once

#include "app/gui/program_windows.h"
#include "app/program_fixture.h"
#include "profile/editor/gui/profile_window.h"
#include "support/picks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

struct ProfileWindowTest : ::testing::Test, Program {
    app::gui::ProgramWindows windows{st};
    ScriptedPicks picks;
    profile::editor::gui::Form2* form = nullptr;

    void SetUp() override
    {
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        host.setPickSource(&picks);
        click("Command10");
        click("Command16");
        click("Command12");
        const auto cfg = scratchDir() / "kuldo.cfg";
        std::filesystem::copy_file(fixture("kuldo_default.cfg"), cfg);
        st.run.CfgFile = cfg.string();
        st.windows = &windows;
        click("Command13");
        form = windows.form2();
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
    }

    template <typename W> W* child(const char* name)
    {
        auto* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Types `text` over the whole contents of `box`, key by key.
    static void typeText(QLineEdit* box, const std::string& text)
    {
        box->selectAll();
        for (const char ch : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
            QApplication::sendEvent(box, &key);
        }
    }
};

} // namespace testsupport
