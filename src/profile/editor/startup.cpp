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

namespace profile::editor {

namespace {

constexpr const char* kStartFailed = "Please copy Folder of KULDO to Other Drive (E: or D: ";

// Record n of the settings file into `item`; a file not yet made leaves it.
void readRecord(const std::string& path, int n, model::CfgItem& item)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    if (!std::filesystem::is_regular_file(path, ec))
        throw std::runtime_error("The settings file " + path + " is not a file");
    model::CfgRecord rec{};
    const model::CfgIo io = model::readCfgRecord(path, n, rec);
    if (!io.ok())
        throw std::runtime_error(io.error);
    if (const auto decoded = model::decodeCfgItem(rec))
        item = *decoded;
}

} // namespace

std::string ListControl::text() const
{
    if (ListIndex < 0 || ListIndex >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<std::size_t>(ListIndex)];
}

bool ListControl::choose(int i)
{
    if (i < -1 || i >= static_cast<int>(items.size()) || ListIndex == i)
        return false;
    ListIndex = i;
    return true;
}

bool change(int& value, int v)
{
    if (value == v)
        return false;
    value = v;
    return true;
}

std::string shortText(double x)
{
    char buf[32];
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

void ProfileEditor::putRecord(int n)
{
    const model::CfgIo io = model::writeCfgRecord(
        st.run.CfgFile, n, model::encodeCfgItem(st.cfg.Cfg[static_cast<std::size_t>(n - 1)]));
    if (!io.ok())
        st.dialogs->message(io.error);
}

void ProfileEditor::putRecords(int first, int last)
{
    for (int n = first; n <= last; ++n)
        putRecord(n);
}

void ProfileEditor::setCanvasScale(double width)
{
    const double high = c.canvasHeightTwips > 0 ? c.canvasHeightTwips : c.controlHeightTwips - 100;
    c.scaleWidth = width;
    c.scaleHeight = width * high / c.canvasWidthTwips;
    if (canvasChanged)
        canvasChanged();
}

void ProfileEditor::RedrawProfile()
{
    draw.check4 = c.Check4 == 1;
    draw.check5 = c.Check5 == 1;
    // A drawing target armed before any insertion point was picked draws
    // on the screen: the drawing has no place for it yet.
    if ((ps.DrawMode == kCadEntities || ps.DrawMode == kCadBlocks) && !m.InsPtSet)
        ps.DrawMode = kScreen;
    cad::CommandSink sink(st);
    model::Progress progress = model::progressOf(st);
    Run run{st, ps, m_canvas, draw, m_dxf, sink, progress, steps, [&] { cfgplot(*this, sink); }};
    ++redraws;
    // The run reports its own failures (one message each) and how it ended
    // changes nothing the window shows.
    (void)profile::RedrawProfile(run);
    if (redrawn)
        redrawn();
}

void ProfileEditor::applyColours()
{
    const model::CfgItem& view = st.cfg.Cfg[0];
    c.canvasBack = model::AciColor(model::toInt(view.Color));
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
        readRecord(st.run.CfgFile, 27, sheetItem);
        readRecord(st.run.CfgFile, 28, keyItem);
        st.run.SheetOpt = static_cast<std::int32_t>(sheetItem.Color);
        ps.SheetBase = static_cast<std::int16_t>(
            std::clamp(model::leadingNumber(st.settings.FirstSheet), -32768.0, 32767.0));
        m.EditStep = 1;
        c.Label8 = std::to_string(m.EditStep);
        st.tables.Sheets.assign(1, model::SheetRec{});
        if (model::loadcfg(st) == model::CfgLoad::Failed)
            throw std::runtime_error("The settings file cannot be made");

        fillTableLists();
        recomputeRowY();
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
        st.run.PlanH = model::toInt(planH);
        const double stored = model::leadingNumber(keyItem.TextH.str());
        c.Text10 = stored > 5 && stored < 30 ? model::trimBlanks(keyItem.TextH.str()) : "160";

        const double keyIndex = keyItem.Color;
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
    if (formHeightTwips > 8500)
        c.controlHeightTwips = formHeightTwips - 1000;
    if (formWidthTwips > 500)
        c.controlWidthTwips = formWidthTwips - 500;
}

} // namespace profile::editor
