#include "profile/editor/output.h"

#include "cad/command_sink.h"
#include "cad/connect.h"
#include "cad/drawing_services.h"
#include "cad/selection_sets.h"
#include "model/fixed_text.h"
#include "model/rows.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "profile/draw/drawn_sheets.h"
#include "profile/output/layer_colours.h"
#include "profile/output/messages.h"
#include "profile/output/profile_blocks.h"
#include "profile/output/write_back.h"

#include <filesystem>

namespace profile::editor {

namespace {

namespace out = profile::output;

// Each sheet stands at least this much higher than the one before: in the
// drawing 600 + PlanH, in the all-sheets DXF file 800; taller sheets by
// their height and a gap (sheetRise).
constexpr double kSheetRise = 600;
constexpr double kDxfSheetRise = 800;
// The least space between sheets drawn into the drawing (paper mm).
constexpr double kSheetTouch = 10;
constexpr std::int32_t kDrawLayerColour = 23;

// The drawing that takes the profile edits: the one the design was read
// from while it is open; once it was closed, the active drawing (the same
// drawing opened again, or a copy), said in the log; none when no drawing
// is open (said in a box).
cad::Document* editsDrawing(model::State& st, model::Sink& sink)
{
    if (st.cad.doc != nullptr && !st.cad.doc->closed())
        return st.cad.doc;
    if (st.cad.acad != nullptr && st.cad.acad->Documents().Count() > 0) {
        cad::Document& active = st.cad.acad->ActiveDocument();
        sink.log(out::kEditsGoTo + active.Name());
        return &active;
    }
    sink.log(out::kNoDrawingForEdits);
    sink.box(out::kNoDrawingForEdits);
    return nullptr;
}

} // namespace

void cfgplot(ProfileEditor& ed, model::Sink& sink)
{
    ed.ps.ShowPathNo = 0.0;
    const out::KeyplanSource key{ed.ps.KpMinX, ed.ps.KpMinY, &ed.st.tables.Ent, ed.st.tables.nL,
                                 ed.st.run.ExcelNet != 0};
    // A failure was shown; the insertion that called for the blocks fails
    // again and ends the drawing with its own message.
    (void)out::cfgplot(ed.st.cad.doc, ed.st.cfg, key, sink);
}

ProfileOutput::ProfileOutput(ProfileEditor& editor) : ed(editor)
{
    ed.draw.check2 = true;
    c.Option6 = ed.st.run.profileLineText;
    c.Check2Enabled = !c.Option6;
}

void ProfileOutput::setWindowState(WindowState s)
{
    c.windowState = s;
    if (windowStateChanged)
        windowStateChanged();
}

std::int16_t ProfileOutput::cadMode() const { return c.Option6 ? kCadEntities : kCadBlocks; }

void ProfileOutput::drawSteps(const std::vector<std::function<void()>>& steps)
{
    model::State& st = ed.st;
    for (const auto& step : steps) {
        for (;;) {
            try {
                step();
                break;
            } catch (const cad::Error& e) {
                c.Frame15 = false;
                if (e.number() == cad::kPickCancelled) {
                    if (st.dialogs->okCancel(out::kEnterInsertion))
                        continue;
                    ed.ps.DrawMode = kScreen;
                    return;
                }
                if (e.number() == cad::kDisconnected)
                    return;
                if (e.number() == cad::kObjectNotSet) {
                    st.dialogs->message(out::kNoConnection);
                    return;
                }
                break; // any other error: the next step
            }
        }
    }
}

void ProfileOutput::Command21_Click()
{
    model::State& st = ed.st;
    c.Frame6 = true;
    drawSteps({
        [&] { out::layerColours(cad::use(st.cad.doc), st.cfg); },
        [&] {
            cad::Document& doc = cad::use(st.cad.doc);
            cad::Layer layer = doc.Layers().Add("5");
            layer.setColor(kDrawLayerColour);
            doc.setActiveLayer(layer);
        },
        [&] {
            // Opening the panel leaves the sheet as the user shows it; the
            // drawing commands take the data-table profile when they draw.
            ed.RedrawProfile();
            ed.ps.DrawMode = kCadEntities;
        },
    });
}

cad::Point ProfileOutput::pickInsertion()
{
    cad::CommandSink sink(ed.st);
    sink.status(out::kPickStatus);
    sink.log(out::kPickWhere);
    try {
        const cad::Point p = cad::use(ed.st.cad.doc).Utility().GetPoint(out::kPickPrompt);
        sink.status(out::kPickDone);
        return p;
    } catch (const cad::Error&) {
        sink.status(out::kPickDone);
        throw;
    }
}

double ProfileOutput::leastRise() const { return kSheetRise + ed.st.run.PlanH; }

std::vector<cad::Entity> ProfileOutput::drawSheet()
{
    cad::Block paper = cad::use(ed.st.cad.doc).PaperSpace();
    const std::int32_t before = paper.Count();
    ed.ps.DrawMode = cadMode();
    ed.RedrawProfile();
    std::vector<cad::Entity> sheet = paper.entities(before);
    tagSheet(sheet);
    return sheet;
}

void ProfileOutput::Command37_Click()
{
    model::State& st = ed.st;
    ProfileState& ps = ed.ps;
    const Shown before = shown();
    bool continued = false; // drawn above the sheet drawn before
    drawSteps({
        [&] {
            c.Frame15 = true;
            cad::Document& doc = cad::use(st.cad.doc);
            cad::use(st.cad.acad).ActiveDocument().setActiveSpace(0);
            doc.setActiveSpace(0);
            setWindowState(WindowState::Minimised);
            cad::use(st.cad.acad).bringToFront();
        },
        [&] {
            if (c.Check3 == 1 || !ed.m.InsPtSet) {
                cad::use(st.cad.acad).bringToFront();
                ps.InsPt = pickInsertion();
                ed.m.InsPtSet = true;
            } else {
                ps.InsPt.y += leastRise();
                continued = true;
            }
        },
        [&] {
            const cad::Point p = ps.InsPt;
            cad::use(st.cad.acad)
                .ZoomWindow({p.x - 100, p.y - 1000, 0}, {p.x + 100, p.y + 1000, 0});
        },
        [&] { out::layerColours(cad::use(st.cad.doc), st.cfg); },
        [&] {
            c.Frame15 = false;
            if (ps.ProfType == 1.0) {
                ps.ProfType = 2.0;
                ps.HeightStep = 0;
            }
            cad::Document& doc = cad::use(st.cad.doc);
            const std::vector<cad::geom::Box> earlier = sheetBoxes(doc.PaperSpace());
            const std::optional<Span> measured = measuredSpan(-1, -1);
            if (!measured)
                return;
            const Span span = *measured;
            const std::vector<cad::Entity> sheet = drawSheet();
            if (continued) {
                Span both = ed.m.DrawnSpan;
                both.reach(span);
                const double more = sheetRise(both, leastRise()) - leastRise();
                if (more > 0) {
                    raise(doc, idsOf(sheet), more);
                    ps.InsPt.y += more;
                }
            }
            // The sheets drawn before stay: the new one goes up where none
            // stands, as the next one without a pick would.
            const double clear = riseClear(boxOf(sheet), earlier, kSheetGap);
            if (clear > 0) {
                raise(doc, idsOf(sheet), clear);
                ps.InsPt.y += clear;
                cad::CommandSink(st).log(out::drawnAbove(clear));
            }
            ed.m.DrawnSpan = span;
        },
        [&] {
            setWindowState(WindowState::Maximised);
            cad::use(st.cad.doc).setMSpace(false);
        },
    });
    showAgain(before);
}

bool ProfileOutput::delBlock()
{
    cad::CommandSink sink(ed.st);
    if (ed.st.cad.doc != nullptr
        && out::delBlock(*ed.st.cad.doc, sink) == out::DelBlockEnd::Refused)
        return false;
    ed.RedrawProfile();
    return true;
}

void ProfileOutput::loadSheetForOutput(int sheet)
{
    ed.m.SheetIdx = sheet;
    ed.m.CurSheetNo = model::row(ed.st.tables.Sheets, sheet).SheetNo;
    ed.loadSheet(sheet);
    if (ed.c.VScroll5 != ed.c.Combo1.ListIndex)
        ed.setVScroll5(ed.c.Combo1.ListIndex);
}

void ProfileOutput::Command44_Click()
{
    cad::CommandSink sink(ed.st);
    const Shown before = shown();
    drawAll(sink);
    showAgain(before);
}

void ProfileOutput::drawAll(model::Sink& sink)
{
    model::State& st = ed.st;
    ProfileState& ps = ed.ps;
    try {
        cad::Document& doc = cad::use(st.cad.doc);
        cad::Application& acad = cad::use(st.cad.acad);
        doc.setActiveSpace(0);
        doc.setActiveLayout(doc.Layouts().Add(out::kProfileLayout));
        doc.setActiveSpace(0);
        if (ps.ProfType != 2.0) {
            ps.ProfType = 2.0;
            ps.HeightStep = 0;
        }
        // The point is asked before anything is erased: a cancelled pick
        // leaves the drawing as it was.
        acad.setVisible(true);
        acad.bringToFront();
        ps.InsPt = pickInsertion();
        ed.m.InsPtSet = true;
        const int sheets = static_cast<int>(ed.c.Combo1.items.size());
        // The sheets stand as far apart as they reach drawn as lines and
        // texts, whichever way they go into the drawing, so that a point
        // puts them at the same places in both; Esc or an error there ends
        // the command before anything is erased.
        const std::optional<Span> reach = measuredSpan(0, sheets - 1);
        if (!reach) {
            ps.DrawMode = kScreen;
            sink.status(out::kPickDone);
            return;
        }
        const double rise = sheetRise(*reach, leastRise());

        // The redraw of "Del Block" shows the screen; the sheets go into
        // the drawing one by one below.
        ps.DrawMode = kScreen;
        (void)delBlock();
        // The sheets earlier drawings left in the layout go once the new
        // ones stand: the layout holds one set of sheets. ("Del Block" took
        // their blocks; their lines and texts stood on under the new ones.)
        const std::vector<std::uint32_t> earlier = taggedIn(doc.PaperSpace());
        cad::SelectionSet marks = cad::freshSet(doc, "TEMP");
        sink.status(out::kEditStatus);
        marks.Select(cad::kSelectAll, {{8, out::kSheetIndexLayer}, {8, out::kSheetIndexLayer}});
        if (marks.Count() > 0) {
            sink.status(out::kEraseStatus);
            marks.Erase();
        }
        out::layerColours(doc, st.cfg);
        setWindowState(WindowState::Maximised);
        // Each sheet's entities by record: millions of them wait for the
        // spreading below.
        std::vector<std::vector<std::uint32_t>> drawn;
        Span spans;
        for (int k = 0; k < sheets; ++k) {
            ed.setCombo1(k);
            ps.InsPt.y += rise;
            acad.ZoomWindow({ps.InsPt.x - 100, ps.InsPt.y - 100, 0},
                            {ps.InsPt.x + 100, ps.InsPt.y + 100, 0});
            loadSheetForOutput(ed.c.Combo1.ListIndex);
            const std::vector<cad::Entity> sheet = drawSheet();
            ed.m.DrawnSpan = *reach;
            drawn.push_back(idsOf(sheet));
            spans.reach(spanOf(sheet, ps.InsPt.y));
            doc.setMSpace(false);
            // A drawing stopped by Esc or by an error leaves its target set.
            if (ps.DrawMode != kScreen) {
                ps.DrawMode = kScreen;
                break;
            }
        }
        // Sheets that reach further drawn so (a plan strip, blocks of the
        // drawing's own) are spread apart as far as it takes to keep them
        // from touching, each as much more as it stands above the point.
        const double more = spans.empty() ? 0 : spans.high - spans.low + kSheetTouch - rise;
        if (more > 0) {
            for (std::size_t k = 0; k < drawn.size(); ++k)
                raise(doc, drawn[k], more * static_cast<double>(k + 1));
            ps.InsPt.y += more * static_cast<double>(drawn.size());
        }
        eraseAll(doc, earlier);
        sink.status(out::kPickDone);
        sink.log(out::drawAllDone(static_cast<int>(drawn.size()), sheets));
    } catch (const cad::Error& e) {
        ps.DrawMode = kScreen;
        sink.status(out::kPickDone);
        if (e.number() == cad::kObjectNotSet)
            st.dialogs->message(out::kNoConnection);
        else if (e.number() != cad::kPickCancelled && e.number() != cad::kDisconnected)
            st.dialogs->message(e.description());
    }
}

void ProfileOutput::Command38_Click()
{
    c.Frame6 = false;
    if (ed.st.run.ExcelNet == 0)
        cad::use(ed.st.cad.doc).setActiveSpace(1);
}

void ProfileOutput::Option6_Click()
{
    c.Option6 = true;
    c.Check2Enabled = false;
    ed.st.run.profileLineText = true;
}

void ProfileOutput::Option7_Click()
{
    c.Option6 = false;
    c.Check2Enabled = true;
    ed.st.run.profileLineText = false;
}

void ProfileOutput::Command20_Click()
{
    if (!cad::drawingConnected(ed.st))
        return;
    const model::Tables& t = ed.st.tables;
    const std::int32_t line = model::row(t.Links, ed.ps.SelHigh).Order;
    const model::SewerLine& l = model::row(t.Lines, line);
    cad::ZoomPt(ed.st, {l.X1, l.Y1, 0}, {l.X2, l.Y2, 0});
}

std::optional<std::string> ProfileOutput::chooseDxf()
{
    model::State& st = ed.st;
    const std::string proposed = model::trimBlanks(c.Label1) + "-" + "DXF";
    const std::string file = st.dialogs->saveFile(out::kSaveDxfTitle, out::kDxfFilter, proposed);
    if (file.empty()) {
        st.dialogs->message(out::kDxfCancelled);
        ed.ps.DrawMode = -1;
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !st.dialogs->yesNo(out::kOverwrite))
        return std::nullopt;
    return file;
}

bool ProfileOutput::openDxf(const std::string& file)
{
    if (ed.m_dxf.open(file))
        return true;
    ed.st.dialogs->message(ed.m_dxf.error());
    (void)ed.m_dxf.finish(); // drops what the failed header began
    return false;
}

std::optional<Span> ProfileOutput::measuredSpan(int first, int last)
{
    ProfileState& ps = ed.ps;
    ed.m_dxf.measure();
    for (int k = first; k <= last; ++k) {
        if (k >= 0)
            ed.loadSheet(k);
        ps.DrawMode = kDxfFile;
        ed.RedrawProfile();
        // Esc or an error (shown by the drawing) ended the sheet.
        if (ps.DrawMode != kScreen) {
            (void)ed.m_dxf.finish();
            return std::nullopt;
        }
    }
    Span span = ed.m_dxf.takeSpan();
    (void)ed.m_dxf.finish();
    if (!span.empty()) {
        span.low -= ed.st.run.DxfOrgY;
        span.high -= ed.st.run.DxfOrgY;
    }
    return span;
}

std::optional<double> ProfileOutput::dxfSheetRise()
{
    const std::optional<Span> span =
        measuredSpan(0, static_cast<int>(ed.c.Combo1.items.size()) - 1);
    if (!span)
        return std::nullopt;
    return sheetRise(*span, kDxfSheetRise);
}

void ProfileOutput::finishDxf()
{
    // A write that failed during the drawing was shown by the drawing.
    const bool open = ed.m_dxf.state() == DxfStream::State::Open;
    if (!ed.m_dxf.finish() && open)
        ed.st.dialogs->message(ed.m_dxf.error());
}

ProfileOutput::Shown ProfileOutput::shown() const
{
    const ProfileState& ps = ed.ps;
    return {ed.c.Combo1.ListIndex, ps.SelHigh, ps.SelLow,   ps.SelStrip,
            ed.m.BaseY,            ps.PanX,    ps.PanY,     ps.ProfType,
            ps.HeightStep};
}

void ProfileOutput::showAgain(const Shown& s)
{
    ProfileState& ps = ed.ps;
    if (s.sheet >= 0 && s.sheet != ed.c.Combo1.ListIndex)
        ed.setCombo1(s.sheet);
    else if (s.sheet >= 0)
        ed.loadSheet(s.sheet);
    ps.SelHigh = s.selHigh;
    ps.SelLow = s.selLow;
    ps.SelStrip = s.selStrip;
    ed.m.BaseY = s.baseY;
    ps.PanX = s.panX;
    ps.PanY = s.panY;
    ps.ProfType = s.profType;
    ps.HeightStep = s.heightStep;
    ps.DrawMode = kScreen;
    ed.RedrawProfile();
}

void ProfileOutput::Command15_Click()
{
    const Shown before = shown();
    const std::optional<std::string> file = chooseDxf();
    if (file && openDxf(*file)) {
        ed.ps.DrawMode = kDxfFile;
        ed.RedrawProfile();
        finishDxf();
    }
    showAgain(before);
}

void ProfileOutput::Command40_Click()
{
    ProfileState& ps = ed.ps;
    model::RunState& run = ed.st.run;
    const std::optional<std::string> file = chooseDxf();
    if (!file) {
        ps.DrawMode = kScreen;
        return;
    }
    // Each export places its sheets as the first one did: the offsets the
    // sheets rise by are taken back at the end, and the window shows the
    // sheet it showed. Raised for good, they put a later file of the shown
    // sheet thousands of units up.
    const Shown before = shown();
    const double orgX = run.DxfOrgX;
    const double orgY = run.DxfOrgY;
    const std::optional<double> rise = dxfSheetRise();
    if (rise && openDxf(*file)) {
        const int sheets = static_cast<int>(ed.c.Combo1.items.size());
        for (int k = 0; k < sheets; ++k) {
            ed.setCombo1(k);
            run.DxfOrgY += *rise;
            loadSheetForOutput(ed.c.Combo1.ListIndex);
            ps.DrawMode = kDxfFile;
            ed.RedrawProfile();
            // A record that could not be written ended the drawing with its
            // message; the old file then stays as it was.
            if (ps.DrawMode != kScreen)
                break;
        }
        ps.DrawMode = kScreen;
        finishDxf();
    }
    run.DxfOrgX = orgX;
    run.DxfOrgY = orgY;
    showAgain(before);
}

void ProfileOutput::Command16_Click() { MNUACAD_Click(); }

void ProfileOutput::MNUACAD_Click()
{
    model::State& st = ed.st;
    if (st.cad.acad == nullptr) {
        try {
            st.cad.acad = &cad::attach(st.cad.host);
        } catch (const cad::Error& e) {
            st.dialogs->message(e.description());
        }
    }
    cad::CommandSink sink(st);
    cad::Document* drawing = editsDrawing(st, sink);
    if (drawing == nullptr)
        return;
    model::Progress progress = model::progressOf(st);
    (void)out::MNUACAD(st.tables, drawing, sink, progress);
}

void ProfileOutput::Command35_Click()
{
    (void)delBlock();
    cad::CommandSink sink(ed.st);
    cfgplot(ed, sink);
}

void ProfileOutput::Command36_Click() { (void)delBlock(); }

void ProfileOutput::Command45_Click() { (void)delBlock(); }

void ProfileOutput::Command47_Click()
{
    try {
        out::delRef(cad::use(ed.st.cad.doc));
    } catch (const cad::Error&) {
        // "Del Ref." ends quietly when the drawing fails.
    }
}

void ProfileOutput::Form_Unload()
{
    if (ed.st.dialogs->yesNo(out::kSetDataToPlan))
        MNUACAD_Click();
}

} // namespace profile::editor
