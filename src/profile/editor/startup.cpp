/*
 * Provides the profile window's start-up and shared plumbing: list and change helpers for every
 * setter, number text, settings writes, canvas scaling and the redraw. UserControl_Initialize
 * reads two settings records, loads the configuration and then fills the lists through their
 * setters so that their click handlers run in order. Any std::exception there shows the
 * start-failed message and returns false. RedrawProfile builds a fresh Run for each call and keeps
 * the drawn sheet only from screen draws; the view code later measures that sheet.
 */
#include "cad/command_sink.h"
#include "model/numtext.h"
#include "profile/draw/driver.h"
#include "profile/editor/editor.h"
#include "profile/editor/output.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace profile::editor {

namespace {

constexpr const char* kStartFailed = "Please copy Folder of KULDO to Other Drive (E: or D: ";

// Record n of the settings file into `item`, checked; a file not yet made
// or not readable leaves it (loadcfg names the cause). A record not usable
// gives its default, named in the log when `log` holds.
void readRecord(model::State& st, int n, model::CfgItem& item, bool log)
{
    const model::CfgIo io = model::readCfgItem(st.run.CfgFile, n, item);
    if (log)
        for (const std::string& finding : io.findings)
            model::LogMsg(*st.panel, finding);
}

} // namespace

std::string ListControl::text() const
{
    // Gives empty text for no choice or for an index past the items.
    if (ListIndex < 0 || ListIndex >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<std::size_t>(ListIndex)];
}

bool ListControl::choose(int i)
{
    // -1 is allowed and clears the choice. Choosing the current index returns false so that
    // handlers do not run again.
    if (i < -1 || i >= static_cast<int>(items.size()) || ListIndex == i)
        return false;
    ListIndex = i;
    return true;
}

bool change(int& value, int v)
{
    // This is the check that stops setters and handlers from calling each other endlessly.
    if (value == v)
        return false;
    value = v;
    return true;
}

