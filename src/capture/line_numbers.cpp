#include "capture/line_numbers.h"

#include "capture/line_data.h"
#include "capture/messages.h"
#include "model/rows.h"

#include <string>
#include <variant>

namespace capture {

namespace {

constexpr std::int32_t kName = 1001;
constexpr std::int32_t kText = 1000;
constexpr std::int32_t kReal = 1040;

// The number 0 handed to a text item, as new lines get it.
cad::XItem zeroText() { return cad::XItem{kText, std::int32_t{0}}; }
cad::XItem zero() { return cad::xReal(kReal, 0); }

// Whether the address already holds number k as renumbering writes it: its
// name as "MAA" and k as its real.
bool numbered(const cad::XData& group, std::int32_t k)
{
    return group.size() >= 2 && group[0].code == kName && group[0].text() == "MAA"
           && group[1].code == kReal && std::holds_alternative<double>(group[1].value)
           && std::get<double>(group[1].value) == k;
}

// A line that keeps its number is left as it is: rewriting its data would
// copy its whole record for nothing, for every line of a drawing edited again.
void renumber(cad::Entity& line, std::int32_t k)
{
    auto group = line.GetXData("MAA");
    if (!group) {
        line.SetXData(newAddress(k));
        return;
    }
    if (numbered(*group, k))
        return;
    (*group)[0] = cad::xText(kName, "MAA");
    if (group->size() < 2)
        group->push_back(cad::xReal(kReal, k));
    else
        (*group)[1] = cad::xReal(kReal, k);
    line.SetXData(*group);
}

} // namespace

cad::XData newSewerData(std::int32_t k)
{
    cad::XData d;
    d.reserve(16);
    d.push_back(cad::xText(kName, "SEWER"));
    d.push_back(cad::xText(kText, "* " + std::to_string(k)));
    d.push_back(zeroText());
    for (int item = 3; item <= 7; ++item)
        d.push_back(zero());
    d.push_back(zeroText());
    for (int item = 9; item <= 14; ++item)
        d.push_back(zero());
    d.push_back(zeroText());
    return d;
}

cad::XData newAddress(std::int32_t k)
{
    cad::XData d;
    d.reserve(11);
    d.push_back(cad::xText(kName, "MAA"));
    d.push_back(cad::xReal(kReal, k));
    for (int item = 2; item <= 7; ++item)
        d.push_back(zero());
    d.push_back(zeroText());
    d.push_back(zero());
    d.push_back(zeroText());
    return d;
}

ReadEnd numberLines(Reader& r, const EditLines& edit)
{
    const std::int32_t n = edit.count();
    r.progress.begin();
    r.out.status(kSetXdataStatus);
    r.out.log(kSetXdataLog);
    const std::string sewer = upperText(edit.layer);
    std::int32_t k = 0;
    for (cad::Entity line : edit.lines) {
        if (r.progress.step(k, n)) {
            model::reportCancel(r.out, r.progress);
            return ReadEnd::Cancelled;
        }
        model::row(r.t.Ent, ++k) = line;
        const std::string layer = upperText(line.Layer());
        if (layer == "EDIT") {
            line.SetXData(newSewerData(k));
            line.SetXData(newAddress(k));
            line.setLayer(edit.layer);
        } else if (layer == sewer) {
            renumber(line, k);
        }
    }
    return ReadEnd::Done;
}

} // namespace capture
