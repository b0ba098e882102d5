// The profile window opened as the user opens it: the sample drawing
// solved ("Start", "Get Data", "Solve"), the settings file copied into the
// test's scratch folder, then "View" clicked through the program's windows.
#pragma once

#include "../editor_fixture.h"
#include "app/gui/program_windows.h"
#include "profile/editor/gui/form2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

struct ProfileWindowFixture : ::testing::Test, Program {
    app::gui::ProgramWindows windows{st};
    profile::editor::gui::Form2* form = nullptr;

    void SetUp() override
    {
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        solveWithScratchSettings(*this);
        st.windows = &windows;
        click("Command13");
        form = windows.form2();
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
    }

    // The window's control named `name`.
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
