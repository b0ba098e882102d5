/*
 * Gives each sewer line the names of the manholes at its two ends, stores them in the line's
 * "SEWER" items 1 and 2, draws them as texts and leaves a dictionary record. nameManholes picks
 * the numbering by option. byBlocks starts from naming blocks and queues laterals in m_waiting,
 * which Path column 3 mirrors, so that laterals branching off a numbered one follow it. byNames
 * numbers laterals grouped by the first characters of their name. m_number and m_prefix carry the
 * running number from one lateral to the next.
 */
#include "network/manhole_naming.h"

#include "model/fixed_text.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/lateral_naming.h"
#include "network/line_groups.h"
#include "network/messages.h"
#include "network/naming_steps.h"
#include "network/path_table.h"
#include "platform/cad/document.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace network {

namespace {

constexpr int kPathMark = 3; // Path column 3: the lateral waits or is numbered
constexpr int kPasses = 5;
// A block whose text has no leading number moves this far on: with m_number at 37, the next block
// starts at 137.
constexpr double kBlockStep = 100; // numbers a naming block moves on by
constexpr double kTextHeight = 2;
constexpr const char* kTextLayer = "MH-Text";
constexpr const char* kEndblock = "Endblock";
constexpr const char* kMhnameTag = "MHNAME";
constexpr std::int32_t kRecordCode = 2;

class Manholes {
public:
    Manholes(Laterals& w, std::int32_t option) : m_w(w), m_t(w.net.t), m_option(option) {}

    [[nodiscard]] bool byBlocks();
    [[nodiscard]] bool byNames(std::size_t width);
    void texts();
    void record();

private:
    std::int32_t first(std::int32_t p) const
    {
        return pathCell(m_t, p, m_w.net.upDown ? kPathFirst : kPathLast);
    }
    void setWaiting(std::int32_t p, bool on);
    [[nodiscard]] bool numberWaiting();
    [[nodiscard]] bool numberLateral(std::int32_t p);
    // Walks lateral p in the direction "Up to Down" gives, calling `visit`
    // for each line. False after a walk in a loop.
    template <typename Visit> [[nodiscard]] bool walk(std::int32_t p, Visit&& visit)
    {
        return walkLateral(m_w, p, m_w.net.upDown, [&](std::int32_t j) {
            visit(j);
            return true;
        });
    }
    void setNames(std::int32_t line, const std::optional<std::string>& from,
                  const std::optional<std::string>& to);
    std::string lateralName(std::int32_t line) const
    {
        return m_w.sewer[static_cast<std::size_t>(line)].shown;
    }
    std::string numberText() const { return m_prefix + model::numText(m_number); }

    Laterals& m_w;
    model::Tables& m_t;
    std::int32_t m_option;
    std::string m_prefix;
    double m_number = 0;
    std::set<std::int32_t> m_waiting; // the rows whose Path column 3 is 1
};

void Manholes::setWaiting(std::int32_t p, bool on)
{
    // A lateral number outside 1..nPath, such as 0, is ignored, so callers need not check a line's
    // lateral.
    if (p < 1 || p > m_t.nPath)
        return;
    setPathCell(m_t, p, kPathMark, on ? 1 : 0);
    if (on)
        m_waiting.insert(p);
    else
        m_waiting.erase(p);
}

void Manholes::setNames(std::int32_t line, const std::optional<std::string>& from,
                        const std::optional<std::string>& to)
{
    LineNames& names = m_w.sewer[static_cast<std::size_t>(line)];
    // A missing value keeps the stored name. byNames passes only the upstream name, so the other
    // end stays as it was.
    names.from = from.value_or(names.from);
    names.to = to.value_or(names.to);
    cad::Entity& e = model::row(m_t.Ent, line);
    runStep(m_w.net.out, [&] {
        // A line without a "SEWER" group gets one that holds only its application name;
        // setItemText then adds items up to 1 or 2.
        auto sewer = e.GetXData(kSewer).value_or(cad::XData{cad::xText(1001, kSewer)});
        if (from)
            setItemText(sewer, kSewerFrom, *from);
        if (to)
            setItemText(sewer, kSewerTo, *to);
        e.SetXData(sewer);
    });
}

bool Manholes::numberLateral(std::int32_t p)
{
    const bool upDown = m_w.net.upDown;
    const bool done = walk(p, [&](std::int32_t j) {
        setWaiting(m_w.at(j).lateral, false);
        const std::string here = numberText();
        m_number += 1;
        // Starting from m_number 200, the first line gets 200 and 201 and the next line gets 201
        // and 202, so the manhole they share keeps one number. Without "Up to Down" the walk goes
        // upward and the higher number goes to the upstream end.
        const std::string next = numberText();
        // Consecutive lines share the manhole between them.
        if (upDown)
            setNames(j, here, next);
        else
            setNames(j, next, here);
        // Only more[0] and more[1] are read; the laterals of those upstream lines are queued for
        // numbering.
        for (std::size_t k = 0; k < 2; ++k)
            if (const std::int32_t b = m_w.at(j).more[k]; b >= 1)
                setWaiting(m_w.at(b).lateral, true);
    });
    // After a lateral whose last manhole is 202, m_number steps to 203, so the next lateral starts
    // on a fresh number.
    m_number += 1;
    return done;
}

bool Manholes::numberWaiting()
{
    // Rows still waiting after the fifth pass keep their mark and stay unnumbered.
    for (int pass = 0; pass < kPasses; ++pass) {
        // A lateral marked while a pass goes is numbered in that pass when its
        // row follows, else in the next.
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            const std::int32_t p = *it;
            if (!numberLateral(p))
                return false;
            // numberLateral may erase p from the set, which would invalidate `it`, so the iterator
            // is found again from the value of p.
            it = m_waiting.upper_bound(p);
        }
    }
    return true;
}

