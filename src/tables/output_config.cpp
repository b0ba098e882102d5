/*
 * Backs the output configuration window with plain state. Form_Load fills List1 with the offered
 * catalogue columns, reads the saved views into cfg.ColViews and lists the shown tab in List2. The
 * add, remove and move commands edit only List2, and update turns List2 back into one tab's codes
 * in entries 1 to 20. Entry 0 holds the line-per-page count and the divider flag. TabStrip1_Click
 * rebuilds List2 from cfg, so a tab's edits must go through update before another tab is listed.
 */
#include "tables/output_config.h"

#include "model/numtext.h"
#include "tables/messages.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace tables {

namespace {

using Views = std::array<model::ColView, model::kColViews>;

constexpr double kFewestLinesPerPage = 10; // a page of 10 or fewer lines is not taken
// The count is stored in a 16-bit field, so 32767 is the largest that fits; a larger count is
// refused whole.
constexpr double kMostLinesPerPage = std::numeric_limits<std::int16_t>::max();

// The offered columns, in List1's order.
constexpr std::pair<int, int> kOffered[] = {{1, 59}, {68, 72}, {105, 111}};

// The default columns of tabs 1 to 5 ("Custom" has none).
const std::vector<int>& defaultCodes(int tab)
{
    // Each list fills entries 1 onward in this order: tabs 1 to 5 have 10, 12, 13, 13 and 10
    // codes. Custom has none, so Command6_Click on Custom only relists.
    static const std::array<std::vector<int>, kViewTabs> defaults{{
        {1, 2, 37, 38, 39, 40, 7, 5, 9, 54},
        {1, 2, 8, 6, 10, 15, 17, 20, 24, 27, 31, 32},
        {1, 2, 31, 32, 34, 35, 30, 17, 18, 27, 28, 19, 29},
        {106, 1, 2, 40, 37, 38, 41, 42, 39, 32, 31, 43, 44},
        {106, 1, 37, 41, 43, 31, 107, 108, 109, 110},
        {},
    }};
    // Tab 1 maps to index 0; a tab outside 1..6 would index outside the array, so callers check it
    // with validTab first.
    return defaults[static_cast<std::size_t>(tab - 1)];
}

bool validTab(int tab) { return tab >= 1 && tab <= kViewTabs; }

// The code of view `tab` at one entry, T4 as its real number.
double codeAt(const model::ColView& v, int tab)
{
    switch (tab) {
    case 1: return v.T1;
    case 2: return v.T2;
    case 3: return v.T3;
    case 4: return v.T4;
    case 5: return v.T5;
    default: return v.Custom;
    }
}

// Sets the code of view `tab` at one entry: whole codes rounded half to even.
void setCode(model::ColView& v, int tab, double code)
{
    // Half to even: a code of 2.5 becomes 2 and 3.5 becomes 4; only T4 keeps the fraction, as a
    // float.
    const auto whole = static_cast<std::int16_t>(model::roundHalfEven(code));
    switch (tab) {
    case 1: v.T1 = whole; break;
    case 2: v.T2 = whole; break;
    case 3: v.T3 = whole; break;
    case 4: v.T4 = static_cast<float>(code); break;
    case 5: v.T5 = whole; break;
    default: v.Custom = whole; break;
    }
}

const ColDef& titlesOf(const Catalogue& catalogue, double code)
{
    // The code is rounded to pick its catalogue row, so a T4 code of 37.4 shows the titles of
    // column 37.
    return catalogue[static_cast<std::size_t>(model::roundHalfEven(code))];
}

// A code as List2 shows it; T4 holds reals.
std::string codeText(double code, int tab)
{
    return tab == 4 ? model::singleText(static_cast<float>(code)) : model::numText(code);
}

bool listed(double c, int tab)
{
    // For T4 a real code such as 71.5 is listed, while other tabs list only 1 to 71; both list 105
    // to 120.
    const bool low = tab == 4 ? c > 0 && c < 72 : c >= 1 && c <= 71;
    return low || (c >= 105 && c <= 120);
}

bool stored(double v) { return (v > 0 && v < 72) || (v >= 106 && v <= 120); }

int selected(int index, const std::vector<std::string>& list)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? index : -1;
}

} // namespace

model::CfgIo Form_Load(OutputConfig& f, model::CfgData& cfg, const model::Settings& settings,
                       const std::string& cfgFile)
{
    SetTitles(f.catalogue, settings);
    f.List1.clear();
    for (const auto& [first, last] : kOffered)
        for (int code = first; code <= last; ++code) {
            const ColDef& c = f.catalogue[static_cast<std::size_t>(code)];
            f.List1.push_back(std::to_string(code) + " - " + fieldText(c.Title1) + " "
                              + fieldText(c.Title2));
        }
    model::CfgIo io;
    std::error_code ec;
    if (std::filesystem::exists(cfgFile, ec)) {
        // Reading into a copy leaves cfg.ColViews unchanged when the read fails.
        Views views = cfg.ColViews;
        io = model::readColViews(cfgFile, views);
        if (io.ok())
            cfg.ColViews = views;
    }
    // Entry 0 is no view: its T2 is the lines per page and its T1 the divider flag.
    f.Text1 = std::to_string(cfg.ColViews[0].T2);
    f.Check1 = cfg.ColViews[0].T1 != 0;
    TabStrip1_Click(f, cfg, f.tab);
    return io;
}

