/*
 * Each single-value tab is a static table of rows, and each row points by member pointer at the
 * setting its box holds. fillTab writes captions, hints and texts into the box array by row index,
 * and storeTab reads the same indices back, so row k of a tab's table always pairs with box k.
 * tabOfCaption turns the frame caption kept in the form back into the tab, which tells the caller
 * which table to store with.
 */
#include "settings/single_tabs.h"

#include "model/numtext.h"

#include <variant>
#include <vector>

namespace settings {

namespace {

using S = model::Settings;

// A peak factor: the number the design reads and the text typed for it.
struct PeakFactor {
    // Both pointers must be set on a peak-factor row, since shown and store dereference them
    // without a check.
    double S::*number = nullptr;
    // Empty until text is typed; while it is empty the box shows the number instead.
    std::optional<std::string> S::*text = nullptr;
};

// Where a row's box belongs in the settings; none for a row of a caption only.
using Field = std::variant<std::monostate, std::string S::*, double S::*, float S::*, PeakFactor>;

// Applies only to double fields and runs after the leading number is stored; text, float and
// peak-factor rows ignore the rule.
enum class Rule {
    None,
    LoadFactor, // 0 or less stores 1; a box read as 0 shows "1"
    AtMostOne,  // above 1 stores 1
};

struct Row {
    const char* caption = "";
    Field field;
    // A hidden row's box is still filled and stored, so its setting passes through unchanged.
    bool shown = true; // false: the box carries its setting hidden
    Rule rule = Rule::None;
};

struct Tab {
    const char* frame = "";
    std::vector<Row> rows;
    // Indexed like rows; a tab with fewer hints, or none, gets an empty hint for the rest of its
    // rows.
    std::vector<const char*> hints = {}; // what each row's setting means, by row; none beyond
};

// The tables are function-local statics, built on the first call and kept for the program's life,
// so the returned reference and caption views taken from it stay valid.
const Tab& tabOf(SingleTab tab)
{
    static const Tab title{"Title",
                           {{"Project :", &S::ProjTitle},
                            {"Designer :", &S::Designer},
                            {"Date ", &S::ProjDate},
                            {"", &S::Title5, false},
                            {"First Sheet Number ", &S::FirstSheet},
                            {"", &S::Title7, false}}};
    // Fifteen rows, as many as kRows and so the most any tab may have, because storeTab indexes
    // the box array by row with no bound check.
    static const Tab criteria{
        "Basic Criteria",
        {{"LPCD1", &S::LPCD1},
         {"LPCD2", &S::LPCD2},
         {"Connect1", &S::Connect1},
         {"Connect2", &S::Connect2},
         {"Ground Water Level", &S::GWL},
         {"Load Factor", &S::LoadFactor, true, Rule::LoadFactor},
         {"minCover(m)", &S::MinCover},
         {"minVelocity", &S::MinVel},
         {"min H/D", &S::MinHD},
         {"Mh. headloss", &S::MhHeadloss},
         {"'n' variable", &S::nVariable},
         {"Peak factor (1)", PeakFactor{&S::PeakFactor1, &S::PeakFactor1Text}},
         {"Peak factor (2)", PeakFactor{&S::PeakFactor2, &S::PeakFactor2Text}},
         {"Limit Max Of Pf", &S::LimitMaxPf},
         {"Min QD", &S::MinQD}},
        {"Water use of population group 1 (the start of the design period), litres per "
         "person and day",
         "Water use of population group 2 (the end of the design period, for which the pipes "
         "are sized), litres per person and day; the sample drawing takes 150",
         "Share of population group 1 connected to the sewers, per cent",
         "Share of population group 2 connected to the sewers, per cent; must be above 0",
         "Ground-water level, m: trench depth below it costs more",
         "Factor of every line's design flow; 0 or less counts as 1",
         "Least cover over the pipe's crown, m; must be above 0 (the sample drawing: 1.2)",
         "Least velocity, m/s: a pipe flowing at least \"min H/D\" full at its peak or design "
         "flow and slower than this is laid steeper (the sample drawing: 0.6)",
         "Filling ratio h/D from which \"minVelocity\" applies: a pipe flowing shallower is "
         "not laid steeper for it; 1 leaves the velocity rule off (the sample drawing: 0.3)",
         "Least drop at a manhole from the main upstream pipe's invert to the next pipe's, m "
         "(the sample drawing: 0.03)",
         "Y: Manning's n varies with the depth of flow; N: the diameter table's n throughout",
         "Peak factor of population group 1: above 1 it replaces the computed factor "
         "5 / (P / 1000)^0.167 (P the persons served); 0 or 1 keeps the computed one",
         "Peak factor of population group 2: above 1 it replaces the computed factor "
         "5 / (P / 1000)^0.167 (P the persons served); 0 or 1 keeps the computed one",
         "Upper limit of the computed peak factors; below 1 counts as 5 (the sample drawing: 4)",
         "Least design flow of a line, l/s; 0 for none"}};
    // The trailing blank in the frame caption takes part in the match in tabOfCaption. The last
    // row is a caption-only note with no setting and a hidden box, so fillTab leaves its box text
    // alone and store skips it.
    static const Tab storm{"Storm data ",
                           {{"Return period :", &S::ReturnPeriod},
                            {"min  Con.Time:", &S::MinConTime},
                            {"A1 coef. :", &S::A1Coef},
                            {"B1 coef. :", &S::B1Coef},
                            {"C1 coef. :", &S::C1Coef},
                            {"Intermediate  Con.Time:", &S::InterConTime},
                            {"A2 coef. :", &S::A2Coef},
                            {"B2 coef. :", &S::B2Coef},
                            {"C2 coef. :", &S::C2Coef},
                            {"C Valu :", &S::CValu},
                            {"Inlet Time:", &S::InletTime},
                            {"Area coef. :", &S::AreaCoef, true, Rule::AtMostOne},
                            {"Note:  I =A /(T + C)^ B", std::monostate{}, false}}};
    // Rows 0 and 1 are the boxes that Command1_Click writes the picked base point into.
    static const Tab sheetIndex{"Sheet Index",
                                {{"Base Point(Left) X:", &S::SheetBaseX},
                                 {"Base Point(Top) Y:", &S::SheetBaseY},
                                 {"Sheet Length :", &S::SheetLength},
                                 {"Sheet Height :", &S::SheetHeight},
                                 {"Grid Space:", &S::GridSpace},
                                 {"Rows:", &S::SheetRows},
                                 {"Cols:", &S::SheetCols}}};
    switch (tab) {
    case SingleTab::Title: return title;
    case SingleTab::Criteria: return criteria;
    case SingleTab::Storm: return storm;
    case SingleTab::SheetIndex: return sheetIndex;
    }
    // Reached only for a value outside the enum, which falls back to the Title table.
    return title;
}

// Search order of tabOfCaption; the four frame captions differ, so at most one of them matches.
constexpr SingleTab kSingleTabs[] = {SingleTab::Title, SingleTab::Criteria, SingleTab::Storm,
                                     SingleTab::SheetIndex};

// The box text of a setting.
std::string shown(const S& s, const Field& field)
{
    // Dispatches on the variant's alternative. A monostate field must not reach here: it falls
    // through to std::get<PeakFactor>, which throws std::bad_variant_access, and fillTab calls
    // this only for rows that have a setting.
    if (const auto* text = std::get_if<std::string S::*>(&field))
        return s.*(*text);
    if (const auto* number = std::get_if<double S::*>(&field))
        return model::numText(s.*(*number));
    if (const auto* single = std::get_if<float S::*>(&field))
        return model::singleText(s.*(*single));
    const auto& peak = std::get<PeakFactor>(field);
    const auto& typed = s.*peak.text;
    // A typed peak factor is shown as typed, so "1.50" stays "1.50" and does not become the
    // number's own text.
    return typed ? *typed : model::numText(s.*peak.number);
}

// The box is taken non-const because the load-factor rule may rewrite its text. A row with no
// setting matches no branch and stores nothing.
void store(S& s, const Row& row, BoxRow& box)
{
    if (const auto* text = std::get_if<std::string S::*>(&row.field)) {
        s.*(*text) = box.text;
    } else if (const auto* number = std::get_if<double S::*>(&row.field)) {
        // leadingNumber gives 0 when the text does not start with a number.
        const double read = model::leadingNumber(box.text);
        double& value = s.*(*number);
        value = read;
        // Example: "-2" stores 1 but the box keeps "-2"; "abc" reads 0, stores 1, and the box then
        // shows "1".
        if (row.rule == Rule::LoadFactor) {
            if (value <= 0)
                value = 1;
            if (read == 0)
                box.text = "1";
        } else if (row.rule == Rule::AtMostOne && value > 1) {
            // Example: "1.5" stores 1 while the box keeps "1.5"; values of 1 or less, negatives
            // included, are stored as read.
            value = 1;
        }
    } else if (const auto* single = std::get_if<float S::*>(&row.field)) {
        // Read as a double first, then narrowed to float.
        s.*(*single) = static_cast<float>(model::leadingNumber(box.text));
    } else if (const auto* peak = std::get_if<PeakFactor>(&row.field)) {
        // The text is kept verbatim beside its number, so "2.5x" keeps that text and stores 2.5.
        s.*(peak->text) = box.text;
        s.*(peak->number) = model::leadingNumber(box.text);
    }
}

} // namespace

// The view points into a static string literal, so it cannot dangle.
std::string_view frameCaption(SingleTab tab) { return tabOf(tab).frame; }

// Exact comparison: "Storm data" without its trailing blank, or "Frame3", gives none.
std::optional<SingleTab> tabOfCaption(std::string_view caption)
{
    for (const SingleTab tab : kSingleTabs)
        if (frameCaption(tab) == caption)
            return tab;
    return std::nullopt;
}

void fillTab(SingleTab tab, const model::Settings& s, BoxRows& rows)
{
    const std::vector<Row>& used = tabOf(tab).rows;
    const std::vector<const char*>& hints = tabOf(tab).hints;
    // Runs over all kRows boxes, not only the tab's rows, so boxes left over from a longer tab get
    // hidden.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        BoxRow& box = rows[k];
        if (k >= used.size()) {
            // The box text is left as it was; only the caption, hint and visibility are reset.
            box.caption.clear();
            box.hint.clear();
            box.boxVisible = false;
            box.boxEnabled = false;
            continue;
        }
        const Row& row = used[k];
        box.hint = k < hints.size() ? hints[k] : "";
        const bool hasSetting = !std::holds_alternative<std::monostate>(row.field);
        box.caption = row.caption;
        // A caption-only row shows its caption with no box; a hidden row such as Title5 gets its
        // text but no visible box.
        box.boxVisible = row.shown && hasSetting;
        box.boxEnabled = box.boxVisible;
        // A row without a setting keeps its old text, so switching tabs never clears it.
        if (hasSetting)
            box.text = shown(s, row.field);
    }
}

// Stores only the tab's own rows, hidden ones included; boxes past them are never read, so their
// kept text never reaches the settings.
void storeTab(SingleTab tab, BoxRows& rows, model::Settings& s)
{
    const std::vector<Row>& used = tabOf(tab).rows;
    for (std::size_t k = 0; k < used.size(); ++k)
        store(s, used[k], rows[k]);
}

} // namespace settings
