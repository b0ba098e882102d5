/*
 * Implements the line search: findEntries walks the line rows (or the paths, for laterals), keeps
 * those that meet the criterion and pass infilter, formats each as a value, a padded "|" separator
 * and the line number, and sorts them without regard to case. entryLine reads the number back
 * after the bar, and searchInfo takes the entries' leading values for the count, minimum and
 * maximum. The colour and package filters read the line's drawing entity, and a drawing error
 * counts as a miss.
 */
#include "profile/editor/search.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/errors.h"
#include "profile/editor/editor.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_set>
#include <utility>

namespace profile::editor {

namespace {

// The separators differ only in their padding; entryLine reads whatever follows the first "|".
constexpr const char* kS1 = "              | ";
constexpr const char* kS2 = "          |";
constexpr const char* kS3 = "            |";
constexpr const char* kS4 = "                 |";
constexpr const char* kS5 = "                |";

std::string rightTrimmed(const std::string& s)
{
    // Only trailing blanks go; a string of blanks alone becomes empty.
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string upper(std::string s)
{
    // The cast to unsigned char keeps toupper from getting negative values for bytes above 127.
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Line i's drawing entity; null when it has none.
const cad::Entity* entityOf(const model::Tables& t, std::int32_t i)
{
    // Index 0 and indices past the end of Ent give no entity.
    if (i < 1 || i >= static_cast<std::int32_t>(t.Ent.size()))
        return nullptr;
    const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
    return e.isNull() ? nullptr : &e;
}

// The colour index of line i's entity; empty without one or on a drawing error.
std::optional<std::int32_t> entityColour(const model::Tables& t, std::int32_t i)
{
    const cad::Entity* e = entityOf(t, i);
    try {
        // A drawing error while reading the colour counts as no colour.
        return e != nullptr ? std::optional<std::int32_t>(e->Color()) : std::nullopt;
    } catch (const cad::Error&) {
        return std::nullopt;
    }
}

// The first value of the "Package" group of line i's entity.
std::optional<double> entityPackage(const model::Tables& t, std::int32_t i)
{
    const cad::Entity* e = entityOf(t, i);
    try {
        const std::optional<cad::XData> x =
            e != nullptr ? e->GetXData("Package") : std::optional<cad::XData>();
        // Element 1 is read as the first value, so a group of fewer than two items gives none.
        return x && x->size() >= 2 ? std::optional<double>((*x)[1].number()) : std::nullopt;
    } catch (const cad::Error&) {
        return std::nullopt;
    }
}

std::string entry(const std::string& value, const char* separator, std::int32_t line)
{
    return value + separator + std::to_string(line);
}

void sortEntries(std::vector<std::string>& entries)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(upper(entries[i]), i);
    // Keys are uppercased copies; the stable sort keeps entries with equal keys in the order
    // found, then the strings are moved into that order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(entries.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(entries[k.second]));
    entries = std::move(sorted);
}

} // namespace

bool infilter(const model::Tables& t, std::int32_t i, Filter filter, double w)
{
    switch (filter) {
    case Filter::None: return true;
    // w is narrowed to single precision and compared exactly with Dia.
    case Filter::Diameter: return static_cast<float>(w) == model::row(t.Lines, i).Dia;
    case Filter::Color: {
        const std::optional<std::int32_t> c = entityColour(t, i);
        return c && static_cast<double>(*c) == w;
    }
    case Filter::Package: {
        const std::optional<double> p = entityPackage(t, i);
        return p && *p == w;
    }
    }
    // Reached only for values outside the enum's named cases.
    return false;
}

std::vector<std::string> findEntries(const model::Tables& t, const SearchQuery& q)
{
    std::vector<std::string> out;
    std::int32_t nL = t.nL;
    for (const std::size_t rows : {t.Lines.size(), t.Links.size(), t.Calc.size()})
        nL = std::min(nL, static_cast<std::int32_t>(rows) - 1);
    const auto v = static_cast<float>(model::leadingNumber(q.text));
    const double w = model::leadingNumber(q.filterValue);
    const auto passes = [&](std::int32_t i) { return infilter(t, i, q.filter, w); };
    switch (q.criterion) {
    case Criterion::ManholeName: {
        // The key is trimmed and uppercased, while From and To are only right-trimmed.
        const std::string key = upper(model::trimBlanks(q.text));
        for (std::int32_t i = 1; i <= nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            const std::string from = rightTrimmed(l.From.str());
            // A line matches by its From name, or by its To name when it has no downstream line;
            // the entry shows From either way.
            if (from == key
                || (rightTrimmed(l.To.str()) == key && model::row(t.Links, i).Down == 0))
                out.push_back(entry(from, kS1, i));
        }
        break;
    }
    case Criterion::Latral:
        for (std::int32_t p = 1; p <= t.nPath && p < static_cast<std::int32_t>(t.Path.size());
             ++p) {
            // Element 1 of a path is its first line; the entry shows that line's Latral, and p
            // stops at the end of Path.
            const auto first = static_cast<std::int32_t>(t.Path[static_cast<std::size_t>(p)][1]);
            out.push_back(entry(model::row(t.Lines, first).Latral.str(), kS2, first));
        }
        break;
    case Criterion::ChangeDia: {
        std::unordered_set<std::int32_t> listed;
        for (std::int32_t i = 1; i <= nL; ++i) {
            const model::LineLink& k = model::row(t.Links, i);
            // m is the largest rounded diameter among the line and its joins; the downstream line
            // is listed, once only, when it is larger: 600 and a join of 800 list a downstream
            // 1000, not a downstream 800.
            double m = model::roundHalfEven(model::row(t.Lines, i).Dia);
            for (const std::int32_t j : {k.Join2, k.Join3})
                if (j > 0 && model::row(t.Lines, j).Dia > m)
                    m = model::roundHalfEven(model::row(t.Lines, j).Dia);
            if (k.Down >= 1 && model::row(t.Lines, k.Down).Dia > m && listed.insert(k.Down).second)
                out.push_back(entry(shortText(model::row(t.Lines, k.Down).Dia), kS4, k.Down));
        }
        break;
    }
    case Criterion::FilterOnly:
        // Without a filter, FilterOnly lists nothing.
        if (q.filter != Filter::None)
            for (std::int32_t i = 1; i <= nL; ++i)
                if (passes(i))
                    out.push_back(entry(model::row(t.Lines, i).From.str(), kS3, i));
        break;
    default:
        for (std::int32_t i = 1; i <= nL; ++i) {
            const model::SewerLine& l = model::row(t.Lines, i);
            // Depth is measured at the upstream end, ground less invert.
            const float depth = l.GrUp - l.InvUp;
            const float vd = model::row(t.Calc, i).Vd;
            const std::int32_t down = model::row(t.Links, i).Down;
            std::optional<std::string> hit;
            switch (q.criterion) {
            case Criterion::LengthAbove:
                // Length bounds include v; depth and velocity bounds exclude it.
                if (l.Length >= v)
                    hit = entry(shortText(l.Length), kS3, i);
                break;
            case Criterion::LengthBelow:
                if (l.Length <= v)
                    hit = entry(shortText(l.Length), kS5, i);
                break;
            case Criterion::DepthBelow:
            case Criterion::DepthAbove:
                if (q.criterion == Criterion::DepthBelow ? depth < v : depth > v)
                    hit = entry(model::FormatNum(depth, 2), kS2, i);
                break;
            case Criterion::VelocityBelow:
            case Criterion::VelocityAbove:
                if (q.criterion == Criterion::VelocityBelow ? vd < v : vd > v)
                    hit = entry(model::FormatNum(vd, 2), kS2, i);
                break;
            case Criterion::DropAbove:
                if (down > 0) {
                    // The drop is this line's downstream invert less the downstream line's
                    // upstream invert; outlet lines have none.
                    const float drop = l.InvDown - model::row(t.Lines, down).InvUp;
                    if (drop >= v)
                        hit = entry(model::FormatNum(drop, 2), kS2, i);
                }
                break;
            default: break;
            }
            // The filter is tested only on lines the criterion already picked.
            if (hit && passes(i))
                out.push_back(std::move(*hit));
        }
    }
    sortEntries(out);
    return out;
}

std::int32_t entryLine(const std::string& entry)
{
    const std::size_t bar = entry.find('|');
    if (bar == std::string::npos)
        return 0;
    // e.g. "12.5", padding, "|7" gives 7; an entry without a bar gives 0.
    return model::toInt(model::leadingNumber(std::string_view(entry).substr(bar + 1)));
}

std::string searchInfo(const std::vector<std::string>& entries)
{
    std::string min;
    std::string max;
    if (!entries.empty()) {
        // Min and Max start at the first entry's leading number and widen over all entries.
        double lo = model::leadingNumber(entries.front());
        double hi = lo;
        for (const std::string& e : entries) {
            const double x = model::leadingNumber(e);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        min = shortText(lo);
        max = shortText(hi);
    }
    return "Count: " + std::to_string(entries.size()) + "\nMin: " + min + "\nMax: " + max;
}

} // namespace profile::editor
