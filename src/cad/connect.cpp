#include "cad/connect.h"

#include "cad/block_set.h"
#include "cad/drawing_services.h"
#include "cad/messages.h"
#include "cad/selection_sets.h"
#include "carrier/carrier.h"
#include "carrier/settings_text.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/errors.h"

#include <algorithm>
#include <optional>

namespace cad {

namespace {

struct WorkingLayer {
    const char* name;
    std::int32_t color; // 0: left as it is
};

// Made (and coloured) on every connection, in this order. "KULDO" follows
// only with new carriers, then the layer of the error markers.
constexpr WorkingLayer kWorkingLayers[] = {
    {"Pview", 0},       {"EDIT", 0},      {"sewer", 1},        {"area", 6},      {"subarea", 60},
    {"area-pline", 60}, {"Den-pline", 5}, {"area-density", 3}, {"density", 0},   {"Latral", 5},
    {"SHEET-index", 0}, {"Grid", 0},      {"POP-TXT", 4},      {"Elevation", 7}, {"GELV", 2},
};

using carrier::kCarrierLayer;
constexpr int kLinesConsidered = 100; // lines that place the reference point
constexpr double kBesideLines = 500;  // distance of the carriers beyond them

// The first circle on the carrier layer, in selection order (set "TEST3").
std::optional<Point> carrierCircle(Document& doc)
{
    SelectionSet set = freshSet(doc, "TEST3");
    set.Select(kSelectAll, {{0, "CIRCLE"}, {8, kCarrierLayer}});
    for (const Entity& e : set.items())
        if (sameName(e.Layer(), kCarrierLayer) && e.EntityName() == "AcDbCircle")
            return e.Center();
    return std::nullopt;
}

// P0 moved beyond the start points of the first lines of the drawing: each
// coordinate below a start point's becomes that coordinate + 500.
void placeBesideLines(Document& doc, Point& p0)
{
    SelectionSet set = freshSet(doc, "TEST3");
    set.Select(kSelectAll, {{0, "LINE"}});
    const std::int32_t n = std::min(set.Count(), kLinesConsidered);
    for (std::int32_t i = 0; i < n; ++i) {
        const Point s = set.Item(i).StartPoint();
        if (p0.x < s.x)
            p0.x = s.x + kBesideLines;
        if (p0.y < s.y)
            p0.y = s.y + kBesideLines;
    }
}

// The eleven diameter circles and the settings text with its default groups,
// centred on P0.
void makeCarriers(Block& space, const Point& p0)
{
    for (int d : carrier::kDefaultCircles) {
        Entity circle = space.AddCircle(p0, d / 2.0);
        circle.setLayer(kCarrierLayer);
        circle.SetXData(carrier::defaultDiameterGroup(d));
    }
    carrier::addSettingsText(space, p0, carrier::defaultSettingsGroups());
}

// Steps up to the look-up of "Endblock"; true when the block is missing.
bool connectAndPrepare(model::State& st)
{
    model::Panel& panel = *st.panel;
    Application& acad = attach(st.cad.host);
    st.cad.acad = &acad;
    Document& doc = acad.ActiveDocument();
    bindDocument(st, doc);
    model::LogMsg(panel, kConnectedVersion + acad.Version() + kConnectedIsOk);
    model::LogMsg(panel, kConnectedOk);
    model::LogMsg(panel, kWindowVersion + acad.Version());
    model::LogMsg(panel, kActiveDocument + doc.Name());
    acad.setVisible(true);
    acad.bringToFront();

    for (const WorkingLayer& w : kWorkingLayers) {
        Layer layer = doc.Layers().Add(w.name);
        if (w.color != 0)
            layer.setColor(w.color);
    }
    doc.setActiveLayer(doc.Layers().Item("sewer"));
    model::LogMsg(panel, kCurrentLayer + doc.ActiveLayer().Name());
    doc.Layers().Add("PACKAGE");

    cad::Point& p0 = st.tables.P0;
    if (const auto center = carrierCircle(doc)) {
        p0.x = center->x;
        p0.y = center->y;
    } else {
        placeBesideLines(doc, p0);
        doc.Layers().Add(kCarrierLayer);
        makeCarriers(st.cad.MdlSpace, p0);
    }
    doc.Layers().Add("Error");

    try {
        doc.Blocks().Item("Endblock");
    } catch (const Error& e) {
        if (e.number() != kBlockMissing)
            throw;
        return true;
    }
    return false;
}

// GetXRec for the stamp, then the stamp read back into LastDate and the log.
void readLastDate(model::State& st)
{
    GetXRec(st, "Lastdate", "projecttag");
    const XData data =
        use(st.cad.doc).Dictionaries().Item("Lastdate").GetObject("projecttag").GetXRecordData();
    if (data.empty())
        return;
    st.run.LastDate = data.front().text();
    model::LogMsg(*st.panel, kLastSetDate + st.run.LastDate);
}

// The trap's message boxes; the connection ends after them.
void reportFailure(model::State& st, const Error& e)
{
    ui::Dialogs& dialogs = *st.dialogs;
    if (e.number() == kNoApplication) {
        dialogs.message(kOpenDrawingWindow);
        return;
    }
    dialogs.message(e.description() + kOpenFile);
    if (e.number() == kNoDocument)
        dialogs.message(kOpenDrawing);
}

} // namespace

void bindDocument(model::State& st, Document& doc)
{
    st.cad.doc = &doc;
    st.cad.MdlSpace = doc.ModelSpace();
    st.cad.PSpace = doc.PaperSpace();
}

bool ConnectAcad(model::State& st)
{
    model::LogMsg(*st.panel, kConnecting);
    bool blockSetMissing = false;
    try {
        blockSetMissing = connectAndPrepare(st);
    } catch (const Error& e) {
        reportFailure(st, e);
        return false;
    }
    if (blockSetMissing)
        defineBlockSet(use(st.cad.doc));
    try {
        readLastDate(st);
    } catch (const Error& e) {
        reportFailure(st, e);
        return false;
    }
    return true;
}

bool drawingConnected(model::State& st)
{
    if (st.cad.doc != nullptr)
        return true;
    st.dialogs->message(kStartFirst);
    return false;
}

bool tablesOfThisDrawing(model::State& st)
{
    const Document* of = st.cad.linesOf;
    if (of == nullptr || st.cad.doc == nullptr || of == st.cad.doc)
        return true;
    // The same file opened again: its tables still belong beside it.
    if (!of->FullName().empty() && of->FullName() == st.cad.doc->FullName())
        return true;
    st.dialogs->message(noTableForDrawing(st.cad.doc->Name(), of->Name()));
    return false;
}

} // namespace cad
