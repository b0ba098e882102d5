// Drawings for the tests of "Match", "Set-lateral", "By Len" and "Mhname":
// the network of tests/fixtures/naming.dxf (written by make_naming_dxf.py)
// or a new drawing with lines added here, open in the host with the panel
// as "Start" leaves it (the sewer layer SEWER-1 chosen); the buttons
// clicked through the command dispatch; the saved drawing read back with
// python3-ezdxf (naming_view.py), one entry a model-space entity.
#pragma once

#include "app/commands.h"
#include "model/stages.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/view_entries.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace namingtest {

inline constexpr const char* kSewerLayer = "SEWER-1";

// The entries of naming_view.py for a saved drawing.
struct View : testsupport::ViewEntries {
    // The line that starts at "x,y"; empty when none.
    std::string lineAt(const std::string& start) const
    {
        for (const std::string& e : of("line"))
            if (word(e, 3) == start)
                return e;
        return {};
    }
    // The value of `key`=... in an entry.
    static std::string field(const std::string& entry, const std::string& key)
    {
        std::istringstream in(entry);
        for (std::string w; in >> w;)
            if (w.rfind(key + "=", 0) == 0)
                return w.substr(key.size() + 1);
        return {};
    }
    // A field of the line starting at "x,y".
    std::string at(const std::string& start, const std::string& key) const
    {
        return field(lineAt(start), key);
    }
};

// The starts of the fixture's lines by name.
inline constexpr const char* A1 = "10,0";
inline constexpr const char* A2 = "20,0";
inline constexpr const char* A3 = "30,0";
inline constexpr const char* B1 = "10,10";
inline constexpr const char* B2 = "10,40";
inline constexpr const char* C1 = "20,-10";
inline constexpr const char* C2 = "20,-20";
inline constexpr const char* D1 = "0,10";
inline constexpr const char* F1 = "10,-10";
inline constexpr const char* E1 = "110,0";
inline constexpr const char* E2 = "120,0";
inline const std::vector<std::string> kFixtureLines{A1, A2, A3, B1, B2, C1, C2, D1, F1, E1, E2};

struct Naming {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();

    // The fixture drawing naming.dxf.
    Naming() : Naming(testsupport::fixture("naming.dxf")) {}
    explicit Naming(const std::filesystem::path& file) : d(file) { preparePanel(); }
    // A new empty drawing (lines added with addLine).
    struct Empty {};
    explicit Naming(Empty) { preparePanel(); }

    void preparePanel()
    {
        app::initPanel(d.st, d.panel, commands);
        model::applyStage(d.panel, model::Stage::Start);
        d.panel.setEntries("Combo4", {kSewerLayer});
        d.panel.choose("Combo4", 0);
    }

    void click(const std::string& control) { commands.click(d.st, control); }
    void match() { click("Command2"); }
    void setLateral(int option = 0)
    {
        d.panel.choose("Combo8", option);
        click("Command3");
    }
    void byLen(int option = 0)
    {
        d.panel.choose("Combo8", option);
        click("Command44");
    }
    void mhname(int entry)
    {
        d.panel.choose("Combo9", entry);
        click("Command6");
    }

    // A sewer line with a "SEWER" group (manhole names "u" and "d" after
    // `tag`, lateral name empty) and an "MAA" group whose item 8 is `name`.
    cad::Entity addLine(double x1, double y1, double x2, double y2, const std::string& tag,
                        const std::string& name = "", const std::string& layer = kSewerLayer)
    {
        cad::Entity e = d.st.cad.MdlSpace.AddLine({x1, y1, 0}, {x2, y2, 0});
        e.setLayer(layer);
        cad::XData sewer{cad::xText(1001, "SEWER"), cad::xText(1000, tag + "u"),
                         cad::xText(1000, tag + "d")};
        for (int k = 3; k <= 7; ++k)
            sewer.push_back(cad::xReal(1040, 0));
        sewer.push_back(cad::xText(1000, ""));
        cad::XData maa{cad::xText(1001, "MAA")};
        for (int k = 1; k <= 7; ++k)
            maa.push_back(cad::xReal(1040, 0));
        maa.push_back(cad::xText(1000, name));
        maa.push_back(cad::xReal(1040, 0));
        maa.push_back(cad::xText(1000, "0"));
        e.SetXData(sewer);
        e.SetXData(maa);
        return e;
    }

    // The drawing saved and read back.
    View view() { return {testsupport::viewEntries("tests/app/naming_view.py", d.save())}; }

    // The drawing saved and dumped by python3-ezdxf (every entity with its
    // data), to compare two states of it.
    std::string dump() { return testsupport::ezdxf("dump", d.save()); }

    std::vector<std::string> log() const { return d.panel.logLines(); }
};

} // namespace namingtest
