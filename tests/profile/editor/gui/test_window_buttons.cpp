// Every button, list, box and bar of the profile window, worked through the
// window one after the other as a user works them, on the solved sample and
// on a generated town of 1,000 lines (the benchmarks' generator, written to
// a DXF file and opened from disk): each does what it is for and shows no
// box but the one it may show. The plan buttons of the panel, clicked with
// the window open, and the profile DXF files read back.
#include "cad/selection_sets.h"
#include "model/cfg_file.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "platform/cad/view.h"
#include "profile/editor/edit_panel.h"
#include "profile/editor/gui/edit_widgets.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Helpers over the fixture, run once for the sample (0) and once for the town of 1000 lines. Each
// reads the live tables or finds a window child by its object name, so every check sees the state
// left by all earlier steps.
struct WindowButtons : testsupport::SampleOrTown {
    profile::editor::ProfileEditor& ed() { return form->editor(); }
    // The selected pipe is the Lines row named by the Order of the Links row at SelHigh, the high
    // end of the selection. It is returned by reference, so a step's check reads the values as
    // they are after the action.
    model::SewerLine& selected()
    {
        return model::row(st.tables.Lines, model::row(st.tables.Links, ed().ps.SelHigh).Order);
    }
    // The same Order index, used for lookups keyed by line (Calc, Ent, Links) rather than by
    // position.
    std::int32_t selectedLine() { return model::row(st.tables.Links, ed().ps.SelHigh).Order; }
    // Reads record n of the settings file on disk on every call, so checks see what was written
    // and not only the copy in memory. A failed read fails the test and returns a default item.
    model::CfgItem record(int n)
    {
        model::CfgItem item;
        EXPECT_TRUE(model::readCfgItem(st.run.CfgFile, n, item).ok());
        return item;
    }
    // click() emits clicked for push, radio and check buttons alike, so one helper serves all of
    // them.
    void press(const char* name) { child<QAbstractButton>(name)->click(); }
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice. It
    // is emitted by hand so that handlers bound to the user's choice run.
    void choose(const char* name, int i)
    {
        auto* box = child<QComboBox>(name);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Types `text` into the box `name`, then presses `qtKey` there (none: 0).
    void typeAnd(const char* name, const std::string& text, int qtKey, const QString& keyText = {})
    {
        QLineEdit* box = child<QLineEdit>(name);
        // The box gets focus first, as a user's click into it would give it.
        box->setFocus();
        typeText(box, text);
        // With no key, the text stays typed and unconfirmed. "Find" relies on this: its search
        // button is pressed separately.
        if (qtKey == 0)
            return;
        // keyText carries the character for keys such as Space; the cover step sends " " with it.
        QKeyEvent k(QEvent::KeyPress, qtKey, Qt::NoModifier, keyText);
        QApplication::sendEvent(box, &k);
    }
    bool visible(const char* name) { return child<QWidget>(name)->isVisible(); }
    // Counts the entities of the whole drawing whose DXF group code 8, the layer name, equals
    // `layer`.
    std::int32_t onLayer(const std::string& layer)
    {
        cad::SelectionSet set = cad::freshSet(*st.cad.doc, "ONLAYER");
        set.Select(cad::kSelectAll, {{8, layer}});
        return set.Count();
    }
    // Substring search over the whole file read as bytes. A file that cannot be opened reads as
    // empty, so the result is false.
    bool fileHolds(const std::filesystem::path& file, const std::string& text)
    {
        std::ifstream in(file, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), {}};
        return all.find(text) != std::string::npos;
    }
};

// One user action and its check. `name` labels failures through SCOPED_TRACE, `works` runs after
// pending events are processed, and `box` is a prefix; when it is empty, the step may show no
// message at all.
struct Step {
    Step(const char* n, std::function<void()> a, std::function<bool()> w, std::string b = {})
        : name(n), act(std::move(a)), works(std::move(w)), box(std::move(b))
    {
    }
    const char* name;
    std::function<void()> act;
    std::function<bool()> works;
    std::string box; // the one message the step may show
};

