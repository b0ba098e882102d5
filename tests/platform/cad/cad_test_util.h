// Helpers of the drawing-host tests: a host with one new drawing, and saving
// and reopening a drawing.
#pragma once

#include "platform/cad/application.h"
#include "support/fixtures.h"

#include <filesystem>

namespace cadtest {

struct Host {
    cad::Application app;
    cad::Document& doc = app.Documents().Add();
};

// Saves `doc` into the test's scratch folder as `name` and opens the file
// again in a second application; returns that document.
inline cad::Document& saveAndReopen(cad::Document& doc, cad::Application& other,
                                    const std::string& name = "saved.dxf")
{
    const auto path = testsupport::scratchDir() / name;
    doc.SaveAs(path);
    return other.Documents().Open(path);
}

} // namespace cadtest
