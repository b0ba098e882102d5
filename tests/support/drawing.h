// A program state bound to a drawing of its own, for tests of commands that
// work on the drawing: the host runs, the drawing is its active document and
// the state's drawing references point at it (as after the connection);
// point picks are answered by `picks`.
#pragma once

#include "model/state.h"
#include "platform/cad/application.h"
#include "support/picks.h"
#include "support/recorder.h"

#include <filesystem>

namespace testsupport {

struct DrawingState {
    // A new empty drawing, or the DXF file `file` opened in the host.
    DrawingState();
    explicit DrawingState(const std::filesystem::path& file);

    cad::Application host;
    model::State st;
    RecorderPanel panel;
    ScriptedDialogs dialogs;
    ScriptedKeyboard keyboard;
    ScriptedPicks picks;

    cad::Document& doc() { return *st.cad.doc; }
    // Saves the drawing into the test's scratch folder and returns the path.
    std::filesystem::path save(const std::string& name = "saved.dxf");

private:
    void bind(cad::Document& doc);
};

} // namespace testsupport