// The steps run in order and share state: later steps rely on earlier ones. For example, "<- back"
// needs the `before` stored by "-> the next pipe", and "Load" needs the file written by "Save".
TEST_P(WindowButtons, eachDoesItsWorkOneAfterTheOther)
{
    const model::Tables& t = st.tables;
    profile::editor::ProfileEditor& e = ed();
    profile::editor::EditPanel& p = form->edits().panel();
    const int last = t.nSheet - 1;
    // before, value and count are scratch values shared by reference. A step's act fills them and
    // the same step's check reads them; count is reused for redraws, SelLow, sheet counts, list
    // sizes and entity counts.
    std::int32_t before = 0;
    float value = 0;
    std::int32_t count = 0;
    const auto savedCfg = scratch / "saved.cfg";
    const auto allDxf = scratch / "all.dxf";
    const auto oneDxf = scratch / "one.dxf";
    auto remember = [&] { before = e.ps.SelHigh; };
    // True when the Links row of the selected line names a downstream row whose Up points back to
    // that line, that is, when the path goes on past the selection.
    auto continues = [&] {
        const std::int32_t down = model::row(t.Links, selectedLine()).Down;
        return down > 0 && model::row(t.Links, down).Up == selectedLine();
    };
    // The button sets (on) or clears the selected pipe's flag letter.
    auto flag = [&](const char* button, char letter, bool on) {
        // Each flag button toggles its letter, so the steps come in pairs: the first sets the
        // letter, the second clears it again.
        return Step{
            button, [&, button] { press(button); },
            [&, letter, on] { return model::hasLetter(selected().Status.str(), letter) == on; }};
    };
    // Passes when the button causes exactly `times` redraws; a count of 0 checks that the button
    // does not redraw.
    auto redrawn = [&](const char* button, int times) {
        return Step{button,
                    [&, button] {
                        count = e.redraws;
                        press(button);
                    },
                    [&, times] { return e.redraws == count + times; }};
    };
    // The button writes a profile DXF file into `file`, chosen in the dialog.
    auto dxf = [&](const char* name, const char* button, const std::filesystem::path& file) {
        // The path is queued as the file dialog's answer before the press. The check looks only
        // for the DXF section name and an entity type in the written text.
        return Step{name,
                    [&, button, file] {
                        dialogs.files = {file.string()};
                        press(button);
                    },
                    [&, file] { return fileHolds(file, "ENTITIES") && fileHolds(file, "LINE"); }};
    };
    // One click of the spinner or bar changes the selected pipe's `field`.
    auto moves = [&](const char* bar, float model::SewerLine::*field) {
        // `field` is a member pointer, so one helper covers Slope and CoverMin. The values are
        // compared exactly, so any change counts.
        return Step{bar,
                    [&, bar, field] {
                        value = selected().*field;
                        child<QScrollBar>(bar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                    },
                    [&, field] { return selected().*field != value; }};
    };

    // Each entry is a Step built from the name, action and check (and optionally an allowed
    // message), or from one of the helper factories above.
    const std::vector<Step> steps{
        // Sheets, paths, scale, zoom and selection.
        {"Combo1: the last sheet", [&] { choose("Combo1", last); },
         [&] {
             // The last sheet must be current, and its first strip must end where the sheet table
             // says it does.
             return e.m.SheetIdx == last
                    && e.ps.End1 == t.Sheets[static_cast<std::size_t>(last)].End1;
         }},
        {"VScroll5: back to the first", [&] { child<QScrollBar>("VScroll5")->setValue(0); },
         [&] { return e.m.SheetIdx == 0 && child<QComboBox>("Combo1")->currentIndex() == 0; }},
        {"Combo4: every path criterion",
         [&] {
             // Six choices end back on criterion 0, restoring the first path criterion; each
             // choice must redraw at least once.
             count = e.redraws;
             for (const int i : {1, 2, 3, 4, 5, 0})
                 choose("Combo4", i);
         },
         [&] { return e.redraws >= count + 6 && t.nSheet > 0; }},
        redrawn("Command39", 1),
        {"Combo6: 1:500", [&] { choose("Combo6", 2); }, [&] { return e.ps.HScale == 0.5F; }},
        {"Combo6: 1:1000", [&] { choose("Combo6", 3); }, [&] { return e.ps.HScale == 1.0F; }},
        {"HScroll1: zoom level 10", [&] { child<QScrollBar>("HScroll1")->setValue(10); },
         [&] { return std::abs(e.c.scaleWidth / e.levelWidth(10) - 1) < 0.01; }},
        {" :: stores preset 1", [&] { press("Command8"); },
         [&] { return e.m.Zoom1 == 10 && record(26).VSpace2 == 10; }},
        {": stores preset 2",
         [&] {
             // Level 60 is stored as preset 2; record 26 holds the presets, with VSpace2 for
             // preset 1 and DivLen for preset 2.
             child<QScrollBar>("HScroll1")->setValue(60);
             press("Command9");
         },
         [&] { return e.m.Zoom2 == 60 && record(26).DivLen == 60; }},
        {"< recalls preset 1", [&] { press("Command2"); }, [&] { return e.c.HScroll1 == 10; }},
        {"> recalls preset 2", [&] { press("Command1"); },
         [&] {
             // Preset 2 must also bring the sheet's left edge, less kViewMargin, to the view's
             // left, within one unit.
             const double left = e.drawn().sheet().x1 - profile::editor::kViewMargin;
             return e.c.HScroll1 == 60 && std::abs(e.ps.PanX - left) < 1;
         }},
        {"zoom to the selection", [&] { press("Command7"); },
         [&] {
             // Zoom to the selection puts the pan 9 units before the selected line's station; the
             // value is compared after conversion to float.
             return e.ps.PanX == static_cast<float>(model::row(t.Calc, selectedLine()).Station - 9);
         }},
        {"Right to Left", [&] { press("Command46"); }, [&] { return e.ps.DrawDir == 2; }},
        {"Right to Left again", [&] { press("Command46"); }, [&] { return e.ps.DrawDir == 1; }},
        {"-> the next pipe",
         [&] {
             // The selection before the move; "<- back" and ">> widens" below compare against it.
             remember();
             press("Command3");
         },
         [&] { return e.ps.SelHigh != before && e.ps.SelLow == e.ps.SelHigh; }},
        {"<- back", [&] { press("Command4"); }, [&] { return e.ps.SelHigh == before; }},
        {">> widens",
         [&] {
             // Example: with SelLow 12 and a path that goes on downstream, widening must give 11;
             // otherwise SelLow stays 12. SelHigh must stay where "<- back" left it.
             count = continues() ? e.ps.SelLow - 1 : e.ps.SelLow;
             press("Command5");
         },
         [&] { return e.ps.SelLow == count && e.ps.SelHigh == before; }},
        {"<< narrows", [&] { press("Command6"); }, [&] { return e.ps.SelLow == e.ps.SelHigh; }},
        {"a drag pans",
         [&] {
             // A drag 60 pixels to the left must raise PanX, because the drawing follows the
             // pointer.
             value = static_cast<float>(e.ps.PanX);
             mouse(&form->canvas(), Qt::LeftButton, {300, 200}, {240, 200});
         },
         [&] { return e.ps.PanX > value; }},
        {"a right click picks",
         [&] {
             remember();
             // Right-clicks the pipe one position below the current selection.
             pick(before - 1);
         },
         [&] { return e.ps.SelHigh == before - 1; }},
        // The sheet panel.
        {"Sheet", [&] { press("Command17"); }, [&] { return visible("Frame2"); }},
        {"1400m",
         [&] {
             // Longer sheets must not add sheets. Cfg[26].Color records the length chosen: 0, 1,
             // or 3 for a custom length.
             count = t.nSheet;
             press("Option1_1");
         },
         [&] { return st.cfg.Cfg[26].Color == 1 && t.nSheet <= count; }},
        {"a custom length", [&] { typeAnd("Text6", "5000", Qt::Key_Return); },
         [&] { return st.cfg.Cfg[26].Color == 3 && record(27).Rotate == 5000; }},
        {"700m", [&] { press("Option1_0"); }, [&] { return st.cfg.Cfg[26].Color == 0; }},
        {"Mono sheet", [&] { press("Check4"); }, [&] { return e.ps.Start1 == 0; }},
        {"Mono sheet off", [&] { press("Check4"); }, [&] { return e.c.Check4 == 0; }},
        {"Plan Draw", [&] { press("Check5"); }, [&] { return record(28).Shown == -1; }},
        {"Plan Draw off", [&] { press("Check5"); }, [&] { return record(28).Shown == 0; }},
        {"Keyplan Scale 50", [&] { choose("Combo2", 2); },
         [&] { return st.run.KeyplanScale == 50; }},
        {"key-plan point",
         [&] {
             // RowY is compared trimmed, so padding in the stored field does not matter.
             typeAnd("Text8", "20", Qt::Key_Return);
             typeAnd("Text9", "40", Qt::Key_Return);
         },
         [&] { return record(28).HPos == "20" && record(28).RowY.trimmed() == "40"; }},
        {"PlanH", [&] { typeAnd("Text10", "20", Qt::Key_Return); },
         [&] { return st.run.PlanH == 20; }},
        {"the key-plan marker dragged",
         [&] {
             // Dragging the marker 30 by 10 pixels must rewrite HPos, away from the "20" typed in
             // the step before.
             mouse(child<QWidget>("pplan"), Qt::LeftButton, {2, 2}, {32, 12});
         },
         [&] { return record(28).HPos != "20"; }},
        {"Close of the sheet panel", [&] { press("Command34"); },
         [&] { return !visible("Frame2"); }},
        // The drawing-item editor.
        {"Config", [&] { press("Command14"); }, [&] { return visible("Frame1"); }},
        {"a row's text height",
         [&] {
             // Clicking the first row makes it the selected item (CfgSel), which Text1_9 then
             // edits.
             auto* rows = child<QListWidget>("List4");
             emit rows->itemClicked(rows->item(0));
             typeAnd("Text1_9", "3", Qt::Key_Return);
         },
         [&] { return st.cfg.Cfg[static_cast<std::size_t>(e.m.CfgSel)].TextH.trimmed() == "3"; }},
        {"Down and Up",
         [&] {
             // Moving the first row down and back up must leave the same item at the head of the
             // list.
             count = e.m.CfgSel;
             press("Command49");
             press("Command53");
         },
         [&] {
             return e.c.List4.items.front()
                    == st.cfg.Cfg[static_cast<std::size_t>(count)].Name.str();
         }},
        {">> out of the table and back",
         [&] {
             // One row goes out to List3, then List3's last row comes back, so the table keeps its
             // size.
             count = child<QListWidget>("List4")->count();
             press("Command51");
             child<QListWidget>("List3")->setCurrentRow(child<QListWidget>("List3")->count() - 1);
             press("Command50");
         },
         [&] { return child<QListWidget>("List4")->count() == count; }},
        {"a line style's colour",
         [&] {
             // The first line style is selected, then given colour 4.
             auto* styles = child<QListWidget>("List2");
             emit styles->itemClicked(styles->item(0));
             typeAnd("Text1_2", "4", Qt::Key_Return);
         },
         [&] { return st.cfg.Cfg[static_cast<std::size_t>(e.m.CfgSel)].Color == 4; }},
        {"the view colour swatch",
         [&] {
             // A click on the swatch must fill Text1_1 with something other than a single space.
             mouse(child<QWidget>("Picture3"), Qt::LeftButton, {3, 3}, {3, 3});
         },
         [&] { return child<QLineEdit>("Text1_1")->text() != " "; }},
        {"Apply",
         [&] {
             count = e.redraws;
             press("Command30");
         },
         [&] { return e.redraws > count; }},
        {"Save",
         [&] {
             // file_size throws if the file was not written, and the throw fails the step.
             dialogs.files = {savedCfg.string()};
             press("Command33");
         },
         [&] { return std::filesystem::file_size(savedCfg) > 0; }},
        {"Load",
         [&] {
             // Loading switches the settings file in use, so record() reads from the saved copy
             // from here on.
             dialogs.files = {savedCfg.string()};
             press("Command32");
         },
         [&] { return st.run.CfgFile == savedCfg.string(); }},
        {"Close of the editor", [&] { press("Command31"); }, [&] { return !visible("Frame1"); }},
        // Editing the selected pipe.
        flag("Command11", 'S', true),
        flag("Command11", 'S', false),
        flag("Command12", 'D', true),
        flag("Command12", 'D', false),
        flag("Command13", 'L', true),
        flag("Command13", 'L', false),
        flag("Command22", 'E', true),
        flag("Command22", 'E', false),
        flag("Command43", 'P', true),
        flag("Command43", 'P', false),
        redrawn("Command23", 0),
        redrawn("Command10", 1),
        {"Dia -",
         [&] {
             value = selected().Dia;
             // The diameter may already be the smallest. The refusal, kCannotReduce, is then the
             // one message allowed, and the check accepts an unchanged value.
             press("Command25");
         },
         [&] { return selected().Dia <= value; }, profile::editor::kCannotReduce},
        redrawn("Command26", 1),
        {"the strategy slider",
         [&] {
             // The slider toggles between 2 and 3, so the value always changes.
             auto* slider = child<QSlider>("Slider1");
             slider->setValue(slider->value() == 2 ? 3 : 2);
         },
         [&] { return selected().DiaSel == child<QSlider>("Slider1")->value(); }},
        {"the diameter picker",
         [&] {
             // The picker opens the diameter list. Item 1 of Combo5 must give DiaTab row 2 and
             // mark the pipe with 'D'.
             mouse(child<QWidget>("Picdia_1"), Qt::LeftButton, {2, 2}, {2, 2});
             choose("Combo5", 1);
         },
         [&] {
             return selected().Dia == t.DiaTab[2].Dia
                    && model::hasLetter(selected().Status.str(), 'D');
         }},
        {"a slope typed", [&] { typeAnd("Text2", "20", Qt::Key_Return); },
         [&] { return selected().Slope == 0.02F; }},
        {"a cover typed",
         [&] {
             value = selected().InvUp;
             // The cover is confirmed with Space rather than Enter. A larger cover must lower the
             // upper invert.
             typeAnd("Text3", "3", Qt::Key_Space, " ");
         },
         [&] { return selected().CoverMin == 3.0F && selected().InvUp < value; }},
        moves("VScroll1", &model::SewerLine::Slope),
        moves("VScroll3", &model::SewerLine::Slope),
        moves("VScroll2", &model::SewerLine::CoverMin),
        moves("VScroll4", &model::SewerLine::CoverMin),
        {"Step",
         [&] {
             // A click on the label must switch the edit step to 2.
             mouse(child<QWidget>("Label9"), Qt::LeftButton, {2, 2}, {2, 2});
         },
         [&] { return e.m.EditStep == 2; }},
        moves("VSlope_1", &model::SewerLine::Slope),
        {"the cover handle dragged",
         [&] {
             value = selected().CoverMin;
             // Dragging the handle 10 pixels down must raise the minimum cover.
             mouse(child<QWidget>("pcover_1"), Qt::LeftButton, {2, 2}, {2, 12});
         },
         [&] { return selected().CoverMin > value; }},
        {"SetDWG", [&] { press("Command16"); },
         [&] {
             // SetDWG writes the pipe back to its drawing entity; item 14 of the SEWER extended
             // data must equal the upper invert.
             const auto sewer = t.Ent[static_cast<std::size_t>(selectedLine())].GetXData("SEWER");
             return sewer && static_cast<float>((*sewer)[14].number()) == selected().InvUp;
         }},
        // Output.
        {"Draw opens its panel", [&] { press("Command21"); }, [&] { return visible("Frame6"); }},
        {"Draw as lines and texts",
         [&] {
             press("Option6");
             count = st.cad.doc->PaperSpace().Count();
             // The queued point answers the insertion-point prompt.
             picks.answers = {cad::Point{0, 0, 0}};
             press("Command37");
         },
         [&] { return st.cad.doc->PaperSpace().Count() > count; }},
        {"Draw All",
         [&] {
             picks.answers = {cad::Point{0, 0, 0}};
             // count still holds the paper-space size from the step before; the Profile layout's
             // block must exceed it.
             press("Command44");
         },
         [&] { return st.cad.doc->Layouts().Item("Profile").block().Count() > count; }},
        {"Draw with attribute blocks",
         [&] {
             // Attribute-block output must also create the "kadr" block that "Del Format" later
             // removes.
             press("Option7");
             count = st.cad.doc->PaperSpace().Count();
             picks.answers = {cad::Point{0, 0, 0}};
             press("Command37");
         },
         [&] {
             return st.cad.doc->PaperSpace().Count() > count && st.cad.doc->Blocks().exists("kadr");
         }},
        dxf("DXF of every sheet", "Command40", allDxf),
        {"Del Format", [&] { press("Command45"); },
         [&] { return !st.cad.doc->Blocks().exists("kadr"); }},
        {"Del Ref.", [&] { press("Command47"); }, [&] { return onLayer("sheet-index") == 0; }},
        {"Close of the Draw panel", [&] { press("Command38"); },
         [&] { return !visible("Frame6") && st.cad.doc->ActiveSpace() == 1; }},
        {"Plan", [&] { press("Command20"); },
         [&] {
             // The midpoint of the selected pipe must lie strictly inside the view of the space
             // shown.
             const model::SewerLine& l = selected();
             const cad::geom::Box v = cad::viewOf(*st.cad.doc, cad::shownSpace(*st.cad.doc));
             const double x = (l.X1 + l.X2) / 2, y = (l.Y1 + l.Y2) / 2;
             return v.minX < x && x < v.maxX && v.minY < y && y < v.maxY;
         }},
        dxf("DXF of the shown sheet", "Command15", oneDxf),
        {"Set Block", [&] { press("Command35"); },
         [&] { return st.cad.doc->Blocks().exists("kadr"); }},
        {"Del Block", [&] { press("Command36"); },
         [&] { return !st.cad.doc->Blocks().exists("kadr"); }},
        // Search and help.
        {"Search", [&] { press("Command18"); }, [&] { return visible("Frame3"); }},
        {"Find",
         [&] {
             // Every line is longer than 0, so the list must hold all nL lines. The button name
             // "Comand1" is used as it stands.
             press("Option2_2"); // "Length>"
             typeAnd("Txt1", "0", 0);
             press("Comand1");
         },
         [&] { return child<QListWidget>("List1")->count() == t.nL; }},
        {"Find Next",
         [&] {
             remember();
             press("Comand2");
         },
         [&] { return child<QListWidget>("List1")->currentRow() == 1; }},
        {"Info", [&] { press("Command24"); },
         [&] {
             // The only message allowed is the count of lines; the check and the allowed box both
             // match the "Count: " prefix.
             return !dialogs.messages.empty() && dialogs.messages.back().rfind("Count: ", 0) == 0;
         },
         "Count: " + std::to_string(t.nL)},
        {"Msg", [&] { press("Command27"); }, [&] { return onLayer("ERROR") > 0; }},
        {"--", [&] { press("Command28"); }, [&] { return p.c.canvasLeftTwips == 5; }},
        {"Close of the search", [&] { press("Command19"); }, [&] { return !visible("Frame3"); }},
        {"?", [&] { press("Command41"); }, [&] { return visible("Frame9"); }},
        {"Ok", [&] { press("Command42"); }, [&] { return !visible("Frame9"); }},
    };
    // Messages counted before the action mark the start of this step's new messages. Each new one
    // must begin with the step's allowed box, and with an empty box any message fails the step.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const std::size_t boxes = dialogs.messages.size();
        s.act();
        QApplication::processEvents();
        EXPECT_TRUE(s.works());
        for (std::size_t k = boxes; k < dialogs.messages.size(); ++k)
            EXPECT_TRUE(!s.box.empty() && dialogs.messages[k].rfind(s.box, 0) == 0)
                << dialogs.messages[k];
    }
    // Closing the window must ask last about setting the data to the plan.
    form->close();
    EXPECT_EQ(dialogs.questions.back(), " Setdata to Plan");
}

