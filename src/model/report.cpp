/*
 * Turns the Sink helpers into Report records, builds the place texts that reports carry in
 * `where`, and lets a Recorder read back or replay what it kept. Each helper fills only the fields
 * its kind uses and leaves gather 0, so reports made through them are shown as they come.
 */
#include "model/report.h"

#include "model/fixed_text.h"
#include "model/numtext.h"

namespace model {

void Sink::log(std::string text, std::int32_t line, std::string where)
{
    // Field order of Report: kind, text, number, line, at, where, gather; the point stays default
    // for non-markers.
    report({Report::Kind::Log, std::move(text), 0, line, {}, std::move(where), 0});
}

void Sink::box(std::string text, std::int32_t line, std::string where)
{
    report({Report::Kind::Box, std::move(text), 0, line, {}, std::move(where), 0});
}

void Sink::marker(const cad::Point& at, std::int32_t number, std::string text, std::int32_t line,
                  std::string where)
{
    report({Report::Kind::Marker, std::move(text), number, line, at, std::move(where), 0});
}

void Sink::status(std::string text)
{
    report({Report::Kind::Status, std::move(text), 0, 0, {}, {}, 0});
}

std::string lineWhere(std::int64_t number, const std::string& from, const std::string& to)
{
    // The number is written only when positive, so 0 or a negative number gives just "sewer line".
    std::string where = number > 0 ? "sewer line " + std::to_string(number) : "sewer line";
    const std::string f = trimBlanks(from);
    const std::string t = trimBlanks(to);
    if (!f.empty() || !t.empty())
        where += " (" + f + " - " + t + ")";
    return where;
}

std::string pointWhere(const cad::Point& at)
{
    // x and y at two decimals, joined by a comma without a blank, e.g. "100.00,200.00".
    return FormatNum(at.x, 2) + "," + FormatNum(at.y, 2);
}

std::string lineAtWhere(std::int64_t number, const std::string& from, const std::string& to,
                        const cad::Point& at)
{
    return lineWhere(number, from, to) + " at " + pointWhere(at);
}

std::string drawnNumberNote(const std::string& what, const std::string& text, const cad::Point& at,
                            const DrawnNumber& read, const std::string& command)
{
    const std::string place = what + " \"" + text + "\" at " + pointWhere(at);
    // NoNumber and WithWords return their note here; only a Whole read goes on to the comma test
    // below.
    switch (read.read) {
    case DrawnRead::NoNumber: return place + " is no number: " + command + " skipped it";
    case DrawnRead::WithWords:
        return place + " is read as " + numText(read.value) + ": \"" + read.rest + "\" is not read";
    case DrawnRead::Whole: break;
    }
    // A whole read whose comma came before three digits is still noted, since the reader took that
    // comma as a decimal point.
    if (read.commaBeforeThree)
        return place + " is read as " + numText(read.value)
               + ": its comma is taken as the decimal point";
    // An empty note tells the caller there is nothing to log.
    return {};
}

std::string sewerLineName(const cad::Entity& line, std::int64_t position)
{
    constexpr std::size_t kFrom = 1; // "SEWER" items: upstream and downstream manhole
    constexpr std::size_t kTo = 2;
    // Item 0 of the "SEWER" data is not used for the name.
    const auto sewer = line.GetXData("SEWER");
    const auto item = [&](std::size_t k) {
        // A missing "SEWER" record, or one too short to hold item k, gives an empty name, which
        // lineWhere treats like a blank one.
        return sewer && sewer->size() > k ? (*sewer)[k].text() : std::string();
    };
    return lineWhere(position, item(kFrom), item(kTo));
}

std::string sewerLineWhere(const cad::Entity& line, std::int64_t position)
{
    return sewerLineName(line, position) + " at " + pointWhere(line.StartPoint());
}

std::vector<std::string> Recorder::texts(Report::Kind kind) const
{
    std::vector<std::string> out;
    for (const Report& r : m_items)
        if (r.kind == kind)
            out.push_back(r.text);
    return out;
}

std::vector<Report> Recorder::markers() const
{
    std::vector<Report> out;
    for (const Report& r : m_items)
        if (r.kind == Report::Kind::Marker)
            out.push_back(r);
    return out;
}

std::string Recorder::lastStatus() const
{
    // Scanning from the end, the first status found is the most recent one.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->kind == Report::Kind::Status)
            return it->text;
    return {};
}

void Recorder::playInto(Sink& sink)
{
    std::vector<Report> items;
    // Swapping first empties the recorder before any report is handed on, so reports the sink
    // sends back into this recorder land in the new list, not the one being walked.
    items.swap(m_items);
    for (Report& r : items)
        sink.report(std::move(r));
}

} // namespace model
