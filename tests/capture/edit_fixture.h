// Small drawn networks for the tests of "Edit": a new drawing in the host,
// lines drawn on the sewer layer SEWER (with line data, as lines that went
// through "Edit" before carry it) or on EDIT, outlets ("Endblock" inserts
// with a manhole-name attribute), and capture::NetDefine run on it with its
// reports kept in a Recorder and Esc read from the scripted keyboard at
// every new percent.
#pragma once

#include "capture/edit.h"
#include "capture/line_numbers.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace capturetest {

inline constexpr const char* kSewer = "SEWER";

struct Edit {
    testsupport::DrawingState d;
    model::Recorder out;
    model::Progress progress{nullptr, &d.keyboard, std::chrono::milliseconds(0)};
    capture::Reader r{*d.st.cad.acad, d.doc(), d.st.tables, d.st.settings, out, progress};
    cad::Block ms = d.st.cad.MdlSpace;

    Edit()
    {
        cad::Block endblock = d.doc().Blocks().Add({0, 0, 0}, "Endblock");
        endblock.AddCircle({0, 0, 0}, 1);
        endblock.AddAttribute(1, 0, "EndPoint", {0, 0, 0}, "MhName", "End");
    }

    // A line with "SEWER" and "MAA" data (MAA number 99) on SEWER.
    cad::Entity line(const cad::Point& a, const cad::Point& b)
    {
        cad::Entity e = bare(a, b, kSewer);
        e.SetXData(capture::newSewerData(99));
        e.SetXData(capture::newAddress(99));
        return e;
    }
    // A line without extended data on `layer`.
    cad::Entity bare(const cad::Point& a, const cad::Point& b, const std::string& layer)
    {
        cad::Entity e = ms.AddLine(a, b);
        e.setLayer(layer);
        return e;
    }
    // An outlet at `at` whose attribute has the tag `tag` and the text `name`.
    cad::Entity outlet(const cad::Point& at, const std::string& name,
                       const std::string& tag = "MHNAME")
    {
        cad::Entity b = ms.InsertBlock(at, "Endblock", 1, 1, 1, 0);
        cad::Entity att = b.GetAttributes().at(0);
        att.setTagString(tag);
        att.setTextString(name);
        return b;
    }

    capture::EditEnd edit() { return capture::NetDefine(r, kSewer, found); }
    // What the last edit() kept for the closing check of a design.
    std::vector<model::DrawingMistake> found;

    // The markers of one number, the points they mark in order.
    std::vector<cad::Point> markers(std::int32_t number) const
    {
        std::vector<cad::Point> at;
        for (const model::Report& m : out.markers())
            if (m.number == number)
                at.push_back(m.at);
        return at;
    }
    bool logged(const std::string& text) const
    {
        for (const std::string& l : out.logs())
            if (l == text)
                return true;
        return false;
    }
};

// Both ends of a line, exactly.
inline void expectEnds(const cad::Entity& line, const cad::Point& start, const cad::Point& end)
{
    EXPECT_EQ(line.StartPoint(), start);
    EXPECT_EQ(line.EndPoint(), end);
}

} // namespace capturetest