std::string shortText(double x)
{
    char buf[32];
    // Allows up to seven significant digits. Trailing zeros are cut only when there is a point and
    // no exponent, so 2.5000 gives "2.5", 100 stays "100", 1E-10 is kept and "-0" becomes "0".
    std::snprintf(buf, sizeof buf, "%.7G", x);
    std::string s = buf;
    if (s.find('E') == std::string::npos && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

ProfileEditor::ProfileEditor(model::State& state, Canvas& canvas) : st(state), m_canvas(canvas) {}

void ProfileEditor::putRecord(int n) { putRecords(n, n); }

void ProfileEditor::putRecords(int first, int last, bool views)
{
    std::vector<std::pair<int, model::CfgRecord>> recs;
    // Record numbers are 1-based against the Cfg array, so putRecord(26) writes Cfg[25].
    for (int n = first; n <= last; ++n)
        recs.emplace_back(n, model::encodeCfgItem(st.cfg.Cfg[static_cast<std::size_t>(n - 1)]));
    if (views)
        for (auto& rec : model::colViewRecords(st.cfg.ColViews))
            recs.push_back(rec);
    // The option writes of a start-up repeat: one failure is shown once.
    const model::CfgIo io = model::writeCfgRecords(st.run.CfgFile, recs);
    // The outcome is stored each time, so only a failure that differs from the previous write's is
    // shown again.
    if (!io.ok() && io.error != m_writeFailure)
        st.dialogs->message(io.error);
    m_writeFailure = io.error;
}

double ProfileEditor::canvasAspect() const
{
    // Until the canvas has its own height, the control's height less 100 stands in, the same as
    // Resize1 uses.
    const double high = c.canvasHeightTwips > 0 ? c.canvasHeightTwips : c.controlHeightTwips - 100;
    return high / c.canvasWidthTwips;
}

void ProfileEditor::setCanvasScale(double width)
{
    c.scaleWidth = width;
    c.scaleHeight = width * canvasAspect();
    if (canvasChanged)
        canvasChanged();
}

void ProfileEditor::RedrawProfile()
{
    // The check flags are read from the boxes on every redraw.
    draw.check4 = c.Check4 == 1;
    draw.check5 = c.Check5 == 1;
    // A drawing target armed before any insertion point was picked draws
    // on the screen: the drawing has no place for it yet.
    if ((ps.DrawMode == kCadEntities || ps.DrawMode == kCadBlocks) && !m.InsPtSet)
        ps.DrawMode = kScreen;
    const bool screen = ps.DrawMode == kScreen;
    DrawnSheet drawn;
    RecordingCanvas canvas(m_canvas, ps, drawn);
    cad::CommandSink sink(st);
    model::Progress progress = model::progressOf(st);
    Run run{st, ps, canvas, draw, m_dxf, sink, progress, steps, [&] { cfgplot(*this, sink); }};
    ++redraws;
    // The run reports its own failures (one message each) and how it ended
    // changes nothing the window shows.
    (void)profile::RedrawProfile(run);
    // Only screen draws replace the drawn sheet and place controls, so the view code keeps
    // measuring the last screen draw.
    if (screen) {
        m_drawn = std::move(drawn);
        placeControls();
    }
    if (redrawn)
        redrawn();
}

void ProfileEditor::applyColours()
{
    const model::CfgItem& view = st.cfg.Cfg[0];
    c.canvasBack = model::AciColor(model::toInt(view.Color));
    // The picture box colour comes from the leading number of the Style text.
    c.picture3Box = model::AciColor(model::toInt(model::leadingNumber(view.Style.str())));
    if (canvasChanged)
        canvasChanged();
}

bool ProfileEditor::UserControl_Initialize()
{
    try {
        ps.HScale = 1;
        ps.HeightStep = 0;
        if (st.run.CfgFile.empty())
            st.run.CfgFile = model::defaultCfgFile();
        model::CfgItem& sheetItem = st.cfg.Cfg[26];
        model::CfgItem& keyItem = st.cfg.Cfg[27];
        // loadcfg below names what is wrong with record 27.
        readRecord(st, 27, sheetItem, false);
        readRecord(st, 28, keyItem, true);
        st.run.SheetOpt = static_cast<std::int32_t>(sheetItem.Color);
        // Limited to the int16 range before narrowing.
        ps.SheetBase = static_cast<std::int16_t>(
            std::clamp(model::leadingNumber(st.settings.FirstSheet), -32768.0, 32767.0));
        m.EditStep = 1;
        c.Label8 = std::to_string(m.EditStep);
        // The sheet table is reset to one default record before loadcfg runs; only a Failed load
        // throws, and the catch below handles it.
        st.tables.Sheets.assign(1, model::SheetRec{});
        if (model::loadcfg(st) == model::CfgLoad::Failed)
            throw std::runtime_error("The settings file cannot be made");

        fillTableLists();
        recomputeRowY();
        // The list starts with no choice, so setCombo2 below always counts as a change.
        c.Combo2 = {{"10", "20", "50", "100", "200", "400"}, -1};
        const model::CfgItem& zoom = st.cfg.Cfg[25];
        m.Zoom1 = zoom.VSpace2;
        m.Zoom2 = zoom.DivLen;
        m.Zoom1Y = zoom.VSpace;
        m.Zoom2Y = model::leadingNumber(zoom.RowY.str());

        c.Text8 = keyItem.HPos;
        c.Text9 = keyItem.RowY.str();
        c.Text10 = model::numText(model::leadingNumber(keyItem.TextH.str()));
        draw.setPplanVisible(true);
        draw.movePplan(model::leadingNumber(keyItem.HPos),
                       model::leadingNumber(keyItem.RowY.str()));

        const double planH = std::clamp(model::leadingNumber(c.Text10), -32768.0, 32767.0);
        // PlanH takes the stored number even when the box then shows 160, because the stored value
        // applies only strictly between 5 and 30.
        st.run.PlanH = model::toInt(planH);
        const double stored = model::leadingNumber(keyItem.TextH.str());
        c.Text10 = stored > 5 && stored < 30 ? model::trimBlanks(keyItem.TextH.str()) : "160";

        const double keyIndex = keyItem.Color;
        // A stored index outside 0..5 falls back to 4.
        setCombo2(keyIndex >= 0 && keyIndex < 6 ? static_cast<int>(keyIndex) : 4);
        setCheck5(keyItem.Shown == -1 ? 1 : 0);
        c.VScroll5Max = std::max(0, st.tables.nSheet - 1);
        ps.DrawMode = kScreen;

        fillStyleList();

        c.Combo4 = {};
        for (const char* criterion : {"LatName", "Depth", "Dia", "Length", "Color", "Package"})
            c.Combo4.items.emplace_back(criterion);
        setCombo4(0);
        draw.setSlider1(model::toInt(st.settings.DiaSelect));
        c.Combo6 = {};
        for (const char* scale : {"V:100/H:100", "V:100/H:200", "V:100/H:500", "V:100/H:1000",
                                  "V:100/H:2000", "V:100/H:2500", "V:100/H:4000", "V:100/H:5000",
                                  "V:100/H:7500", "V:100/H:8000", "V:100/H:10000"})
            c.Combo6.items.emplace_back(scale);
        // Index 3 sets HScale to 1.
        setCombo6(3);
        applyColours();
        return true;
    } catch (const std::exception&) {
        st.dialogs->message(kStartFailed);
        return false;
    }
}

void ProfileEditor::Form_Resize(double formWidthTwips, double formHeightTwips)
{
    // The control takes new sizes only above 8500 twips of height or 500 of width; smaller forms
    // keep the last ones.
    if (formHeightTwips > 8500)
        c.controlHeightTwips = formHeightTwips - 1000;
    if (formWidthTwips > 500)
        c.controlWidthTwips = formWidthTwips - 500;
}

} // namespace profile::editor