bool Manholes::byBlocks()
{
    const bool ends = m_option == static_cast<int>(MhnameOption::EndAtt100)
                      || m_option == static_cast<int>(MhnameOption::EndPrefix);
    const bool numbers = m_option == static_cast<int>(MhnameOption::EndAtt100)
                         || m_option == static_cast<int>(MhnameOption::LatAtt01);
    // Every block is found before any name changes: the numbering moves no
    // line, so the drawing's index serves all of them without being built anew.
    const std::vector<NamingBlock> blocks =
        namingBlocks(m_w, ends ? kEndblock : kLatblock, ends ? kMhnameTag : kLatralTag, "TEST_SS3",
                     kManholeNamesRead);
    for (const NamingBlock& b : blocks) {
        if (numbers) {
            const double start = model::leadingNumber(b.text);
            // A leading number restarts the count at that number; a text without one
            // (leadingNumber gives 0) moves 100 on.
            m_number = start == 0 ? m_number + kBlockStep : start;
            m_prefix.clear();
        } else {
            // The text "END", in any case, gives the prefix "Mh"; any other text is used trimmed
            // as it stands.
            m_prefix = model::trimBlanks(upperCase(b.text) == "END" ? "Mh" : b.text);
            m_number += kBlockStep;
        }
        for (const std::int32_t i : b.lines) {
            // Each line the block points at queues the lateral of its lateral's last line. All
            // waiting laterals are numbered before the next line is taken.
            const std::int32_t last = pathCell(m_t, m_w.at(i).lateral, kPathLast);
            setWaiting(m_w.at(last).lateral, true);
            if (!numberWaiting())
                return false;
        }
    }
    return true;
}

bool Manholes::byNames(std::size_t width)
{
    // The laterals by the first characters of the name where their walk
    // starts, each group in row order.
    std::map<std::string, std::vector<std::int32_t>> groups;
    for (std::int32_t p = 1; p <= m_t.nPath; ++p)
        groups[model::firstChars(lateralName(first(p)), width)].push_back(p);
    std::string group;
    for (std::int32_t q = 1; q <= m_t.nPath; ++q) {
        if (pathCell(m_t, q, kPathMark) == 1)
            continue;
        const std::string s = model::firstChars(lateralName(pathCell(m_t, q, kPathLast)), width);
        // Rows marked 1 are done already, and a row whose key equals the group just numbered is
        // skipped. A new key resets m_number to 0, so each group counts from 1 again.
        if (s == group)
            continue;
        m_w.net.out.box(group);
        group = s;
        m_number = 0;
        for (const std::int32_t p : groups[group]) {
            // The group is keyed by the starting line's name, so it may hold rows whose last line
            // would give another key. Each row is marked before its walk, so it is numbered only
            // once.
            if (pathCell(m_t, p, kPathMark) == 1)
                continue;
            setPathCell(m_t, p, kPathMark, 1);
            const bool done = walk(p, [&](std::int32_t j) {
                m_number += 1;
                setNames(j, group + "-" + model::numText(m_number), std::nullopt);
            });
            if (!done)
                return false;
        }
    }
    return true;
}

void Manholes::texts()
{
    DrawnNet& net = m_w.net;
    cad::SelectionSet old = net.freshSet("TEST_SS1");
    old.Select(cad::kSelectAll, {{0, "TEXT"}, {8, kTextLayer}});
    // Texts left on "MH-Text" by an earlier run are erased first so that labels do not stack up.
    old.Erase();
    for (std::int32_t i = 1; i <= m_w.n; ++i) {
        const cad::Entity& line = model::row(m_t.Ent, i);
        const LineNames& names = m_w.sewer[static_cast<std::size_t>(i)];
        runStep(net.out, [&] {
            cad::Entity from = net.space.AddText(names.from, line.StartPoint(), kTextHeight);
            from.setLayer(kTextLayer);
            // Only a line with no downstream line labels its end point; elsewhere the start text
            // of the downstream line names that manhole.
            if (m_w.at(i).down == 0) {
                cad::Entity to = net.space.AddText(names.to, line.EndPoint(), kTextHeight);
                to.setLayer(kTextLayer);
            }
        });
    }
}

void Manholes::record()
{
    // The record holds a mark and the line count, both as texts under group code 2.
    cad::XRecord r = m_w.net.doc.Dictionaries().Add(kMhnameDictionary).AddXRecord(kMhnameKey);
    r.SetXRecordData(
        {cad::xText(kRecordCode, kMhnameMark), cad::xText(kRecordCode, std::to_string(m_w.n))});
}

} // namespace

Outcome nameManholes(Laterals& w, std::int32_t option)
{
    w.net.out.log(kSetManholeName);
    Manholes m(w, option);
    bool done = true;
    // An option in neither range numbers nothing, yet texts and the record are still written from
    // the names the lines already hold.
    if (option >= static_cast<int>(MhnameOption::EndAtt100)
        && option <= static_cast<int>(MhnameOption::LatPrefix))
        done = m.byBlocks();
    else if (option >= static_cast<int>(MhnameOption::Latno101)
             && option <= static_cast<int>(MhnameOption::Latno10101))
        done = m.byNames(static_cast<std::size_t>(option - 11));
    if (!done)
        return Outcome::Error;
    m.texts();
    m.record();
    w.net.progress.clear();
    w.net.out.log(kMhnameDone);
    return Outcome::Completed;
}

} // namespace network
