// Helpers of the drawing-host tests: a host with one new drawing, saving
// and reopening a drawing, and counting lines of a text.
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

// The number of lines of `text` that begin with `prefix`.
inline int countLines(const std::string& text, const std::string& prefix)
{
    int n = 0;
    std::size_t p = 0;
    while (p < text.size()) {
        const auto e = text.find('\n', p);
        if (text.compare(p, prefix.size(), prefix) == 0)
            ++n;
        if (e == std::string::npos)
            break;
        p = e + 1;
    }
    return n;
}

} // namespace cadtest
