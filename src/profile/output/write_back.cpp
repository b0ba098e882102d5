#include "profile/output/write_back.h"

#include "model/rows.h"
#include "platform/cad/document.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "profile/output/messages.h"
#include "tables/set_sewer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace profile::output {

namespace {

constexpr double kMatch = 1; // drawing units, each coordinate by itself, strictly
constexpr std::size_t kAsbuiltEntries = 15;

bool near(double a, double b) { return std::fabs(a - b) < kMatch; }

cad::XValue single(float v) { return static_cast<double>(v); }

// Whether entity e is a live drawn line lying in the place of line l.
bool inPlace(const cad::Entity& e, const model::SewerLine& l)
{
    if (!e.inOpenDrawing() || e.erased())
        return false;
    const cad::Point s = e.StartPoint();
    const cad::Point en = e.EndPoint();
    return near(s.x, l.X1) && near(s.y, l.Y1) && near(en.x, l.X2) && near(en.y, l.Y2);
}

// The sewer lines of a drawing's model space by the whole units of their
// start, made when a line is first looked for there.
class PlaceIndex {
public:
    explicit PlaceIndex(cad::Document* doc) : m_doc(doc) {}

    std::optional<cad::Entity> at(const model::SewerLine& l)
    {
        if (m_doc == nullptr || m_doc->closed())
            return std::nullopt;
        if (!m_made)
            make();
        const auto cx = static_cast<long long>(std::floor(l.X1));
        const auto cy = static_cast<long long>(std::floor(l.Y1));
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                if (const auto it = m_cells.find({cx + dx, cy + dy}); it != m_cells.end())
                    for (const cad::Entity& e : it->second)
                        if (inPlace(e, l))
                            return e;
        return std::nullopt;
    }

private:
    void make()
    {
        m_made = true;
        for (const cad::Entity& e : m_doc->ModelSpace().entities()) {
            if (e.EntityType() != "LINE" || !e.hasXData("SEWER"))
                continue;
            const cad::Point s = e.StartPoint();
            m_cells[{static_cast<long long>(std::floor(s.x)),
                     static_cast<long long>(std::floor(s.y))}]
                .push_back(e);
        }
    }

    cad::Document* m_doc;
    bool m_made = false;
    std::map<std::pair<long long, long long>, std::vector<cad::Entity>> m_cells;
};

enum class LineEnd { Written, Refused, NotFound, Erased, Moved };

// Writes the items of line l into the drawn line e.
LineEnd write(cad::Entity e, const model::SewerLine& l)
{
    std::optional<cad::XData> sewer = e.GetXData("SEWER");
    if (!sewer || sewer->size() < tables::kSewerEntries)
        return LineEnd::Refused;
    putProfileItems(*sewer, l);
    e.SetXData(*sewer);
    std::optional<cad::XData> asbuilt = e.GetXData("asbilt");
    if (asbuilt && asbuilt->size() >= kAsbuiltEntries) {
        (*asbuilt)[11].value = single(l.AbGrUp);
        (*asbuilt)[12].value = single(l.AbGrDown);
        (*asbuilt)[14].value = single(l.AbInvUp);
        e.SetXData(*asbuilt);
    }
    return LineEnd::Written;
}

// Why line i's entity could take nothing: its handle names none, it was
// erased, or it lies elsewhere.
LineEnd cause(const std::optional<cad::Entity>& own)
{
    if (!own || !own->inOpenDrawing())
        return LineEnd::NotFound;
    return own->erased() ? LineEnd::Erased : LineEnd::Moved;
}

// Row i of a column that may be shorter than Lines; an empty value past its end.
template <typename T> T cellOf(const std::vector<T>& column, std::int32_t i)
{
    const auto k = static_cast<std::size_t>(i);
    return k < column.size() ? column[k] : T{};
}

LineEnd writeLine(const model::Tables& t, std::int32_t i, cad::Document* doc, PlaceIndex& places)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const cad::Entity ent = cellOf(t.Ent, i);
    const std::string handle = cellOf(t.EntHandle, i);
    std::optional<cad::Entity> own;
    cad::Document* drawing =
        doc != nullptr ? doc : (ent.inOpenDrawing() ? &ent.Document() : nullptr);
    if (!handle.empty() && drawing != nullptr && !drawing->closed())
        own = drawing->HandleToObject(handle);
    else if (ent.inOpenDrawing())
        own = ent; // a drawing without handles: the entity of the table
    for (const cad::Entity& e : {ent, own.value_or(cad::Entity())})
        if (inPlace(e, l))
            return write(e, l);
    if (const std::optional<cad::Entity> redrawn = places.at(l))
        return write(*redrawn, l);
    return cause(own);
}

constexpr std::size_t kNamedLines = 20; // a longer list ends with the count of the rest

std::string lineList(const std::vector<std::int32_t>& lines)
{
    std::string s;
    for (std::size_t k = 0; k < lines.size() && k < kNamedLines; ++k)
        s += (s.empty() ? "" : ", ") + std::to_string(lines[k]);
    if (lines.size() > kNamedLines)
        s += " and " + std::to_string(lines.size() - kNamedLines) + " more";
    return s;
}

} // namespace

void putProfileItems(cad::XData& g, const model::SewerLine& l)
{
    tables::putSewerItems(g, l);
    g[13].value =
        static_cast<std::int32_t>(std::clamp(l.DiaSel, std::int32_t{-32768}, std::int32_t{32767}));
    g[14].value = single(l.InvUp);
}

WriteBack MNUACAD(const model::Tables& t, cad::Document* doc, model::Sink& out,
                  model::Progress& progress)
{
    out.status(kSetSewerStatus);
    progress.begin();
    WriteBack r;
    PlaceIndex places(doc);
    const std::int32_t n = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        LineEnd end = LineEnd::Refused;
        try {
            end = writeLine(t, i, doc, places);
        } catch (const cad::Error&) {
            end = LineEnd::Refused;
        }
        progress.show(i, n);
        switch (end) {
        case LineEnd::Written: ++r.written; break;
        case LineEnd::Refused: r.notWritten.push_back(i); break;
        case LineEnd::NotFound: r.notFound.push_back(i); break;
        case LineEnd::Erased: r.erased.push_back(i); break;
        case LineEnd::Moved: r.moved.push_back(i); break;
        }
    }
    // A user closing the window with Yes to " Setdata to Plan" learns here
    // which edits the plan did not take, and why.
    const std::pair<const std::vector<std::int32_t>*, const char*> causes[] = {
        {&r.notWritten, kNoSewerData},
        {&r.notFound, kNotFoundLines},
        {&r.erased, kErasedLines},
        {&r.moved, kMovedLines},
    };
    std::vector<std::string> lines{kNotWritten};
    for (const auto& [which, why] : causes)
        if (!which->empty())
            lines.push_back("lines " + lineList(*which) + why);
    if (lines.size() > 1) {
        std::string text;
        for (const std::string& l : lines) {
            out.log(l);
            text += (text.empty() ? "" : "\n") + l;
        }
        out.box(text);
    }
    return r;
}

} // namespace profile::output
