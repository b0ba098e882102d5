#include "profile/output/write_back.h"

#include "model/rows.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "profile/output/messages.h"
#include "tables/set_sewer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace profile::output {

namespace {

constexpr double kMatch = 1; // drawing units, each coordinate by itself, strictly
constexpr std::size_t kAsbuiltEntries = 15;

bool near(double a, double b) { return std::fabs(a - b) < kMatch; }

cad::XValue single(float v) { return static_cast<double>(v); }

enum class LineEnd { Written, Unmatched, Fault };

LineEnd writeLine(const model::Tables& t, std::int32_t i, std::int32_t n, model::Progress& progress)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    if (static_cast<std::size_t>(i) >= t.Ent.size()
        || t.Ent[static_cast<std::size_t>(i)].isNull()) {
        progress.show(i, n);
        return LineEnd::Fault;
    }
    cad::Entity e = t.Ent[static_cast<std::size_t>(i)];
    std::optional<cad::XData> sewer = e.GetXData("SEWER");
    const cad::Point s = e.StartPoint();
    const cad::Point en = e.EndPoint();
    progress.show(i, n);
    if (!(near(s.x, l.X1) && near(s.y, l.Y1) && near(en.x, l.X2) && near(en.y, l.Y2)))
        return LineEnd::Unmatched;
    if (!sewer || sewer->size() < tables::kSewerEntries)
        return LineEnd::Fault;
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

WriteBack MNUACAD(const model::Tables& t, model::Sink& out, model::Progress& progress)
{
    out.status(kSetSewerStatus);
    progress.begin();
    WriteBack r;
    const std::int32_t n = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        LineEnd end = LineEnd::Fault;
        try {
            end = writeLine(t, i, n, progress);
        } catch (const cad::Error&) {
            end = LineEnd::Fault;
        }
        if (end == LineEnd::Written)
            ++r.written;
        else
            (end == LineEnd::Fault ? r.notWritten : r.moved).push_back(i);
    }
    // A user closing the window with Yes to " Setdata to Plan" learns here
    // which edits the plan did not take.
    if (!r.notWritten.empty() || !r.moved.empty()) {
        std::vector<std::string> lines{kNotWritten};
        if (!r.notWritten.empty())
            lines.push_back("lines " + lineList(r.notWritten) + kNoSewerData);
        if (!r.moved.empty())
            lines.push_back("lines " + lineList(r.moved) + kMovedLines);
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
