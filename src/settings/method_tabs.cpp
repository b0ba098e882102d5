/*
 * Drives the four method tabs through one shared MethodFrame. Each tab is described by a TabDef
 * (frame caption, button captions, method codes) and by TabFields, which hold member pointers into
 * model::Settings for its curve and rate values. showTab first stores whatever tab the frame's
 * caption still names, then recaptions the frame, fills the boxes and selects the button whose
 * code matches. The frame caption is the shared state that tells projectupdate which settings to
 * write; Command2_Click turns the Population(1) curve boxes into table rows.
 */
#include "settings/method_tabs.h"

#include "model/numtext.h"
#include "settings/messages.h"

#include <cmath>
#include <optional>

namespace settings {

namespace {

using S = model::Settings;

constexpr int kCurve = 3; // the fourth button: area curve, or inflow by peak flow
// The Area1 .. Area2 span is cut into this many steps for "View"; areas 10 and 40 give a step of
// 2.
constexpr double kSteps = 15;

enum class Tab { Population1, Population2, Infiltration, Inflow };

struct TabDef {
    const char* frame;
    std::array<const char*, kMethods> captions;
    std::array<int, kMethods> codes;
};

const TabDef& defOf(Tab tab)
{
    // Position k of captions and codes belong together: button k stores codes[k]. On these tabs
    // the fourth button, the curve, stores code 3, and the third stores 4.
    static const TabDef population1{
        "Population1",
        {"Density input", "Population input", "Total Population input", "Density Curve"},
        {1, 2, 4, 3}};
    static const TabDef population2{"Population2", population1.captions, population1.codes};
    static const TabDef infiltration{
        "Infiltration",
        {"M3/(d)(km)", "M3/(d)(cm of dia)(km)", "LPCD Infiltration", "Infiltration Curve"},
        {1, 2, 4, 3}};
    static const TabDef inflow{
        "Inflow",
        {"M3/ha (d)", "Percent of Average Flow", "LPCD Inflow", "Percent of Peak Flow"},
        {1, 2, 3, 4}};
    switch (tab) {
    case Tab::Population1: return population1;
    case Tab::Population2: return population2;
    case Tab::Infiltration: return infiltration;
    case Tab::Inflow: return inflow;
    }
    // Reached only for a Tab value outside the four enumerators.
    return population1;
}

constexpr Tab kTabs[] = {Tab::Population1, Tab::Population2, Tab::Infiltration, Tab::Inflow};

// The caption must match a tab name exactly; "Frame1", the caption before any tab is shown,
// matches none.
std::optional<Tab> tabOf(const std::string& caption)
{
    for (const Tab tab : kTabs)
        if (caption == defOf(tab).frame)
            return tab;
    return std::nullopt;
}

// The settings of a tab: its method code, the four values of its area curve
// and the two rates of its other methods (none where a tab has no such).
struct TabFields {
    double code = 0;
    // Member pointers let one fill and store routine serve every tab; a null pointer marks a field
    // the tab lacks, and both routines skip it.
    std::array<double S::*, 4> curve{};
    std::array<double S::*, 2> rates{}; // none on the population tabs
};

TabFields fieldsOf(const S& s, Tab tab)
{
    switch (tab) {
    case Tab::Population1:
        return {static_cast<double>(s.Pop1Option),
                {&S::Pop1Area1, &S::Pop1Area2, &S::Pop1Density1, &S::Pop1Density2},
                {}};
    case Tab::Population2:
        return {static_cast<double>(s.Pop2Option),
                {&S::Pop2Area1, &S::Pop2Area2, &S::Pop2Density1, &S::Pop2Density2},
                {}};
    case Tab::Infiltration:
        return {static_cast<double>(s.InfiltOption),
                {&S::InfArea1, &S::InfArea2, &S::Infilt1, &S::Infilt2},
                {&S::InfiltFirst, &S::InfiltEnd}};
    case Tab::Inflow:
        // Every method of the tab gives its two rates.
        return {s.InflowOption, {}, {&S::InflowFirst, &S::InflowEnd}};
    }
    return {};
}

void storeCode(S& s, Tab tab, int code)
{
    switch (tab) {
    case Tab::Population1: s.Pop1Option = code; break;
    case Tab::Population2: s.Pop2Option = code; break;
    case Tab::Infiltration: s.InfiltOption = code; break;
    case Tab::Inflow: s.InflowOption = code; break;
    }
}

double boxNumber(const MethodFrame& f, int box)
{
    return model::leadingNumber(f.boxes[static_cast<std::size_t>(box)].text);
}

// Whether `method` of the tab is its area curve (the inflow tab has none).
bool usesCurve(Tab tab, int method) { return method == kCurve && tab != Tab::Inflow; }

// The boxes from the settings a method uses, and back.
template <std::size_t N>
void fill(MethodFrame& f, const S& s, const std::array<double S::*, N>& fields)
{
    for (std::size_t n = 0; n < N; ++n)
        if (fields[n] != nullptr)
            f.boxes[n].text = model::numText(s.*fields[n]);
}
template <std::size_t N>
void store(const MethodFrame& f, S& s, const std::array<double S::*, N>& fields)
{
    for (std::size_t n = 0; n < N; ++n)
        if (fields[n] != nullptr)
            s.*fields[n] = boxNumber(f, static_cast<int>(n));
}

void showTab(MethodFrame& f, S& s, Tab tab)
{
    // The frame still holds the previous tab's controls and caption, so storing it first keeps the
    // user's edits from being overwritten by the new tab's values.
    projectupdate(f, s);
    const TabDef& def = defOf(tab);
    f.qmaxVisible = tab == Tab::Infiltration || tab == Tab::Inflow;
    f.caption = def.frame;
    for (std::size_t k = 0; k < def.captions.size(); ++k)
        f.methodCaptions[k] = def.captions[k];
    if (tab == Tab::Infiltration) {
        // Only the infiltration tab loads QmaxOption into the frame; a value outside 0 .. 4 keeps
        // the previous selection.
        if (s.QmaxOption >= 0 && s.QmaxOption < kQmaxOptions)
            f.qmax = s.QmaxOption;
        if (s.InfiltOption == 0)
            s.InfiltOption = 1;
    }
    // Read after the fix above, so an InfiltOption of 0 matches code 1 and selects the first
    // button.
    const TabFields fields = fieldsOf(s, tab);
    // Pop1Option 3, for example, matches codes[3], the curve button, which fills Area1, Area2,
    // Density1 and Density2.
    for (int k = 0; k < kMethods; ++k) {
        if (fields.code != def.codes[static_cast<std::size_t>(k)])
            continue;
        if (usesCurve(tab, k))
            fill(f, s, fields.curve);
        else
            fill(f, s, fields.rates);
        Option1_Click(f, k);
        return;
    }
}

// The density of the curve at area k, rounded; none when it cannot be
// computed (an area or a ratio of areas that is not above 0).
std::optional<double> density(double k, double a1, double a2, double d1, double d2)
{
    // These guards keep log10 defined and the divisor nonzero. An a1 of 0, a nonpositive ratio, or
    // a2 equal to a1 (log of 1 is 0) gives no density.
    if (a1 == 0 || k / a1 <= 0 || a2 / a1 <= 0 || std::log10(a2 / a1) == 0)
        return std::nullopt;
    // With a1 10, a2 1000, d1 60, d2 20 and k 100: 60 + (-40) * 1 / 2 = 40. At k = a1 the result
    // is d1, and at k = a2 it is d2.
    const double d = d1 + (d2 - d1) * std::log10(k / a1) / std::log10(a2 / a1);
    if (!std::isfinite(d))
        return std::nullopt;
    return model::roundHalfEven(d);
}

TableView densityCurve(const MethodFrame& f)
{
    const double a1 = boxNumber(f, 0);
    const double a2 = boxNumber(f, 1);
    const double d1 = boxNumber(f, 2);
    const double d2 = boxNumber(f, 3);
    TableView view;
    // Two zero areas mean no curve was entered, so nothing is shown rather than a refusal.
    if (a1 == 0 && a2 == 0)
        return view;
    if (a2 < a1)
        return {TableView::End::Refused, {}, kViewAreasReversed};
    // Area1 10 and Area2 17 give 7 / 15, about 0.47, which rounds to 0. That case is refused,
    // since k would never advance.
    const double step = model::roundHalfEven((a2 - a1) / kSteps);
    if (step == 0)
        return {TableView::End::Refused, {}, kViewStepZero};
    view.end = TableView::End::Show;
    std::string last;
    // Rows from 20 on do not exist; stopping there also ends a step too
    // small to move an area of that size.
    double k = a1;
    // Area1 10, Area2 40 and step 2 give 16 rows, k = 10, 12, .., 40.
    for (int j = 0; k <= a2 && j < model::kInfRanges; ++j, k += step) {
        // A failed density leaves `last` as it was, so the row repeats the previous density, or
        // stays empty if none has been computed.
        if (const auto d = density(k, a1, a2, d1, d2))
            last = model::numText(*d);
        view.rows.push_back({j, model::printNum(k), last});
    }
    return view;
}

} // namespace

// Boxes 2, 3 and 5 keep empty captions until a method is chosen.
std::array<MethodBox, kMethodBoxes> designBoxes()
{
    std::array<MethodBox, kMethodBoxes> boxes;
    boxes[0].caption = "Area1 :";
    boxes[1].caption = "Area2 :";
    boxes[4].caption = "Area3 :";
    return boxes;
}

void projectupdate(MethodFrame& f, model::Settings& s)
{
    const auto tab = tabOf(f.caption);
    if (!tab)
        return;
    if ((*tab == Tab::Infiltration || *tab == Tab::Inflow) && f.qmax >= 0)
        s.QmaxOption = f.qmax;
    if (f.method >= 0)
        storeCode(s, *tab, defOf(*tab).codes[static_cast<std::size_t>(f.method)]);
    const TabFields fields = fieldsOf(s, *tab);
    // With f.method at -1 the rate fields are stored. On the population tabs these are all null,
    // so nothing is written.
    if (usesCurve(*tab, f.method))
        store(f, s, fields.curve);
    else
        store(f, s, fields.rates);
}

void showPopulation1(MethodFrame& f, model::Settings& s) { showTab(f, s, Tab::Population1); }
void showPopulation2(MethodFrame& f, model::Settings& s) { showTab(f, s, Tab::Population2); }
void showInfiltration(MethodFrame& f, model::Settings& s) { showTab(f, s, Tab::Infiltration); }
void showInflow(MethodFrame& f, model::Settings& s) { showTab(f, s, Tab::Inflow); }

void Option1_Click(MethodFrame& f, int index)
{
    if (index < 0 || index >= kMethods)
        return;
    f.method = index;
    std::vector<const char*> shown;
    const bool fourth = index == kCurve;
    // A caption that names no tab gets the Inflow layout.
    switch (tabOf(f.caption).value_or(Tab::Inflow)) {
    case Tab::Infiltration:
        shown = fourth ? std::vector<const char*>{"Area1", "Area2", "infilt1", "infilt2"}
                       : std::vector<const char*>{"First", "End"};
        break;
    case Tab::Inflow: shown = {"First", "End"}; break;
    case Tab::Population1:
    case Tab::Population2:
        // Population methods other than the curve leave every box hidden.
        if (fourth)
            shown = {"Area1", "Area2", "Density1", "Density2", "Area3 :", "Density3"};
        break;
    }
    for (std::size_t n = 0; n < f.boxes.size(); ++n) {
        MethodBox& box = f.boxes[n];
        box.visible = n < shown.size();
        // The third area and density are never entered.
        box.enabled = box.visible && n < 4;
        if (box.visible)
            box.caption = shown[n];
    }
    f.viewVisible = fourth;
}

TableView Command2_Click(const MethodFrame& f)
{
    if (f.method != kCurve)
        return {};
    switch (tabOf(f.caption).value_or(Tab::Inflow)) {
    case Tab::Population1: return densityCurve(f);
    // The table is shown as it stands, with no rows written.
    case Tab::Infiltration: return {TableView::End::Show, {}, {}};
    case Tab::Inflow:
    case Tab::Population2: break;
    }
    return {};
}

} // namespace settings