// The plan buttons of the panel, clicked with the window open, show nothing
// but the count of "DS Block"; the saved sample passes python3-ezdxf's
// audit; the DXF files of the window's two "DXF" buttons open without a
// repair, every sheet in the file and apart from the next.
TEST_P(WindowButtons, thePlanButtonsWorkAndTheDxfFilesOpenUnrepaired)
{
    panel.setText("Text1", "256"); // the lines take their layer's colour
    // Set Sheet, Set Data, DS Block, Direct, SetDataBlock, Depth-Velocity,
    // C INV, Asbuilt- dia, Color Zone, Color Reset, Err-Display twice, Set
    // Length, Draw Plan.
    for (const char* button : {"Command35", "Command18", "Command21", "Command20", "Command48",
                               "Command38", "Command40", "Command42", "Command45", "Command19",
                               "Command31", "Command31", "Command30", "Command47"})
        click(button);
    // The whole button sequence may show just this one message: the count of lines now in colour
    // 256.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::to_string(st.tables.nL)
                                                         + " Sewer Line With Color = 256 Found"});
    // The audit runs only on the sample, parameter 0.
    if (GetParam() == 0) {
        // The sample holds every kind of record the buttons write.
        const auto saved = scratch / "saved.dxf";
        st.cad.doc->SaveAs(saved);
        // The audit output must be exactly "errors 0" and a newline.
        EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    }

    const auto one = scratch / "one.dxf";
    const auto all = scratch / "all.dxf";
    // The dialog answers are used in order: the first by "DXF of the shown sheet", the second by
    // "DXF of every sheet".
    dialogs.files = {one.string(), all.string()};
    press("Command15"); // DXF of the shown sheet
    // After a single-sheet export, DxfOrgY holds the origin used for the first sheet.
    const double first = st.run.DxfOrgY;
    // where each sheet goes into the file (the export takes its offsets back)
    double last = first;
    profile::editor::ProfileEditor& ed = form->editor();
    // The original step is captured by value and still runs after the wrap. In DXF-file mode it
    // records each sheet's origin, so `last` ends on the origin of the last sheet drawn.
    ed.steps.vline = [&last, axis = ed.steps.vline](profile::Run& r) {
        if (r.ps.DrawMode == profile::kDxfFile)
            last = r.st.run.DxfOrgY;
        axis(r);
    };
    press("Command21"); // the Draw panel
    press("Command40"); // DXF of every sheet
    // The export must restore DxfOrgY to its value from before it started.
    EXPECT_EQ(st.run.DxfOrgY, first);
    const auto check = [](const std::vector<std::string>& args) {
        return testsupport::pythonScript("tests/profile/editor/check_output.py", args);
    };
    const std::string single = check({"frame", one.string()});
    // The script's first output line is skipped; everything after it must read "repairs 0".
    EXPECT_EQ(single.substr(single.find('\n') + 1), "repairs 0\n");
    const auto sheets = static_cast<std::int32_t>(st.tables.nSheet);
    // Example: first 0, last 3000 and 4 sheets give a rise of 750, so the script gets 750, 750 and
    // 4.
    const double rise = (last - first) / sheets;
    const std::string every = check({"frame", all.string(), std::to_string(first + rise),
                                     std::to_string(rise), std::to_string(sheets)});
    // "repairs 0" must be followed by sheet lines, the last line must read "apart", and no line
    // may report "sheet 0".
    EXPECT_NE(every.find("\nrepairs 0\nsheet "), std::string::npos) << every;
    EXPECT_EQ(every.substr(every.rfind('\n', every.size() - 2) + 1), "apart\n") << every;
    EXPECT_EQ(every.find("sheet 0\n"), std::string::npos) << every;
}

// Runs every test twice: on the solved sample (0) and on the generated town of 1000 lines.
INSTANTIATE_TEST_SUITE_P(SampleAndTown, WindowButtons, ::testing::Values(0, 1000),
                         testsupport::SampleOrTown::name);

} // namespace
