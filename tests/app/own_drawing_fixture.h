// A new user's own drawing (tests/app/own_drawing.py, with the options that
// draw one mistake in it) open in the program without its windows, worked
// through the panel's buttons as the README's road runs them.
#pragma once

#include "program_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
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

    // The criteria of the README's first design, with LPCD2 `lpcd`: "Get
    // Data" sets them back to their defaults.
    void setCriteria(double lpcd)
    {
        model::Settings& s = st.settings;
        s.LPCD2 = lpcd;
        s.MinCover = 1.2;
        s.MinVel = 0.6;
        s.MinHD = 0.3;
    }

    // The points the error markers of `colour` point at, in the saved drawing
    // as the independent reader finds it, relative to the drawing's origin.
    std::vector<std::pair<double, double>> marked(int colour)
    {
        std::vector<std::pair<double, double>> at;
        const std::string tag = "\"color\": " + std::to_string(colour) + ", \"end\": [";
        for (const std::string& m : markers(colour))
            if (const auto p = m.find(tag); p != std::string::npos) {
                const std::string xy = m.substr(p + tag.size());
                const auto comma = xy.find(',');
                at.emplace_back(std::stod(xy.substr(0, comma)) - kX0,
                                std::stod(xy.substr(comma + 1)) - kY0);
            }
        return at;
    }
};

// The drawing with the options of own_drawing.py, read for a design as the
// README's road does it: "Start", "Edit", "Match", "Get  Mh", "Gelv",
// "Region", "By Len" and "Get Data", with the criteria the README's first
// design sets in the project window but LPCD2 `lpcd`.
struct Prepared : OwnDrawing {
    Prepared(const std::vector<std::string>& options, double lpcd) : OwnDrawing(options)
    {
        run({"Command10", "Command1", "Command2", "Command33", "Command4", "Command8", "Command44",
             "Command16"});
        setCriteria(lpcd);
    }
};

} // namespace owndrawing