void TabStrip1_Click(OutputConfig& f, const model::CfgData& cfg, int tab)
{
    // List2 and its selection are cleared before the check, so an invalid tab leaves an empty list
    // and f.tab unchanged.
    f.List2.clear();
    f.List2Index = -1;
    if (!validTab(tab))
        return;
    f.tab = tab;
    for (int j = 1; j <= kMaxViewColumns; ++j) {
        // Entries start at 1, past the options in entry 0; the magnitude is taken, so a code of
        // -37 lists as 37.
        const double c = std::abs(codeAt(cfg.ColViews[static_cast<std::size_t>(j)], tab));
        if (!listed(c, tab))
            continue;
        const ColDef& titles = titlesOf(f.catalogue, c);
        f.List2.push_back(codeText(c, tab) + "-" + fieldText(titles.Title1)
                          + fieldText(titles.Title2));
    }
}

void update(const OutputConfig& f, model::CfgData& cfg, int tab)
{
    if (!validTab(tab))
        return;
    int next = 1;
    for (int j = 1; j <= kMaxViewColumns; ++j)
        setCode(cfg.ColViews[static_cast<std::size_t>(j)], tab, 0);
    for (const std::string& entry : f.List2) {
        const double v = model::leadingNumber(entry);
        // Entries past the twentieth and codes that stored rejects are skipped; next advances only
        // on a stored code, so the view has no gaps.
        if (next <= kMaxViewColumns && stored(v))
            setCode(cfg.ColViews[static_cast<std::size_t>(next++)], tab, v);
    }
}

AddEnd Command1_Click(OutputConfig& f)
{
    const int i = selected(f.List1Index, f.List1);
    if (i < 0)
        return AddEnd::NoneSelected;
    if (f.List2.size() >= static_cast<std::size_t>(kMaxViewColumns))
        return AddEnd::Full;
    f.List2.push_back(f.List1[static_cast<std::size_t>(i)]);
    return AddEnd::Added;
}

void Command2_Click(OutputConfig& f)
{
    const int i = selected(f.List2Index, f.List2);
    if (i >= 0)
        f.List2.erase(f.List2.begin() + i);
    const int count = static_cast<int>(f.List2.size());
    // With 5 entries, removing index 2 keeps index 2 selected, while removing index 4 selects the
    // new last, index 3. An emptied list gives -1.
    f.List2Index = i >= 0 && i < count ? i : count - 1;
}

void Command3_Click(OutputConfig& f)
{
    const int i = selected(f.List2Index, f.List2);
    if (i <= 0)
        return;
    std::swap(f.List2[static_cast<std::size_t>(i)], f.List2[static_cast<std::size_t>(i - 1)]);
    f.List2Index = i - 1;
}

void Command4_Click(OutputConfig& f)
{
    const int i = selected(f.List2Index, f.List2);
    if (i < 0 || i >= static_cast<int>(f.List2.size()) - 1)
        return;
    std::swap(f.List2[static_cast<std::size_t>(i)], f.List2[static_cast<std::size_t>(i + 1)]);
    f.List2Index = i + 1;
}

void Command6_Click(OutputConfig& f, model::CfgData& cfg)
{
    if (!validTab(f.tab))
        return;
    const std::vector<int>& codes = defaultCodes(f.tab);
    // Only entries 1 to the number of defaults are written; later entries keep their codes and
    // show again when relisted.
    for (std::size_t k = 0; k < codes.size(); ++k)
        setCode(cfg.ColViews[k + 1], f.tab, codes[k]);
    TabStrip1_Click(f, cfg, f.tab);
}

ApplyResult Command5_Click(const OutputConfig& f, model::CfgData& cfg, const std::string& cfgFile)
{
    const double lines = model::leadingNumber(f.Text1);
    // The check runs before update, so a refused count changes nothing in cfg. "40000" is refused;
    // "8" passes but is not applied.
    if (lines > kFewestLinesPerPage && model::roundHalfEven(lines) > kMostLinesPerPage)
        return {ApplyEnd::LinesRefused, kLinesPerPageTooMany};
    update(f, cfg, f.tab);
    model::ColView& options = cfg.ColViews[0];
    options.T1 = f.Check1 ? 1 : 0;
    if (lines > kFewestLinesPerPage)
        options.T2 = static_cast<std::int16_t>(model::roundHalfEven(lines));
    if (const model::CfgIo io = model::writeColViews(cfgFile, cfg.ColViews); !io.ok())
        return {ApplyEnd::Failed, io.error};
    return {};
}

} // namespace tables
