// A new user's own drawing (tests/app/own_drawing.py, with the options that
// draw one mistake in it) open in the program without its windows, worked
// through the panel's buttons as the README's road runs them.
#pragma once

#include "program_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace owndrawing {

inline constexpr double kX0 = 512000; // the drawing's origin
inline constexpr double kY0 = 4307000;

struct OwnDrawing : testsupport::Program {
    cad::Document* doc = nullptr;

    explicit OwnDrawing(const std::vector<std::string>& options)
    {
        const auto dxf = testsupport::scratchDir() / "own.dxf";
        std::vector<std::string> args{dxf.string()};
        args.insert(args.end(), options.begin(), options.end());
        EXPECT_EQ(testsupport::pythonScript("tests/app/own_drawing.py", args), "");
        doc = &host.Documents().Open(dxf);
    }

    void run(std::initializer_list<const char*> controls)
    {
        for (const char* c : controls)
            click(c);
    }

    // The log entries that follow `text`, in order.
    std::vector<std::string> after(const std::string& text) const
    {
        const auto log = panel.logLines();
        std::vector<std::string> out;
        for (std::size_t k = 0; k + 1 < log.size(); ++k)
            if (log[k] == text)
                out.push_back(log[k + 1]);
        return out;
    }

    // The error markers of number `colour` in the saved drawing, as the
    // independent reader gives them, one line each.
    std::vector<std::string> markers(int colour)
    {
        std::vector<std::string> out;
        for (const std::string& m : testsupport::containing(savedDump(*doc), "\"ERROR\""))
            if (m.find("\"color\": " + std::to_string(colour) + ",") != std::string::npos)
                out.push_back(m);
        return out;
    }
};

} // namespace owndrawing
