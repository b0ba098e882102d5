// The profile window's logic on the solved sample drawing: "Start", "Get
// Data" and "Solve" clicked through the command dispatch, the settings file
// copied into the test's scratch folder (the window writes its records
// there), and the editor drawing onto a recording canvas. `record` reads a
// record of that file back as the window left it.
#pragma once

#include "app/program_fixture.h"
#include "model/cfg_file.h"
#include "model/numtext.h"
#include "profile/editor/editor.h"
#include "support/canvas_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace testsupport {

struct EditorSample : Program {
    cad::Document& doc =
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    CanvasRecorder canvas;
    std::unique_ptr<profile::editor::ProfileEditor> ed;

    // `prepare` changes the copied settings file before the window starts.
    explicit EditorSample(const std::function<void(const std::string&)>& prepare = {})
    {
        solve(prepare);
    }

    // The same on the drawing `drawing`.
    explicit EditorSample(const std::filesystem::path& drawing,
                          const std::function<void(const std::string&)>& prepare = {})
        : doc(host.Documents().Open(drawing))
    {
        solve(prepare);
    }

    void solve(const std::function<void(const std::string&)>& prepare)
    {
        click("Command10");
        click("Command16");
        click("Command12");
        const auto cfg = scratchDir() / "kuldo.cfg";
        std::filesystem::copy_file(fixture("kuldo_default.cfg"), cfg);
        st.run.CfgFile = cfg.string();
        if (prepare)
            prepare(st.run.CfgFile);
        ed = std::make_unique<profile::editor::ProfileEditor>(st, canvas);
    }

    // Start-up, Resize1 and ff, as "View" opens the window.
    void open()
    {
        ASSERT_TRUE(ed->UserControl_Initialize());
        ed->Resize1();
        ed->ff();
    }

    // The test's scratch folder, which holds the settings file.
    std::filesystem::path folder() const
    {
        return std::filesystem::path(st.run.CfgFile).parent_path();
    }

    model::CfgItem record(int n) const
    {
        model::CfgItem item;
        EXPECT_TRUE(model::readCfgItem(st.run.CfgFile, n, item).ok());
        return item;
    }

    // Changes record n of the settings file.
    static void edit(const std::string& file, int n,
                     const std::function<void(model::CfgItem&)>& change)
    {
        model::CfgItem item;
        ASSERT_TRUE(model::readCfgItem(file, n, item).ok());
        change(item);
        ASSERT_TRUE(model::writeCfgRecords(file, {{n, model::encodeCfgItem(item)}}).ok());
    }
};

} // namespace testsupport
